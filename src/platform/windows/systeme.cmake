# What Windows does its own way, each file given to the library whose portable header
# it implements. src/CMakeLists.txt includes this file or posix/systeme.cmake, never
# both: nothing else in the build names a system.
set(ici ${CMAKE_CURRENT_LIST_DIR})
target_sources(zapelo_core PRIVATE
  ${ici}/systeme_fichiers_windows.cpp ${ici}/reglages_systeme_windows.cpp
  ${ici}/utf16_windows.cpp)
# The system's source of randomness for the saves' temporary names.
target_link_libraries(zapelo_core PRIVATE bcrypt)
target_sources(zapelo_horloge PRIVATE ${ici}/horloge_systeme_windows.cpp)
target_sources(zapelo_dossier_programme PRIVATE ${ici}/dossier_programme_windows.cpp)
target_sources(zapelo_platform PRIVATE
  ${ici}/copie_unique_windows.cpp ${ici}/son_winmm.cpp ${ici}/son_winmm_lecture.cpp)
# The wave output of the multimedia API.
target_link_libraries(zapelo_platform PRIVATE winmm)
target_sources(zapelo_widgets PRIVATE ${ici}/polices_qt_windows.cpp)
# The system's headers are for this folder's sources, the tools' console and the
# tests of them.
target_include_directories(zapelo_core PUBLIC ${ici})
