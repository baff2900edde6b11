# Fails when code outside src/platform/ calls a function that reads, copies,
# runs or writes a file by whatever path it is given. Every file a user, a
# restore or another program can put in place is read through the platform
# layer (InputFile for bytes, loadPictureFile and gifMovieOfFile for
# pictures), which opens regular files only, within a size limit, and never
# with an open that can block; every file the program writes goes through
# the one atomic writer (platform/AtomicFile), which replaces its target only
# when whole and never writes through a link. A picture, an icon or a movie
# made of a string reads the file the string names: the program's own
# pictures, which are Qt resources, are read through resourcePicture
# (platform/ResourcePicture), which reads nothing but a ":/" name.
#
# The check looks at the built objects, not at the source: what an object
# calls is what the linker sees, so neither a type alias, a ternary, a
# pointer to the function, emplace() nor a macro hides a call, and an
# overload is told by its arguments (a raw font made of bytes reads no file,
# one made of a path does).
#
# - What is refused is a table of demangled names, each with why. Qt is
#   reached through virtuals and inline functions as well, so the entry that
#   takes the path is refused and not only the member that reads: a QFile's
#   constructor and setFileName, a QImageReader's, a QSettings'.
# - A reference is found in the disassembly with its relocations and its
#   line table (objdump -drlC), which the everyday build (-g1) and the
#   sanitizer build both carry. Unity builds put many sources in one object:
#   a reference belongs to the function it sits in, and a function to the
#   source (.cpp) file its own lines are in; code inlined from headers keeps
#   the function it was inlined into. A function with no source line of its
#   own (a template or inline function of a header) stands for every refused
#   name it calls, and its callers in the object are found in its place.
#   References held in data (a pointer kept in a variable, a table of
#   pointers) and those of a header's function that nothing in the object
#   calls cannot be put to one file: they name every source of the object.
#   objdump (2.40) names the lines of the first file of a line table by the
#   compilation's own name: in a unity batch they are put back to that file;
#   in an object of one source, a header whose function comes first in the
#   object would be taken for the source.
# - A function taken by name from a library loaded at run time (dlsym,
#   QLibrary::resolve, the platform's LoadedLibrary) is out of the linker's
#   view; the names that a function handing names to such a lookup uses are
#   read from the object's strings, and a refused one counts as called. A
#   header's function that hands a name on (LoadedLibrary::take, moduleEntry,
#   kept out of line by a debug build) passes the lookup to its callers,
#   where the name is.
# - Sources under src/platform/ may call anything but the names held to in
#   the platform layer too (held_in_platform): the platform layer is made of
#   these calls. Anything else found must be on the allow-list, by file and
#   refused name, with the reason it is no outside file.
#
# The objects are the program's own (its libraries' and the executable's,
# without tests or benchmarks), listed one a line in OBJECT_LIST; the
# environment variable CHECK_OBJECTS (a list split on ";" or ":") names
# others in their place, so that a planted form is checked by compiling one
# file. A source is named relative to ROOT.
#
#   cmake -DROOT=<source root> -DOBJECT_LIST=<file> -DOBJDUMP=<objdump>
#         -DREADELF=<readelf> -P cmake/CheckInputObjects.cmake

cmake_minimum_required(VERSION 3.25)
foreach(required ROOT OBJDUMP READELF)
  if(NOT ${required})
    message(FATAL_ERROR "CheckInputObjects: pass -D${required}=...")
  endif()
endforeach()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# name | demangled name (a regular expression, anchored at its start) | why
set(refused_names "")
set(refused_patterns "")
set(refused_reasons "")
function(refuse names patterns reasons)
  foreach(field names patterns reasons)
    list(APPEND refused_${field} "${${field}}")
    set(refused_${field} "${refused_${field}}" PARENT_SCOPE)
  endforeach()
endfunction()

set(in_place "writes the target in place, around the atomic writer")
# Reads, copies and runs.
# The C library answers to other names as well: its own (__open64,
# _IO_fopen...), the fortified ones and those of its older headers.
refuse("open"
       "(open|open64|openat|openat64|__open|__open64|__open_2|__open64_2|__openat_2|__openat64_2|creat|creat64|posix_spawn_file_actions_addopen)$"
       "opens a file by its path: a pipe or a device there blocks or never ends, and a write goes in place")
refuse("fopen" "(fopen|fopen64|freopen|freopen64|_IO_fopen|_IO_file_fopen|_IO_file_open)$"
       "opens a file by its path as a C stream")
