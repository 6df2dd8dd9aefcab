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

# kalimbra_add_unit_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# A GoogleTest executable whose tests CTest lists one by one.
function(kalimbra_add_unit_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} kalimbra_warnings GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30
                         PROPERTIES LABELS unit ENVIRONMENT "LANG=fr_FR.UTF-8;LC_ALL=")
endfunction()
