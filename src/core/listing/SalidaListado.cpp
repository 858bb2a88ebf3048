#include "core/listing/SalidaListado.h"

#include "core/model/Utf8.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "core/listing/ClaveNumero.h"
#include "core/listing/FormatoNumeros.h"
#include "core/listing/LineaImpresa.h"
#include "core/listing/TextosGuardados.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dravek {

namespace {

constexpr char RetornoCarro = '\r';
constexpr char SaltoLinea = '\n';

// Lines of a Pantalla page.
constexpr std::int32_t LineasPaginaPantalla = 72;

// The texts of the page headers: the page label, the client and the date under the title, the
// case with its pressures.
constexpr std::int32_t TextoPagina = 251;
constexpr std::int32_t TextoCliente = 163;
constexpr std::int32_t TextoFecha = 250;
constexpr std::int32_t TextoCasoNumero = 247;
constexpr std::int32_t TextoMDP = 165;
constexpr std::int32_t TextoDP = 166;
// The heading of the reinforced-concrete summary table: the groups of its columns, their
// titles, the columns, their units, the rule under them.
constexpr std::int32_t TextoTablaArmadoGrupos = 256;
constexpr std::int32_t TextoTablaArmadoTitulos = 257;
constexpr std::int32_t TextoTablaArmadoColumnas = 258;
constexpr std::int32_t TextoTablaArmadoUnidadesSI = 259;
constexpr std::int32_t TextoTablaArmadoUnidadesMKS = 260;
constexpr std::int32_t TextoTablaArmadoRaya = 261;
// The same of the post-tensioned summary table, its units written here.
constexpr std::int32_t TextoTablaPostesadoTitulos = 252;
constexpr std::int32_t TextoTablaPostesadoColumnas = 253;
constexpr std::int32_t TextoTablaPostesadoRaya = 255;

// PartirTexto on a view of the rest, which moves past the head line. Only the first ancho + 1
// characters decide where the line breaks, so no more of the text is looked at: a title split
// line by line is read once, however long it is.
void PartirVista(std::string_view &resto, std::string &linea, int ancho)
{
    const std::string_view s = resto;
    // At least one character per line, so that a caller splitting until the rest is empty ends.
    const std::size_t w = static_cast<std::size_t>(std::max(ancho, 1));

    // Byte offset of characters 1 to w + 1 (as many as there are), then the offset after them:
    // character k (from 1) is s[inicio[k - 1], inicio[k]).
    std::vector<std::size_t> inicio;
    std::size_t i = 0;
    while (i < s.size() && inicio.size() <= w) {
        inicio.push_back(i);
        i += LongitudCaracterUtf8(s, i);
    }
    const std::size_t vistos = inicio.size();
    inicio.push_back(i);
    const bool masLargo = vistos > w;
    const std::size_t m = std::min(w, vistos);
    // Character k (from 1) as a byte; every character of more than one byte is above 127.
    const auto codigo = [&](std::size_t k) {
        return static_cast<unsigned char>(s[inicio[k - 1]]);
    };

    // A carriage return beyond character w + 1 breaks nothing here.
    std::size_t p = 0;
    for (std::size_t k = 1; k <= vistos; ++k) {
        if (codigo(k) == static_cast<unsigned char>(RetornoCarro)) {
            p = k;
            break;
        }
    }
    if (p == 0) {
        if (masLargo) {
            for (std::size_t k = m; k >= 1; --k) {
                if (codigo(k) <= 32U) {
                    p = k;
                    break;
                }
            }
        }
        if (p == 0) {
            linea.assign(s.substr(0, inicio[m]));
            resto = SinBlancos(s.substr(inicio[m]));
            return;
        }
    }
    linea.assign(s.substr(0, inicio[p - 1]));
    std::size_t siguiente = inicio[p];
    if (siguiente < s.size() && s[siguiente] == SaltoLinea) {
        ++siguiente;
    }
    resto = SinBlancos(s.substr(siguiente));
}

// The lines of the case under the Normal page header: its description alone; with the fill
// height; those and the case with its pressures; the case and the description on one line.
enum class LineasCaso : std::int8_t { Descripcion, Altura, AlturaYCaso, Caso };

// Those lines, the second empty when there is one.
struct EntradasLineasCaso {
    LineasCaso lineas = LineasCaso::Caso;
    FormaTextos forma;
    std::int32_t numeroCaso = 0;
    std::int16_t TramoActual = 0;
    double DP = 0;           // at
    double MDP = 0;          // at
    double AlturaActual = 0; // m
    std::string ITIT;        // the run's description
    bool operator==(const EntradasLineasCaso &) const = default;

