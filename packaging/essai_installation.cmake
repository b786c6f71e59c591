# Installs the build into a fresh folder and checks the program folder it lays
# out: the program with its resources beside it, the link that starts it, the
# desktop entry and the icons. Run by CTest (test installation):
#   cmake -DBUILD=<build dir> -DPREFIXE=<empty folder> -DDOSSIER=lib/zapelo -P essai_installation.cmake
file(REMOVE_RECURSE "${PREFIXE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIXE}"
  RESULT_VARIABLE resultat OUTPUT_QUIET)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${resultat}")
endif()

set(programme "${PREFIXE}/${DOSSIER}")
foreach(attendu
    "${programme}/zapelo"
    "${programme}/ressources/Fiches.txt"
    "${programme}/ressources/accueil.bmp"
    "${programme}/ressources/zapelo.ico"
    "${PREFIXE}/share/applications/zapelo.desktop"
    "${PREFIXE}/share/icons/hicolor/48x48/apps/zapelo.png"
    "${PREFIXE}/share/icons/hicolor/256x256/apps/zapelo.png")
  if(NOT EXISTS "${attendu}")
    message(FATAL_ERROR "missing after install: ${attendu}")
  endif()
endforeach()
if(EXISTS "${programme}/bilans")
  message(FATAL_ERROR "an installed program folder must not bring records: ${programme}/bilans")
endif()

# The link must lead to the program itself, so that it finds its folder.
file(READ_SYMLINK "${PREFIXE}/bin/zapelo" cible)
get_filename_component(cible "${cible}" ABSOLUTE BASE_DIR "${PREFIXE}/bin")
if(NOT cible STREQUAL "${programme}/zapelo")
  message(FATAL_ERROR "bin/zapelo leads to ${cible}, not ${programme}/zapelo")
endif()

# Every resource of the build, and nothing more.
file(GLOB livrees RELATIVE "${BUILD}/zapelo/ressources" "${BUILD}/zapelo/ressources/*")
file(GLOB installees RELATIVE "${programme}/ressources" "${programme}/ressources/*")
list(SORT livrees)
list(SORT installees)
if(NOT livrees STREQUAL installees)
  message(FATAL_ERROR "installed resources differ from the build's")
endif()

file(STRINGS "${PREFIXE}/share/applications/zapelo.desktop" entree)
foreach(cle "Exec=zapelo" "Icon=zapelo" "Type=Application")
  list(FIND entree "${cle}" trouve)
  if(trouve LESS 0)
    message(FATAL_ERROR "desktop entry without ${cle}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIXE}")
message(STATUS "install layout: ${programme} with ressources, link, desktop entry, icons")
