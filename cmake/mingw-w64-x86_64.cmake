# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# The MinGW-w64 cross compilers for 64-bit Windows, in their POSIX threads
# variant (std::thread and std::mutex through winpthreads). Used to build the
# static cross Qt (scripts/setup-windows) and, through windows-toolchain.cmake,
# KALIMBRA itself.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KALIMBRA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KALIMBRA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KALIMBRA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KALIMBRA_MINGW_TRIPLET}-windres)

# Libraries, headers and packages come from the target's root only; programs
# (Qt's host tools among them) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KALIMBRA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
