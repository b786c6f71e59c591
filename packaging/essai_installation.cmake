# Installs the build as the Debian package lays it out (prefix /usr under a
# fresh DESTDIR) and checks what a class and a teacher rely on: the game starts
# from its link in games/ and finds its folder, zapelo-bilans reads that folder's
# records, zapelo-classe brings a list into it, zapelo-suivi answers through its link, the desktop entries, metadata and
# manual pages are there and valid (when the validators are installed), and the
# documents the package must carry.
# Then installs it as a shared folder would be, and starts the game through the
# launcher that the machines are given.
# Run by CTest (test installation):
#   cmake -DBUILD=<build dir> -DRACINE=<scratch folder> -DDOSSIER=lib/zapelo -DLIENS=games
#         -DOUTIL=<zapelo-catalogue> -P essai_installation.cmake
file(REMOVE_RECURSE "${RACINE}")
set(arbre "${RACINE}/arbre")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${arbre}"
                        "${CMAKE_COMMAND}" --install "${BUILD}" --prefix /usr
  RESULT_VARIABLE resultat OUTPUT_QUIET)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${resultat}")
endif()

set(usr "${arbre}/usr")
set(programme "${usr}/${DOSSIER}")
set(partage "${usr}/share")
foreach(attendu
    "${programme}/zapelo"
    "${programme}/zapelo-bilans"
    "${programme}/zapelo-classe"
    "${programme}/zapelo-suivi"
    "${programme}/ressources/zapelo-suivi.ico"
    "${programme}/ressources/Fiches.txt"
    "${programme}/ressources/accueil.bmp"
    "${programme}/ressources/zapelo.ico"
    "${partage}/applications/fr.zapelo.Zapelo.desktop"
    "${partage}/applications/fr.zapelo.Suivi.desktop"
    "${partage}/metainfo/fr.zapelo.Zapelo.metainfo.xml"
    "${partage}/icons/hicolor/48x48/apps/zapelo.png"
    "${partage}/icons/hicolor/256x256/apps/zapelo.png"
    "${partage}/icons/hicolor/48x48/apps/zapelo-suivi.png"
    "${partage}/icons/hicolor/256x256/apps/zapelo-suivi.png"
    "${partage}/man/man6/zapelo.6.gz"
    "${partage}/man/man6/zapelo-bilans.6.gz"
    "${partage}/man/man6/zapelo-classe.6.gz"
    "${partage}/man/man6/zapelo-suivi.6.gz"
    "${partage}/man/fr/man6/zapelo.6.gz"
    "${partage}/man/fr/man6/zapelo-bilans.6.gz"
    "${partage}/man/fr/man6/zapelo-classe.6.gz"
    "${partage}/man/fr/man6/zapelo-suivi.6.gz"
    "${partage}/doc/zapelo/copyright"
    "${partage}/doc/zapelo/guide-enseignant.md"
    "${partage}/doc/zapelo/PROGRESSION.md"
    "${partage}/doc/zapelo/progression.svg")
  if(NOT EXISTS "${attendu}")
    message(FATAL_ERROR "missing after install: ${attendu}")
  endif()
endforeach()
if(EXISTS "${programme}/bilans")
  message(FATAL_ERROR "an installed program folder must not bring records: ${programme}/bilans")
endif()
if(EXISTS "${usr}/poste")
  message(FATAL_ERROR "an install in /usr, where the menus and PATH look, brings the machines' launchers")
endif()

# Every resource of the build, and nothing more.
file(GLOB livrees RELATIVE "${BUILD}/zapelo/ressources" "${BUILD}/zapelo/ressources/*")
file(GLOB installees RELATIVE "${programme}/ressources" "${programme}/ressources/*")
list(SORT livrees)
list(SORT installees)
if(NOT livrees STREQUAL installees)
  message(FATAL_ERROR "installed resources differ from the build's")
endif()

# The links lead to the programs themselves, relatively, so that the tree works
# wherever it is laid.
foreach(nom zapelo zapelo-bilans zapelo-classe zapelo-suivi)
  set(lien "${usr}/${LIENS}/${nom}")
  if(NOT IS_SYMLINK "${lien}")
    message(FATAL_ERROR "${lien} is not a link")
  endif()
  file(READ_SYMLINK "${lien}" cible)
  if(IS_ABSOLUTE "${cible}")
    message(FATAL_ERROR "${lien} leads to an absolute path: ${cible}")
  endif()
  get_filename_component(cible "${cible}" ABSOLUTE BASE_DIR "${usr}/${LIENS}")
  if(NOT cible STREQUAL "${programme}/${nom}")
    message(FATAL_ERROR "${lien} leads to ${cible}, not ${programme}/${nom}")
  endif()
