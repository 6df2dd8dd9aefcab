# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# KALIMBRA for 64-bit Windows: the MinGW-w64 cross compilers and the static
# cross Qt that scripts/setup-windows builds, found at KALIMBRA_WINDOWS_QT when
# set, else where that script keeps the one in use. Qt's moc, rcc and uic
# come from the build machine's Qt of the same version.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

if(DEFINED ENV{KALIMBRA_WINDOWS_QT})
    set(_windows_qt $ENV{KALIMBRA_WINDOWS_QT})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(_windows_qt $ENV{XDG_CACHE_HOME}/kalimbra/windows-qt/current)
else()
    set(_windows_qt $ENV{HOME}/.cache/kalimbra/windows-qt/current)
endif()
if(NOT EXISTS ${_windows_qt}/lib/cmake/Qt6/Qt6Config.cmake)
    message(FATAL_ERROR "No cross Qt for Windows at ${_windows_qt}: run scripts/setup-windows")
endif()
file(REAL_PATH ${_windows_qt} KALIMBRA_WINDOWS_QT)

list(PREPEND CMAKE_FIND_ROOT_PATH ${KALIMBRA_WINDOWS_QT})
list(PREPEND CMAKE_PREFIX_PATH ${KALIMBRA_WINDOWS_QT})
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Every program self-contained: the C and C++ runtimes and winpthreads linked
# in, as Qt is, so that no DLL has to travel with it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# -O2 for an optimised build: at -O3, GCC 12 warns falsely of overlapping
# copies inside libstdc++'s string code (-Wrestrict, GCC bug 105329).
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
