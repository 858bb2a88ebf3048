#pragma once

// What the post-tensioned listings' page assembly (ListadoPostesado.cpp) shares with the blocks
// of a hypothesis page (PaginaHipotesisPostesado.cpp): the keys of the report's numbers, the
// sheet that prints through the listing sink, and the blocks the page is assembled from.

#include "core/engine/ContextoCalculo.h"
#include "core/listing/ClaveNumero.h"
#include "core/listing/LineaImpresa.h"
#include "core/model/TextoRecurso.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravek::postesado {

constexpr std::string_view ClaveTensiones = "Kp/cm2->MPa";
constexpr std::string_view ClavePresiones = "at->MPa";
constexpr std::string_view ClaveMomentos = "kp.cm/cm->N.m/cm";
constexpr std::string_view ClaveAxiles = "kp/cm->N/cm";
constexpr std::string_view SinClave = "";

inline bool EsSI(const EstadoEjecucion &ejecucion)
{
    return ejecucion.SistemaUnidades == "SI";
}

// The lines of one listing routine: texts, fields and headings, all through the listing sink.
class Hoja {
public:
    explicit Hoja(ContextoCalculo &contexto)
        : m_contexto(contexto), m_d(contexto.estado.ejecucion.DesplazamientoIdioma)
    {
    }

    ContextoCalculo &contexto() { return m_contexto; }
    EstadoObra &estado() { return m_contexto.estado; }
    SalidaListado &salida() { return m_contexto.salida; }
    Impresora &impresora() { return m_contexto.salida.impresora(); }

    std::int32_t d() const { return m_d; }
    TextoTabla T(std::int32_t n) const { return Texto(m_d, n); }

    // The keys of the report's numbers, each looked up at its first number.
    const ClaveNumero &Tensiones() { return Clave(m_tensiones, ClaveTensiones); }
    const ClaveNumero &Presiones() { return Clave(m_presiones, ClavePresiones); }
    const ClaveNumero &Momentos() { return Clave(m_momentos, ClaveMomentos); }
    const ClaveNumero &Axiles() { return Clave(m_axiles, ClaveAxiles); }
    const ClaveNumero &SinUnidad() { return Clave(m_sinUnidad, SinClave); }

    // A line of the printed listing, built in place; printed by Imprime.
    LineaImpresa L() { return {}; }
    void Imprime(const LineaImpresa &linea) { linea.Imprime(salida()); }
    // A kept line.
    void Linea(std::string_view linea) { salida().ImprimeLinea(linea); }
    void Salta(int n) { salida().SaltaLineas(estado(), n); }

    // A heading: bold at 10 points, then back to normal weight at 10 points.
    void EmpiezaTitulo()
    {
        impresora().PonNegrita(true);
        impresora().PonTamanoFuente(10);
    }
    void AcabaTitulo()
    {
        impresora().PonNegrita(false);
        impresora().PonTamanoFuente(10);
    }
    void Titulo(std::string_view linea)
    {
        EmpiezaTitulo();
        Linea(linea);
        AcabaTitulo();
    }

    // A new page of the Normal listing under the short page header.
    void NuevaPaginaNormal(std::int32_t numeroCaso)
    {
        ++estado().listado.NumeroPagina;
        impresora().NuevaPagina();
        salida().CabeceraPagina(estado(), numeroCaso, false);
    }
    // The same for a page of the whole run's, headed by its description alone.
    void NuevaPaginaTramo(std::int32_t numeroCaso)
    {
        ++estado().listado.NumeroPagina;
        impresora().NuevaPagina();
        salida().CabeceraPaginaTramo(estado(), numeroCaso);
    }

private:
    const ClaveNumero &Clave(std::optional<ClaveNumero> &clave, std::string_view nombre)
    {
        if (!clave) {
            clave.emplace(m_contexto.estado.ejecucion, nombre);
        }
        return *clave;
    }

    ContextoCalculo &m_contexto;
    std::int32_t m_d;
    std::optional<ClaveNumero> m_tensiones;
    std::optional<ClaveNumero> m_presiones;
    std::optional<ClaveNumero> m_momentos;
    std::optional<ClaveNumero> m_axiles;
    std::optional<ClaveNumero> m_sinUnidad;
};

// The fixed lines of a hypothesis page and the heads of its rows of values, in the order
// below; Secciones heads the sections' columns of both tables of pressure stresses.
enum FijoPagina : std::size_t {
    TituloEsfuerzos,
    CabeceraEsfuerzos,
    TituloOvalizacion,
    FilasOvalizacion, // five rows from here
    TituloPresion = FilasOvalizacion + 5,
    CabeceraPresion,
    Secciones,
    FilasPresion, // five rows from here
    TituloTotales = FilasPresion + 5,
    FilasTotales, // five rows from here
    CuantosFijos = FilasTotales + 5,
};

using FijosHipotesis = std::array<std::string, CuantosFijos>;

// The blocks of a hypothesis page of the Normal listing, in the order printed.
void ListaPerdidasTensiones(Hoja &hoja, double LimiteCompresionInicial);
const FijosHipotesis &FijosPagina(Hoja &hoja);
void ListaEsfuerzosOvalizacion(Hoja &hoja, const FijosHipotesis &fijos);
void PaginaLame(Hoja &hoja, std::int32_t numeroCaso);
void ListaTensionesOvalizacion(Hoja &hoja, const FijosHipotesis &fijos);
void ListaTensionesPresion(Hoja &hoja, const FijosHipotesis &fijos);
void ListaTensionesTotales(Hoja &hoja, const FijosHipotesis &fijos);

} // namespace dravek::postesado
