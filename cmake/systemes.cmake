# One implementation per system of what the operating system provides. A file's
# name says which system it serves: son_alsa*.cpp and *_posix*.cpp for Linux,
# son_winmm*.cpp and *_windows*.cpp for Windows; the build keeps only those of
# the system it builds for (tests included: test_son_alsa.cpp).
function(zapelo_garde_sources_du_systeme liste)
  if(WIN32)
    set(autres "_(posix|alsa)")
  else()
    set(autres "_(windows|winmm)")
  endif()
  set(sources ${${liste}})
  list(FILTER sources EXCLUDE REGEX "${autres}(_[^/]*)?\\.cpp$")
  set(${liste} ${sources} PARENT_SCOPE)
endfunction()
