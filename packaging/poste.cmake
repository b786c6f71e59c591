# Run by `cmake --install` for a program folder laid outside /usr and /usr/local,
# typically a school's shared folder: there the desktops find no menu entry and
# the pupils' PATH no zapelo. Writes <prefix>/poste/, the files the teacher copies
# to each machine or profile: the launcher zapelo and the game's menu entry, and
# the menu entry of the teacher's window, all leading to this installation by its
# full path. The menu entries are the package's own, with Exec and Icon made
# absolute.
# Set by the caller: ZAPELO_PAQUET_SOURCE, ZAPELO_INSTALL_DIR.
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
  return()
endif()
if(CMAKE_INSTALL_PREFIX MATCHES "[\n\r]")
  message(FATAL_ERROR "the install prefix holds a line break: no launcher can name it")
endif()
set(poste "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/poste")
set(programme "${CMAKE_INSTALL_PREFIX}/${ZAPELO_INSTALL_DIR}/zapelo")

# The shell's single quotes keep every character but the quote itself.
string(REPLACE "'" "'\\''" PROGRAMME "${programme}")
set(PROGRAMME "'${PROGRAMME}'")
set(PARTAGE "${CMAKE_INSTALL_PREFIX}")
configure_file("${ZAPELO_PAQUET_SOURCE}/poste/zapelo.in" "${poste}/zapelo" @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                   WORLD_READ WORLD_EXECUTE)

# The package's menu entry `fichier` for the machines: Exec the program `nom` of this
# installation, Icon its 256-pixel picture, both by their full path.
function(entree_poste fichier nom)
  # Exec quoted as desktop files want an argument: in double quotes,
  # with " ` $ \ escaped by a backslash; then, as every string value, each
  # backslash doubled, and % doubled since it starts a field code.
  set(Exec "${CMAKE_INSTALL_PREFIX}/${ZAPELO_INSTALL_DIR}/${nom}")
  foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" Exec "${Exec}")
  endforeach()
  set(Exec "\"${Exec}\"")
  string(REPLACE "\\" "\\\\" Exec "${Exec}")
  string(REPLACE "%" "%%" Exec "${Exec}")
  set(Icon "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/${nom}.png")
  string(REPLACE "\\" "\\\\" Icon "${Icon}")

  # The entry is read whole and each line replaced by position: a CMake list of its
  # lines would split them at every ";" of Categories and Keywords.
  file(READ "${ZAPELO_PAQUET_SOURCE}/${fichier}" entree)
  foreach(cle Exec Icon)
    string(FIND "${entree}" "\n${cle}=" debut)
    if(debut LESS 0)
      message(FATAL_ERROR "${fichier} has no ${cle} line")
    endif()
    math(EXPR debut "${debut} + 1")
    string(SUBSTRING "${entree}" 0 ${debut} avant)
    string(SUBSTRING "${entree}" ${debut} -1 reste)
    string(FIND "${reste}" "\n" fin)
    string(SUBSTRING "${reste}" ${fin} -1 apres)
    set(entree "${avant}${cle}=${${cle}}${apres}")
  endforeach()
  file(WRITE "${poste}/${fichier}" "${entree}")
endfunction()
entree_poste(fr.zapelo.Zapelo.desktop zapelo)
entree_poste(fr.zapelo.Suivi.desktop zapelo-suivi)
message(STATUS "Installing: ${poste}/zapelo, fr.zapelo.Zapelo.desktop and fr.zapelo.Suivi.desktop, to copy to each machine")
