# Writes the site's service worker from its template: the files it keeps (FILES, comma-separated,
# relative to SITE) and a version made from their contents, so any change to any of them gives
# the worker new bytes, which is what makes browsers install it again. Files an older build left
# in SITE are removed: the site is exactly what the worker keeps.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" files "${FILES}")
set(digests "")
set(listing "")
foreach(name ${files})
    file(SHA256 ${SITE}/${name} digest)
    string(APPEND digests "${name} ${digest}\n")
    string(APPEND listing "  '${name}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${TEMPLATE} text)
string(REPLACE "@VERSION@" "${version}" text "${text}")
string(REPLACE "  '@FILES@',\n" "${listing}" text "${text}")
file(WRITE ${OUT} "${text}")

file(GLOB_RECURSE present RELATIVE ${SITE} ${SITE}/*)
foreach(name ${present})
    if(NOT name IN_LIST files AND NOT name STREQUAL "sw.js")
        file(REMOVE ${SITE}/${name})
    endif()
endforeach()
