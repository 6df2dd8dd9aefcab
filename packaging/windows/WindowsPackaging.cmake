# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# KALIMBRA for Windows: the icon, the application manifest and the version
# information inside kalimbra.exe, the installer and the MSI.

enable_language(RC)
set(KALIMBRA_PUBLISHER "Dr Claire Fontaine")

# The icon, assembled from the committed PNG sizes of the icon theme.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(KALIMBRA_ICON_FILE ${CMAKE_BINARY_DIR}/packaging/kalimbra.ico)
set(_icon_images)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    list(APPEND _icon_images ${PROJECT_SOURCE_DIR}/packaging/icons/kalimbra-${size}.png)
endforeach()
add_custom_command(OUTPUT ${KALIMBRA_ICON_FILE}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/make-ico ${KALIMBRA_ICON_FILE}
            ${_icon_images}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make-ico ${_icon_images}
    COMMENT "Assembling kalimbra.ico"
    VERBATIM)

add_custom_target(kalimbra_icon DEPENDS ${KALIMBRA_ICON_FILE})

set(KALIMBRA_MANIFEST_FILE ${CMAKE_BINARY_DIR}/packaging/kalimbra.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kalimbra.manifest.in ${KALIMBRA_MANIFEST_FILE} @ONLY)

set(_resources ${CMAKE_BINARY_DIR}/packaging/kalimbra.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kalimbra.rc.in ${_resources} @ONLY)
target_sources(kalimbra PRIVATE ${_resources})
set_source_files_properties(${_resources} TARGET_DIRECTORY kalimbra PROPERTIES
                            OBJECT_DEPENDS "${KALIMBRA_ICON_FILE};${KALIMBRA_MANIFEST_FILE}")
add_dependencies(kalimbra kalimbra_icon)

include(${CMAKE_CURRENT_LIST_DIR}/Installer.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Msi.cmake)
