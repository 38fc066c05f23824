# The README shows the programs' usage lines as their --help gives them: the editor's usage and
# each zarnmap command's line, so that neither drifts from the other.
#   cmake -DEDITOR=... -DZARNMAP=... -DREADME=... -P CheckReadme.cmake
file(READ ${README} readme)

execute_process(COMMAND ${EDITOR} --help OUTPUT_VARIABLE help)
string(REGEX MATCH "^usage: ([^\n]+)" usage "${help}")
string(FIND "${readme}" "`${CMAKE_MATCH_1}`" at)
if(usage STREQUAL "" OR at EQUAL -1)
  message(FATAL_ERROR "the README does not show the editor's usage '${CMAKE_MATCH_1}'")
endif()

execute_process(COMMAND ${ZARNMAP} --help OUTPUT_VARIABLE help)
string(REGEX MATCHALL "\n  zarnmap [^\n]+" commands "${help}")
if(commands STREQUAL "")
  message(FATAL_ERROR "zarnmap --help lists no commands")
endif()
foreach(command ${commands})
  string(STRIP "${command}" command)
  string(FIND "${readme}" "\n    ${command} " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the README does not show '${command}' as zarnmap --help does")
  endif()
endforeach()
