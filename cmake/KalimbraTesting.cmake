# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# Helpers for the project's test suites.

# A private runtime folder for Qt, so that it does not warn about a missing one.
set(KALIMBRA_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${KALIMBRA_TEST_RUNTIME_DIR})
file(CHMOD ${KALIMBRA_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Cross-built for Windows, the test programs run under Wine, each in a private
# copy of a template prefix that a fixture makes afresh for each test run and
# removes after it (tests/harness/windows/wine_prefix.py): `wine_prefix` with the faces of
# a Windows PC and none of the machine's, as every suite uses, and
# `wine_prefix_without_faces` with no face at all.
if(CMAKE_CROSSCOMPILING AND WIN32)
    set(KALIMBRA_WINE_RUN ${PROJECT_SOURCE_DIR}/tests/wine/wine-run)
    function(kalimbra_add_wine_template fixture folder)
        add_test(NAME ${fixture}_create COMMAND ${KALIMBRA_WINE_RUN} --create ${ARGN} ${folder})
        add_test(NAME ${fixture}_remove COMMAND ${KALIMBRA_WINE_RUN} --remove ${folder})
        set_tests_properties(${fixture}_create PROPERTIES FIXTURES_SETUP ${fixture}
                             ENVIRONMENT "LANG=fr_FR.UTF-8;LC_ALL=")
        set_tests_properties(${fixture}_remove PROPERTIES FIXTURES_CLEANUP ${fixture})
    endfunction()
    set(KALIMBRA_WINE_TEMPLATE ${CMAKE_BINARY_DIR}/wine-template)
    set(KALIMBRA_WINE_TEMPLATE_WITHOUT_FACES ${CMAKE_BINARY_DIR}/wine-template-without-faces)
    kalimbra_add_wine_template(wine_prefix ${KALIMBRA_WINE_TEMPLATE})
    kalimbra_add_wine_template(wine_prefix_without_faces ${KALIMBRA_WINE_TEMPLATE_WITHOUT_FACES}
                               --without-faces)
endif()

# kalimbra_add_widget_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# A Qt Test executable run under French settings: on the offscreen platform;
# cross-built for Windows, under Wine on Qt's Windows platform, on an X server
# of its own with a window manager (tests/wine/wine-run).
function(kalimbra_add_widget_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES} kalimbra_warnings)
    if(KALIMBRA_WINE_TEMPLATE)
        add_test(NAME ${name}
                 COMMAND ${KALIMBRA_WINE_RUN} --display ${KALIMBRA_WINE_TEMPLATE} $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES
            LABELS widgets FIXTURES_REQUIRED wine_prefix ENVIRONMENT "LANG=fr_FR.UTF-8;LC_ALL=")
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            LABELS widgets
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=fr_FR.UTF-8;LC_ALL=;XDG_RUNTIME_DIR=${KALIMBRA_TEST_RUNTIME_DIR}")
    endif()
endfunction()

# kalimbra_add_unit_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# A GoogleTest executable whose tests CTest lists one by one; under Wine, one
# test of CTest's runs the whole executable, on an X server of its own as the
# widget suites do, for the suites that measure fonts.
function(kalimbra_add_unit_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} kalimbra_warnings GTest::gtest_main)
    if(KALIMBRA_WINE_TEMPLATE)
        add_test(NAME ${name}
                 COMMAND ${KALIMBRA_WINE_RUN} --display ${KALIMBRA_WINE_TEMPLATE} $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES LABELS unit FIXTURES_REQUIRED wine_prefix
                             ENVIRONMENT "LANG=fr_FR.UTF-8;LC_ALL=")
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30
                             PROPERTIES LABELS unit ENVIRONMENT "LANG=fr_FR.UTF-8;LC_ALL=")
    endif()
endfunction()
