# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# Helpers for the project's test suites.

# A private runtime folder for Qt, so that it does not warn about a missing one.
set(KALIMBRA_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${KALIMBRA_TEST_RUNTIME_DIR})
file(CHMOD ${KALIMBRA_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# kalimbra_add_widget_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# A Qt Test executable run on the offscreen platform under French settings.
function(kalimbra_add_widget_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES} kalimbra_warnings)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        LABELS widgets
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=fr_FR.UTF-8;LC_ALL=;XDG_RUNTIME_DIR=${KALIMBRA_TEST_RUNTIME_DIR}")
endfunction()

# Cross-built for Windows, the test programs run under Wine, in a prefix made
# afresh for each test run by the fixture `wine_prefix` and removed after it.
if(CMAKE_CROSSCOMPILING AND WIN32)
    set(KALIMBRA_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
    set(KALIMBRA_WINE_RUN ${PROJECT_SOURCE_DIR}/tests/wine/wine-run)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KALIMBRA_WINE_RUN} ${KALIMBRA_WINE_PREFIX})
    add_test(NAME wine_prefix_create COMMAND ${KALIMBRA_WINE_RUN} --create ${KALIMBRA_WINE_PREFIX})
    add_test(NAME wine_prefix_remove COMMAND ${KALIMBRA_WINE_RUN} --remove ${KALIMBRA_WINE_PREFIX})
    set_tests_properties(wine_prefix_create PROPERTIES FIXTURES_SETUP wine_prefix
                         ENVIRONMENT "LANG=fr_FR.UTF-8;LC_ALL=")
    set_tests_properties(wine_prefix_remove PROPERTIES FIXTURES_CLEANUP wine_prefix)
endif()

# kalimbra_add_unit_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# A GoogleTest executable whose tests CTest lists one by one; under Wine, one
# test of CTest's runs the whole executable.
function(kalimbra_add_unit_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} kalimbra_warnings GTest::gtest_main)
    if(KALIMBRA_WINE_PREFIX)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES LABELS unit FIXTURES_REQUIRED wine_prefix
                             ENVIRONMENT "LANG=fr_FR.UTF-8;LC_ALL=")
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30
                             PROPERTIES LABELS unit ENVIRONMENT "LANG=fr_FR.UTF-8;LC_ALL=")
    endif()
endfunction()