endforeach()

# ---- The game, started through its link as the menu does: it must find its own
# folder (bilans/ made beside the real program, not beside the link) and still run
# a moment later. It has no way to quit by itself, so it is ended once seen running.
set(temporaire "${RACINE}/tmp")
file(MAKE_DIRECTORY "${temporaire}")
file(CHMOD "${temporaire}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(lance_et_arrete [=[
"$1" & jeu=$!
for _ in $(seq 300); do
    [ -d "$2" ] && break
    kill -0 "$jeu" 2>/dev/null || break
    sleep 0.1
done
sleep 1
if kill -0 "$jeu" 2>/dev/null; then
    kill "$jeu"
    exit 0
fi
wait "$jeu"
echo "the game stopped by itself: exit $?"
exit 1
]=])
function(lance demarreur dossier)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "TMPDIR=${temporaire}"
            "XDG_RUNTIME_DIR=${temporaire}"
            sh -c "${lance_et_arrete}" sh "${demarreur}" "${dossier}/bilans"
    TIMEOUT 60
    RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "the game started by ${demarreur} did not keep running (${resultat}):\n${sortie}")
  endif()
  if(NOT IS_DIRECTORY "${dossier}/bilans")
    message(FATAL_ERROR "the game started by ${demarreur} did not make bilans/ in ${dossier}")
  endif()
endfunction()
lance("${usr}/${LIENS}/zapelo" "${programme}")
if(EXISTS "${usr}/${LIENS}/bilans")
  message(FATAL_ERROR "the game started through its link made bilans/ beside the link")
endif()

# ---- zapelo-bilans, through its link: with no folder it reads the game's own.
# A teacher's command through its link, and its exit code; its output in `sortie`.
function(commande programme attendu)
  execute_process(COMMAND "${usr}/${LIENS}/${programme}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
  if(NOT code EQUAL attendu)
    message(FATAL_ERROR "${programme} ${ARGN}: exit ${code}, expected ${attendu}\n${sortie}${erreurs}")
  endif()
  set(sortie "${sortie}" PARENT_SCOPE)
endfunction()
function(bilans attendu)
  commande(zapelo-bilans ${attendu} ${ARGN})
  set(sortie "${sortie}" PARENT_SCOPE)
endfunction()

file(WRITE "${RACINE}/lea.txt" "[nom]Léa\n[courant]12\n[score]340\n")
execute_process(COMMAND "${OUTIL}" crypte "${RACINE}/lea.txt" "${programme}/bilans/lea.txt"
  RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "could not write a record with ${OUTIL}")
endif()
# No journal yet: the day played is the record's last save.
# The headings after the byte-order mark that tells a spreadsheet the file is UTF-8.
string(ASCII 239 187 191 marque)
set(csv "^${marque}Élève;Niveau;Score;Dernier jeu;Minutes sur le niveau;")
string(APPEND csv "Vérifications fausses sur le niveau;Niveaux réussis en 7 jours;État;")
string(APPEND csv "Indices sur le niveau\n")
string(APPEND csv "Léa;12;340;[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9];0;0;0;;0\n$")
foreach(arguments "" "${programme}/bilans")
  bilans(0 ${arguments})
  if(NOT sortie MATCHES "${csv}")
    message(FATAL_ERROR "zapelo-bilans ${arguments}: unexpected CSV:\n${sortie}")
  endif()
endforeach()
bilans(0 --help)
if(NOT sortie MATCHES "^usage : zapelo-bilans")
  message(FATAL_ERROR "zapelo-bilans --help shows no usage:\n${sortie}")
endif()
bilans(3 "${RACINE}/absent")
bilans(2 "${programme}/bilans" "${RACINE}")
bilans(2 --inconnue)

# ---- zapelo-classe, through its link: the one class is the game's records folder,
# and a list brought in there gives a record the teacher's figures read.
function(classe attendu)
  commande(zapelo-classe ${attendu} ${ARGN})
  set(sortie "${sortie}" PARENT_SCOPE)
endfunction()
classe(0 classes)
if(NOT sortie STREQUAL "classe\t${programme}/bilans/\n")
  message(FATAL_ERROR "zapelo-classe classes: unexpected classes:\n${sortie}")
endif()
file(WRITE "${RACINE}/liste.txt" "Tom\n")
classe(0 importe "${RACINE}/liste.txt")
bilans(0)
if(NOT sortie MATCHES "\nTom;1;0;")
  message(FATAL_ERROR "zapelo-bilans does not read the record zapelo-classe made:\n${sortie}")
endif()
classe(0 --help)
classe(2 niveau --classe CM2 Tom 3)
classe(2 --inconnue)

# ---- zapelo-suivi, through its link: its usage, and a folder that is not there.
foreach(cas "0;--help" "3;${RACINE}/absent" "2;--inconnue")
  list(GET cas 0 attendu)
  list(GET cas 1 argument)
  execute_process(COMMAND "${usr}/${LIENS}/zapelo-suivi" "${argument}"
    RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
  if(NOT code EQUAL attendu)
    message(FATAL_ERROR "zapelo-suivi ${argument}: exit ${code}, expected ${attendu}\n${sortie}${erreurs}")
  endif()
endforeach()

# ---- A shared folder: installed elsewhere than /usr (here a folder whose name
# has a space, an apostrophe and an accent), it brings the machines' launcher and
# menu entry, which lead to its game by its full path.
set(partage_ecole "${RACINE}/partage de l'école")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${partage_ecole}"
  RESULT_VARIABLE resultat OUTPUT_QUIET)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "cmake --install --prefix '${partage_ecole}' failed: ${resultat}")
