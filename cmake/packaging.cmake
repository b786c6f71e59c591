# Installation and the settings of the Debian package.
#
# `cmake --install` lays out the program folder as the build does: the game,
# zapelo-bilans, zapelo-classe and zapelo-suivi with ressources/ beside them, under
# <prefix>/${ZAPELO_INSTALL_DIR}; the game makes bilans/ there at first start.
# Links <prefix>/games/zapelo, zapelo-bilans, zapelo-classe and zapelo-suivi, the desktop entries,
# the AppStream metadata, the icons, the manual pages and the documents come with
# it. The program folder alone can be moved or copied elsewhere (a shared school
# folder): the programs find their files beside their own real file. Installed
# elsewhere than /usr and /usr/local, it also brings <prefix>/poste/: a launcher and
# a menu entry for the machines that use that folder (packaging/poste.cmake).
#
# The Debian package (debian/, built by dpkg-buildpackage) installs this same tree
# for /usr; there the pupils' records live in /var/lib/zapelo/bilans, which the
# package's scripts make writable and link as bilans/ of the program folder, and
# the settings in /etc/zapelo/zapelo.conf (ZAPELO_REGLAGES below).

# The package's version is its changelog's: the project's own must be the same.
set(ZAPELO_CHANGELOG ${PROJECT_SOURCE_DIR}/debian/changelog)
file(STRINGS ${ZAPELO_CHANGELOG} ZAPELO_CHANGELOG_TETE LIMIT_COUNT 1)
if(NOT ZAPELO_CHANGELOG_TETE MATCHES "^zapelo \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog starts with \"${ZAPELO_CHANGELOG_TETE}\": "
    "its first entry must be zapelo (${PROJECT_VERSION}), the version of project() in CMakeLists.txt")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZAPELO_CHANGELOG})

# Where the programs read the installation's settings: empty, zapelo.conf beside
# the program (a shared folder, a copied folder); a system's package names the file
# its system keeps settings in, and puts packaging/zapelo.conf there itself
# (debian/rules): `cmake --install` into a shared folder writes nothing in /etc.
set(ZAPELO_REGLAGES "" CACHE STRING
  "Settings file of a system package (/etc/zapelo/zapelo.conf); empty: zapelo.conf beside the program")
if(NOT ZAPELO_REGLAGES STREQUAL "")
  if(NOT ZAPELO_REGLAGES MATCHES "^/[-A-Za-z0-9_./]+$")
    message(FATAL_ERROR "ZAPELO_REGLAGES must be an absolute path of letters, digits and - _ . /: ${ZAPELO_REGLAGES}")
  endif()
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/dossiers/chemins.cpp TARGET_DIRECTORY zapelo_core
    APPEND PROPERTY COMPILE_DEFINITIONS "ZAPELO_REGLAGES=\"${ZAPELO_REGLAGES}\"")
endif()

set(ZAPELO_INSTALL_DIR "lib/zapelo" CACHE STRING
  "Program folder under the install prefix (the programs with ressources/ beside them)")
# Section games: what a pupil or a teacher starts lives in <prefix>/games.
set(ZAPELO_INSTALL_LIENS_DIR "games")
set(ZAPELO_PAQUET_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
set(ZAPELO_PAQUET_BUILD ${CMAKE_BINARY_DIR}/paquet)

install(TARGETS zapelo zapelo-bilans zapelo-classe zapelo-suivi RUNTIME DESTINATION ${ZAPELO_INSTALL_DIR})
# A stripped install (cpack, cmake --install --strip) also drops what strip keeps
# and a program never reads: the compilers' names in .comment, as Debian's
# dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(programme zapelo zapelo-bilans zapelo-classe zapelo-suivi)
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
foreach(programme zapelo zapelo-bilans zapelo-classe zapelo-suivi)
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

# Manual pages, compressed without a time stamp or a name, so that the same sources
# give the same package.
set(ZAPELO_COMPRESSES)
foreach(fichier man/zapelo.6 man/zapelo-bilans.6 man/zapelo-classe.6 man/zapelo-suivi.6
                man/fr/zapelo.6 man/fr/zapelo-bilans.6 man/fr/zapelo-classe.6 man/fr/zapelo-suivi.6)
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
              ${ZAPELO_PAQUET_BUILD}/man/zapelo-classe.6.gz ${ZAPELO_PAQUET_BUILD}/man/zapelo-suivi.6.gz
  DESTINATION share/man/man6)
install(FILES ${ZAPELO_PAQUET_BUILD}/man/fr/zapelo.6.gz ${ZAPELO_PAQUET_BUILD}/man/fr/zapelo-bilans.6.gz
              ${ZAPELO_PAQUET_BUILD}/man/fr/zapelo-classe.6.gz ${ZAPELO_PAQUET_BUILD}/man/fr/zapelo-suivi.6.gz
  DESTINATION share/man/fr/man6)
# The teacher's guide, and the level-by-level table of difficulty with its curve
# that the guide points to.
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${PROJECT_SOURCE_DIR}/docs/guide-enseignant.md
              ${PROJECT_SOURCE_DIR}/tools/niveaux/PROGRESSION.md
              ${PROJECT_SOURCE_DIR}/tools/niveaux/progression.svg
  DESTINATION share/doc/zapelo)
# A shared folder's launcher and menu entry for the machines (packaging/poste.cmake).
install(CODE "
  set(ZAPELO_PAQUET_SOURCE \"${ZAPELO_PAQUET_SOURCE}\")
  set(ZAPELO_INSTALL_DIR \"${ZAPELO_INSTALL_DIR}\")
  include(\"${ZAPELO_PAQUET_SOURCE}/poste.cmake\")
")

if(ZAPELO_BUILD_TESTS)
  add_test(NAME installation
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DRACINE=${CMAKE_BINARY_DIR}/essai_installation
            -DDOSSIER=${ZAPELO_INSTALL_DIR} -DLIENS=${ZAPELO_INSTALL_LIENS_DIR}
            -DOUTIL=$<TARGET_FILE:zapelo-catalogue>
            -P ${ZAPELO_PAQUET_SOURCE}/essai_installation.cmake)
  set_tests_properties(installation PROPERTIES TIMEOUT 120)
endif()
