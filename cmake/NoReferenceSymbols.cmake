# Fails when a built program holds anything of the line-by-line machine (reference/), which only
# the tests, the tools, the benchmarks and the fuzz targets may link. Run with cmake -P and
#   PROGRAM  an executable, its symbols read with NM, and REFERENCE the reference's library:
#            none of the symbols it defines may be in the program; or
#   SYMBOLS  a symbol map the linker wrote (the page's WebAssembly keeps no names of its own).
# Either way no name may mention frmvl, the machine's class.
if(DEFINED SYMBOLS)
    file(READ "${SYMBOLS}" names)
    set(what "${SYMBOLS}")
else()
    execute_process(COMMAND "${NM}" --defined-only "${PROGRAM}" OUTPUT_VARIABLE listing
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${NM} could not read ${PROGRAM}")
    endif()
    string(REGEX REPLACE "[^\n]* [A-Za-z] ([^\n]*)" "\\1" names "${listing}")
    set(what "${PROGRAM}")
endif()
# A stripped program would pass with nothing checked.
if(NOT names MATCHES "vilkara")
    message(FATAL_ERROR "${what} names nothing of the project: no symbols to check")
endif()

string(REGEX MATCHALL "[^\n]*frmvl[^\n]*" found "${names}")
if(DEFINED REFERENCE)
    execute_process(COMMAND "${NM}" --defined-only --extern-only "${REFERENCE}"
                    OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${NM} could not read ${REFERENCE}")
    endif()
    # Its functions and data; weak symbols are inline code of the headers it shares.
    string(REGEX MATCHALL "[0-9a-fA-F]+ [TDBR] [^\n]+" defined "${listing}")
    set(names "\n${names}\n")
    foreach(line IN LISTS defined)
        string(REGEX REPLACE "^[0-9a-fA-F]+ [TDBR] " "" symbol "${line}")
        string(FIND "${names}" "\n${symbol}\n" at)
        if(NOT at EQUAL -1)
            list(APPEND found "${symbol}")
        endif()
    endforeach()
endif()
if(found)
    list(REMOVE_DUPLICATES found)
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "${what} holds the line-by-line machine's symbols:\n  ${found}")
endif()
