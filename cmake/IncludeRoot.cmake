# ferrolin_include_root(<target>)
#
# Gives <target> an include root of its own that holds only the folder of the calling
# CMakeLists.txt, at that folder's path from the source tree's top: a header of
# properties/numbers/ is included as "properties/numbers/extended.h" by exactly the targets
# that link the library, and an include of a library that is not linked fails to compile.
function(ferrolin_include_root target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
