# Fails unless LIBRARY exports both public classes and nothing else. For an ELF library, NM is the program that lists
# its symbols; for a DLL, OBJDUMP lists its export table and CXXFILT demangles it.
if(NM)
    execute_process(COMMAND ${NM} --dynamic --defined-only --demangle ${LIBRARY}
        OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    # Each line is an address, a letter for the kind, and the name.
    string(REGEX REPLACE "[0-9a-f]+ [A-Za-z] ([^\n]*\n)" "\t\\1" symbols "${symbols}")
else()
    execute_process(COMMAND ${OBJDUMP} --private-headers ${LIBRARY} COMMAND ${CXXFILT}
        OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    # The table's lines are an ordinal in brackets, then the name.
    if(NOT headers MATCHES "\\[Ordinal/Name Pointer\\] Table\n(([ \t]+\\[ *[0-9]+\\] [^\n]*\n)*)")
        message(FATAL_ERROR "${LIBRARY} has no table of exported names")
    endif()
    string(REGEX REPLACE "[ \t]+\\[ *[0-9]+\\] ([^\n]*\n)" "\t\\1" symbols "${CMAKE_MATCH_1}")
endif()

# Now each name is on a line of its own, after a tab.
foreach(class corvane::STEPConsumer corvane::STEPConsumerOptions)
    set(own "\t([A-Za-z -]+ (for|to) )?${class}(::[^\n]*)?\n")
    if(NOT symbols MATCHES "${own}")
        message(SEND_ERROR "${class} is not exported")
    endif()
    string(REGEX REPLACE "${own}" "" symbols "${symbols}")
endforeach()

if(symbols)
    message(SEND_ERROR "Exported besides the public classes:\n${symbols}")
endif()
