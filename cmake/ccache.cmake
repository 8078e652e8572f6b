# Compiles through ccache where it is installed, unless the user or a parent project has chosen otherwise.
find_program(CORVANE_CCACHE ccache)
if(NOT CORVANE_CCACHE OR NOT PROJECT_IS_TOP_LEVEL OR DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    return()
endif()

# Without these settings and flags, ccache passes over whatever uses a precompiled header.
set(ccache_settings CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<BOOL:$<TARGET_PROPERTY:PRECOMPILE_HEADERS>>:-fpch-preprocess>)
    # Lets checkouts share results. Not for Clang, whose precompiled headers are tied to their folder.
    list(APPEND ccache_settings CCACHE_BASEDIR=${PROJECT_SOURCE_DIR})
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("$<$<BOOL:$<TARGET_PROPERTY:PRECOMPILE_HEADERS>>:SHELL:-Xclang -fno-pch-timestamp>")
endif()
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${ccache_settings} ${CORVANE_CCACHE})
