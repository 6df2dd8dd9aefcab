# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# The MSI for managed deployment, kalimbra-<version>-win64.msi in the build
# folder: `cmake --build --preset windows --target msi`. It installs for every
# user, as the installer does, from kalimbra.wxs.in, packed by Debian's wixl.
# Two steps: the program, stripped and signed as it was linked, is staged in
# msi/, then packed with its notes and licence into the MSI, which is signed
# in turn (Signing.cmake).

find_program(KALIMBRA_WIXL wixl REQUIRED)
# What sets the package code and the dates that wixl leaves to chance: the
# system's Python, which has libmsi's bindings.
find_program(KALIMBRA_MSI_PYTHON python3 HINTS /usr/bin REQUIRED)
execute_process(COMMAND ${KALIMBRA_MSI_PYTHON} -c "import gi; gi.require_version('Libmsi', '1.0')"
                RESULT_VARIABLE _libmsi_status OUTPUT_QUIET ERROR_QUIET)
if(NOT _libmsi_status EQUAL 0)
    message(FATAL_ERROR "${KALIMBRA_MSI_PYTHON} cannot load libmsi: install python3-gi and "
                        "gir1.2-libmsi-1.0 (scripts/setup-windows)")
endif()
set(KALIMBRA_MSI_SUMMARY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/msi-summary)

set(_msi_folder ${CMAKE_BINARY_DIR}/msi)
set(KALIMBRA_MSI_PROGRAM ${_msi_folder}/kalimbra.exe)
add_custom_command(OUTPUT ${KALIMBRA_MSI_PROGRAM}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_msi_folder}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:kalimbra> ${KALIMBRA_MSI_PROGRAM}
    DEPENDS kalimbra
    COMMENT "Staging kalimbra.exe for the MSI"
    VERBATIM)

# The packing, a script that builds the MSI of any version from the staged
# files: the tests build a later version with it.
set(KALIMBRA_MSI_SCRIPT ${_msi_folder}/make-msi.cmake)
set(_msi_notes ${CMAKE_CURRENT_LIST_DIR}/copyright.txt)
set(_msi_licence ${PROJECT_SOURCE_DIR}/LICENSE)
set(_msi_source ${CMAKE_CURRENT_LIST_DIR}/kalimbra.wxs.in)
configure_file(${CMAKE_CURRENT_LIST_DIR}/make-msi.cmake.in ${KALIMBRA_MSI_SCRIPT} @ONLY)

set(KALIMBRA_MSI ${CMAKE_BINARY_DIR}/kalimbra-${PROJECT_VERSION}-win64.msi)
add_custom_command(OUTPUT ${KALIMBRA_MSI}
    COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION} -DOUTPUT=${KALIMBRA_MSI}
            -P ${KALIMBRA_MSI_SCRIPT}
    DEPENDS ${KALIMBRA_MSI_PROGRAM} ${KALIMBRA_MSI_SCRIPT} ${_msi_source} ${_msi_notes}
            ${_msi_licence} ${KALIMBRA_ICON_FILE} ${KALIMBRA_MSI_SUMMARY_SCRIPT}
    COMMENT "Packing kalimbra-${PROJECT_VERSION}-win64.msi"
    VERBATIM)
add_custom_target(msi DEPENDS ${KALIMBRA_MSI})
