# Fails when a source file outside src/platform/ reads a file without
# platform/InputFile: every file a user, a restore or another program can put
# in place is opened as a regular file only, within a size limit, and never
# with an open that can block. The lines below open a file for reading (or
# hand a path to something that does); each one found must be on the
# allow-list, with the reason it is no outside input.
#
#   cmake -DROOT=<source root> -P cmake/CheckInputFiles.cmake

cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "CheckInputFiles: pass -DROOT=<source root>")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(reads_a_file
    "(QIODevice|QIODeviceBase|QFile|QFileDevice)::(OpenModeFlag::)?Read(Only|Write)"
    "ifstream|[^a-z_]fstream[ \t<]|fopen[ \t]*\\(|freopen[ \t]*\\(|fdopen[ \t]*\\("
    "(^|[^A-Za-z0-9_.>])::open[ \t]*\\("
    "QMovie[ \t]*\\(|<QMovie>[ \t]*\\(|QImageReader|QSettings|addApplicationFont|QFile::copy|zip_source_file"
    "(QPixmap|QImage|QIcon)[ \t]*\\([ \t]*(QString|QLatin1String|\"|[a-z]*[Pp]ath|[a-z]*[Ff]ile)")
list(JOIN reads_a_file "|" reads_a_file)

# file | text on the line | why it is no outside input
set(allowed
    "src/common/FileHelpers.cpp|resource.open|the program's own Qt resources (\":/TYPE/id\")"
    "src/shell/HelpFileLocator.cpp|resource.open|the help pages are the program's own Qt resources (\":/help/\")"
    "src/icons/FolderWalker.cpp|kFolderOpenFlags|opens folders only (O_DIRECTORY in its flags), to read their names"
    "src/icons/SubFolderList.cpp|kSubFolderListOpenFlags|opens folders only (O_DIRECTORY in its flags), to read their names"
    "src/shell/SingleInstance.cpp|O_CREAT|the lock file is opened to be locked (flock) and never read, follows no link and never blocks"
    "src/common/StringTable.cpp|file.open|the string table is a Qt resource (\":/strings/strings.tsv\")"
    "src/shell/CursorFiles.cpp|QFile::copy|copies out of the program's Qt resources (\":/ANICON\")"
    "src/shell/AboutSystemInfo.cpp|meminfo.open|/proc/meminfo is the kernel's, not a file anyone puts in place"
    "src/projects/ZipFiles.cpp|zip_source_file|each file was just taken through InputFile, and libzip reads no more than the size seen there")

set(violations "")
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/src/*.cpp" "${ROOT}/src/*.h")
list(SORT files)
foreach(file IN LISTS files)
  if(file MATCHES "^src/platform/")
    continue()
  endif()
  file(READ "${ROOT}/${file}" content)
  if(NOT content MATCHES "${reads_a_file}")
    continue()
  endif()
  # One list item a line: semicolons would split lines and brackets join
  # them, so they go.
  string(REPLACE ";" "," content "${content}")
  string(REPLACE "[" "(" content "${content}")
  string(REPLACE "]" ")" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "${reads_a_file}")
      continue()
    endif()
    string(STRIP "${line}" line)
    # Comments, and the program's own Qt resources, named by resourcePath or ":/".
    if(line MATCHES "^//" OR line MATCHES "resourcePath\\(|\":/")
      continue()
    endif()
    set(ok FALSE)
    foreach(entry IN LISTS allowed)
      string(REPLACE "|" ";" parts "${entry}")
      list(GET parts 0 allowed_file)
      list(GET parts 1 allowed_text)
      string(FIND "${line}" "${allowed_text}" at)
      if(file STREQUAL allowed_file AND at GREATER -1)
        set(ok TRUE)
      endif()
    endforeach()
    if(NOT ok)
      list(APPEND violations "${file} reads a file without InputFile: ${line}")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Outside files read around platform/InputFile:\n  ${text}")
endif()
message(STATUS "Input files: every reader goes through InputFile")
