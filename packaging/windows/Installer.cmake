# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# The Windows installer, kalimbra-<version>-win64.exe: `cpack -G NSIS` in the
# build folder, from the project's template NSIS.template.in and the .nsh
# files beside it. It installs kalimbra.exe at the top of its folder, beside
# the copyright notes (those of the faces it carries among them) and the
# licence they refer to.

install(TARGETS kalimbra RUNTIME DESTINATION .)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright.txt DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME COPYING.txt)

set(CPACK_GENERATOR NSIS)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_PACKAGE_NAME kalimbra)
set(CPACK_PACKAGE_VENDOR ${KALIMBRA_PUBLISHER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME kalimbra-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY KALIMBRA)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY KALIMBRA)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# kalimbra.exe is stripped as it is linked, and may be signed: stripped
# again, its signature would break.
set(CPACK_STRIP_FILES OFF)

set(CPACK_NSIS_PACKAGE_NAME KALIMBRA)
set(CPACK_NSIS_DISPLAY_NAME KALIMBRA)
set(CPACK_NSIS_INSTALLED_ICON_NAME kalimbra.exe)
set(CPACK_NSIS_MUI_ICON ${KALIMBRA_ICON_FILE})
set(CPACK_NSIS_MUI_UNIICON ${KALIMBRA_ICON_FILE})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The mutexes by which the installer and the uninstaller see the program open.
set(CPACK_KALIMBRA_RUNNING_MUTEX ${KALIMBRA_RUNNING_MUTEX})
# What signs the installer and its uninstaller as makensis writes them.
set(CPACK_KALIMBRA_PYTHON ${Python3_EXECUTABLE})
set(CPACK_KALIMBRA_SIGN_SCRIPT ${KALIMBRA_SIGN_SCRIPT})

include(CPack)
