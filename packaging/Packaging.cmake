# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALIMBRA contributors

# Installation beside the executable (desktop entry, AppStream metainfo, theme
# icons, manual page, copyright and changelog) and the Debian package:
# `cpack -G DEB` in the build folder.
# The PNG icons are rendered from assets/icon.svg by packaging/make-icons and
# committed, so that a build needs no image tool.

set(KALIMBRA_ICON_SIZES 16 22 24 32 48 64 128 256)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/kalimbra.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.example.kalimbra.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME kalimbra.svg)
foreach(size IN LISTS KALIMBRA_ICON_SIZES)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/kalimbra-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME kalimbra.png)
endforeach()

# Debian wants the manual page and the changelog compressed with gzip -9n: the
# greatest compression, and no name or time stamp, so that a rebuild gives the
# same bytes.
find_program(KALIMBRA_GZIP gzip REQUIRED)
function(kalimbra_gzip source output)
    add_custom_command(OUTPUT ${output}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
                       COMMAND ${KALIMBRA_GZIP} -9nf ${output}
                       DEPENDS ${source}
                       VERBATIM)
endfunction()

set(KALIMBRA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kalimbra)
# The manual page in English, and in French in Debian's place for a
# translation: man/fr/man1, under the same name.
configure_file(${CMAKE_CURRENT_LIST_DIR}/kalimbra.1.in ${CMAKE_BINARY_DIR}/packaging/kalimbra.1.roff
               @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kalimbra.fr.1.in
               ${CMAKE_BINARY_DIR}/packaging/fr/kalimbra.1.roff @ONLY)
kalimbra_gzip(${CMAKE_BINARY_DIR}/packaging/kalimbra.1.roff ${CMAKE_BINARY_DIR}/packaging/kalimbra.1)
kalimbra_gzip(${CMAKE_BINARY_DIR}/packaging/fr/kalimbra.1.roff
              ${CMAKE_BINARY_DIR}/packaging/fr/kalimbra.1)
kalimbra_gzip(${CMAKE_CURRENT_LIST_DIR}/changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_target(kalimbra_compressed_docs ALL
                  DEPENDS ${CMAKE_BINARY_DIR}/packaging/kalimbra.1.gz
                          ${CMAKE_BINARY_DIR}/packaging/fr/kalimbra.1.gz
                          ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/kalimbra.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/fr/kalimbra.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${KALIMBRA_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalimbra)
set(CPACK_PACKAGE_VENDOR "Dr Claire Fontaine")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calcul du poids idéal / ideal weight calculation")
set(CPACK_PACKAGE_DESCRIPTION [=[
Pour un patient, Kalimbra calcule le poids idéal à partir de la taille et du
sexe, l'écart et le rapport au poids actuel. Il montre les résultats en
chiffres selon les réglages régionaux, dans un graphique à deux barres, dans
un résumé de dix lignes pour le presse-papiers et sur une fiche A4 imprimée.

For one patient, Kalimbra computes the ideal weight from height and sex, and
the difference and the ratio to the current weight. It shows the results as
figures following the regional settings, in a two-bar chart, in a ten-line
summary for the clipboard and on a printed A4 sheet. Its texts are in French.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lucas Bernard <lucas.bernard@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://fontaine.example.org)
# The shared libraries come from dpkg-shlibdeps; the faces standing in for the
# design's fonts, Qt's own French texts and the CUPS client library (opened at
# the first print) are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-urw-base35, qt6-translations-l10n, libcups2")
# Qt's Wayland platform plugin, for a session without X11; a print server,
# without which Print finds no printer: the scheduler on this computer, or
# the client tools where a server elsewhere prints (a recommendation, since
# a computer that never prints needs neither).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, cups | cups-client")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The same package under any umask: cpack keeps the modes the umask gave the
# folders it installs and the members it packs; these scripts set them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-folder-modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-member-modes.cmake)

# `make package_source`: the committed tree, without build folders or caches.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build/" "/[.]cache/" "__pycache__/")

include(CPack)
