# Strict warnings for the project's own targets only; third-party headers come in as system
# headers. Shared by the main build and the standalone artwork build.
function(vilkara_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion -Werror)
endfunction()
