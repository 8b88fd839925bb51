# Run by CTest as a script: preprocesses every source of the window library with its own include
# paths and definitions and fails if a header it reaches lies in one of Qt's include folders. The
# window code is written against the adapter's interface; Qt's headers, which would triple what
# each window file compiles, stay behind the adapter's source files.
#
# COMPILER, STANDARD, INCLUDES, DEFINITIONS, SOURCES and QT_INCLUDES are given with -D.

set(flags "-std=c++${STANDARD}")
foreach(dir IN LISTS INCLUDES)
    list(APPEND flags "-I${dir}")
endforeach()
foreach(definition IN LISTS DEFINITIONS)
    list(APPEND flags "-D${definition}")
endforeach()

# What is found, each line indented so that CMake prints it as it is rather than wrapped.
set(found "")
foreach(source IN LISTS SOURCES)
    if(NOT source MATCHES "\\.cpp$" OR source MATCHES "_autogen/")
        continue()  # the window's own sources only, not what the build generates
    endif()
    execute_process(COMMAND ${COMPILER} ${flags} -M ${source}
        RESULT_VARIABLE result OUTPUT_VARIABLE dependencies ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        string(APPEND found "  ${source} does not preprocess:\n${errors}\n")
        continue()
    endif()
    string(REPLACE "\\\n" " " dependencies "${dependencies}")
    string(REGEX REPLACE "[ \t\n]+" ";" dependencies "${dependencies}")
    set(first "")
    foreach(header IN LISTS dependencies)
        foreach(dir IN LISTS QT_INCLUDES)
            string(FIND "${header}" "${dir}/" at)
            if(at EQUAL 0)
                set(first "${header}")
                break()
            endif()
        endforeach()
        if(first)
            string(APPEND found "  ${source} reaches ${first}\n")
            break()
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "A window source reaches Qt's headers; keep Qt out of the platform "
                        "headers that window/ includes:\n${found}")
endif()