refuse("catopen" "catopen$" "opens a message catalogue by its path, or by one the environment names")
refuse("file stream"
       "(std::basic_(i|o)?fstream<.*>::(basic_(i|o)?fstream\\([^)]|open\\()|std::basic_filebuf<.*>::open\\(|std::__basic_file<.*>::open\\()"
       "opens a file by its path as a stream, to read it or to write it in place")
refuse("syscall" "syscall$" "a raw system call opens a file (SYS_open) as easily as anything else")
refuse("popen" "(popen|_IO_popen|_IO_proc_open|wordexp)$" "runs a command through the shell")
refuse("exec" "(system|execl|execle|execlp|execv|execve|execveat|execvp|execvpe|fexecve|posix_spawn|posix_spawnp)$"
       "runs a program file")
refuse("openUrl" "QDesktopServices::openUrl\\("
       "hands whatever the address names to the desktop's opener, which shows, runs or installs it")
refuse("QProcess" "QProcess::(start|startDetached|startCommand|execute|setProgram|open)\\(" "runs a program file")
refuse("dlopen" "(dlopen|dlmopen)$" "loads a library file, which is read and then run")
refuse("QLibrary" "QLibrary::(QLibrary\\(QString|setFileName\\(|setFileNameAndVersion\\(|load\\(|resolve\\()"
       "loads a library file, which is read and then run")
refuse("QPluginLoader" "QPluginLoader::(QPluginLoader\\(QString|setFileName\\(|load\\(|instance\\()"
       "loads a plugin file, which is read and then run")
refuse("sendfile" "(sendfile|sendfile64)$" "copies a file's bytes from whatever was opened, in place")
refuse("copy_file_range" "copy_file_range$" "copies a file's bytes from whatever was opened, in place")
refuse("open_by_handle_at" "open_by_handle_at$" "opens a file by its handle, whatever stands there")
refuse("std::filesystem::copy" "std::filesystem::copy(_file)?\\("
       "copies whatever stands at the source, and ${in_place}")
# Opened through QIODevice's virtual open(), a QFile shows only its name.
refuse("QFile" "QFile::(QFile\\(QString|setFileName\\(|open\\()" "opens a file by its path, to read it or to write it in place")
refuse("QFile::copy" "QFile::copy\\(" "copies whatever stands at the source, and ${in_place}")
refuse("QLockFile" "QLockFile::QLockFile\\(" "reads the lock's owner from a file anyone can put there")
refuse("QSvgRenderer(path)" "Q(SvgRenderer|SvgWidget)::(Q(SvgRenderer|SvgWidget)|load)\\(QString"
       "reads a drawing from a path")
refuse("QRawFont(path)" "QRawFont::(QRawFont\\(QString|loadFromFile\\()" "reads a font file from a path")
refuse("addApplicationFont" "QFontDatabase::addApplicationFont\\(" "reads a font file from a path")
# A picture made of a string reads it at once, an icon whenever it is drawn,
# a movie as it plays: each with no size limit, and blocked on a pipe.
refuse("QImage(path)" "QImage::(QImage|load)\\(QString" "reads a picture from a path")
refuse("QPixmap(path)" "QPixmap::(QPixmap|load)\\(QString" "reads a picture from a path")
refuse("QBitmap(path)" "QBitmap::QBitmap\\(QString" "reads a picture from a path")
refuse("QIcon(path)" "QIcon::(QIcon\\(QString|addFile\\()" "reads an icon from a path")
refuse("QMovie(path)" "QMovie::(QMovie\\(QString|setFileName\\()" "reads a movie from a path")
refuse("QImageReader(path)" "QImageReader::(QImageReader\\(QString|setFileName\\(|imageFormat\\(QString)"
       "reads a picture, or its head, from a path")
refuse("QSettings" "QSettings::QSettings\\(" "reads a settings file, and writes it back in place")
refuse("registerResource" "QResource::registerResource\\(QString" "reads a resource bundle from a path")
refuse("mimeTypeForFile" "QMimeDatabase::mimeTypeFor(File|Url)\\("
       "reads the file's head to tell its kind, whatever the file is")
refuse("setSource" "Q(SoundEffect|MediaPlayer)::setSource\\(" "the player reads whatever the address names")
# Writes around the writer.
refuse("QSaveFile" "QSaveFile::(QSaveFile\\(QString|setFileName\\(|open\\(|commit\\()"
       "replaces a file with a writer of its own, which writes through links")
