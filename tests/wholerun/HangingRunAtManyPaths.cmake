# Runs cmake/RunWholeTestBinary.cmake on a test executable that hangs, found
# at paths of many lengths, with spaces or without, and fails unless each run
# is stopped by the script's own limit, says so in words a reader can find
# whatever the path, and clears its temporary folder. CMake wraps an error's
# text by its width, so a message that began with the path broke its words
# apart at some lengths of the checkout's folder and not at others.
#
#   cmake -DSCRIPT=<RunWholeTestBinary.cmake> -DHANGING=<executable that hangs>
#         -DDATA=<tests/data> -P HangingRunAtManyPaths.cmake

cmake_minimum_required(VERSION 3.25)
foreach(required SCRIPT HANGING DATA)
  if(NOT ${required})
    message(FATAL_ERROR "HangingRunAtManyPaths: pass -D${required}=...")
  endif()
endforeach()

execute_process(COMMAND mktemp -d -t orvanta-paths-XXXXXX OUTPUT_VARIABLE base OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

# The lengths of the executable's whole path. Those from 59 to 71 are the
# checkouts of 18 to 30 characters, where the words broke apart; a folder of
# ordinary users has a space, and a long one takes a line of its own. A path
# cannot be shorter than the temporary folder allows: such a row takes the
# shortest it can.
set(rows "59" "62" "65|with a space" "68" "71" "150|a b")
set(name "SleepsPastItsTime.sh")
set(failures "")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 length)
  list(LENGTH row parts)
  set(spaced "")
  if(parts GREATER 1)
    list(GET row 1 spaced)
  endif()
  # base/<row>/<spaced><padding>/<name>
  string(LENGTH "${base}/${length}/${spaced}/${name}" least)
  math(EXPR pad "${length} - ${least}")
  set(padding "")
  if(pad GREATER 0)
    string(REPEAT "p" ${pad} padding)
  endif()
  set(folder "${base}/${length}/${spaced}${padding}")
  file(MAKE_DIRECTORY "${folder}")
  file(CREATE_LINK "${HANGING}" "${folder}/${name}" SYMBOLIC)
  set(binary "${folder}/${name}")

  # The run's own temporary folder goes below a folder of this row's, which
  # must be empty after.
  file(MAKE_DIRECTORY "${base}/${length}.tmp")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${base}/${length}.tmp" ${CMAKE_COMMAND}
                          "-DBINARY=${binary}" "-DDATA=${DATA}" -DTIMEOUT=1 -P "${SCRIPT}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 120)
  file(GLOB left LIST_DIRECTORIES true "${base}/${length}.tmp/*")
  string(LENGTH "${binary}" actual)
  set(why "")
  if(result EQUAL 0)
    list(APPEND why "the run passed")
  endif()
  foreach(words "run whole failed:" "Process terminated due to timeout")
    string(FIND "${output}" "${words}" at)
    if(at EQUAL -1)
      list(APPEND why "no \"${words}\"")
    endif()
  endforeach()
  if(left)
    list(APPEND why "left its folder")
  endif()
  if(why)
    list(JOIN why ", " why)
    string(REPLACE "\n" "\n    " output "${output}")
    list(APPEND failures "at a path of ${actual} characters: ${why}\n    ${binary}\n    ${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${base}")

if(failures)
  list(JOIN failures "\n  " failures)
  message(FATAL_ERROR "A hanging run was not stopped and told as it should be:\n  ${failures}")
endif()
