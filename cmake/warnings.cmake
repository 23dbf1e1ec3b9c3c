# Warning flags for the project's own targets, chosen per compiler so that a
# compiler other than GCC, Clang or MSVC is given no flag it does not know.
# PICTURE_WERROR turns the warnings into errors.
option(PICTURE_WERROR "Treat compiler warnings as errors" OFF)

set(PICTURE_GNU_LIKE "$<CXX_COMPILER_ID:GNU,Clang,AppleClang>")
set(PICTURE_MSVC "$<CXX_COMPILER_ID:MSVC>")

function(picture_warnings target)
    target_compile_options(${target} PRIVATE
        "$<${PICTURE_GNU_LIKE}:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wconversion;-Wsign-conversion;-Wold-style-cast;-Woverloaded-virtual>"
        "$<${PICTURE_MSVC}:/W4;/permissive->"
    )
    if(PICTURE_WERROR)
        target_compile_options(${target} PRIVATE
            "$<${PICTURE_GNU_LIKE}:-Werror>"
            "$<${PICTURE_MSVC}:/WX>"
        )
    endif()
endfunction()
