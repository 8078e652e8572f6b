# corvane_add_target(<name> EXECUTABLE|SHARED|STATIC|OBJECT [EXCLUDE_FROM_ALL]
#     [GLOB <pattern>...]            sources, relative to the current folder
#     [EXCEPT <regex>]               leaves out the sources that match
#     [OBJECTS <object library>]     takes that library's code, but not its usage requirements
#     [INCLUDE <scope> <folder>...] [DEFINE <scope> <macro>...] [OPTIONS <scope> <flag>...]
#     [LINK <scope> <library>...] [PRECOMPILE <scope> <header>...]
#     [VERSION_SCRIPT <file>]        the symbols to export, where libraries are ELF
#     [GTEST])                       makes each GoogleTest case a CTest test
function(corvane_add_target name kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg
        "EXCLUDE_FROM_ALL;GTEST" "EXCEPT;OBJECTS;VERSION_SCRIPT" "GLOB;INCLUDE;DEFINE;OPTIONS;LINK;PRECOMPILE")

    set(sources)
    if(arg_GLOB)
        file(GLOB sources CONFIGURE_DEPENDS ${arg_GLOB})
    endif()
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()

    if(kind STREQUAL "EXECUTABLE")
        add_executable(${name} ${sources})
    else()
        add_library(${name} ${kind} ${sources})
    endif()
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ${arg_EXCLUDE_FROM_ALL})
    if(WIN32 AND kind STREQUAL "SHARED")
        set_target_properties(${name} PROPERTIES PREFIX "")
    endif()

    # The folders belong to the source tree; an installed target names its own.
    set(includes)
    foreach(folder IN LISTS arg_INCLUDE)
        if(NOT folder MATCHES "^(PUBLIC|PRIVATE|INTERFACE)$")
            cmake_path(ABSOLUTE_PATH folder)
            set(folder $<BUILD_INTERFACE:${folder}>)
        endif()
        list(APPEND includes ${folder})
    endforeach()

    target_compile_features(${name} PUBLIC cxx_std_20)
    target_include_directories(${name} PRIVATE ${includes})
    target_compile_definitions(${name} PRIVATE ${arg_DEFINE})
    target_compile_options(${name} PRIVATE ${arg_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${arg_PRECOMPILE})
    target_link_libraries(${name} PRIVATE ${arg_OBJECTS} ${arg_LINK})

    if(arg_VERSION_SCRIPT AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
        cmake_path(ABSOLUTE_PATH arg_VERSION_SCRIPT)
        target_link_options(${name} PRIVATE "LINKER:--version-script=${arg_VERSION_SCRIPT}")
        set_target_properties(${name} PROPERTIES LINK_DEPENDS ${arg_VERSION_SCRIPT})
    endif()
    if(arg_GTEST)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            PROPERTIES TIMEOUT 300)
    endif()
endfunction()
