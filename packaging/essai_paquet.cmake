# Builds the Debian package from the build and checks what the tree install
# cannot show: the version against packaging/changelog and the teacher's guide,
# the Depends that dpkg-shlibdeps computed, the maintainer scripts, the links as
# dpkg will lay them, lintian's verdict when lintian is installed, and the
# package installed, reinstalled, removed and purged by dpkg in a scratch root.
# Run by CTest (test paquet_debian):
#   cmake -DBUILD=<build dir> -DSOURCE=<source dir> -DTRAVAIL=<scratch folder>
#         -DVERSION=<x.y.z-r> -P essai_paquet.cmake
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(FILE_PROGRAM file)
if(NOT DPKG_SHLIBDEPS OR NOT FILE_PROGRAM)
  # Without them CPack writes no computed Depends: such a package is not worth checking.
  message(STATUS "paquet: skipped: dpkg-shlibdeps or file missing (apt-get install dpkg-dev file)")
  return()
endif()

file(REMOVE_RECURSE "${TRAVAIL}")
execute_process(COMMAND cpack -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${TRAVAIL}"
  RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
file(GLOB paquets "${TRAVAIL}/*.deb")
list(LENGTH paquets nombre)
if(NOT resultat EQUAL 0 OR NOT nombre EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB failed (${resultat}):\n${sortie}")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT paquets STREQUAL "${TRAVAIL}/zapelo_${VERSION}_${architecture}.deb")
  message(FATAL_ERROR "unexpected package name: ${paquets}")
endif()

function(champ nom)
  execute_process(COMMAND dpkg-deb --field "${paquets}" ${nom} OUTPUT_VARIABLE valeur
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${nom} "${valeur}" PARENT_SCOPE)
endfunction()
champ(Version)
champ(Depends)
champ(Section)
if(NOT Version STREQUAL VERSION OR NOT Section STREQUAL "games")
  message(FATAL_ERROR "Version ${Version}, Section ${Section}: expected ${VERSION}, games")
endif()
# Computed bounds for what the programs link, and what they load without linking.
foreach(dependance "libc6 (>= " "libstdc++6 (>= " "libgcc-s1 (>= " "libqt6core6 (>= "
                   "libqt6gui6 (>= " "libqt6widgets6 (>= " "fonts-dejavu-core" "qt6-qpa-plugins"
                   "qt6-translations-l10n")
  string(FIND "${Depends}" "${dependance}" position)
  if(position LESS 0)
    message(FATAL_ERROR "Depends lacks ${dependance}: ${Depends}")
  endif()
endforeach()

# The changelog shipped is the one of this version.
set(deplie "${TRAVAIL}/deplie")
execute_process(COMMAND dpkg-deb -x "${paquets}" "${deplie}")
execute_process(COMMAND gzip -dc "${deplie}/usr/share/doc/zapelo/changelog.Debian.gz"
  OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^zapelo \\(${VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not start with an entry for ${VERSION}")
endif()
# The guide gives the teacher the package's file name to type.
file(READ "${SOURCE}/docs/guide-enseignant.md" guide)
string(FIND "${guide}" "apt install ./build-paquet/zapelo_${VERSION}_${architecture}.deb" position)
if(position LESS 0)
  message(FATAL_ERROR "docs/guide-enseignant.md does not name build-paquet/zapelo_${VERSION}_${architecture}.deb")
endif()
file(READ_SYMLINK "${deplie}/usr/games/zapelo" cible)
if(NOT cible STREQUAL "../lib/zapelo/zapelo")
  message(FATAL_ERROR "/usr/games/zapelo leads to ${cible}")
endif()
set(controle "${TRAVAIL}/controle")
execute_process(COMMAND dpkg-deb -e "${paquets}" "${controle}")
foreach(script postinst prerm postrm)
  execute_process(COMMAND sh -n "${controle}/${script}" RESULT_VARIABLE resultat)
  if(NOT resultat EQUAL 0 OR NOT EXISTS "${controle}/${script}")
    message(FATAL_ERROR "maintainer script ${script} missing or broken")
  endif()
endforeach()

# lintian with its informational and pedantic tags: nothing but what the package
# overrides, and a note that only a build made otherwise than the package to hand
# out (packaging/fabrique.sh) earns: no immediate binding, which only its linker
# flags bring.
find_program(LINTIAN lintian)
if(LINTIAN)
  execute_process(COMMAND "${LINTIAN}" -I --pedantic --fail-on none "${paquets}"
    OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
  string(REGEX REPLACE
    "(^|\n)I: zapelo: hardening-no-bindnow [^\n]*"
    "" reste "${sortie}")
  if(reste MATCHES "(^|\n)[EWIPX]: ")
    message(FATAL_ERROR "lintian -I --pedantic:\n${sortie}${erreurs}")
  endif()
  message(STATUS "lintian -I --pedantic: nothing but the package's overrides")
else()
  message(STATUS "lintian not installed: package not linted")
endif()

# ---- dpkg in a scratch root, running the maintainer scripts there (DPKG_ROOT):
# as root, or as anyone through fakeroot.
find_program(FAKEROOT fakeroot)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  set(superutilisateur)
elseif(FAKEROOT)
  set(superutilisateur "${FAKEROOT}")
else()
  message(STATUS "neither root nor fakeroot: the package is not installed in a scratch root")
  file(REMOVE_RECURSE "${TRAVAIL}")
  return()
endif()
set(racine "${TRAVAIL}/racine")
file(MAKE_DIRECTORY "${racine}/var/lib/dpkg/updates" "${racine}/var/lib/dpkg/info")
file(TOUCH "${racine}/var/lib/dpkg/status")
set(fiches "${racine}/var/lib/zapelo/bilans")
set(lien "${racine}/usr/lib/zapelo/bilans")

# dpkg ACTION...: runs dpkg in the scratch root; its messages in `messages`.
function(dpkg)
  execute_process(COMMAND ${superutilisateur} dpkg "--root=${racine}" --force-script-chrootless
                          --force-depends ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "dpkg ${ARGN}: exit ${code}\n${sortie}${erreurs}")
  endif()
  set(messages "${sortie}${erreurs}" PARENT_SCOPE)
endfunction()
function(droits chemin attendus)
  execute_process(COMMAND stat -c %a "${chemin}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT mode STREQUAL attendus)
    message(FATAL_ERROR "${chemin}: mode ${mode}, expected ${attendus}")
  endif()
endfunction()
function(dit attendu)
  if(NOT messages MATCHES "${attendu}")
    message(FATAL_ERROR "dpkg did not say \"${attendu}\":\n${messages}")
  endif()
endfunction()
set(restent "les fiches des élèves restent dans /var/lib/zapelo/bilans")

# First install: the records folder open to every account, reached through the link.
dpkg(--install "${paquets}")
droits("${fiches}" 777)
file(READ_SYMLINK "${lien}" cible)
if(NOT cible STREQUAL "/var/lib/zapelo/bilans")
  message(FATAL_ERROR "bilans leads to ${cible}")
endif()
foreach(document guide-enseignant.md PROGRESSION.md progression.svg)
  if(NOT EXISTS "${racine}/usr/share/doc/zapelo/${document}")
    message(FATAL_ERROR "the package does not install ${document}")
  endif()
endforeach()

# The teacher gives the folder to the class's group; a reinstall keeps that and
# the records.
file(WRITE "${fiches}/lea.txt" "fiche")
file(CHMOD "${fiches}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_WRITE GROUP_EXECUTE SETGID)
dpkg(--install "${paquets}")
droits("${fiches}" 2770)
if(NOT EXISTS "${fiches}/lea.txt" OR NOT IS_SYMLINK "${lien}")
  message(FATAL_ERROR "a reinstall lost a record or the link")
endif()

# A folder that the game made in place of the link, with records, stays, and
# the teacher is told.
file(REMOVE "${lien}")
file(WRITE "${lien}/tom.txt" "fiche")
dpkg(--install "${paquets}")
dit("contient des fiches d'élèves : ce dossier reste à la place du lien")
if(IS_SYMLINK "${lien}" OR NOT EXISTS "${lien}/tom.txt")
  message(FATAL_ERROR "a folder of records in place of the link was replaced")
endif()
file(REMOVE_RECURSE "${lien}")
dpkg(--install "${paquets}")

# Removed, then purged: the program folder goes whole, the records stay, and
# both say where they are.
dpkg(--remove zapelo)
dit("le jeu est retiré ; ${restent}")
if(EXISTS "${racine}/usr/lib/zapelo" OR NOT EXISTS "${fiches}/lea.txt")
  message(FATAL_ERROR "remove left the program folder or took the records")
endif()
dpkg(--purge zapelo)
dit("même après la purge, ${restent}")
if(NOT EXISTS "${fiches}/lea.txt")
  message(FATAL_ERROR "purge took the records")
endif()

# With no record, purge leaves nothing behind.
file(REMOVE "${fiches}/lea.txt")
dpkg(--install "${paquets}")
dpkg(--purge zapelo)
if(EXISTS "${racine}/var/lib/zapelo" OR messages MATCHES "fiches")
  message(FATAL_ERROR "purge of an empty records folder left /var/lib/zapelo or spoke of records:\n${messages}")
endif()

file(REMOVE_RECURSE "${TRAVAIL}")
message(STATUS "package ${paquets}: Depends: ${Depends}")
message(STATUS "installed, reinstalled, removed and purged in a scratch root")
