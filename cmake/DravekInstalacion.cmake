# The program installed as a Linux desktop program: the menu entry, the icon at each size of the
# icon theme, the file type of the project files, the papers every Debian package carries (its
# copyright file and its compressed changelog, in share/doc/dravek), and the Debian package made
# of it all by `cpack -G DEB`. The program and its data are installed by src/app; the tests, the benchmarks
# and the listing tool are never installed.

install(FILES ${DRAVEK_DATOS_DIR}/escritorio/dravek.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DRAVEK_DATOS_DIR}/escritorio/dravek.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(lado 48 128 256)
    install(FILES ${DRAVEK_DATOS_DIR}/iconos/dravek-${lado}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
            RENAME dravek.png)
endforeach()

# The package's Maintainer field, and the signature of its changelog. None is named until the
# one who publishes the package sets it; until then the field says how, with an address of the
# reserved .invalid domain, which can be no one's.
set(DRAVEK_SIN_MANTENEDOR
    "DRAVEK authors (none named: configure with -DDRAVEK_MANTENEDOR) <nobody@invalid>")
set(DRAVEK_MANTENEDOR "${DRAVEK_SIN_MANTENEDOR}" CACHE STRING
    "Maintainer field of the Debian package (Name <address>)")
# Build folders configured before kept a default without an address, which no changelog signs.
if(DRAVEK_MANTENEDOR STREQUAL "DRAVEK maintainers")
    set(DRAVEK_MANTENEDOR "${DRAVEK_SIN_MANTENEDOR}" CACHE STRING
        "Maintainer field of the Debian package (Name <address>)" FORCE)
endif()
if(NOT DRAVEK_MANTENEDOR MATCHES "^[^<>]+ <[^<> ]+>$")
    message(FATAL_ERROR "DRAVEK_MANTENEDOR is \"${DRAVEK_MANTENEDOR}\": it must be \"Name <address>\"")
endif()

# The copyright file as it stands; the changelog signed by the maintainer and compressed as Debian
# asks (gzip -9, without the file's name and time, so that the same sources give the same bytes).
set(DRAVEK_CHANGELOG_FUENTE ${DRAVEK_DATOS_DIR}/paquete/changelog.in)
file(STRINGS ${DRAVEK_CHANGELOG_FUENTE} DRAVEK_CHANGELOG_PRIMERA LIMIT_COUNT 1)
if(NOT DRAVEK_CHANGELOG_PRIMERA MATCHES "^dravek \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "data/paquete/changelog.in has no entry for version ${PROJECT_VERSION} "
                        "at its top: \"${DRAVEK_CHANGELOG_PRIMERA}\"")
endif()
set(DRAVEK_PAPELES ${CMAKE_BINARY_DIR}/paquete)
configure_file(${DRAVEK_CHANGELOG_FUENTE} ${DRAVEK_PAPELES}/firmado/changelog @ONLY)
find_program(DRAVEK_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${DRAVEK_PAPELES}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${DRAVEK_PAPELES}/firmado/changelog ${DRAVEK_PAPELES}/changelog
    COMMAND ${DRAVEK_GZIP} -9 -n -f ${DRAVEK_PAPELES}/changelog
    DEPENDS ${DRAVEK_PAPELES}/firmado/changelog
    COMMENT "Compressing the package's changelog"
    VERBATIM)
add_custom_target(dravek_changelog ALL DEPENDS ${DRAVEK_PAPELES}/changelog.gz)
install(FILES ${DRAVEK_DATOS_DIR}/paquete/copyright ${DRAVEK_PAPELES}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME dravek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${DRAVEK_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mechanical design of buried concrete pressure pipes")
set(CPACK_PACKAGE_DESCRIPTION
    "DRAVEK designs buried reinforced-concrete and post-tensioned pressure pipes: test pressures, \
Marston earth and live loads, ring forces on the cradle, the wall's reinforcement or \
prestressing wire, and the listing of every case, in five interface languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the program links (Qt and the C++ run time) are found by dpkg-shlibdeps; what it
# cannot see is named here: the font metrically equal to Courier New of the printed listings and
# Qt's own translations of its buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)
