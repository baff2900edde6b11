# Runs a test executable whole, every test in one process, in a temporary
# folder of its own, and fails when the run fails or leaves anything in that
# folder. A process for each test hides what a test leaves behind (a timer,
# a window, a pressed button, a child's folder): here the next test meets it.
#
# The run is stopped after TIMEOUT seconds (1140 unless given), before
# CTest's own limit (1200) would end this script before it tells which run
# hung.
#
#   cmake -DBINARY=<test executable> -DDATA=<tests/data> [-DTIMEOUT=<seconds>]
#         -P cmake/RunWholeTestBinary.cmake

cmake_minimum_required(VERSION 3.25)
if(NOT BINARY OR NOT DATA)
  message(FATAL_ERROR "RunWholeTestBinary: pass -DBINARY=<test executable> -DDATA=<tests/data>")
endif()
if(NOT TIMEOUT)
  set(TIMEOUT 1140)
endif()

# Under the system's temporary folder, not the build tree: a test's sockets
# live below it, and a socket's path has to stay short.
execute_process(COMMAND mktemp -d -t orvanta-whole-XXXXXX OUTPUT_VARIABLE tmp OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE made)
if(NOT made EQUAL 0 OR NOT IS_DIRECTORY "${tmp}")
  message(FATAL_ERROR "RunWholeTestBinary: no temporary folder")
endif()
# Open to every user as /tmp is: a test's child running as a plain user, and
# the print queue's filters, reach their files below it.
file(CHMOD "${tmp}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
     WORLD_EXECUTE)

# The executable is this script's own child, with no process between: a run
# stopped by Ctrl+C or at CTest's time limit ends this script (or CTest above
# it), and the executable's folder watcher then ends the executable with its
# servers, and removes this folder once the script has ended too.
set(ENV{TMPDIR} "${tmp}")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ORVANTA_TEST_DATA} "${DATA}")
set(ENV{ORVANTA_TEST_RUN_FOLDER} "${tmp}")
execute_process(COMMAND ${BINARY} TIMEOUT ${TIMEOUT} RESULT_VARIABLE result)

# What stands in the folder itself, hidden names too: a test's own folder
# left whole names the test well enough, its files would only bury it.
file(GLOB left LIST_DIRECTORIES true RELATIVE "${tmp}" "${tmp}/*")
file(REMOVE_RECURSE "${tmp}")

# CMake wraps a message's text by its width, but for its indented lines: the
# executable's path, whose length is the checkout's, goes on a line of its
# own, so that the words around it stay as written.
if(left)
  list(JOIN left "\n  " shown)
  message(SEND_ERROR "A test executable left in its temporary folder:\n  ${BINARY}\n  ${shown}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "A test executable's run whole failed:\n  ${BINARY}\n  ${result}")
endif()
