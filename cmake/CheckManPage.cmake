# Reads a manual page as man shows it on an 80-column terminal and checks that it holds each
# line of a list, compared with runs of blanks as one blank: lines a wrong markup would split,
# join or indent wrongly.
#   cmake -DPAGE=... -DLINES=... -P CheckManPage.cmake
set(ENV{MANWIDTH} 80)
execute_process(COMMAND man -l ${PAGE} OUTPUT_VARIABLE shown RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "man -l ${PAGE} failed (${status})")
endif()
string(REGEX REPLACE "[ ]+" " " shown "${shown}")
string(REGEX REPLACE "\n " "\n" shown "\n${shown}")
string(REGEX REPLACE " \n" "\n" shown "${shown}")
file(STRINGS ${LINES} wanted ENCODING UTF-8)
foreach(line ${wanted})
  string(FIND "${shown}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} as man shows it has no line '${line}':${shown}")
  endif()
endforeach()
