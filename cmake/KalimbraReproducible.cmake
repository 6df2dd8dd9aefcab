# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# One commit built twice, anywhere, gives the same bytes: every step writes
# the same time and no folder of the build machine.
#
# The time is SOURCE_DATE_EPOCH: the environment's when set at configure time,
# else the last commit's, else, in a tree without git (a source tarball), the
# date of packaging/changelog's latest entry. It is written into
# KALIMBRA_SOURCE_DATE_EPOCH, and every custom command (rcc, the recorder,
# wixl...) and every link (MinGW's ld dates the program with it) runs with it
# in its environment; cpack takes it from CPackEnvironment.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/KalimbraChangelogDate.cmake)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(KALIMBRA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
    set(_origin "the environment")
else()
    # The sources' own history only: not that of a repository the sources
    # were unpacked into.
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE _git_top
                        OUTPUT_STRIP_TRAILING_WHITESPACE
                        ERROR_QUIET)
        file(REAL_PATH ${PROJECT_SOURCE_DIR} _source_top)
        if(_git_top)
            file(REAL_PATH ${_git_top} _git_top)
        endif()
        if(_git_top STREQUAL _source_top)
            execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                            OUTPUT_VARIABLE KALIMBRA_SOURCE_DATE_EPOCH
                            OUTPUT_STRIP_TRAILING_WHITESPACE
                            ERROR_QUIET
                            RESULT_VARIABLE _git_status)
            if(NOT _git_status EQUAL 0)
                unset(KALIMBRA_SOURCE_DATE_EPOCH)
            endif()
        endif()
    endif()
    if(DEFINED KALIMBRA_SOURCE_DATE_EPOCH)
        set(_origin "the last commit")
    else()
        kalimbra_changelog_date(${PROJECT_SOURCE_DIR}/packaging/changelog
                                KALIMBRA_SOURCE_DATE_EPOCH)
        set(_origin "packaging/changelog's latest entry, as the sources have no git history")
    endif()
endif()
if(NOT KALIMBRA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH \"${KALIMBRA_SOURCE_DATE_EPOCH}\" is not a count of seconds")
endif()
message(STATUS "SOURCE_DATE_EPOCH ${KALIMBRA_SOURCE_DATE_EPOCH}, from ${_origin}")

set(_with_date ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KALIMBRA_SOURCE_DATE_EPOCH})
list(JOIN _with_date " " _with_date)
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM ${_with_date})
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK ${_with_date})

# cpack runs CPackEnvironment.cmake before each generator.
set(CPACK_KALIMBRA_SOURCE_DATE_EPOCH ${KALIMBRA_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackEnvironment.cmake)

# No folder of the build machine in what the compiler writes (__FILE__, debug
# information): the sources and the build are named from their folders.
# The build's own map comes last, so that it wins where the build lies
# inside the sources.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
# The cross Qt's headers, wherever scripts/setup-windows keeps it.
if(KALIMBRA_WINDOWS_QT)
    add_compile_options(-ffile-prefix-map=${KALIMBRA_WINDOWS_QT}=qt)
endif()
