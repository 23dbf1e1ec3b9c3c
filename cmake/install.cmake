# Install rules: headers under include/picture, the library, an exported
# target set with picture::picture, a CMake package and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PICTURE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/picture)

install(TARGETS picture
    EXPORT pictureTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
)
install(FILES ${PICTURE_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/picture)
install(EXPORT pictureTargets
    NAMESPACE picture::
    DESTINATION ${PICTURE_CMAKE_DIR}
)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/pictureConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/pictureConfig.cmake
    INSTALL_DESTINATION ${PICTURE_CMAKE_DIR}
)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/pictureConfigVersion.cmake
    COMPATIBILITY SameMajorVersion
)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/pictureConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/pictureConfigVersion.cmake
    DESTINATION ${PICTURE_CMAKE_DIR}
)

configure_file(${CMAKE_CURRENT_LIST_DIR}/picture.pc.in ${CMAKE_CURRENT_BINARY_DIR}/picture.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/picture.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
