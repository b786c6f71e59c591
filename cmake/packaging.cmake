# Installation and the Debian package.
#
# `cmake --install` lays out the program folder as the build does: the program
# with ressources/ beside it, under <prefix>/${ZAPELO_INSTALL_DIR}; the game makes
# bilans/ there at first start. A link <prefix>/bin/zapelo, a desktop entry and the
# icon in the desktop's theme come with it. The whole folder can be moved or
# copied elsewhere (a shared school folder): the program finds its files beside it.
#
# `cpack -G DEB` in the build folder packs the same into zapelo_<version>_<arch>.deb
# for /usr; there the pupils' records live in /var/lib/zapelo/bilans, which the
# package's scripts make writable and link as bilans/ of the program folder.

set(ZAPELO_INSTALL_DIR "lib/zapelo" CACHE STRING
  "Program folder under the install prefix (the program with ressources/ beside it)")

install(TARGETS zapelo RUNTIME DESTINATION ${ZAPELO_INSTALL_DIR})
install(DIRECTORY ${ZAPELO_RESSOURCES_DIR}/ DESTINATION ${ZAPELO_INSTALL_DIR}/ressources)

# The program is started through a link, so that it still sees its own folder.
install(CODE "
  set(lien \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/zapelo\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(REMOVE \"\${lien}\")
  file(RELATIVE_PATH cible \"\${CMAKE_INSTALL_PREFIX}/bin\"
       \"\${CMAKE_INSTALL_PREFIX}/${ZAPELO_INSTALL_DIR}/zapelo\")
  file(CREATE_LINK \"\${cible}\" \"\${lien}\" SYMBOLIC)
  message(STATUS \"Installing: \${lien} -> \${cible}\")
")

# The menus' icon: every frame of the game's own icon, as PNG, made at build time.
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(zapelo-icones ${PROJECT_SOURCE_DIR}/packaging/icones.cpp)
target_link_libraries(zapelo-icones PRIVATE Qt6::Gui)
set(ZAPELO_ICONES_DIR ${CMAKE_BINARY_DIR}/icones)
add_custom_command(OUTPUT ${ZAPELO_ICONES_DIR}/256x256/apps/zapelo.png
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZAPELO_ICONES_DIR}
  COMMAND zapelo-icones ${PROJECT_SOURCE_DIR}/ressources/zapelo.ico ${ZAPELO_ICONES_DIR}
  DEPENDS zapelo-icones ${PROJECT_SOURCE_DIR}/ressources/zapelo.ico
  COMMENT "Icons of the desktop theme from zapelo.ico"
  VERBATIM)
add_custom_target(zapelo_icones ALL DEPENDS ${ZAPELO_ICONES_DIR}/256x256/apps/zapelo.png)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/zapelo.desktop DESTINATION share/applications)
install(DIRECTORY ${ZAPELO_ICONES_DIR}/ DESTINATION share/icons/hicolor)

# ---- Debian package
set(CPACK_PACKAGE_NAME zapelo)
set(CPACK_PACKAGE_VENDOR "Zapelo")
set(CPACK_PACKAGE_CONTACT "Zapelo <zapelo@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "decoding and logic puzzle game for children (in French)")
# One string: a semicolon would split it into a CMake list.
set(CPACK_PACKAGE_DESCRIPTION "Pupils of a class share one installation: each picks a name in\n\
the roster, then solves 88 levels by reading a coded sheet of picture lines\n\
and placing animals in four trees. Progress is saved at every check, and a\n\
results window ranks the class. The records are kept in /var/lib/zapelo/bilans.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# The Qt libraries at least as new as the build's, since the program uses their symbols.
set(ZAPELO_QT_MIN "${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6widgets6 (>= ${ZAPELO_QT_MIN}), libqt6gui6 (>= ${ZAPELO_QT_MIN}), libqt6core6 (>= ${ZAPELO_QT_MIN}), fonts-dejavu-core, libc6, libstdc++6")
# The sound goes through ALSA when a card is there; the game plays silently without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2")

set(ZAPELO_DOSSIER_PAQUET ${CPACK_PACKAGING_INSTALL_PREFIX}/${ZAPELO_INSTALL_DIR})
foreach(script postinst postrm)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${script}.in
    ${CMAKE_BINARY_DIR}/paquet/${script} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_BINARY_DIR}/paquet/postinst ${CMAKE_BINARY_DIR}/paquet/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

if(ZAPELO_BUILD_TESTS)
  add_test(NAME installation
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIXE=${CMAKE_BINARY_DIR}/essai_installation
            -DDOSSIER=${ZAPELO_INSTALL_DIR} -P ${PROJECT_SOURCE_DIR}/packaging/essai_installation.cmake)
endif()
