# A test (or a tool's console) that only one system can run says which in its name: test_son_alsa.cpp and
# *_posix*.cpp for Linux, *_windows*.cpp for Windows; the build keeps only those of
# the system it builds for. The program's own system code is chosen by its folder
# (src/platform/posix/, src/platform/windows/) instead.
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
