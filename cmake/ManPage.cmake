# Writes the manual page from the program's --help text, so the two never disagree:
# cmake -DPROGRAM=torsigrid -DVERSION=x.y.z -DOUTPUT=torsigrid.6 -P ManPage.cmake
# The help text is a usage line, a one-line description, then sections ("Options:") of entries
# whose term and text are split by two or more spaces; deeper-indented lines continue the text.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()
# roff: backslashes and hyphens escaped; list separators kept out of CMake's way.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REPLACE ";" "@SEMICOLON@" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
list(POP_FRONT lines usage description)
string(REGEX REPLACE "^Usage: *" "" usage "${usage}")
string(TIMESTAMP date "%Y-%m-%d" UTC)
string(CONCAT page ".TH TORSIGRID 6 \"${date}\" \"torsigrid ${VERSION}\" \"Games\"\n"
         ".SH NAME\ntorsigrid \\- ${description}\n"
         ".SH SYNOPSIS\n.B ${usage}\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Z][A-Za-z ]*):$")
    string(TOUPPER "${CMAKE_MATCH_1}" section)
    if(section STREQUAL "FOLDERS")
      set(section "FILES")
    endif()
    string(APPEND page ".SH ${section}\n")
  elseif(line MATCHES "^  ([^ ].*[^ ]|[^ ])   *([^ ].*)$")
    string(APPEND page ".TP\n.B ${CMAKE_MATCH_1}\n${CMAKE_MATCH_2}\n")
  elseif(line MATCHES "^   *([^ ].*)$")
    string(APPEND page "${CMAKE_MATCH_1}\n")
  endif()
endforeach()
string(REPLACE "@SEMICOLON@" ";" page "${page}")
file(WRITE ${OUTPUT} "${page}")