    std::array<std::string, 2> Construye() const
    {
        const ClaveNumero presion = forma.Clave("at->MPa");
        const auto descripcion = [this](LineaImpresa &linea) -> LineaImpresa & {
            return linea.Blancos(8).TextoFijo(ITIT, 40);
        };
        const auto caso = [this](LineaImpresa &linea) -> LineaImpresa & {
            return linea.Blancos(8)
                .Texto(forma.T(TextoCasoNumero))
                .Texto(" ")
                .Entero(numeroCaso, 0)
                .Texto("/")
                .Entero(TramoActual, 4);
        };
        const auto presiones = [&](LineaImpresa &linea) -> LineaImpresa & {
            return linea.Texto(forma.T(TextoDP))
                .Texto(" ")
                .NumeroRecortado(presion, DP, 6, 1, true)
                .Blancos(5)
                .Texto(forma.T(TextoMDP))
                .Texto(" ")
                .NumeroRecortado(presion, MDP, 7, 1, true);
        };
        std::array<std::string, 2> textos;
        switch (lineas) {
        case LineasCaso::Descripcion: {
            LineaImpresa linea;
            textos[0].assign(descripcion(linea).Escrita());
            break;
        }
        case LineasCaso::Altura:
        case LineasCaso::AlturaYCaso: {
            {
                LineaImpresa linea;
                textos[0].assign(descripcion(linea)
                                     .Blancos(24)
                                     .Texto("HR=")
                                     .Numero(forma.Clave(""), AlturaActual, 6, 3)
                                     .Texto(" m")
                                     .Escrita());
            }
            if (lineas == LineasCaso::AlturaYCaso) {
                LineaImpresa linea;
                textos[1].assign(presiones(caso(linea).Texto(" :      ")).Escrita());
            }
            break;
        }
        case LineasCaso::Caso: {
            LineaImpresa linea;
            textos[0].assign(
                presiones(caso(linea).Texto(" : ").TextoFijo(ITIT, 40).Blancos(6)).Escrita());
            break;
        }
        }
        return textos;
    }
};

} // namespace

LineaImpresa &LineaNumeroPagina(LineaImpresa &linea, int blancos, std::string_view etiqueta,
                                std::int64_t pagina)
{
    constexpr int AnchoNumero = 5;
    std::array<char, 24> cifras{};
    const auto escrito = std::to_chars(cifras.data(), cifras.data() + cifras.size(), pagina);
    const auto largo = static_cast<int>(escrito.ptr - cifras.data());
    if (largo < AnchoNumero) {
        linea.Blancos(blancos).Texto(etiqueta).Texto(":").Entero(pagina, AnchoNumero);
        return linea;
    }
    // A number of five digits or more would touch the label: it keeps a blank from it, and the
    // blanks before the label make room for both, so that the line ends where every other
    // page's does, on the paper.
    const int masLarga = largo + 1 - AnchoNumero;
    linea.Blancos(std::max(blancos - masLarga, 0))
        .Texto(etiqueta)
        .Texto(": ")
        .Texto(std::string_view(cifras.data(), static_cast<std::size_t>(largo)));
    return linea;
}

void PartirTexto(std::string &resto, std::string &linea, int ancho)
{
    std::string_view vista = resto;
    PartirVista(vista, linea, ancho);
    resto = std::string(vista);
}

void SalidaListado::EscribePantalla(int lineasAntes, std::string_view texto, int finesDespues)
{
    // Appended in place: the text grows for a whole project listing.
    m_pantalla.append(static_cast<std::size_t>(std::max(lineasAntes, 0)), SaltoLinea);
    m_pantalla.append(texto);
    m_pantalla.append(static_cast<std::size_t>(std::max(finesDespues, 0)), SaltoLinea);
}

void SalidaListado::ReservaPantalla(std::size_t bytes)
{
    const std::size_t antes = m_pantalla.capacity();
    m_pantalla.reserve(m_pantalla.size() + bytes);
    if (m_pantalla.capacity() == antes) {
        return;
    }
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // The pages of the new room are asked for in one call instead of one fault each as the text
    // reaches them: on a virtual machine a fault costs the first command of a session (whose
    // memory is all fresh) as much as its calculation. Only whole pages past the text, which
    // nothing has written yet; a kernel without this request refuses it and nothing changes.
    const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto desde = reinterpret_cast<std::uintptr_t>(m_pantalla.data() + m_pantalla.size());
    const auto hasta = reinterpret_cast<std::uintptr_t>(m_pantalla.data() + m_pantalla.capacity());
    const std::uintptr_t primera = (desde + pagina - 1) / pagina * pagina;
    const std::uintptr_t ultima = hasta / pagina * pagina;
    if (ultima > primera) {
        // Large pages where the system lends them: fewer pages to ask for.
        madvise(reinterpret_cast<void *>(primera), ultima - primera, MADV_HUGEPAGE);
        madvise(reinterpret_cast<void *>(primera), ultima - primera, MADV_POPULATE_WRITE);
    }
#endif
}

