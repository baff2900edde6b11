# Fails when a source file outside src/platform/ reads a file itself: every
# file a user, a restore or another program can put in place is read through
# the platform layer (InputFile for bytes, loadPictureFile and gifMovieOfFile
# for pictures), which opens regular files only, within a size limit, and
# never with an open that can block.
#
# The check reads the source as text, so the rule is drawn to what text can
# show:
# - Some names read a file whatever they are given: a QFile opened for
#   reading, ::open, O_RDONLY, a raw open system call, streams, fopen (and
#   fopen64), QImageReader, QSettings, a registered resource bundle, a
#   library loaded (dlopen, QLibrary: it is read, and then run), a raw
#   font's loadFromFile, std::filesystem's copy_file, a source set on a
#   player or a viewer (setSource, which reads what its address names)... A
#   file's kind is looked up by its name only (MatchExtension), as its head
#   is read else.
# - The open() of a QFile, a stream or a file buffer passes only when its
#   mode is written out of flags that only write; a mode held in a name or
#   made of a number may read, and so may a path handed to open().
# - A picture or a raw font made with arguments (QImage, QPixmap, QBitmap,
#   QIcon, QMovie, QRawFont), and a call of load(), setFileName(), addFile()
#   or a plain open(), read a file when handed a path. Each passes only when its first argument cannot
#   be one: nothing, `this`, one of the program's own Qt resources (a literal
#   that starts with ":/", or resourcePath(...)), a picture made in place, a
#   size (a number, QSize, a name ending in size, width or height, or a QImage
#   format among the arguments), or a parameter of a declaration. A pixmap
#   becomes a QIcon by being passed where an icon is taken, without naming
#   QIcon.
# - A QFile opened for reading (its mode written out) passes when every
#   QFile of that name in the file is made of a Qt resource.
# Comments and the text of strings are taken out first, so that neither
# hides a read nor stands for one. What is still found must be on the
# allow-list, with the reason it is no outside input.
#
#   cmake -DROOT=<source root> -P cmake/CheckInputFiles.cmake

cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "CheckInputFiles: pass -DROOT=<source root>")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# Stands for a Qt resource path once the source is read.
set(resource "ORV_QT_RESOURCE")
# Stand for the characters a CMake list cannot hold.
string(ASCII 1 semicolon_mark)
string(ASCII 2 open_mark)
string(ASCII 3 close_mark)
# Stands for a line end between the arguments of a call.
string(ASCII 4 joined_mark)

set(mode_flag "(QIODevice|QIODeviceBase|QFile|QFileDevice)::(OpenModeFlag::)?")
set(opened_for_reading "${mode_flag}Read(Only|Write)")
# A mode written out of flags, and one whose flags only write.
set(written_out_mode "^(${mode_flag}[A-Za-z]+[ \t|]*)+$")
set(writes_only "^(${mode_flag}(WriteOnly|Append|Truncate|NewOnly|ExistingOnly|Text|Unbuffered)[ \t|]*)+$")
set(reads_whatever_given
    "ifstream|[^a-z]fstream[ \t<]|fopen(64)?[ \t]*\\(|freopen(64)?[ \t]*\\(|fdopen[ \t]*\\("
    "(^|[^A-Za-z0-9_.>])::[ \t]*open(at|64)?[ \t]*\\(|O_RDONLY|O_RDWR|SYS_open|__NR_open"
    "QImageReader|QSettings|addApplicationFont|QFile::copy|zip_source_file|registerResource|mimeTypeForUrl"
    "copy_file[ \t]*\\(|dl(m)?open[ \t]*\\(|QLibrary([^A-Za-z0-9_]|$)|loadFromFile[ \t]*\\(|setSource[ \t]*\\(")
list(JOIN reads_whatever_given "|" reads_whatever_given)
# Looks into the file's head unless only its name is matched.
set(reads_the_head "mimeTypeForFile[ \t]*\\(")
# The open() of an object (a QFile, a stream, a file buffer...).
set(opens_an_object "([A-Za-z_][A-Za-z0-9_]*)?[ \t]*(\\.|->)[ \t]*open[ \t]*\\(")

# Each ends at the bracket its arguments follow.
set(picture "(QImage|QPixmap|QBitmap|QIcon|QMovie|QRawFont)")
set(takes_a_path
    "(^|[^A-Za-z0-9_<])${picture}[ \t]*[({]"
    "(^|[^A-Za-z0-9_<])${picture}[ \t]+(const[ \t]+)?[A-Za-z_][A-Za-z0-9_]*[ \t]*[({]"
    "<${picture}>[ \t]*[({]"
    "(\\.|->)[ \t]*(load|setFileName|addFile)[ \t]*\\("
    "(^|[^A-Za-z0-9_.>:])(open|openat|open64|creat)[ \t]*\\(")
# What a line must hold to be looked at more closely.
set(may_read "${picture}|open(at|64)?[ \t]*\\(|creat[ \t]*\\(|load[ \t]*\\(|setFileName|addFile|ReadOnly|ReadWrite|${reads_the_head}|${reads_whatever_given}")

