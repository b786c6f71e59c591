# How the targets are compiled quickly: most of a build's time goes into reading the
# same standard, Qt and GoogleTest headers again for every file, and into the code
# generation of the inline functions they hold.
#
# - Unity builds: a target's files are compiled a few at a time as one translation
#   unit (CMake's UNITY_BUILD), so that their common headers are read once per batch.
#   Two files of a target therefore cannot give the same name to two different helpers,
#   even in an anonymous namespace.
# - Precompiled headers: the headers most files of a kind of target include are
#   compiled once for the first target of that kind, and the others reuse them.
# ZAPELO_COMPILATION_RAPIDE=OFF compiles every file on its own, without either. The
# cross-build batches its files as the Linux build does: the Windows-only sources
# share the batches' rule on private names.
option(ZAPELO_COMPILATION_RAPIDE "Unity builds and precompiled headers" ON)

set(ZAPELO_ENTETES_STANDARD <algorithm> <array> <chrono> <cstdint> <cstdio> <filesystem>
    <functional> <map> <memory> <optional> <set> <string> <string_view> <vector>)
set(ZAPELO_ENTETES_QT ${ZAPELO_ENTETES_STANDARD} <QApplication> <QDir> <QImage> <QLabel>
    <QLineEdit> <QListWidget> <QPainter> <QPushButton> <QString> <QTimer> <QWidget>)
set(ZAPELO_ENTETES_GTEST ${ZAPELO_ENTETES_STANDARD} <gtest/gtest.h>)
set(ZAPELO_ENTETES_QTTEST ${ZAPELO_ENTETES_QT} <QTest>)

# zapelo_compilation_rapide(cible SORTE), once the target's own macros are defined: SORTE
# names the headers (STANDARD, QT, GTEST, QTTEST), or is SANS for a unity build alone,
# where no other target would share them: compiling them costs a target of one or two
# batches more than it saves. The precompiled headers of the first target of a sort, a
# type (library or program: their code is not compiled alike, -fPIC or -fPIE) and the
# same macros serve the others; the first one must therefore be one that the others may
# wait for.
function(zapelo_compilation_rapide cible sorte)
  if(NOT ZAPELO_COMPILATION_RAPIDE)
    return()
  endif()
  set_target_properties(${cible} PROPERTIES UNITY_BUILD ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC warns when a class defined outside the file being compiled holds a type of an
    # anonymous namespace, a fault in a header. A batch includes its .cpp files, so a
    # class of a .cpp holding its own file's private type, the right design there, would
    # be taken for one.
    target_compile_options(${cible} PRIVATE -Wno-subobject-linkage)
  endif()
  if(sorte STREQUAL "SANS")
    return()
  endif()
  # GCC uses precompiled headers only under the macros they were compiled with.
  get_target_property(type ${cible} TYPE)
  get_target_property(definitions ${cible} COMPILE_DEFINITIONS)
  string(MD5 definitions "${definitions}")
  set(groupe ZAPELO_PCH_${sorte}_${type}_${definitions})
  get_property(source GLOBAL PROPERTY ${groupe})
  if(source)
    target_precompile_headers(${cible} REUSE_FROM ${source})
  else()
    target_precompile_headers(${cible} PRIVATE ${ZAPELO_ENTETES_${sorte}})
    set_property(GLOBAL PROPERTY ${groupe} ${cible})
  endif()
endfunction()
