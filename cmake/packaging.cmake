# Installation and the Debian package.
#
# `cmake --install` lays out the program folder as the build does: the game,
# zapelo-bilans and zapelo-suivi with ressources/ beside them, under
# <prefix>/${ZAPELO_INSTALL_DIR}; the game makes bilans/ there at first start.
# Links <prefix>/games/zapelo, zapelo-bilans and zapelo-suivi, the desktop entries,
# the AppStream metadata, the icons, the manual pages and the documents come with
# it. The program folder alone can be moved or copied elsewhere (a shared school
# folder): the programs find their files beside their own real file. Installed
# elsewhere than /usr and /usr/local, it also brings <prefix>/poste/: a launcher and
# a menu entry for the machines that use that folder (packaging/poste.cmake).
#
# `cpack -G DEB` in the build folder packs the same into zapelo_<version>_<arch>.deb
# for /usr; there the pupils' records live in /var/lib/zapelo/bilans, which the
# package's scripts make writable and link as bilans/ of the program folder.

set(ZAPELO_INSTALL_DIR "lib/zapelo" CACHE STRING
  "Program folder under the install prefix (the programs with ressources/ beside them)")
# Section games: what a pupil or a teacher starts lives in <prefix>/games.
set(ZAPELO_INSTALL_LIENS_DIR "games")
set(ZAPELO_PAQUET_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
set(ZAPELO_PAQUET_BUILD ${CMAKE_BINARY_DIR}/paquet)

install(TARGETS zapelo zapelo-bilans zapelo-suivi RUNTIME DESTINATION ${ZAPELO_INSTALL_DIR})
# A stripped install (cpack, cmake --install --strip) also drops what strip keeps
# and a program never reads: the compilers' names in .comment, as Debian's
# dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(programme zapelo zapelo-bilans zapelo-suivi)
      set(chemin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZAPELO_INSTALL_DIR}/\${programme}\")
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\${chemin}\" RESULT_VARIABLE resultat)
      if(NOT resultat EQUAL 0)
        message(FATAL_ERROR \"strip --remove-section=.comment \${chemin} failed\")
      endif()
    endforeach()
  endif()
")
install(DIRECTORY ${ZAPELO_RESSOURCES_DIR}/ DESTINATION ${ZAPELO_INSTALL_DIR}/ressources)

# Links, not copies: a program started through its link still resolves its folder
# (Qt and zapelo-bilans read the real path of /proc/self/exe). Relative, so that
# the tree can be laid anywhere (DESTDIR, a package, a share).
foreach(programme zapelo zapelo-bilans zapelo-suivi)
  install(CODE "
    set(lien \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZAPELO_INSTALL_LIENS_DIR}/${programme}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZAPELO_INSTALL_LIENS_DIR}\")
    file(REMOVE \"\${lien}\")
    file(RELATIVE_PATH cible \"\${CMAKE_INSTALL_PREFIX}/${ZAPELO_INSTALL_LIENS_DIR}\"
         \"\${CMAKE_INSTALL_PREFIX}/${ZAPELO_INSTALL_DIR}/${programme}\")
    file(CREATE_LINK \"\${cible}\" \"\${lien}\" SYMBOLIC)
    message(STATUS \"Installing: \${lien} -> \${cible}\")
  ")
endforeach()

# The menus' icons: every frame of the game's own icon and of the teacher's window's,
# as PNG, made at build time.
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(zapelo-icones ${ZAPELO_PAQUET_SOURCE}/icones.cpp)
target_link_libraries(zapelo-icones PRIVATE Qt6::Gui)
set(ZAPELO_ICONES_DIR ${CMAKE_BINARY_DIR}/icones)
add_custom_command(
  OUTPUT ${ZAPELO_ICONES_DIR}/256x256/apps/zapelo.png
         ${ZAPELO_ICONES_DIR}/256x256/apps/zapelo-suivi.png
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZAPELO_ICONES_DIR}
  COMMAND zapelo-icones ${PROJECT_SOURCE_DIR}/ressources/zapelo.ico ${ZAPELO_ICONES_DIR}
  COMMAND zapelo-icones ${PROJECT_SOURCE_DIR}/ressources/zapelo-suivi.ico ${ZAPELO_ICONES_DIR}
  DEPENDS zapelo-icones ${PROJECT_SOURCE_DIR}/ressources/zapelo.ico
          ${PROJECT_SOURCE_DIR}/ressources/zapelo-suivi.ico
  COMMENT "Icons of the desktop theme from zapelo.ico and zapelo-suivi.ico"
  VERBATIM)

# Manual pages and the Debian changelog, compressed without a time stamp, so that
# the same sources give the same package.
set(ZAPELO_COMPRESSES)
foreach(fichier man/zapelo.6 man/zapelo-bilans.6 man/zapelo-suivi.6 man/fr/zapelo.6
                man/fr/zapelo-bilans.6 man/fr/zapelo-suivi.6 changelog)
  set(copie ${ZAPELO_PAQUET_BUILD}/${fichier})
  add_custom_command(OUTPUT ${copie}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${ZAPELO_PAQUET_SOURCE}/${fichier} ${copie}
    COMMAND gzip -9nf ${copie}
    DEPENDS ${ZAPELO_PAQUET_SOURCE}/${fichier}
    VERBATIM)
  list(APPEND ZAPELO_COMPRESSES ${copie}.gz)
endforeach()
add_custom_target(zapelo_paquet_fichiers ALL
  DEPENDS ${ZAPELO_ICONES_DIR}/256x256/apps/zapelo.png
          ${ZAPELO_ICONES_DIR}/256x256/apps/zapelo-suivi.png ${ZAPELO_COMPRESSES})

install(FILES ${ZAPELO_PAQUET_SOURCE}/fr.zapelo.Zapelo.desktop
              ${ZAPELO_PAQUET_SOURCE}/fr.zapelo.Suivi.desktop DESTINATION share/applications)
install(FILES ${ZAPELO_PAQUET_SOURCE}/fr.zapelo.Zapelo.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${ZAPELO_ICONES_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${ZAPELO_PAQUET_BUILD}/man/zapelo.6.gz ${ZAPELO_PAQUET_BUILD}/man/zapelo-bilans.6.gz
              ${ZAPELO_PAQUET_BUILD}/man/zapelo-suivi.6.gz
  DESTINATION share/man/man6)
install(FILES ${ZAPELO_PAQUET_BUILD}/man/fr/zapelo.6.gz ${ZAPELO_PAQUET_BUILD}/man/fr/zapelo-bilans.6.gz
              ${ZAPELO_PAQUET_BUILD}/man/fr/zapelo-suivi.6.gz
  DESTINATION share/man/fr/man6)
# The teacher's guide, and the level-by-level table of difficulty with its curve
# that the guide points to.
install(FILES ${ZAPELO_PAQUET_SOURCE}/copyright ${PROJECT_SOURCE_DIR}/docs/guide-enseignant.md
              ${PROJECT_SOURCE_DIR}/tools/niveaux/PROGRESSION.md
              ${PROJECT_SOURCE_DIR}/tools/niveaux/progression.svg
  DESTINATION share/doc/zapelo)
install(FILES ${ZAPELO_PAQUET_BUILD}/changelog.gz
  DESTINATION share/doc/zapelo RENAME changelog.Debian.gz)
install(FILES ${ZAPELO_PAQUET_SOURCE}/zapelo.lintian-overrides
  DESTINATION share/lintian/overrides RENAME zapelo)
# A shared folder's launcher and menu entry for the machines (packaging/poste.cmake).
install(CODE "
  set(ZAPELO_PAQUET_SOURCE \"${ZAPELO_PAQUET_SOURCE}\")
  set(ZAPELO_INSTALL_DIR \"${ZAPELO_INSTALL_DIR}\")
  include(\"${ZAPELO_PAQUET_SOURCE}/poste.cmake\")
")

# ---- Debian package
set(CPACK_PACKAGE_NAME zapelo)
set(CPACK_PACKAGE_VENDOR "Équipe Zapelo")
set(CPACK_PACKAGE_CONTACT "Équipe Zapelo <zapelo@zapelo.fr>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zapelo.fr/")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision: packaging/changelog's first entry is
# zapelo (${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "decoding and logic puzzle game for children (in French)")
# One string: a semicolon would split it into a CMake list.
set(CPACK_PACKAGE_DESCRIPTION "Pupils of a class share one installation: each picks a name in\n\
the roster, then solves 88 levels by reading a coded sheet of picture lines\n\
and placing animals in four trees. Every line of the sheet can be heard.\n\
Progress is saved at every check, and a results window ranks the class.\n\
The records are kept in /var/lib/zapelo/bilans. The teacher sees the class\n\
in the window zapelo-suivi (who is stuck, on which level, since when, who\n\
has not played this week), or as CSV with zapelo-bilans.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries and their version bounds come from dpkg-shlibdeps; the rest is
# what the game loads without linking it: DejaVu for every text, so that it looks
# the same on every machine, Qt's platform plugins, without which no window opens
# (libqt6gui6 only recommends them, and a machine installed without recommends
# lacks them), and Qt's French for its own buttons and menus.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-qpa-plugins, qt6-translations-l10n")
# The sound goes through ALSA when a card is there; the game plays silently without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2")

set(ZAPELO_DOSSIER_PAQUET ${CPACK_PACKAGING_INSTALL_PREFIX}/${ZAPELO_INSTALL_DIR})
foreach(script postinst prerm postrm)
  configure_file(${ZAPELO_PAQUET_SOURCE}/${script}.in ${ZAPELO_PAQUET_BUILD}/${script} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${ZAPELO_PAQUET_BUILD}/postinst ${ZAPELO_PAQUET_BUILD}/prerm ${ZAPELO_PAQUET_BUILD}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

if(ZAPELO_BUILD_TESTS)
  add_test(NAME installation
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DRACINE=${CMAKE_BINARY_DIR}/essai_installation
            -DDOSSIER=${ZAPELO_INSTALL_DIR} -DLIENS=${ZAPELO_INSTALL_LIENS_DIR}
            -DOUTIL=$<TARGET_FILE:zapelo-catalogue>
            -P ${ZAPELO_PAQUET_SOURCE}/essai_installation.cmake)
  set_tests_properties(installation PROPERTIES TIMEOUT 120)
endif()
# The package is made from a plain build only: a sanitizer build would pack and lint
# programs that are never handed out.
if(ZAPELO_BUILD_TESTS AND NOT ZAPELO_SANITIZE)
  add_test(NAME paquet_debian
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DTRAVAIL=${CMAKE_BINARY_DIR}/essai_paquet -DVERSION=${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}
            -P ${ZAPELO_PAQUET_SOURCE}/essai_paquet.cmake)
  set_tests_properties(paquet_debian PROPERTIES TIMEOUT 600
    SKIP_REGULAR_EXPRESSION "paquet: skipped")
endif()
