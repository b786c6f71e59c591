# The Windows program folder: the programs with ressources\ (and the fonts the
# game ships there) and traductions\ beside them, laid out in the build as the
# game finds them, and by `cmake --install` for the portable folder and the
# installer (scripts/windows/construit.sh packs both).

# In the build: the shipped fonts and Qt's French words beside the game, and
# beside the tests that need them.
set(ZAPELO_POLICES_DIR ${ZAPELO_RESSOURCES_DIR}/polices)
set(ZAPELO_WINDOWS_FICHIERS)
foreach(police ${ZAPELO_POLICES})
  list(APPEND ZAPELO_WINDOWS_FICHIERS ${ZAPELO_POLICES_DIR}/${police})
  add_custom_command(OUTPUT ${ZAPELO_POLICES_DIR}/${police}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZAPELO_POLICES_SOURCE}/${police} ${ZAPELO_POLICES_DIR}/${police}
    DEPENDS ${ZAPELO_POLICES_SOURCE}/${police} VERBATIM)
endforeach()
set(ZAPELO_LICENCE_POLICES ${ZAPELO_POLICES_DIR}/LICENCE-DejaVu.txt)
add_custom_command(OUTPUT ${ZAPELO_LICENCE_POLICES}
  COMMAND sh -c "sed 's/$/\\r/' /usr/share/doc/fonts-dejavu-core/copyright > LICENCE-DejaVu.txt"
  WORKING_DIRECTORY ${ZAPELO_POLICES_DIR}
  DEPENDS /usr/share/doc/fonts-dejavu-core/copyright VERBATIM)
list(APPEND ZAPELO_WINDOWS_FICHIERS ${ZAPELO_LICENCE_POLICES})
foreach(dossier ${ZAPELO_PROGRAM_DIR} ${CMAKE_BINARY_DIR}/tests)
  list(APPEND ZAPELO_WINDOWS_FICHIERS ${dossier}/traductions/qtbase_fr.qm)
  add_custom_command(OUTPUT ${dossier}/traductions/qtbase_fr.qm
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZAPELO_TRADUCTION_QT} ${dossier}/traductions/qtbase_fr.qm
    DEPENDS ${ZAPELO_TRADUCTION_QT} VERBATIM)
endforeach()

# The texts of the folder in UTF-8 with its mark and CR LF: Notepad reads the
# accents right, and so does the installer's licence page.
set(ZAPELO_TEXTES_WINDOWS ${CMAKE_BINARY_DIR}/textes-windows)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/LISEZMOI.txt ${ZAPELO_TEXTES_WINDOWS}/LISEZMOI.unix @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/licence.txt ${ZAPELO_TEXTES_WINDOWS}/licence.unix @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/licences-tierces.txt ${ZAPELO_TEXTES_WINDOWS}/licences-tierces.unix @ONLY)
add_custom_command(OUTPUT ${ZAPELO_TEXTES_WINDOWS}/LISEZMOI.txt ${ZAPELO_TEXTES_WINDOWS}/LICENCE.txt
    ${ZAPELO_TEXTES_WINDOWS}/LICENCES-TIERCES.txt
  COMMAND sh -c "{ printf '\\357\\273\\277'; sed 's/$/\\r/' LISEZMOI.unix; } > LISEZMOI.txt"
  COMMAND sh -c "{ printf '\\357\\273\\277'; cat licence.unix /usr/share/common-licenses/GPL-3 /usr/share/common-licenses/LGPL-3 | sed 's/$/\\r/'; } > LICENCE.txt"
  COMMAND sh -c "{ printf '\\357\\273\\277'; sed 's/$/\\r/' licences-tierces.unix; } > LICENCES-TIERCES.txt"
  WORKING_DIRECTORY ${ZAPELO_TEXTES_WINDOWS}
  DEPENDS ${ZAPELO_TEXTES_WINDOWS}/LISEZMOI.unix ${ZAPELO_TEXTES_WINDOWS}/licence.unix
    ${ZAPELO_TEXTES_WINDOWS}/licences-tierces.unix
  VERBATIM)
list(APPEND ZAPELO_WINDOWS_FICHIERS ${ZAPELO_TEXTES_WINDOWS}/LISEZMOI.txt ${ZAPELO_TEXTES_WINDOWS}/LICENCE.txt
  ${ZAPELO_TEXTES_WINDOWS}/LICENCES-TIERCES.txt)
# The teacher's guide as one HTML page that any computer opens, its pictures inside.
find_program(ZAPELO_PANDOC pandoc REQUIRED)
set(ZAPELO_GUIDE_HTML ${ZAPELO_TEXTES_WINDOWS}/guide-enseignant.html)
add_custom_command(OUTPUT ${ZAPELO_GUIDE_HTML}
  COMMAND ${ZAPELO_PANDOC} --standalone --self-contained --resource-path=${PROJECT_SOURCE_DIR}/docs
    "--metadata=pagetitle:Zapelo : guide de l'enseignant" --metadata=lang:fr
    -o ${ZAPELO_GUIDE_HTML} ${PROJECT_SOURCE_DIR}/docs/guide-enseignant.md
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/guide-enseignant.md VERBATIM)
list(APPEND ZAPELO_WINDOWS_FICHIERS ${ZAPELO_GUIDE_HTML})
add_custom_target(zapelo_fichiers_windows ALL DEPENDS ${ZAPELO_WINDOWS_FICHIERS})
add_dependencies(zapelo_ressources zapelo_fichiers_windows)

install(TARGETS zapelo zapelo-bilans zapelo-classe zapelo-suivi RUNTIME DESTINATION .)
install(DIRECTORY ${ZAPELO_RESSOURCES_DIR}/ DESTINATION ressources)
install(FILES ${ZAPELO_TRADUCTION_QT} DESTINATION traductions)
install(FILES ${ZAPELO_TEXTES_WINDOWS}/LISEZMOI.txt ${ZAPELO_TEXTES_WINDOWS}/LICENCE.txt
  ${ZAPELO_TEXTES_WINDOWS}/LICENCES-TIERCES.txt ${ZAPELO_GUIDE_HTML} DESTINATION .)
