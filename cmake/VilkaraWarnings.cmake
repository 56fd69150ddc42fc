# Strict warnings for the project's own targets only; third-party headers come in as system
# headers. Shared by the main build and the standalone artwork build.
#
# Warnings are always shown. They stop the build only where VILKARA_WERROR is on: the presets
# developers and CI use. A player's build (the release preset, a plain configure, the Debian
# package) must not fail because a newer compiler learnt a new warning.
option(VILKARA_WERROR "Treat the project's own warnings as errors" OFF)

function(vilkara_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion)
    if(VILKARA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
