# Run by the install (cmake --install, cpack): the manual page dravek(1) given the folders of the
# prefix it is installed into, compressed as Debian asks (gzip -9, without the file's name and
# time), and installed in share/man/man1. The page is made here, not at build time, because the
# prefix is known only now: `cmake --install build --prefix ~/.local` names the engineer's own
# folders, the Debian package /usr.

foreach(carpeta DATADIR DOCDIR MANDIR)
    if(IS_ABSOLUTE "${DRAVEK_MANUAL_${carpeta}}")
        set(completa_${carpeta} "${DRAVEK_MANUAL_${carpeta}}")
    else()
        set(completa_${carpeta} "${CMAKE_INSTALL_PREFIX}/${DRAVEK_MANUAL_${carpeta}}")
    endif()
endforeach()

# A folder as troff prints it: a backslash and a hyphen escaped, so that the page shows the path
# as it is and man warns of nothing.
function(dravek_ruta_troff ruta salida)
    string(REPLACE "\\" "\\e" ruta "${ruta}")
    string(REPLACE "-" "\\-" ruta "${ruta}")
    set(${salida} "${ruta}" PARENT_SCOPE)
endfunction()
dravek_ruta_troff("${completa_DATADIR}/dravek" DRAVEK_DATOS_INSTALADOS)
dravek_ruta_troff("${completa_DOCDIR}/examples" DRAVEK_EJEMPLOS_INSTALADOS)

# Made in a folder of this install's own, not in the build folder: an install as root must leave
# nothing there that a later install by its owner could not write over.
string(RANDOM LENGTH 12 sufijo)
set(hecho "${CMAKE_CURRENT_BINARY_DIR}/dravek-manual-${sufijo}")
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
    set(hecho "$ENV{TMPDIR}/dravek-manual-${sufijo}")
elseif(IS_DIRECTORY "/tmp")
    set(hecho "/tmp/dravek-manual-${sufijo}")
endif()
file(MAKE_DIRECTORY "${hecho}")
configure_file("${DRAVEK_MANUAL_PLANTILLA}" "${hecho}/dravek.1" @ONLY)
execute_process(COMMAND "${DRAVEK_MANUAL_GZIP}" -9 -n -f "${hecho}/dravek.1"
                RESULT_VARIABLE comprimido)
if(NOT comprimido EQUAL 0)
    file(REMOVE_RECURSE "${hecho}")
    message(FATAL_ERROR "gzip could not compress the manual page")
endif()
file(INSTALL DESTINATION "${completa_MANDIR}/man1" TYPE FILE FILES "${hecho}/dravek.1.gz")
file(REMOVE_RECURSE "${hecho}")
