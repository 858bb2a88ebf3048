#pragma once
// Runs dravek-listado as a person would from a shell and keeps what it printed, what it said on
// standard error (where every message box of the tool goes) and its exit status.

#include "apoyo/CarpetaPrueba.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace dravek::pruebas {

struct ResultadoListado {
    int estado = -1;
    std::string salida;
    std::string errores;
};

// `entorno` stands before the tool on the command line (LC_ALL=C ...); every argument is quoted.
// The errors go through a file of the calling test's own folder, named by `carpeta`.
inline ResultadoListado EjecutaListado(const std::string &entorno,
                                       const std::vector<std::string> &argumentos,
                                       const std::string &carpeta)
{
    const std::filesystem::path errores = CarpetaPrueba(carpeta) / "errores.txt";
    std::string orden = entorno + " '" + std::string(DRAVEK_LISTADO) + "'";
    for (const std::string &a : argumentos) {
        orden += " '" + a + "'";
    }
    orden += " 2>'" + errores.string() + "'";
    ResultadoListado r;
    FILE *tubo = popen(orden.c_str(), "r");
    if (tubo == nullptr) {
        ADD_FAILURE() << "cannot run " << orden;
        return r;
    }
    std::array<char, 4096> bloque{};
    for (std::size_t n; (n = std::fread(bloque.data(), 1, bloque.size(), tubo)) > 0;) {
        r.salida.append(bloque.data(), n);
    }
    const int fin = pclose(tubo);
    r.estado = WIFEXITED(fin) ? WEXITSTATUS(fin) : -1;
    r.errores = LeeFicheroPrueba(errores.string());
    std::filesystem::remove(errores);
    return r;
}

} // namespace dravek::pruebas
