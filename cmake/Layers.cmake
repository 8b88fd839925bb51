# The layers reach one another only as the dependencies allow: app -> window -> platform,
# window -> engine, platform -> engine. A layer's headers are found as "engine/colour.h" through
# a folder of the build tree that holds one link, named after the layer, to its sources; a
# target puts on its include path the folders of the layers it may use and no others, so an
# include of a layer it may not use is not found. (The project root itself is on no path: from
# there every layer would be reachable.)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH HUEVANE_ROOT)

# The folder through which "<layer>/…" reaches the sources of `layer`, made on first use.
function(huevane_layer_folder layer out)
    set(folder ${CMAKE_BINARY_DIR}/layers/${layer})
    if(NOT EXISTS ${folder}/${layer})
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${HUEVANE_ROOT}/${layer} ${folder}/${layer} SYMBOLIC)
    endif()
    set(${out} ${folder} PARENT_SCOPE)
endfunction()

# huevane_layer(<target> <PUBLIC|PRIVATE> <layer>...): the target reaches these layers' headers.
# A library makes its own layer PUBLIC, so that what links it reaches it too.
function(huevane_layer target scope)
    foreach(layer IN LISTS ARGN)
        huevane_layer_folder(${layer} folder)
        target_include_directories(${target} ${scope} ${folder})
    endforeach()
endfunction()