void SalidaListado::CabeceraPagina(EstadoObra &estado, std::int32_t numeroCaso, bool conTitulo)
{
    Cabecera(estado, numeroCaso, conTitulo, false);
}

void SalidaListado::CabeceraPaginaTramo(EstadoObra &estado, std::int32_t numeroCaso)
{
    Cabecera(estado, numeroCaso, false, true);
}

void SalidaListado::Cabecera(EstadoObra &estado, std::int32_t numeroCaso, bool conTitulo,
                             bool paginaDelTramo)
{
    if (!estado.listado.Imprimiendo) {
        return;
    }
    switch (estado.listado.TipoListado) {
    case ClaseListado::Normal:
        CabeceraNormal(estado, numeroCaso, conTitulo, paginaDelTramo);
        break;
    case ClaseListado::Tabular:
        CabeceraTabular(estado);
        break;
    case ClaseListado::Pantalla:
        break;
    }
}

void SalidaListado::CabeceraNormal(EstadoObra &estado, std::int32_t numeroCaso, bool conTitulo,
                                   bool paginaDelTramo)
{
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    const EstadoEjecucion &ejecucion = estado.ejecucion;

    // Every page of a case starts with this header: its lines are written in place.
    SaltaLineas(estado, 2);
    m_impresora.PonNegrita(true);
    m_impresora.PonTamanoFuente(14);
    // The page label of the language, as the Tabular listing prints it: "Pag.:" in Spanish.
    LineaImpresa lineaPagina;
    LineaNumeroPagina(lineaPagina, 6 + 32 + 11, Texto(d, TextoPagina), estado.listado.NumeroPagina)
        .Imprime(*this);
    m_impresora.PonNegrita(false);
    m_impresora.PonTamanoFuente(10);

    if (conTitulo) {
        SaltaLineas(estado, 2);
        m_impresora.PonNegrita(true);
        // Split through a view: the title stays whole for the next run.
        std::string_view resto = estado.obra.TIGEN;
        std::string linea;
        do {
            PartirVista(resto, linea, 72);
            LineaImpresa().Blancos(10).TextoFijo(linea, 72).Imprime(*this);
        } while (!resto.empty());
        SaltaLineas(estado, 1);
        LineaImpresa()
            .Blancos(10)
            .Texto(Texto(d, TextoCliente))
            .Texto(" ")
            .TextoFijo(estado.obra.Cliente, 40)
            .Blancos(3)
            .Texto(Texto(d, TextoFecha))
            .Texto(": ")
            .Texto(m_reloj.FechaCorta())
            .Texto(" ")
            .Texto(m_reloj.HoraCorta())
            .Imprime(*this);
        m_impresora.PonNegrita(false);
        m_impresora.PonGrosorLapiz(5);
        const double y = m_impresora.PosicionVertical() + 3;
        m_impresora.Linea(18, y, 185, y, 0);
    }

    SaltaLineas(estado, 2);
    m_impresora.PonTamanoFuente(10);
    m_impresora.PonNegrita(true);

    const bool esArmado = estado.tramo.EsArmado != Falso;
    const std::int64_t pagina = estado.listado.NumeroPagina;
    // Which lines of the case the page shows. The run's first pages are told by their number
    // (page 3 of a post-tensioned run is that of its characteristics when the load table fits
    // on page 2).
    LineasCaso lineas = LineasCaso::Caso;
    if (paginaDelTramo || pagina < 3 || (pagina == 3 && !esArmado)) {
        lineas = LineasCaso::Descripcion;
    } else if (estado.tramo.CalculoCargas == 1) {
        lineas = estado.caso.NuevaAltura ? LineasCaso::Altura : LineasCaso::AlturaYCaso;
    } else if (estado.caso.NuevaAltura) {
        lineas = LineasCaso::Descripcion;
    }
    // The same on every page of a case (a post-tensioned case prints a dozen): kept.
    const auto &lineasCaso = m_lineasCaso.Para(EntradasLineasCaso{
        lineas, FormaTextos::De(ejecucion), numeroCaso, estado.tramo.TramoActual, estado.caso.DP,
        estado.caso.MDP, estado.caso.AlturaActual, estado.tramo.ITIT});
    ImprimeLinea(lineasCaso[0]);
    if (!lineasCaso[1].empty()) {
        ImprimeLinea(lineasCaso[1]);
    }

    m_impresora.PonNegrita(false);
    if (esArmado) {
        SaltaLineas(estado, 2);
    }
}

