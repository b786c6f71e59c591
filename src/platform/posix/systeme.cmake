# What Linux (and any POSIX system) does its own way, each file given to the library
# whose portable header it implements. src/CMakeLists.txt includes this file or
# windows/systeme.cmake, never both: nothing else in the build names a system.
set(ici ${CMAKE_CURRENT_LIST_DIR})
target_sources(zapelo_core PRIVATE
  ${ici}/systeme_fichiers_posix.cpp ${ici}/reglages_systeme_posix.cpp)
target_sources(zapelo_horloge PRIVATE ${ici}/horloge_systeme_posix.cpp)
target_sources(zapelo_dossier_programme PRIVATE ${ici}/dossier_programme_posix.cpp)
target_sources(zapelo_platform PRIVATE
  ${ici}/copie_unique_posix.cpp
  ${ici}/son_alsa.cpp ${ici}/son_alsa_bibliotheque.cpp ${ici}/son_alsa_lecture.cpp)
target_sources(zapelo_widgets PRIVATE ${ici}/polices_qt_posix.cpp)
# The fonts' set-up ahead of Qt is fontconfig's.
find_package(Fontconfig REQUIRED)
target_link_libraries(zapelo_widgets PRIVATE Fontconfig::Fontconfig)
# The system's headers are for this folder's sources and the tests of them.
target_include_directories(zapelo_core PUBLIC ${ici})