# A bracketed argument list (two levels deep), and one argument of it.
set(in_brackets "\\(([^()]|\\([^()]*\\))*\\)|\\{([^{}]|\\{[^{}]*\\})*\\}")
set(argument_list "^([^(){}]|${in_brackets})*")
set(one_argument "^([^(){},${semicolon_mark}]|${in_brackets})*")

set(no_path_at_all
    "^this$"
    "^${resource}"
    "^Q(Pixmap|Image|Bitmap|Icon)[ \t]*(::|\\(|\\{)"
    "^([0-9]|QSize[ \t]*[({])"
    "^([A-Za-z_][A-Za-z0-9_.>()-]*)?([sS]ize|[wW]idth|[hH]eight)_?(\\(\\))?$"
    "^(const[ \t]+|unsigned[ \t]+)*[A-Za-z_][A-Za-z0-9_:<>]*([ \t]*[&*]+[ \t]*|[ \t]+)[(*]*[A-Za-z_][A-Za-z0-9_]*")
list(JOIN no_path_at_all "|" no_path_at_all)

# file | text on the line | why it is no outside input
set(allowed
    "src/icons/FolderWalker.cpp|kFolderOpenFlags|opens folders only (O_DIRECTORY in its flags), to read their names"
    "src/icons/SubFolderList.cpp|kSubFolderListOpenFlags|opens folders only (O_DIRECTORY in its flags), to read their names"
    "src/shell/SingleInstance.cpp|O_CREAT|the lock file is opened to be locked (flock) and never read, follows no link and never blocks"
    "src/shell/AboutSystemInfo.cpp|meminfo.open|/proc/meminfo is the kernel's, not a file anyone puts in place"
    "src/projects/ZipFiles.cpp|archiveFile.open(|makes the atomic writer's temporary file, which the archive is written into"
    "src/projects/ZipFiles.cpp|zip_source_file|each file was just taken through InputFile, and libzip reads no more than the size seen there"
    "src/paint/ui/frmGradfrm.cpp|state_->load(|loads a gradient's colours into its state, no file"
    "src/paint/ui/picScroll.cpp|selectionLook->load(|loads the selection's look from the pasteboard values, no file")

# Moves the text named on to just after the call found in it, where the
# call's arguments start.
function(call_arguments call_text text_name)
  string(FIND "${${text_name}}" "${call_text}" at)
  string(LENGTH "${call_text}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${${text_name}}" ${after} -1 arguments)
  set(${text_name} "${arguments}" PARENT_SCOPE)
endfunction()

