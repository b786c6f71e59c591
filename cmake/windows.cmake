# The Windows build, made on Debian with MinGW-w64 and the static Qt of
# scripts/windows/qt.sh (bash scripts/zapelo.sh windows runs it all): every
# program is one .exe that needs only Windows' own libraries, with the game's
# icon and a version resource; the tests run under Wine.

# The compiler's own runtime linked in: no libgcc_s_seh-1.dll or libstdc++-6.dll
# to ship beside the programs.
add_link_options(-static)
# MinGW's checked copies (_FORTIFY_SOURCE, as on Linux) live in its libssp, linked in
# after everything else.
string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -lssp")
# std::min and std::max stay usable beside <windows.h>.
add_compile_definitions(NOMINMAX)

# The game's fonts for a system that lacks them (Wine has no Arial), from
# Debian's DejaVu; their licence goes with them.
set(ZAPELO_POLICES_SOURCE /usr/share/fonts/truetype/dejavu)
set(ZAPELO_POLICES DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf DejaVuSansMono.ttf)
# Qt's own words in French, from Debian's translations of the same Qt.
set(ZAPELO_TRADUCTION_QT /usr/share/qt6/translations/qtbase_fr.qm)

# The icon and the version shown in the file's properties, for program `cible`.
function(zapelo_ressource_windows cible nom description)
  set(ZAPELO_RC_NOM "${nom}")
  set(ZAPELO_RC_DESCRIPTION "${description}")
  set(ZAPELO_RC_FICHIER "${cible}.exe")
  set(ZAPELO_RC_ICONE "${PROJECT_SOURCE_DIR}/ressources/zapelo.ico")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${cible}.rc)
  # windres reads the file in the ANSI code page given to it below.
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/programme.rc.in ${rc}.utf8 @ONLY)
  add_custom_command(OUTPUT ${rc}
    COMMAND iconv -f UTF-8 -t WINDOWS-1252 ${rc}.utf8 -o ${rc}
    DEPENDS ${rc}.utf8 VERBATIM)
  target_sources(${cible} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ZAPELO_RC_ICONE})
endfunction()

if(CMAKE_CROSSCOMPILING)
  # Programs of the build (the catalogue's scrambling, the tests) run under Wine,
  # in a prefix of the build's own, made at its first use: never the user's.
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${PROJECT_SOURCE_DIR}/scripts/windows/wine.sh ${CMAKE_BINARY_DIR}/wine)
endif()
