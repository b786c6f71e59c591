# Cross-building for 64-bit Windows with Debian's MinGW-w64, the POSIX thread
# model (std::thread and std::jthread need it). Used for the Windows Qt and, through
# that Qt's qt-cmake, for the game's own programs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZAPELO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZAPELO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZAPELO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZAPELO_MINGW_TRIPLET}-windres)

# Libraries and headers only from the MinGW tree; programs (the host's moc, rcc,
# uic) and CMake packages from both, since the Windows Qt takes Debian's own Qt
# as its host tools.
set(CMAKE_FIND_ROOT_PATH /usr/${ZAPELO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