refuse("QTemporaryFile" "QTemporaryFile::(QTemporaryFile\\(|setFileTemplate\\(|createNativeFile\\()"
       "makes a named file of its own where its template points and writes it in place")
refuse("mkstemp" "(mkstemp|mkstemp64|mkstemps|mkstemps64|mkostemp|mkostemp64|mkostemps|mkostemps64)$"
       "makes a named file where the pattern points and writes it in place")
refuse("QImageWriter(path)" "QImageWriter::(QImageWriter\\(QString|setFileName\\()"
       "writes a picture straight into its file, around the atomic writer")
refuse("save(path)" "Q(Image|Pixmap)::save\\(QString" "writes a picture straight into its file, around the atomic writer")
refuse("QPdfWriter(path)" "(QPdfWriter::QPdfWriter\\(QString|QPrinter::setOutputFileName\\()"
       "writes a document straight into its file, around the atomic writer")
refuse("QTextDocumentWriter(path)" "QTextDocumentWriter::(QTextDocumentWriter\\(QString|setFileName\\()"
       "writes a document straight into its file, around the atomic writer")
refuse("zip_open" "(zip_open|zip_open_from_source)$"
       "libzip writes a temporary of its own beside the archive and renames it over, around the atomic writer")
refuse("zip_source_file" "(zip_source_file|zip_source_file_create|zip_source_filep|zip_source_filep_create)$"
       "libzip reads the file by its path when the archive is written, whatever then stands there")

# Lookups of a function by its name, whose names are read from the strings.
set(by_name "(dlsym|dlvsym|QLibrary::resolve\\(|orv::LoadedLibrary::resolve\\(|orv::moduleFunction\\()")

# The names the platform layer is held to as well, each allowed in one place.
set(held_in_platform "openUrl")

# file | refused name | why it is no outside file, or no write around the writer
set(allowed
    "src/platform/DesktopServices.cpp|openUrl|the one place the desktop is handed an address: a help page the program carries, or an address of the program's own (a web page, a mail link)"
    "src/icons/FolderWalker.cpp|open|opens folders only (O_DIRECTORY in its flags), to read their names"
    "src/shell/SingleInstance.cpp|open|the lock file is opened to be locked (flock) and never read, follows no link and never blocks"
    "src/shell/AboutSystemInfo.cpp|QFile|/proc/meminfo is the kernel's, not a file anyone puts in place"
    "src/common/FileHelpers.cpp|QFile|reads the program's own Qt resources alone (programResourceBytes)"
    "src/backup/ui/FileTypeIcons.cpp|mimeTypeForFile|matches a made-up name only (MatchExtension): no file is read"
    "src/projects/ZipFiles.cpp|zip_source_file|each file was just taken through InputFile, and libzip reads no more than the size seen there"
    "src/projects/ZipFiles.cpp|zip_open|the archive is written through a source of the program's own (zip_source_function_create) into the atomic writer's temporary file")

# Prefilters for grep: a function's start, a line of a source file, and a
# relocation that may name a refused function. A unity batch (CMake's .cxx)
# holds only #include lines: a line named by it is its first file's (see
# code_lines), and it is no source of its own.
list(JOIN refused_patterns "|" any_refused)
string(REPLACE "$" "" any_refused "${any_refused}")
set(function_start "^[0-9a-f]+ <(.*)>:$")
set(any_line "^[^ \t].*\\.(cpp|cxx|cc):[0-9]+")
set(source_line "^([^ \t].*\\.(cpp|cc)):([0-9]+)")
set(relocation "^[ \t]*[0-9a-f]+: R_[A-Z0-9_]+\t(.*)$")

