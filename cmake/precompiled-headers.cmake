# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Precompiled headers: the standard and Qt headers most of our sources include, parsed once per
# build instead of once per source file, which takes a quarter off a build's compile time.
#
# A set is an object library that compiles nothing of its own, and the targets that use it take
# its precompiled header as it is (REUSE_FROM). GCC uses a precompiled header only in a source
# compiled with the macros it was made with, so a set links exactly what its users all link, and
# Qt's definitions come with it; -Winvalid-pch names a source where GCC refused it (an error
# where warnings are), so that a difference of definitions never slows a build unseen.
#
# No source may rely on them: each includes what it uses. The sanitizers' build goes without
# them, so every source it compiles is compiled there with its own includes alone; the sources
# of Windows (name_windows.cpp), which it never compiles, go without them in every build.

# The set every target on Qt Widgets may use.
set(DEVINOR_QT_HEADERS
  <algorithm> <functional> <memory> <optional> <string> <vector>
  <QAccessible> <QApplication> <QClipboard> <QFontMetrics> <QGroupBox> <QKeyEvent> <QMessageBox>
  <QPlainTextEdit> <QPointer> <QPushButton> <QScreen> <QScrollBar> <QString> <QTimer> <QWidget>
  <QWindow>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled-headers.cpp
  CONTENT "// Nothing: a set of precompiled headers has no code of its own.\n")

# devinor_precompiled_headers(NAME HEADERS header... LIBS library...): the set NAME, HEADERS
# precompiled as a target linking LIBS compiles them.
function(devinor_precompiled_headers name)
  cmake_parse_arguments(P "" "" "HEADERS;LIBS" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled-headers.cpp)
  # It has no class of its own for moc to read.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  target_precompile_headers(${name} PRIVATE ${P_HEADERS})
endfunction()

# devinor_use_precompiled_headers(NAME target...): each target compiles with the set NAME, but
# for its sources of Windows. Called once a target has all its sources.
function(devinor_use_precompiled_headers name)
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${name})
    target_compile_options(${target} PRIVATE -Winvalid-pch)
    # A set is compiled as a library is, position-independent (-fPIC, as Qt asks of its users);
    # a program that is position-independent too compiles as the set did, not as a program
    # (-fPIE), or GCC 14 refuses the header (GCC 12 takes it without a word).
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_compile_options(${target} PRIVATE $<$<BOOL:$<TARGET_PROPERTY:POSITION_INDEPENDENT_CODE>>:-fPIC>)
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "_windows\\.cpp$")
    if(sources)
      set_source_files_properties(${sources} TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
