# links_gd.cmake: whether a program holds or asks for any of libgd, from its symbols and the
# shared libraries it records; fails unless that is EXPECT (ON or OFF).
#   cmake -DNM=... -DREADELF=... -DBINARY=... -DEXPECT=ON|OFF -P links_gd.cmake
execute_process(COMMAND ${NM} ${BINARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_status)
execute_process(COMMAND ${READELF} -d ${BINARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE readelf_status)
if(NOT nm_status EQUAL 0 OR NOT readelf_status EQUAL 0)
  message(FATAL_ERROR "cannot read ${BINARY}")
endif()
# Defined where the archive is linked, undefined where the shared library is asked for.
string(REGEX MATCHALL "[ \t]gd[A-Z][A-Za-z0-9_]*\n" gd_symbols "${symbols}")
string(REGEX MATCHALL "Shared library: \\[libgd[.]so[^]]*\\]" gd_needed "${dynamic}")
list(LENGTH gd_symbols count)
if(count GREATER 0 OR gd_needed)
  set(links ON)
else()
  set(links OFF)
endif()
message("${BINARY}: ${count} libgd symbols, recorded: ${gd_needed}")
if(NOT links STREQUAL EXPECT)
  message(FATAL_ERROR "${BINARY} links libgd: ${links}, expected ${EXPECT}")
endif()
