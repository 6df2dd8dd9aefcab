# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# Authenticode signatures on what the Windows build writes: kalimbra.exe as it
# is linked, the installer and its uninstaller as makensis writes them
# (NSIS.template.in), the MSI as wixl writes it (make-msi.cmake.in). Each goes
# through sign-for-windows, which signs with the PKCS#12 certificate that
# KALIMBRA_SIGNING_CERTIFICATE names when the step runs, opened with
# KALIMBRA_SIGNING_PASSWORD, and otherwise leaves the file unsigned and says
# so. The program is stripped as it is linked: a strip after the signature,
# as CPack's, would break it.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(KALIMBRA_SIGN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/sign-for-windows)
set(KALIMBRA_SIGN_COMMAND ${Python3_EXECUTABLE} ${KALIMBRA_SIGN_SCRIPT})

# `target`, a program, stripped as it is linked, then signed; called where the
# target is made.
function(kalimbra_sign_when_linked target)
    target_link_options(${target} PRIVATE -s)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${KALIMBRA_SIGN_COMMAND} $<TARGET_FILE:${target}>
        VERBATIM)
endfunction()

if(DEFINED ENV{KALIMBRA_SIGNING_CERTIFICATE})
    message(STATUS "Windows programs and packages: signed with $ENV{KALIMBRA_SIGNING_CERTIFICATE}")
else()
    message(STATUS "Windows programs and packages: left unsigned, as KALIMBRA_SIGNING_CERTIFICATE "
                   "names no certificate")
endif()
