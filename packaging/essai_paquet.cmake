# Builds the Debian package from the build and checks what the tree install
# cannot show: the version against packaging/changelog, the Depends that
# dpkg-shlibdeps computed, the maintainer scripts, the links as dpkg will lay
# them, and lintian's verdict when lintian is installed (no error, no warning
# but those the package overrides). Run by CTest (test paquet_debian):
#   cmake -DBUILD=<build dir> -DTRAVAIL=<scratch folder> -DVERSION=<x.y.z-r> -P essai_paquet.cmake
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
                   "libqt6gui6 (>= " "libqt6widgets6 (>= " "fonts-dejavu-core" "qt6-translations-l10n")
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

find_program(LINTIAN lintian)
if(LINTIAN)
  execute_process(COMMAND "${LINTIAN}" --fail-on none "${paquets}"
    OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
  if(sortie MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian:\n${sortie}${erreurs}")
  endif()
  message(STATUS "lintian: no error, no warning")
else()
  message(STATUS "lintian not installed: package not linted")
endif()
file(REMOVE_RECURSE "${TRAVAIL}")
message(STATUS "package ${paquets}: Depends: ${Depends}")