# Names a source file of the line table relative to ROOT: the compiler
# joins its folder (the build's, maybe shortened by -ffile-prefix-map) to
# the file's path, so leading folders go until the rest is under ROOT.
function(source_name path out)
  string(MD5 key "${path}")
  if(DEFINED source_name_${key})
    set(${out} "${source_name_${key}}" PARENT_SCOPE)
    return()
  endif()
  set(rest "${path}")
  set(name "${path}")
  while(rest MATCHES "/")
    if(EXISTS "${ROOT}/${rest}")
      set(name "${rest}")
      break()
    endif()
    string(FIND "${rest}" "/" slash)
    math(EXPR slash "${slash} + 1")
    string(SUBSTRING "${rest}" ${slash} -1 rest)
  endwhile()
  set(source_name_${key} "${name}" PARENT_SCOPE)
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# A function's name without the clones the optimiser split off it
# ([clone .cold], [clone .isra.0]...), which belong to it.
function(function_name name out)
  string(REGEX REPLACE "( \\(clone [^()]*\\))+$" "" name "${name}")
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# One item a line: what a CMake list cannot hold is changed.
function(output_lines text out)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The index of the refused entry a symbol is, or -1.
function(refused_entry symbol out)
  set(index 0)
  foreach(pattern IN LISTS refused_patterns)
    if(symbol MATCHES "^(${pattern})")
      set(${out} ${index} PARENT_SCOPE)
      return()
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# The first file of a unity batch's line table, or nothing for any other
# object. objdump (2.40) names that file's lines by the compilation's own
# name, the batch's .cxx; readelf tells the file (DWARF 5 counts from 0, the
# compilation's, and 1 is the first file the code came from).
function(first_file_of_batch object unit out)
  set(${out} "" PARENT_SCOPE)
  if(NOT unit MATCHES "\\.cxx$")
    return()
  endif()
  execute_process(COMMAND "${READELF}" --debug-dump=line "${object}"
                  COMMAND sed -e "/Line Number Statements/q" OUTPUT_VARIABLE text)
  output_lines("${text}" lines)
  set(table "")
  foreach(line IN LISTS lines)
    if(line MATCHES "The (Directory|File Name) Table")
      set(table "${CMAKE_MATCH_1}")
    elseif(table STREQUAL "Directory" AND line MATCHES "^  ([0-9]+)\t(\\(.*\\): )?(.*)$")
      set(folder_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
    elseif(table STREQUAL "File Name" AND line MATCHES "^  1\t([0-9]+)\t(\\(.*\\): )?(.*)$")
      set(file "${folder_${CMAKE_MATCH_1}}/${CMAKE_MATCH_3}")
      if(NOT IS_ABSOLUTE "${file}")
        set(file "${folder_0}/${file}")
      endif()
      set(${out} "${file}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The disassembly of an object reduced to function starts, source lines and
# the relocations whose symbol matches the expression given; the lines a
# unity batch's name stands for are put to the batch's first file.
function(code_lines object symbols out)
  execute_process(COMMAND "${OBJDUMP}" -drlC --no-show-raw-insn "${object}"
                  COMMAND grep -E "${function_start}|${any_line}|R_[A-Z0-9_]+\t(${symbols})"
                  OUTPUT_VARIABLE text RESULTS_VARIABLE results ERROR_VARIABLE errors)
  list(GET results 0 result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "CheckInputObjects: ${OBJDUMP} could not read ${object}: ${errors}")
  endif()
  if(first_file)
    string(REGEX REPLACE "(^|\n)[^ \t\n]*\\.cxx:" "\\1${first_file}:" text "${text}")
  endif()
  output_lines("${text}" lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Reads the code lines: the source files of each function (source_files_<key>),
# every source of the object (object_sources), the functions that look a
# function up by name (looking_up, as "<function key>|<function name>"), and
# the references found, as
# "<function key>|<entry>|<source line or nothing>|<function name>" in found.
# A symbol is refused by its table entry, or by the entries it stands for
# when it is a function of the object's headers (stands_for_<MD5 of its
# name>, which then goes into called): each refused name it calls, and
# "by_name" when it looks a function up by name.
macro(read_code lines)
  set(function "")
  set(key "")
  set(at "")
  set(last_source "")
  set(cold_part FALSE)
  foreach(line IN LISTS ${lines})
    if(line MATCHES "${function_start}")
      # A function's cold part, moved apart by the optimiser, may begin with
      # the line of whatever stood before it: its own lines tell nothing of
      # the function's file, which its body tells.
      set(start "${CMAKE_MATCH_1}")
      set(cold_part FALSE)
      if(start MATCHES "\\(clone \\.cold[^()]*\\)$")
        set(cold_part TRUE)
      endif()
      function_name("${start}" function)
      string(MD5 key "${function}")
      set(at "")
      set(last_source "")
    elseif(line MATCHES "${source_line}")
      set(line_number "${CMAKE_MATCH_3}")
      source_name("${CMAKE_MATCH_1}" source)
      if(cold_part)
        set(at "")
      else()
        if(NOT source STREQUAL last_source)
          list(APPEND source_files_${key} "${source}")
          list(APPEND object_sources "${source}")
          set(last_source "${source}")
        endif()
        set(at "${source}:${line_number}")
      endif()
    elseif(line MATCHES "${relocation}")
      string(REGEX REPLACE "[-+]0x[0-9a-f]+$" "" symbol "${CMAKE_MATCH_1}")
      string(MD5 symbol_key "${symbol}")
      set(entries "")
      if(DEFINED stands_for_${symbol_key})
        set(entries ${stands_for_${symbol_key}})
        list(APPEND called "${symbol_key}")
      else()
        refused_entry("${symbol}" entry)
        if(entry GREATER -1)
          set(entries ${entry})
        endif()
      endif()
      if(symbol MATCHES "^${by_name}")
        list(APPEND entries by_name)
      endif()
      foreach(entry IN LISTS entries)
        if(entry STREQUAL "by_name")
          list(APPEND looking_up "${key}|${function}")
        else()
          list(APPEND found "${key}|${entry}|${at}|${function}")
        endif()
      endforeach()
    endif()
  endforeach()
endmacro()

# The strings of an object's string sections, as string_<section>_<offset>
# (the offset in decimal).
function(read_strings object)
  execute_process(COMMAND "${READELF}" -W -S "${object}" OUTPUT_VARIABLE sections)
  string(REGEX MATCHALL "\\.rodata[.A-Za-z0-9_]*" names "${sections}")
  list(REMOVE_DUPLICATES names)
  foreach(section IN LISTS names)
    execute_process(COMMAND "${READELF}" -p "${section}" "${object}" OUTPUT_VARIABLE text ERROR_QUIET)
    output_lines("${text}" lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^ *\\( *([0-9a-f]+)\\)  (.*)$")
        math(EXPR offset "0x${CMAKE_MATCH_1}")
        set(string_${section}_${offset} "${CMAKE_MATCH_2}" PARENT_SCOPE)
      endif()
    endforeach()
  endforeach()
endfunction()

# The refused functions that the functions named (by key) take by name, as
# found items. A string is pointed at through its section or a local label in
# it (.LC...), plus an addend that is either the string's place or four bytes
# short of it (an address relative to the end of the instruction).
function(taken_by_name object keys out)
  read_strings("${object}")
  execute_process(COMMAND "${OBJDUMP}" -t "${object}" COMMAND grep -E " \\.LC[0-9]+$" OUTPUT_VARIABLE text)
  output_lines("${text}" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9a-f]+) .*[ \t](\\.rodata[^ \t]*)\t[0-9a-f]+ (\\.LC[0-9]+)$")
      math(EXPR value "0x${CMAKE_MATCH_1}")
      set(label_${CMAKE_MATCH_3} "${CMAKE_MATCH_2}|${value}")
    endif()
  endforeach()
  code_lines("${object}" "\\.(rodata|LC)" lines)
  set(taken "")
  set(key "")
  set(at "")
  foreach(line IN LISTS lines)
    if(line MATCHES "${function_start}")
      function_name("${CMAKE_MATCH_1}" function)
      string(MD5 key "${function}")
      set(at "")
      continue()
    elseif(line MATCHES "${source_line}")
      source_name("${CMAKE_MATCH_1}" source)
      set(at "${source}:${CMAKE_MATCH_3}")
      continue()
    endif()
    if(NOT key IN_LIST keys OR NOT line MATCHES "${relocation}"
       OR NOT CMAKE_MATCH_1 MATCHES "^(\\.[.A-Za-z0-9_]*)([-+]0x[0-9a-f]+)?$")
      continue()
    endif()
    set(section "${CMAKE_MATCH_1}")
    set(addend "${CMAKE_MATCH_2}")
    if(DEFINED label_${section})
      string(REPLACE "|" ";" place "${label_${section}}")
      list(GET place 0 section)
      list(GET place 1 base)
    else()
      set(base 0)
    endif()
    foreach(offset "${base} ${addend}" "${base} ${addend} + 4")
      string(REPLACE "+" " + " offset "${offset}")
      math(EXPR offset "${offset} + 0")
      set(name "${string_${section}_${offset}}")
      # A name, which a refused entry matches whole: each entry either ends
      # at the name's end ($) or holds what no name holds ("::").
      if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        continue()
      endif()
      refused_entry("${name}" entry)
      if(entry GREATER -1)
        list(APPEND taken "${key}|${entry}|${at}|${function}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${taken}" PARENT_SCOPE)
endfunction()

# The objects: those named in CHECK_OBJECTS, or the program's own.
if(DEFINED ENV{CHECK_OBJECTS})
  string(REPLACE ":" ";" objects "$ENV{CHECK_OBJECTS}")
elseif(OBJECT_LIST)
  file(STRINGS "${OBJECT_LIST}" objects)
else()
  message(FATAL_ERROR "CheckInputObjects: pass -DOBJECT_LIST=<file> or set CHECK_OBJECTS")
endif()
list(REMOVE_ITEM objects "")
if(NOT objects)
  message(FATAL_ERROR "CheckInputObjects: no object to check")
endif()

# The references of one object, as "<source file>|<entry>|<line or nothing>"
# added to the list named. A function of its own, so that what is known of
# one object's functions is gone with the next.
function(object_references object references_name)
  set(references "${${references_name}}")
  set(object_sources "")
  set(found "")
  set(called "")
  set(looking_up "")
  # The compilation's own file, which may have no line of its own left when
  # all its code comes from headers; a unity batch is none.
  execute_process(COMMAND "${READELF}" --debug-dump=info "${object}"
                  COMMAND grep -m1 -E "DW_AT_name" OUTPUT_VARIABLE unit)
  string(REGEX REPLACE "^.*: ([^ \t\n]*)\n$" "\\1" unit "${unit}")
  if(unit MATCHES "\\.(cpp|cc)$")
    source_name("${unit}" source)
    list(APPEND object_sources "${source}")
  endif()
  first_file_of_batch("${object}" "${unit}" first_file)
  code_lines("${object}" "${any_refused}|${by_name}" lines)
  read_code(lines)

  # A function without a line of a source file of its own (a header's) stands
  # for what it calls and for its lookups by name; its callers are looked for
  # until none stands for anything new. The names a lookup is handed are read
  # where they are, in the lookup or in any caller of a header's lookup.
  set(checked "${found}")
  set(checked_lookups "${looking_up}")
  while(checked OR checked_lookups)
    if(checked_lookups)
      set(keys "${checked_lookups}")
      list(TRANSFORM keys REPLACE "\\|.*$" "")
      taken_by_name("${object}" "${keys}" taken)
      list(APPEND found ${taken})
      list(APPEND checked ${taken})
    endif()
    set(symbols "")
    list(TRANSFORM checked_lookups REPLACE "^([^|]*)\\|" "\\1|by_name||")
    foreach(item IN LISTS checked checked_lookups)
      string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|[^|]*\\|(.*)$" item "${item}")
      set(key "${CMAKE_MATCH_1}")
      set(entry "${CMAKE_MATCH_2}")
      set(function "${CMAKE_MATCH_3}")
      string(MD5 symbol_key "${function}")
      if(NOT source_files_${key} AND NOT entry IN_LIST stands_for_${symbol_key})
        list(APPEND stands_for_${symbol_key} ${entry})
        # grep sees the name as written: what could be special in it matches
        # any character, and the name is compared whole afterwards.
        string(REGEX REPLACE "[^A-Za-z0-9_: <>&~,-]" "." loose "${function}")
        list(APPEND symbols "${loose}")
      endif()
    endforeach()
    set(checked "")
    set(checked_lookups "")
    if(symbols)
      list(REMOVE_DUPLICATES symbols)
      list(JOIN symbols "|" symbols)
      set(found_before "${found}")
      set(looking_up_before "${looking_up}")
      set(found "")
      set(looking_up "")
      code_lines("${object}" "${symbols}" lines)
      read_code(lines)
      set(checked "${found}")
      foreach(item IN LISTS looking_up)
        if(NOT item IN_LIST looking_up_before)
          list(APPEND checked_lookups "${item}")
        endif()
      endforeach()
      list(APPEND found ${found_before})
      list(APPEND looking_up ${looking_up_before})
    endif()
  endwhile()

  # References held in data cannot be put to a line.
  execute_process(COMMAND "${OBJDUMP}" -rC "${object}"
                  COMMAND grep -E "^RELOCATION RECORDS FOR|^[0-9a-f]+ R_[A-Z0-9_]+ +(${any_refused})"
                  OUTPUT_VARIABLE text)
  output_lines("${text}" lines)
  set(in_code TRUE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^RELOCATION RECORDS FOR \\((.*)\\):")
      set(in_code FALSE)
      if(CMAKE_MATCH_1 MATCHES "^\\.(text|debug|eh_frame)")
        set(in_code TRUE)
      endif()
    elseif(NOT in_code AND line MATCHES "^[0-9a-f]+ R_[A-Z0-9_]+ +(.*)$")
      string(REGEX REPLACE "[-+]0x[0-9a-f]+$" "" symbol "${CMAKE_MATCH_1}")
      refused_entry("${symbol}" entry)
      if(entry GREATER -1)
        list(APPEND found "|${entry}||")
      endif()
    endif()
  endforeach()

  list(REMOVE_DUPLICATES object_sources)
  foreach(item IN LISTS found)
    string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" item "${item}")
    set(key "${CMAKE_MATCH_1}")
    set(entry "${CMAKE_MATCH_2}")
    set(at "${CMAKE_MATCH_3}")
    set(function "${CMAKE_MATCH_4}")
    set(sources "")
    if(key)
      set(sources ${source_files_${key}})
    endif()
    if(NOT sources)
      # A header's function whose callers were found is reported there.
      string(MD5 symbol_key "${function}")
      if(function AND symbol_key IN_LIST called)
        continue()
      endif()
      set(sources ${object_sources})
      set(at "")
    endif()
    list(REMOVE_DUPLICATES sources)
    foreach(source IN LISTS sources)
      set(line "")
      if(at MATCHES "^${source}:([0-9]+)$")
        set(line "${CMAKE_MATCH_1}")
      endif()
      list(APPEND references "${source}|${entry}|${line}")
    endforeach()
  endforeach()
  set(${references_name} "${references}" PARENT_SCOPE)
endfunction()

set(references "")
foreach(object IN LISTS objects)
  if(NOT EXISTS "${object}")
    message(FATAL_ERROR "CheckInputObjects: ${object} is not built; build the program first")
  endif()
  object_references("${object}" references)
endforeach()

# Each file and refused name once, with the lines it is called on.
set(report "")
set(used "")
list(REMOVE_DUPLICATES references)
list(SORT references COMPARE NATURAL)
set(reported "")
foreach(reference IN LISTS references)
  string(REPLACE "|" ";" parts "${reference}")
  list(GET parts 0 source)
  list(GET parts 1 entry)
  list(GET refused_names ${entry} name)
  if((source MATCHES "^src/platform/" AND NOT name IN_LIST held_in_platform) OR "${source}|${entry}" IN_LIST reported)
    continue()
  endif()
  list(APPEND reported "${source}|${entry}")
  set(ok FALSE)
  foreach(allowed_entry IN LISTS allowed)
    string(FIND "${allowed_entry}" "${source}|${name}|" at)
    if(at EQUAL 0)
      set(ok TRUE)
      list(APPEND used "${allowed_entry}")
    endif()
  endforeach()
  if(ok)
    continue()
  endif()
  set(lines "")
  foreach(other IN LISTS references)
    string(REPLACE "|" ";" other_parts "${other}")
    list(GET other_parts 0 other_source)
    list(GET other_parts 1 other_entry)
    list(GET other_parts 2 line)
    if(line AND other_source STREQUAL source AND other_entry EQUAL entry)
      list(APPEND lines "${line}")
    endif()
  endforeach()
  list(JOIN lines "," lines)
  if(lines)
    set(lines ":${lines}")
  endif()
  list(GET refused_reasons ${entry} reason)
  list(APPEND report "${source}${lines}: ${name} (${reason})")
endforeach()

# An entry that allows nothing in the program's own objects any more fails
# the check, so that it goes (samples use only some of the entries).
foreach(allowed_entry IN LISTS allowed)
  if(NOT DEFINED ENV{CHECK_OBJECTS} AND NOT allowed_entry IN_LIST used)
    string(REGEX MATCH "^[^|]*\\|[^|]*" what "${allowed_entry}")
    # The entry on a line of its own: CMake wraps a message's other lines.
    message(SEND_ERROR "Input objects: the allow-list's entry allows nothing any more:\n  ${what}")
  endif()
endforeach()

if(report)
  list(JOIN report "\n  " text)
  message(FATAL_ERROR "Outside files read, run or written around the platform layer:\n  ${text}")
endif()
message(STATUS "Input objects: no call reads, runs or writes a file around the platform layer")
