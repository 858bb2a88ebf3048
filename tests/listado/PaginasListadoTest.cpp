// Every printed page of the calculation listings carries its page heading: the page number
// line the listing prints at the top of each page it starts. A page the paging rule started by
// itself, in the middle of a block, would have none. Listed by dravek-listado, which pages as
// every printer does, for the sample project and the stored projects, in each printed kind
// with a page heading: Normal, Tabular and the Normal listing with the Lamé coefficients.

#include "EjecutaListado.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace dravek {
namespace {

struct CasoPaginas {
    const char *proyecto; // path of the project file
    const char *clase;    // --kind
    int paginasMinimas;   // a listing this long at least, so that its paging is tried
};

// The pages of the tool's output (runs are separated as pages are), each as its lines.
std::vector<std::vector<std::string>> Paginas(const std::string &salida)
{
    std::vector<std::vector<std::string>> paginas(1);
    std::istringstream lineas(salida);
    for (std::string linea; std::getline(lineas, linea);) {
        if (linea == "\f") {
            paginas.emplace_back();
        } else {
            paginas.back().push_back(linea);
        }
    }
    return paginas;
}

std::string Ruta(const char *proyecto)
{
    const std::string p(proyecto);
    return p == "ejemplo" ? std::string(DRAVEK_EJEMPLO)
                          : std::string(DRAVEK_DATOS_PRUEBA) + "/" + p + ".dvk";
}

TEST(PaginasListado, CadaPaginaConPalabrasLlevaSuCabecera)
{
    const std::vector<CasoPaginas> casos = {
        {"ejemplo", "normal", 20},   {"ejemplo", "tabular", 2}, {"ejemplo", "lame", 30},
        {"postesado", "normal", 10}, {"postesado", "lame", 10}, {"postesado", "tabular", 1},
        {"armado", "normal", 10},    {"armado", "lame", 10},    {"armado", "tabular", 1},
        {"carga_si", "normal", 5},   {"carga_si", "lame", 5},   {"carga_si", "tabular", 1},
    };
    // The page number line of the Normal and Tabular kinds: "Pag.:" and the number, last.
    const std::regex cabecera(R"(^ +Pag\.: +[0-9]+$)");
    for (const CasoPaginas &c : casos) {
        SCOPED_TRACE(std::string(c.proyecto) + ", " + c.clase);
        const pruebas::ResultadoListado r = pruebas::EjecutaListado(
            "LC_ALL=C", {Ruta(c.proyecto), "--kind", c.clase}, "dravek_paginas_listado");
        ASSERT_EQ(r.estado, 0) << r.errores;
        const std::vector<std::vector<std::string>> paginas = Paginas(r.salida);
        EXPECT_GE(static_cast<int>(paginas.size()), c.paginasMinimas);
        int conPalabras = 0;
        for (std::size_t k = 0; k < paginas.size(); ++k) {
            const std::vector<std::string> &pagina = paginas[k];
            std::size_t primera = 0;
            while (primera < pagina.size() &&
                   pagina[primera].find_first_not_of(' ') == std::string::npos) {
                ++primera;
            }
            if (primera == pagina.size()) {
                continue;
            }
            ++conPalabras;
            EXPECT_TRUE(std::regex_match(pagina[primera], cabecera))
                << "page " << k + 1 << " begins with \"" << pagina[primera] << "\"";
        }
        EXPECT_GE(conPalabras, c.paginasMinimas);
    }
}

} // namespace
} // namespace dravek
