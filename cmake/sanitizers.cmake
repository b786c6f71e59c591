# Sanitizer and fuzzing switches. Included before any target is made, so that the
# sanitizer flags reach every library, program and test.

# AddressSanitizer and UndefinedBehaviorSanitizer on every target. Undefined
# behaviour stops the program at once instead of printing and going on, so that a
# test that meets it fails.
option(ZAPELO_SANITIZE "Build every target with AddressSanitizer and UBSan" OFF)
if(ZAPELO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
endif()

# libFuzzer targets of fuzz/ (clang only): they are built against their own
# instrumented copy of the core, so this switch changes no other target.
option(ZAPELO_BUILD_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(ZAPELO_BUILD_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(WARNING "ZAPELO_BUILD_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++); "
                  "the fuzz targets are left out")
endif()
