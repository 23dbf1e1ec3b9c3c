# Packages of the installed tree: a Debian development package (cpack -G DEB)
# and a tarball (cpack -G TGZ). Both hold the headers, the library, the CMake
# package and the pkg-config file.
set(CPACK_PACKAGE_NAME libpicture-dev)
set(CPACK_PACKAGE_VENDOR "The picture project")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "C++ library that composes character pictures (development files)")
set(CPACK_PACKAGE_DESCRIPTION
    "Character pictures are rectangular blocks of text built from lines, framed with +, - and |, \
placed side by side or stacked, and held as immutable, shared, reference-counted nodes. \
This package holds the headers, the library, its CMake package and its pkg-config file.")
set(CPACK_PACKAGE_CONTACT "The picture project <picture@project.invalid>")
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}")
set(CPACK_STRIP_FILES OFF)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A static library needs the C++ standard library at link time; a shared one
# gets its run-time dependencies computed from the binary.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libstdc++-dev")
if(BUILD_SHARED_LIBS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cmake, pkg-config")

set(CPACK_GENERATOR "DEB;TGZ")
include(CPack)
