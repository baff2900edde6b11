# Runs one test of a test executable as a person runs the tests from a shell
# of their own: $HOME a fresh folder, and no XDG folder named, so that
# everything the process keeps for its user would land in that home. Fails
# when the test fails, does not run, or leaves anything in the home.
#
#   cmake -DBINARY=<test executable> -DTEST=<Suite.Name> -DDATA=<tests/data>
#         -P NothingWrittenIntoTheHome.cmake

cmake_minimum_required(VERSION 3.25)
foreach(required BINARY TEST DATA)
  if(NOT ${required})
    message(FATAL_ERROR "NothingWrittenIntoTheHome: pass -D${required}=...")
  endif()
endforeach()

execute_process(COMMAND mktemp -d -t orvanta-home-XXXXXX OUTPUT_VARIABLE tmp OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(home "${tmp}/home")
file(MAKE_DIRECTORY "${home}")

# The folder is the run's as the whole-binary runner's is: a run stopped by
# Ctrl+C or at CTest's time limit leaves it to the executable's watcher.
set(ENV{HOME} "${home}")
foreach(variable XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME)
  unset(ENV{${variable}})
endforeach()
set(ENV{TMPDIR} "${tmp}")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ORVANTA_TEST_DATA} "${DATA}")
set(ENV{ORVANTA_TEST_RUN_FOLDER} "${tmp}")
execute_process(COMMAND ${BINARY} --gtest_filter=${TEST} TIMEOUT 240 RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)

file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${home}" "${home}/*")
file(REMOVE_RECURSE "${tmp}")

if(NOT result EQUAL 0 OR NOT output MATCHES "\\[  PASSED  \\] 1 test")
  message(FATAL_ERROR "The test did not pass alone (${result}):\n${output}")
endif()
if(left)
  list(JOIN left "\n  " shown)
  message(FATAL_ERROR "A test wrote into the home of whoever runs it:\n  ${shown}")
endif()