void SalidaListado::CabeceraTabular(EstadoObra &estado)
{
    SaltaLineas(estado, 4);
    m_impresora.PonNegrita(true);
    m_impresora.PonTamanoFuente(12);
    LineaImpresa lineaPagina;
    LineaNumeroPagina(lineaPagina, 4 + 32 + 64,
                      Texto(estado.ejecucion.DesplazamientoIdioma, TextoPagina),
                      estado.listado.NumeroPagina)
        .Imprime(*this);
    SaltaLineas(estado, 1);
    m_impresora.PonNegrita(false);
    m_impresora.PonTamanoFuente(10);
    estado.listado.LineasRestantes = estado.listado.LineasPorPagina - 6;
}

LineaImpresa &EmpiezaTituloCasoPantalla(LineaImpresa &linea, const EstadoObra &estado)
{
    return linea.Blancos(9)
        .Texto(Texto(estado.ejecucion.DesplazamientoIdioma, TextoCasoNumero))
        .Texto(": ")
        .Entero(estado.caso.NumeroCaso, 0)
        .Texto("/")
        .Entero(estado.tramo.TramoActual, 4)
        .Texto(" : ")
        .TextoFijo(estado.tramo.ITIT, 40);
}

void SalidaListado::CabeceraCaso(EstadoObra &estado, std::int32_t lineas)
{
    EstadoListado &listado = estado.listado;
    if (listado.LineasImpresas + lineas <= LineasPaginaPantalla) {
        listado.LineasImpresas += lineas;
        return;
    }
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    m_impresora.NuevaPagina();
    LineasEnBlanco(2);
    LineaImpresa linea;
    EmpiezaTituloCasoPantalla(linea, estado)
        .Blancos(7)
        .Texto(Texto(d, TextoDP))
        .Numero(ClaveNumero(estado.ejecucion, "at->MPa"), estado.caso.DP, 6, 2, true)
        .Imprime(*this);
    // The header lines are not counted, as the page budget always was.
    listado.LineasImpresas = lineas;
}

void SalidaListado::CabeceraTablaArmado(EstadoObra &estado)
{
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    m_impresora.PonNegrita(true);
    m_impresora.PonTamanoFuente(10);
    const std::int32_t unidades = estado.ejecucion.SistemaUnidades == "SI"
                                      ? TextoTablaArmadoUnidadesSI
                                      : TextoTablaArmadoUnidadesMKS;
    for (const std::int32_t texto : {TextoTablaArmadoGrupos, TextoTablaArmadoTitulos,
                                     TextoTablaArmadoColumnas, unidades, TextoTablaArmadoRaya}) {
        LineaImpresa().Blancos(5).Texto(Texto(d, texto)).Imprime(*this);
    }
    m_impresora.PonNegrita(false);
    estado.listado.LineasRestantes -= 5;
    ListaAlturaBajoCabecera(estado);
}

void SalidaListado::CabeceraTablaPostesado(EstadoObra &estado)
{
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    const std::string_view unidades = estado.ejecucion.SistemaUnidades == "SI"
                                          ? "   (m)     (MPa)     (mm)                   (MPa)"
                                          : "   (m)     (at)      (mm)                   (at)";
    constexpr int Sangria = 5 + 26;
    LineaImpresa().Blancos(Sangria).Texto(Texto(d, TextoTablaPostesadoTitulos)).Imprime(*this);
    LineaImpresa().Blancos(Sangria).Texto(Texto(d, TextoTablaPostesadoColumnas)).Imprime(*this);
    LineaImpresa().Blancos(Sangria).Texto(unidades).Imprime(*this);
    LineaImpresa().Blancos(Sangria).Texto(Texto(d, TextoTablaPostesadoRaya)).Imprime(*this);
    m_impresora.PonNegrita(false);
    estado.listado.LineasRestantes -= 4;
    ListaAlturaBajoCabecera(estado);
}

void SalidaListado::ListaAlturaBajoCabecera(EstadoObra &estado)
{
    // The first row under a repeated heading prints its height again, in both summary tables.
    // Exact comparison on purpose: both values are copies of the same height.
    if (estado.listado.UltimaAlturaListada == estado.caso.AlturaActual) {
        estado.listado.UltimaAlturaListada = 999; // m
    }
}

} // namespace dravek
