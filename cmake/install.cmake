# Install rules: headers under include/picture, the library, an exported
# target set with picture::picture, a CMake package and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PICTURE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/picture)

set(PICTURE_INSTALLED_TARGETS picture)
if(TARGET picture_fmt)
    list(APPEND PICTURE_INSTALLED_TARGETS picture_fmt)
endif()
install(TARGETS ${PICTURE_INSTALLED_TARGETS}
    EXPORT pictureTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
)
install(FILES ${PICTURE_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/picture)
install(FILES ${PICTURE_DETAIL_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/picture/detail)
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

# picture.pc finds the prefix from its own location when the libdir and the
# includedir lie under the prefix, so the tree can be installed or unpacked
# anywhere; an absolute libdir or includedir is written as it is.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(PICTURE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
    set(PICTURE_PC_LIBDIR "${CMAKE_INSTALL_FULL_LIBDIR}")
    set(PICTURE_PC_INCLUDEDIR "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
else()
    file(RELATIVE_PATH PICTURE_PC_UP "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
    string(REGEX REPLACE "/$" "" PICTURE_PC_UP "${PICTURE_PC_UP}")
    set(PICTURE_PC_PREFIX "\${pcfiledir}/${PICTURE_PC_UP}")
    set(PICTURE_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
    set(PICTURE_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/picture.pc.in ${CMAKE_CURRENT_BINARY_DIR}/picture.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/picture.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