# Whether a line (comments and string text already out) may read a file.
function(reads_a_file line resource_files out)
  set(${out} TRUE PARENT_SCOPE)
  if(line MATCHES "${reads_whatever_given}")
    return()
  endif()
  if(line MATCHES "${reads_the_head}" AND NOT line MATCHES "MatchExtension")
    return()
  endif()
  if(line MATCHES "${opened_for_reading}")
    if(NOT line MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\.[ \t]*open[ \t]*\\(" OR NOT CMAKE_MATCH_1 IN_LIST resource_files)
      return()
    endif()
  endif()
  # An open() passes when nothing can be read through it: its mode is written
  # out and only writes, or it opens one of the program's Qt resources, or it
  # takes nothing (a dialog's). A mode held in a name or made of a number
  # could read, and so could a path handed to a stream or a file buffer.
  set(rest "${line}")
  while(rest MATCHES "${opens_an_object}")
    set(object "${CMAKE_MATCH_1}")
    set(through "${CMAKE_MATCH_2}")
    call_arguments("${CMAKE_MATCH_0}" rest)
    if(rest MATCHES "^[ \t]*\\)")
      continue()
    endif()
    string(REGEX MATCH "${one_argument}" mode "${rest}")
    string(LENGTH "${mode}" length)
    string(SUBSTRING "${rest}" ${length} -1 after_mode)
    string(REPLACE "${joined_mark}" " " mode "${mode}")
    string(STRIP "${mode}" mode)
    # A mode that goes on past the line is not seen whole.
    if(after_mode MATCHES "^[),]" AND mode MATCHES "${writes_only}")
      continue()
    endif()
    if(NOT (through STREQUAL "." AND object IN_LIST resource_files AND mode MATCHES "${written_out_mode}"))
      return()
    endif()
  endwhile()
  # CMake's expressions hold few groups: one kind of call at a time.
  foreach(call IN LISTS takes_a_path)
    set(rest "${line}")
    while(rest MATCHES "${call}")
      call_arguments("${CMAKE_MATCH_0}" rest)
      if(rest MATCHES "^[ \t]*[)}]")
        continue()
      endif()
      string(REGEX MATCH "${argument_list}" arguments "${rest}")
      string(REGEX MATCH "${one_argument}" first "${rest}")
      string(STRIP "${first}" first)
      if(first STREQUAL "" OR NOT (first MATCHES "${no_path_at_all}" OR arguments MATCHES "::Format_"))
        return()
      endif()
    endwhile()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

set(violations "")
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/src/*.cpp" "${ROOT}/src/*.h")
list(SORT files)
foreach(file IN LISTS files)
  if(file MATCHES "^src/platform/")
    continue()
  endif()
  file(READ "${ROOT}/${file}" content)
  if(NOT content MATCHES "${may_read}")
    continue()
  endif()
  set(written "${content}")
  # Character literals first, so that '"' starts no string; then the Qt
  # resource paths, then the text of every other string.
  string(REGEX REPLACE "'([^'\\\n]|\\\\.)'" "'c'" content "${content}")
  string(REGEX REPLACE
         "(QStringLiteral|QLatin1String|QLatin1StringView|QString|QStringView)[ \t]*\\([ \t]*u?\":/([^\"\\\n]|\\\\.)*\"[ \t]*\\)"
         "${resource}" content "${content}")
  string(REGEX REPLACE "u?\":/([^\"\\\n]|\\\\.)*\"(_s|_L1)?" "${resource}" content "${content}")
  string(REGEX REPLACE "\"([^\"\\\n]|\\\\.)*\"" "\"\"" content "${content}")
  string(REGEX REPLACE "resourcePath[ \t]*\\(([^()]|\\([^()]*\\))*\\)" "${resource}" content "${content}")
  # Comments: those closed on their line, then the rest of a line after //,
  # then the ones over several lines, of which the line ends stay.
  string(REGEX REPLACE "/\\*([^*\n]|\\*+[^*/\n])*\\*+/" " " content "${content}")
  string(REGEX REPLACE "//[^\n]*" "" content "${content}")
  while(content MATCHES "/\\*")
    string(FIND "${content}" "/*" from)
    string(SUBSTRING "${content}" 0 ${from} head)
    string(SUBSTRING "${content}" ${from} -1 tail)
    string(FIND "${tail}" "*/" to)
    if(to LESS 0)
      set(to -1)
    else()
      math(EXPR to "${to} + 2")
    endif()
    string(SUBSTRING "${tail}" 0 ${to} comment)
    string(REGEX REPLACE "[^\n]" "" comment "${comment}")
    if(to LESS 0)
      set(tail "")
    else()
      string(SUBSTRING "${tail}" ${to} -1 tail)
    endif()
    set(content "${head} ${comment}${tail}")
  endwhile()
  # The QFiles of this file that are made of a Qt resource, and of nothing else.
  string(REGEX MATCHALL "QFile[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({][ \t]*(${resource})?" made "${content}")
  set(resource_files "")
  set(other_files "")
  foreach(each IN LISTS made)
    string(REGEX REPLACE "QFile[ \t]+([A-Za-z_][A-Za-z0-9_]*).*" "\\1" name "${each}")
    if(each MATCHES "${resource}$")
      list(APPEND resource_files "${name}")
    else()
      list(APPEND other_files "${name}")
    endif()
  endforeach()
  if(other_files)
    list(REMOVE_ITEM resource_files ${other_files})
  endif()
  # Arguments carried over to the next line join their call; the mark left
  # for the line end keeps the count of lines.
  string(REGEX REPLACE "([(,|])[ \t]*\n[ \t]*" "\\1${joined_mark}" content "${content}")
  # One list item a line: semicolons would split lines and brackets join
  # them, so they go.
  string(REPLACE ";" "${semicolon_mark}" content "${content}")
  string(REPLACE "[" "(" content "${content}")
  string(REPLACE "]" ")" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(found "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "${may_read}")
      continue()
    endif()
    reads_a_file("${line}" "${resource_files}" reads)
    if(NOT reads)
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
      list(APPEND found "${line}")
    endif()
  endforeach()
  if(NOT found)
    continue()
  endif()
  # Each line found is shown as written, by its number: the lines before it
  # are counted in the text it was found in, from where the one before was.
  set(content "\n${content}\n")
  set(from 0)
  string(REPLACE ";" "${semicolon_mark}" written "${written}")
  string(REPLACE "[" "${open_mark}" written "${written}")
  string(REPLACE "]" "${close_mark}" written "${written}")
  string(REPLACE "\n" ";" written_lines "${written}")
  foreach(line IN LISTS found)
    string(SUBSTRING "${content}" ${from} -1 rest)
    string(FIND "${rest}" "\n${line}\n" at)
    math(EXPR from "${from} + ${at} + 1")
    string(SUBSTRING "${content}" 0 ${from} before)
    string(REGEX REPLACE "[^\n${joined_mark}]" "" before "${before}")
    string(LENGTH "${before}" index)
    math(EXPR index "${index} - 1")
    list(GET written_lines ${index} shown)
    string(STRIP "${shown}" shown)
    math(EXPR number "${index} + 1")
    list(APPEND report "${file}:${number}: ${shown}")
  endforeach()
endforeach()

if(report)
  list(JOIN report "\n  " text)
  string(REPLACE "${semicolon_mark}" ";" text "${text}")
  string(REPLACE "${open_mark}" "[" text "${text}")
  string(REPLACE "${close_mark}" "]" text "${text}")
  message(FATAL_ERROR "Outside files read around the platform layer:\n  ${text}")
endif()
message(STATUS "Input files: every reader goes through the platform layer")
