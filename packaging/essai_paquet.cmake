# Checks the Debian package that packaging/fabrique.sh built, for what lintian
# cannot judge: the version against debian/changelog and the teacher's guide, the
# Depends that dpkg-shlibdeps computed, the settings as a conffile, the links as
# dpkg will lay them, and the package installed, reinstalled, removed and purged by
# dpkg in a scratch root, its maintainer scripts running there.
#   cmake -DPAQUET=<zapelo_x.y.z_arch.deb> -DSOURCE=<source dir> -DTRAVAIL=<scratch folder>
#         -P essai_paquet.cmake
file(REMOVE_RECURSE "${TRAVAIL}")
file(MAKE_DIRECTORY "${TRAVAIL}")
execute_process(COMMAND dpkg-parsechangelog -l "${SOURCE}/debian/changelog" -S Version
  OUTPUT_VARIABLE VERSION OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
  OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(nom "${PAQUET}" NAME)
if(NOT nom STREQUAL "zapelo_${VERSION}_${architecture}.deb")
  message(FATAL_ERROR "unexpected package name: ${nom}, expected zapelo_${VERSION}_${architecture}.deb")
endif()
set(paquets "${PAQUET}")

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

# The changelog shipped is the one of this version; the guide gives the teacher
# the package's file name to type.
set(deplie "${TRAVAIL}/deplie")
execute_process(COMMAND dpkg-deb -x "${paquets}" "${deplie}")
execute_process(COMMAND gzip -dc "${deplie}/usr/share/doc/zapelo/changelog.gz"
  OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^zapelo \\(${VERSION}\\) ")
  message(FATAL_ERROR "the package's changelog does not start with an entry for ${VERSION}")
endif()
file(READ "${SOURCE}/docs/guide-enseignant.md" guide)
string(FIND "${guide}" "apt install ./zapelo_${VERSION}_${architecture}.deb" position)
if(position LESS 0)
  message(FATAL_ERROR "docs/guide-enseignant.md does not name zapelo_${VERSION}_${architecture}.deb")
endif()
# The settings: a conffile in /etc with every key commented out.
set(controle "${TRAVAIL}/controle")
execute_process(COMMAND dpkg-deb -e "${paquets}" "${controle}")
file(READ "${controle}/conffiles" conffiles)
if(NOT conffiles STREQUAL "/etc/zapelo/zapelo.conf\n")
  message(FATAL_ERROR "conffiles: ${conffiles}")
endif()
file(STRINGS "${deplie}/etc/zapelo/zapelo.conf" reglages ENCODING UTF-8 REGEX "^[^#]")
if(reglages)
  message(FATAL_ERROR "/etc/zapelo/zapelo.conf sets a key: ${reglages}")
endif()
file(READ_SYMLINK "${deplie}/usr/games/zapelo" cible)
if(NOT cible STREQUAL "../lib/zapelo/zapelo")
  message(FATAL_ERROR "/usr/games/zapelo leads to ${cible}")
endif()
foreach(script postinst prerm postrm)
  execute_process(COMMAND sh -n "${controle}/${script}" RESULT_VARIABLE resultat)
  if(NOT resultat EQUAL 0 OR NOT EXISTS "${controle}/${script}")
    message(FATAL_ERROR "maintainer script ${script} missing or broken")
  endif()
endforeach()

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
file(APPEND "${racine}/etc/zapelo/zapelo.conf" "verrou=session\n")
dpkg(--install "${paquets}")
droits("${fiches}" 2770)
file(STRINGS "${racine}/etc/zapelo/zapelo.conf" reglage REGEX "^verrou=session$")
if(NOT reglage)
  message(FATAL_ERROR "a reinstall lost the administrator's line in /etc/zapelo/zapelo.conf")
endif()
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
if(EXISTS "${racine}/usr/lib/zapelo" OR NOT EXISTS "${fiches}/lea.txt"
   OR NOT EXISTS "${racine}/etc/zapelo/zapelo.conf")
  message(FATAL_ERROR "remove left the program folder, or took the records or the settings")
endif()
dpkg(--purge zapelo)
dit("même après la purge, ${restent}")
if(NOT EXISTS "${fiches}/lea.txt")
  message(FATAL_ERROR "purge took the records")
endif()
if(EXISTS "${racine}/etc/zapelo")
  message(FATAL_ERROR "purge left /etc/zapelo")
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
