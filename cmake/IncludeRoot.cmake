# ferrolin_include_root(<target> [INTERNAL <header>...])
#
# Gives <target> an include root of its own that holds only the headers of the calling
# CMakeLists.txt's folder, at that folder's path from the source tree's top: a header of
# properties/numbers/ is included as "properties/numbers/extended.h" by exactly the targets
# that link the library, and an include of a library that is not linked fails to compile.
# The INTERNAL headers are the library's own business and stay out of that root; the
# library's sources include them beside themselves, and its tests, fuzz targets and
# benchmarks reach them through ferrolin_internal_headers().
function(ferrolin_include_root target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INTERNAL")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})

    # The public root: a folder of links, one a header.
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    set(public ${root}/${folder})
    if(IS_SYMLINK ${public})
        file(REMOVE ${public})  # an older build linked the whole folder
    endif()
    file(MAKE_DIRECTORY ${public})
    file(GLOB headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(header IN LISTS arg_INTERNAL)
        if(NOT header IN_LIST headers)
            message(FATAL_ERROR "${target}: no internal header ${header} in ${folder}")
        endif()
    endforeach()
    foreach(header IN LISTS headers)
        set(link ${public}/${header})
        if(header IN_LIST arg_INTERNAL)
            file(REMOVE ${link})
        elseif(NOT IS_SYMLINK ${link})
            file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${link} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC ${root})

    # The whole folder, for the library's own tests and tools.
    set(whole ${PROJECT_BINARY_DIR}/include-internal/${target})
    set(link ${whole}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
    endif()
    set_target_properties(${target} PROPERTIES FERROLIN_INTERNAL_ROOT ${whole})
endfunction()

# ferrolin_internal_headers(<consumer> <library>...)
#
# Lets <consumer>, a test or tool of the libraries named, include their internal headers.
function(ferrolin_internal_headers consumer)
    foreach(library IN LISTS ARGN)
        if(TARGET ${library})
            get_target_property(whole ${library} FERROLIN_INTERNAL_ROOT)
            if(whole)
                target_include_directories(${consumer} PRIVATE ${whole})
            endif()
        endif()
    endforeach()
endfunction()
