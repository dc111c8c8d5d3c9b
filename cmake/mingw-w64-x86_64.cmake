# SPDX-FileCopyrightText: 2026 The Devinor developers
# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's mingw-w64. The POSIX-threads compilers, since
# Qt needs std::thread; windres compiles the program's resources (icon, version).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(DEVINOR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DEVINOR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DEVINOR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${DEVINOR_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${DEVINOR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
