# Run by `cmake --install` for a program folder laid outside /usr and /usr/local,
# typically a school's shared folder: there the desktops find no menu entry and
# the pupils' PATH no zapelo. Writes <prefix>/poste/, the two files the teacher
# copies to each machine or profile: the launcher zapelo and a menu entry, both
# leading to this installation by its full path. The menu entry is the package's
# own, with Exec and Icon made absolute.
# Set by the caller: ZAPELO_PAQUET_SOURCE, ZAPELO_INSTALL_DIR.
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
  return()
endif()
if(CMAKE_INSTALL_PREFIX MATCHES "[\n\r]")
  message(FATAL_ERROR "the install prefix holds a line break: no launcher can name it")
endif()
set(poste "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/poste")
set(programme "${CMAKE_INSTALL_PREFIX}/${ZAPELO_INSTALL_DIR}/zapelo")
set(Icon "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/zapelo.png")

# The shell's single quotes keep every character but the quote itself.
string(REPLACE "'" "'\\''" PROGRAMME "${programme}")
set(PROGRAMME "'${PROGRAMME}'")
set(PARTAGE "${CMAKE_INSTALL_PREFIX}")
configure_file("${ZAPELO_PAQUET_SOURCE}/poste/zapelo.in" "${poste}/zapelo" @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                   WORLD_READ WORLD_EXECUTE)

# Exec, as the desktop entry specification quotes an argument: in double quotes,
# with " ` $ \ escaped by a backslash; then, as every string value, each
# backslash doubled, and % doubled since it starts a field code.
set(Exec "${programme}")
foreach(special "\\" "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" Exec "${Exec}")
endforeach()
set(Exec "\"${Exec}\"")
string(REPLACE "\\" "\\\\" Exec "${Exec}")
string(REPLACE "%" "%%" Exec "${Exec}")
string(REPLACE "\\" "\\\\" Icon "${Icon}")

# The entry is read whole and each line replaced by position: a CMake list of its
# lines would split them at every ";" of Categories and Keywords.
file(READ "${ZAPELO_PAQUET_SOURCE}/fr.zapelo.Zapelo.desktop" entree)
foreach(cle Exec Icon)
  string(FIND "${entree}" "\n${cle}=" debut)
  if(debut LESS 0)
    message(FATAL_ERROR "fr.zapelo.Zapelo.desktop has no ${cle} line")
  endif()
  math(EXPR debut "${debut} + 1")
  string(SUBSTRING "${entree}" 0 ${debut} avant)
  string(SUBSTRING "${entree}" ${debut} -1 reste)
  string(FIND "${reste}" "\n" fin)
  string(SUBSTRING "${reste}" ${fin} -1 apres)
  set(entree "${avant}${cle}=${${cle}}${apres}")
endforeach()
file(WRITE "${poste}/fr.zapelo.Zapelo.desktop" "${entree}")
message(STATUS "Installing: ${poste}/zapelo and ${poste}/fr.zapelo.Zapelo.desktop, to copy to each machine")
