# Every target of the project builds warning-clean with the same flags. With HUEVANE_WERROR a
# warning fails the build, so that none can land unseen.
option(HUEVANE_WERROR "Treat compiler warnings as errors" OFF)

function(huevane_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(HUEVANE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # Qt 6.4 reads the cut-off of deprecated API from the first name, Qt 6.5 on from the second.
    target_compile_definitions(${target} PRIVATE QT_DISABLE_DEPRECATED_BEFORE=0x060400
                                                 QT_DISABLE_DEPRECATED_UP_TO=0x060400)
endfunction()
