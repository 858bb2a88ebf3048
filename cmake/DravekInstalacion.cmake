# The program installed as a Linux desktop program: the menu entry, the icon at each size of the
# icon theme, the file type of the project files, the manual page, the papers every Debian package
# carries (its copyright file and its compressed changelog, in share/doc/dravek) with the sample
# project, and the Debian package made of it all by `cpack -G DEB`. The program and its data are
# installed by src/app; the tests, the benchmarks and the listing tool are never installed.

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
# The manual page dravek(1), with the project's version; the folders it names are put in by the
# install (cmake/DravekManual.cmake), which alone knows the prefix: `cmake --install --prefix`
# may name another than the one configured.
set(DRAVEK_DATOS_INSTALADOS "@DRAVEK_DATOS_INSTALADOS@")
set(DRAVEK_EJEMPLOS_INSTALADOS "@DRAVEK_EJEMPLOS_INSTALADOS@")
configure_file(${DRAVEK_DATOS_DIR}/manual/dravek.1.in ${DRAVEK_PAPELES}/firmado/dravek.1 @ONLY)
find_program(DRAVEK_GZIP gzip REQUIRED)
foreach(papel changelog)
    add_custom_command(OUTPUT ${DRAVEK_PAPELES}/${papel}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${DRAVEK_PAPELES}/firmado/${papel} ${DRAVEK_PAPELES}/${papel}
        COMMAND ${DRAVEK_GZIP} -9 -n -f ${DRAVEK_PAPELES}/${papel}
        DEPENDS ${DRAVEK_PAPELES}/firmado/${papel}
        COMMENT "Compressing ${papel}"
        VERBATIM)
endforeach()
add_custom_target(dravek_changelog ALL DEPENDS ${DRAVEK_PAPELES}/changelog.gz)
# Made with the program, so that whatever build made the program (scripts/run builds it alone)
# can be installed.
add_dependencies(dravek dravek_changelog)
install(FILES ${DRAVEK_DATOS_DIR}/paquete/copyright ${DRAVEK_PAPELES}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(CODE "set(DRAVEK_MANUAL_PLANTILLA \"${DRAVEK_PAPELES}/firmado/dravek.1\")
set(DRAVEK_MANUAL_GZIP \"${DRAVEK_GZIP}\")
set(DRAVEK_MANUAL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
set(DRAVEK_MANUAL_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
set(DRAVEK_MANUAL_MANDIR \"${CMAKE_INSTALL_MANDIR}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/DravekManual.cmake)
# The sample project of the README's quick start.
install(FILES ${PROJECT_SOURCE_DIR}/docs/examples/ejemplo.dvk
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# Installed into a prefix by hand, the project files' type and the program that opens them are
# known to the desktop once that prefix's MIME and desktop databases are brought up to date, when
# their tools are there. Not under DESTDIR, where a package is being made (cpack sets it): the
# package manager's triggers update the system's databases, and a package must not carry them.
install(CODE [[
if("$ENV{DESTDIR}" STREQUAL "")
    find_program(DRAVEK_MIME update-mime-database)
    find_program(DRAVEK_ESCRITORIO update-desktop-database)
    if(DRAVEK_MIME)
        message(STATUS "Updating the MIME database: ${CMAKE_INSTALL_PREFIX}/share/mime")
        execute_process(COMMAND "${DRAVEK_MIME}" "${CMAKE_INSTALL_PREFIX}/share/mime")
    endif()
    if(DRAVEK_ESCRITORIO)
        message(STATUS "Updating the desktop database: ${CMAKE_INSTALL_PREFIX}/share/applications")
        execute_process(COMMAND "${DRAVEK_ESCRITORIO}" -q "${CMAKE_INSTALL_PREFIX}/share/applications")
    endif()
endif()
]])

set(CPACK_PACKAGE_NAME dravek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${DRAVEK_MANTENEDOR}")
# The control file's Description: a one-line synopsis, then the long description, its lines
# wrapped under 80 columns as Debian asks (cpack puts the synopsis first and indents the rest).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mechanical design of buried concrete pressure pipes")
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "DRAVEK designs buried concrete pressure pipes: reinforced concrete with or"
    "without a steel cylinder, and post-tensioned pipes. For every fill height"
    "and internal pressure of a pipe run it derives the test pressures, the"
    "earth load by Marston's theory and the live load of a vehicle, the ring"
    "forces of twelve load cases on the chosen cradle, and designs the wall's"
    "reinforcement or prestressing wire, following Annex 4 of the Eduardo"
    "Torroja Institute's instruction for reinforced and prestressed concrete"
    "pipes."
    ""
    "Every case is listed on screen, on a printer or in a PDF file, in SI or"
    "MKS units, in Spanish, English, Catalan, Portuguese or French. The tables"
    "of standard pipe geometry and reinforcement shipped with it are sample"
    "data, to be replaced by the manufacturer's own before real designs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the program links (Qt and the C++ run time) are found by dpkg-shlibdeps; what it
# cannot see is named here: libcups, loaded only when a listing goes to a print queue, the font
# metrically equal to Courier New of the printed listings and Qt's own translations of its
# buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, fonts-liberation2, qt6-translations-l10n")
include(CPack)