endif()
set(lanceur "${partage_ecole}/poste/zapelo")
lance("${lanceur}" "${partage_ecole}/${DOSSIER}")
foreach(cas "Zapelo;zapelo" "Suivi;zapelo-suivi")
  list(GET cas 0 entree)
  list(GET cas 1 nom)
  file(STRINGS "${partage_ecole}/poste/fr.zapelo.${entree}.desktop" exec REGEX "^Exec="
       ENCODING UTF-8)
  if(NOT exec STREQUAL "Exec=\"${partage_ecole}/${DOSSIER}/${nom}\"")
    message(FATAL_ERROR "the machines' menu entry does not start the shared ${nom}: ${exec}")
  endif()
endforeach()
# Where the share is not reached, the launcher says so.
file(RENAME "${partage_ecole}/${DOSSIER}/zapelo" "${partage_ecole}/${DOSSIER}/zapelo.ailleurs")
execute_process(COMMAND "${lanceur}" RESULT_VARIABLE resultat ERROR_VARIABLE erreurs)
if(NOT resultat EQUAL 1 OR NOT erreurs MATCHES "le jeu est introuvable dans le dossier partagé")
  message(FATAL_ERROR "the launcher without its game: exit ${resultat}\n${erreurs}")
endif()

# ---- The desktop's files, checked by the validators the software centres use.
# The one hint accepted: the game is in two main categories, Game and Education,
# so that a school's menu shows it under both.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  foreach(entree "${partage}/applications/fr.zapelo.Zapelo.desktop"
                 "${partage}/applications/fr.zapelo.Suivi.desktop"
                 "${partage_ecole}/poste/fr.zapelo.Zapelo.desktop"
                 "${partage_ecole}/poste/fr.zapelo.Suivi.desktop")
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entree}"
      RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
    string(REGEX REPLACE "[^\n]*: hint: [^\n]*contains more than one main category[^\n]*\n?" ""
           reste "${sortie}")
    if(NOT resultat EQUAL 0 OR NOT reste STREQUAL "")
      message(FATAL_ERROR "desktop-file-validate:\n${sortie}")
    endif()
  endforeach()
else()
  message(STATUS "desktop-file-validate not installed: desktop entries not validated")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --no-color
                          "${partage}/metainfo/fr.zapelo.Zapelo.metainfo.xml"
    RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT resultat EQUAL 0 OR sortie MATCHES "(^|\n)[EW]:")
    message(FATAL_ERROR "appstreamcli validate:\n${sortie}")
  endif()
else()
  message(STATUS "appstreamcli not installed: AppStream metadata not validated")
endif()

# Manual pages as man reads them, with its warnings (what lintian checks).
find_program(MAN man)
if(MAN)
  file(GLOB_RECURSE pages "${partage}/man/*.6.gz")
  foreach(page ${pages})
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 MANWIDTH=80
                            "${MAN}" --warnings -E UTF-8 -l -Tutf8 -Z "${page}"
      RESULT_VARIABLE resultat OUTPUT_QUIET ERROR_VARIABLE erreurs)
    if(NOT resultat EQUAL 0 OR NOT erreurs STREQUAL "")
      message(FATAL_ERROR "man ${page}:\n${erreurs}")
    endif()
  endforeach()
else()
  message(STATUS "man not installed: manual pages not formatted")
endif()

file(REMOVE_RECURSE "${RACINE}")
message(STATUS "installed tree: game, zapelo-bilans, zapelo-classe and zapelo-suivi run from games/, desktop files, manual pages, documents; a shared folder's launchers")
