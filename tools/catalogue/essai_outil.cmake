# The command line of zapelo-catalogue end to end: a scramble that unscrambles to
# its source and is the same every time, a level solved from the scrambled file,
# the hints on a level, the grade table, a broken catalogue refused, a class's
# progress with an unreadable record, and the exit codes of wrong use.
# Run by CTest: cmake -DOUTIL=... -DSOURCE=... -DTRAVAIL=... -P essai_outil.cmake
file(REMOVE_RECURSE ${TRAVAIL})
file(MAKE_DIRECTORY ${TRAVAIL}/bilans)

function(lance attendu)
  execute_process(COMMAND ${OUTIL} ${ARGN} RESULT_VARIABLE code
                  OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
  if(NOT code EQUAL attendu)
    message(FATAL_ERROR "zapelo-catalogue ${ARGN}: exit ${code}, expected ${attendu}\n${sortie}${erreurs}")
  endif()
  set(sortie "${sortie}" PARENT_SCOPE)
  set(erreurs "${erreurs}" PARENT_SCOPE)
endfunction()

# Scrambled and back: the very same text.
lance(0 crypte ${SOURCE} ${TRAVAIL}/Fiches.txt)
lance(0 decrypte ${TRAVAIL}/Fiches.txt)
file(READ ${SOURCE} attendu)
if(NOT sortie STREQUAL attendu)
  message(FATAL_ERROR "decrypte does not give back the source")
endif()
# Scrambled again: the same bytes, so that the same sources give the same package.
lance(0 crypte ${SOURCE} ${TRAVAIL}/Fiches-encore.txt)
file(SHA256 ${TRAVAIL}/Fiches.txt premier)
file(SHA256 ${TRAVAIL}/Fiches-encore.txt second)
if(NOT premier STREQUAL second)
  message(FATAL_ERROR "two scramblings of one catalogue differ")
endif()

lance(0 resous ${TRAVAIL}/Fiches.txt 7)
if(NOT sortie MATCHES "\n1 solution")
  message(FATAL_ERROR "level 7 should have one solution:\n${sortie}")
endif()

# Level 1 (D A @ on the ground): Zapelo first, by line 1; the hedgehog where the
# fox belongs; the whole solution; a board the level cannot have.
foreach(cas "............=place @ 2 1" "A...........=deplace A" "DA@.........=tout-place"
            "DA..........=place @ 2")
  string(REPLACE "=" ";" cas "${cas}")
  list(GET cas 0 placement)
  list(GET cas 1 attendu)
  lance(0 indice ${TRAVAIL}/Fiches.txt 1 ${placement})
  if(NOT sortie STREQUAL "${attendu}\n")
    message(FATAL_ERROR "indice 1 ${placement}: expected '${attendu}', got:\n${sortie}")
  endif()
endforeach()
lance(2 indice ${TRAVAIL}/Fiches.txt 1 ...D........)
if(NOT erreurs MATCHES "scène 3")
  message(FATAL_ERROR "the wrong scene is not named:\n${erreurs}")
endif()

# The grade table from the scrambled file: a row for level 88, no level needing a guess.
lance(0 grade ${TRAVAIL}/Fiches.txt)
if(NOT sortie MATCHES "\n\\| 88 \\| `@" OR sortie MATCHES "\\| guess \\| [0-9]")
  message(FATAL_ERROR "unexpected grade table:\n${sortie}")
endif()

# Level 05 taken out: refused, and the message names it.
file(STRINGS ${SOURCE} lignes)
list(FILTER lignes EXCLUDE REGEX "^05\\[")
list(JOIN lignes "\n" sans05)
file(WRITE ${TRAVAIL}/sans05.txt "${sans05}\n")
lance(1 valide ${TRAVAIL}/sans05.txt)
if(NOT erreurs MATCHES "niveau 05 : absent")
  message(FATAL_ERROR "the missing level is not named:\n${erreurs}")
endif()

# A class of one pupil, beside a file that is no record: the CSV lists the pupil only.
# Without a journal, the day played is the record's last save: today.
file(WRITE ${TRAVAIL}/lea.txt "[nom]Léa;B\n[courant]12\n[score]340\n")
lance(0 crypte ${TRAVAIL}/lea.txt ${TRAVAIL}/bilans/lea.txt)
file(WRITE ${TRAVAIL}/bilans/notes.txt "pas une fiche\n")
lance(0 bilans ${TRAVAIL}/bilans)
# The headings after the byte-order mark that tells a spreadsheet the file is UTF-8.
string(ASCII 239 187 191 marque)
set(csv "^${marque}Élève;Niveau;Score;Dernier jeu;Minutes sur le niveau;")
string(APPEND csv "Vérifications fausses sur le niveau;Niveaux réussis en 7 jours;État;")
string(APPEND csv "Indices sur le niveau\n")
string(APPEND csv "\"Léa;B\";12;340;[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9];0;0;0;;0\n$")
if(NOT sortie MATCHES "${csv}")
  message(FATAL_ERROR "unexpected progress CSV:\n${sortie}")
endif()

# A file far larger than a record beside the pupil: the pupil is still listed, the
# file is named on standard error with its reason, and the exit code says so.
string(REPEAT "A" 5000 gros)
file(WRITE ${TRAVAIL}/bilans/gros.txt "${gros}\n")
lance(4 bilans ${TRAVAIL}/bilans)
if(NOT sortie MATCHES "${csv}" OR
   NOT erreurs MATCHES "zapelo-catalogue : gros.txt : illisible \\(plus de 4096 octets")
  message(FATAL_ERROR "the unreadable record is not named:\n${sortie}${erreurs}")
endif()

lance(2 inconnue)
lance(2 resous ${SOURCE} 89)
lance(2 indice ${SOURCE} 89 ............)
lance(2 indice ${SOURCE} 1 ...)
lance(2 grade)
lance(3 valide ${TRAVAIL}/absent.txt)
lance(3 bilans ${TRAVAIL}/absent)
lance(3 bilans ${TRAVAIL}/bilans/notes.txt)
lance(3 grade ${TRAVAIL}/absent.txt)
