# Whether a program of the given source links against the given libraries
# with this build's compiler and flags: an installed library built for
# another standard library (libstdc++ under -stdlib=libc++) does not.
function(picture_links result source)
    get_filename_component(name ${source} NAME_WE)
    try_compile(links ${CMAKE_BINARY_DIR}/link_checks/${name}
        SOURCES ${source}
        LINK_LIBRARIES ${ARGN}
        CXX_STANDARD 17
        CXX_STANDARD_REQUIRED ON
    )
    set(${result} ${links} PARENT_SCOPE)
endfunction()
