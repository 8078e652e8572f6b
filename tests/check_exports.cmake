# Fails unless LIBRARY exports both public classes and nothing else. NM is the program that lists its symbols.
execute_process(COMMAND ${NM} --dynamic --defined-only --demangle ${LIBRARY}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)

foreach(class corvane::STEPConsumer corvane::STEPConsumerOptions)
    set(own "[0-9a-f]+ [A-Za-z] ([A-Za-z -]+ (for|to) )?${class}(::[^\n]*)?\n")
    if(NOT symbols MATCHES "${own}")
        message(SEND_ERROR "${class} is not exported")
    endif()
    string(REGEX REPLACE "${own}" "" symbols "${symbols}")
endforeach()

if(symbols)
    message(SEND_ERROR "Exported besides the public classes:\n${symbols}")
endif()
