#include "core/hydraulics/ListadosHidraulicos.h"

#include "core/listing/ClaveNumero.h"
#include "core/listing/FormatoNumeros.h"
#include "core/listing/LineaImpresa.h"
#include "core/model/TextoRecurso.h"
#include "core/model/Utf8.h"
#include "core/plataforma/Impresora.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace dravek {

namespace {

// Texts of the listings.
constexpr std::int32_t TxPrandtl = 771;
constexpr std::int32_t TxViscosidad = 772;
constexpr std::int32_t TxRugosidadKs = 773;
constexpr std::int32_t TxPendienteIgual = 774;
constexpr std::int32_t TxSeccionLlena = 775;
constexpr std::int32_t TxSeccionParcial = 776;
constexpr std::int32_t TxLaminaLibre = 777;
constexpr std::int32_t TxCabeceraCaudal = 778;
constexpr std::int32_t TxPendienteBlanco = 779;
constexpr std::int32_t TxPendiente = 780;
constexpr std::int32_t TxDiametro = 781;
constexpr std::int32_t TxVelocidad = 782;
constexpr std::int32_t TxCaudal = 783;
constexpr std::int32_t TxHazen = 784;
constexpr std::int32_t TxCoeficiente = 785;
constexpr std::int32_t TxCoeficienteCalculado = 786;
constexpr std::int32_t TxCaudalIgual = 787;
constexpr std::int32_t TxCabeceraPendiente = 788;
constexpr std::int32_t TxDarcy = 789;
constexpr std::int32_t TxCabeceraReynolds = 790;
constexpr std::int32_t TxCritico = 791;
constexpr std::int32_t TxRugosidadKa = 792;
constexpr std::int32_t TxReynolds = 793;
constexpr std::int32_t TxCabeceraPendienteReynolds = 794;
// Units, each as the language writes it.
constexpr std::int32_t TxUnidadViscosidad = 1740;
constexpr std::int32_t TxUnidadCaudalDato = 1741;
constexpr std::int32_t TxUnidadDiametro = 1742;
constexpr std::int32_t TxUnidadVelocidad = 1743;
constexpr std::int32_t TxUnidadCaudal = 1744;
constexpr std::int32_t TxUnidadPerdida = 1745;

constexpr double LimiteLaminar = 2400;
constexpr double LimiteCritico = 4000;

const std::string Raya8 = "========";
const std::string Raya9 = "=========";
const std::string Raya6 = "======";
const std::string Raya13 = "=============";

bool Critico(double Re)
{
    return Re > LimiteLaminar && Re <= LimiteCritico;
}

// The pieces every listing is made of.
class Escritor {
public:
    explicit Escritor(SalidaHidraulica &salida)
        : m_salida(salida), m_numeros(salida.estado.ejecucion, "")
    {
        m_salida.edPantallaCh.clear();
    }

    TextoTabla T(std::int32_t n) const
    {
        return Texto(m_salida.estado.ejecucion.DesplazamientoIdioma, n);
    }
    // A number of the result box: width, decimals, the user's separator, no unit.
    std::string N(double valor, int ancho, int decimales) const
    {
        std::string numero;
        m_numeros.Anade(numero, valor, ancho, decimales);
        return numero;
    }
    // The key the numbers of a printed line are written with (none: the results are SI).
    const ClaveNumero &Numeros() const { return m_numeros; }

    // A line of the result box followed by m line feeds.
    void Pantalla(std::string_view linea, int m = 1)
    {
        SumaTextoCh(m_salida.edPantallaCh, 0, linea, m);
    }

    // The units of a table's columns under their heads, each ending where its column's
    // numbers end (characters counted from the line's start), written into a line that is
    // empty so far.
    LineaImpresa &
    Unidades(LineaImpresa &linea,
             std::initializer_list<std::pair<std::size_t, std::int32_t>> columnas) const
    {
        std::size_t largo = 0;
        for (const auto &[fin, texto] : columnas) {
            Unidad(linea, largo, fin, texto);
        }
        return linea;
    }
    // One unit of those, ending at fin, written after the largo characters already there.
    void Unidad(LineaImpresa &linea, std::size_t &largo, std::size_t fin, std::int32_t texto) const
    {
        const TextoTabla unidad = T(texto);
        const std::size_t n = CuentaCaracteresUtf8(unidad);
        const std::size_t desde = fin > n ? fin - n : 0;
        const std::size_t hueco = desde > largo ? desde - largo : (largo > 0 ? 1 : 0);
        linea.Blancos(static_cast<int>(hueco)).Texto(unidad);
        largo += hueco + n;
    }

    // A printed line, and n lines of one blank.
    void Papel(const LineaImpresa &linea) { linea.Imprime(m_salida.listado); }
    void Blancas(int n) { m_salida.listado.SaltaLineas(m_salida.estado, n); }

    // Portrait, four blank lines, Courier New 10 and the title in bold.
    void EmpiezaPapel(std::string_view titulo)
    {
        Impresora &impresora = m_salida.listado.impresora();
        impresora.PonOrientacion(Orientacion::Vertical);
        m_salida.estado.listado.Imprimiendo = true;
        Blancas(4);
        impresora.PonTamanoFuente(10);
        impresora.PonNombreFuente("Courier New");
        Titulo(titulo);
    }

    // The part-full section's page: three blank lines and the title again.
    void SegundaPagina(std::string_view titulo)
    {
        m_salida.listado.impresora().NuevaPagina();
        Blancas(3);
        Titulo(titulo);
    }

    int Fin() { return m_salida.listado.impresora().FinDocumento(); }

private:
    void Titulo(std::string_view titulo)
    {
        Impresora &impresora = m_salida.listado.impresora();
        impresora.PonNegrita(true);
        Papel(LineaImpresa().Blancos(20).Texto(titulo));
        impresora.PonNegrita(false);
    }

    SalidaHidraulica &m_salida;
    const ClaveNumero m_numeros;
};

// What the result box and the paper say alike of the water and of the roughness, written
// into the line after its indent.
LineaImpresa &Viscosidad(const Escritor &e, LineaImpresa &linea)
{
    return linea.Texto(e.T(TxViscosidad))
        .Numero(e.Numeros(), VISC, 11, 9)
        .Texto(" ")
        .Texto(e.T(TxUnidadViscosidad));
}

LineaImpresa &Rugosidad(const Escritor &e, LineaImpresa &linea, std::int32_t texto,
                        double rugosidad)
{
    return linea.Texto(e.T(texto)).Numero(e.Numeros(), rugosidad, 8, 5).Texto(" mm.");
}

LineaImpresa &Coeficiente(const Escritor &e, LineaImpresa &linea, double Rugosidad, int ancho,
                          int decimales)
{
    if (Rugosidad != 0) {
        return linea.Texto(e.T(TxCoeficiente)).Numero(e.Numeros(), Rugosidad, ancho, decimales);
    }
    return linea.Texto(e.T(TxCoeficienteCalculado));
}

// Screen lines shared by several listings.
void PantallaViscosidadRugosidad(Escritor &e, double rugosidad)
{
    LineaImpresa viscosidad;
    e.Pantalla(Viscosidad(e, viscosidad).Escrita());
    LineaImpresa ks;
    e.Pantalla(Rugosidad(e, ks, TxRugosidadKs, rugosidad).Escrita());
}

void PantallaCoeficiente(Escritor &e, double Rugosidad)
{
    LineaImpresa linea;
    e.Pantalla(Coeficiente(e, linea, Rugosidad, 7, 2).Escrita());
}

void PantallaUnidades(Escritor &e,
                      std::initializer_list<std::pair<std::size_t, std::int32_t>> columnas)
{
    LineaImpresa linea;
    e.Pantalla(e.Unidades(linea, columnas).Escrita());
}

void PantallaCaudal(Escritor &e, double caudal)
{
    e.Pantalla(e.T(TxCaudalIgual) + e.N(caudal, 8, 6) + " " + e.T(TxUnidadCaudalDato), 2);
}

void PantallaPendiente(Escritor &e, double pendiente)
{
    e.Pantalla(e.T(TxPendienteIgual) + e.N(pendiente, 8, 6) + " m/m", 2);
}

// The full section's Darcy-Weisbach table on the screen: diameter, velocity, the third column
// (its unit ending at finUnidad; its numbers times the scale, in the width given) and the
// Reynolds number, which a row of the critical regime shows after the regime's name in place
// of the velocity and the third column.
void PantallaTablaDarcy(Escritor &e, const DatosHidraulicos &d, std::int32_t cabecera,
                        std::size_t finUnidad, std::int32_t unidad, const std::string &raya,
                        const PorDiametro &valores, double escala, int ancho)
{
    e.Pantalla(e.T(TxSeccionLlena), 2);
    e.Pantalla(e.T(cabecera));
    PantallaUnidades(e, {{8, TxUnidadDiametro}, {21, TxUnidadVelocidad}, {finUnidad, unidad}});
    e.Pantalla(Raya8 + Blancos(4) + Raya9 + Blancos(4) + raya + Blancos(4) + Raya13);
    for (int i = 1; i <= NumeroDiametros; ++i) {
        const auto f = static_cast<std::size_t>(i);
        const std::string diametro = Blancos(3) + e.N(d.DiametroMm[f], 5, 0) + Blancos(4);
        if (Critico(d.Reynolds[f])) {
            e.Pantalla(diametro + e.T(TxCritico) + Blancos(ancho + 2) + e.N(d.Reynolds[f], 12, 0));
        } else {
            e.Pantalla(diametro + Blancos(4) + e.N(d.Velocidad[f], 5, 2) + Blancos(4) +
                       e.N(escala * valores[f], ancho, 3) + Blancos(5) +
                       e.N(d.Reynolds[f], 12, 0));
        }
    }
}

// Printed lines shared by several listings.
void PapelViscosidadRugosidad(Escritor &e, std::int32_t texto, double rugosidad)
{
    e.Papel(Viscosidad(e, LineaImpresa().Blancos(20)));
    e.Papel(Rugosidad(e, LineaImpresa().Blancos(20), texto, rugosidad));
}

// The printed flow: six decimals, as the datum was typed and as the screen shows it (three
// decimals printed the smallest flows the window accepts as 0.000).
void PapelCaudal(Escritor &e, int sangria, double caudal)
{
    e.Papel(LineaImpresa()
                .Blancos(sangria)
                .Texto(e.T(TxCaudal))
                .Texto(" ")
                .Numero(e.Numeros(), caudal, 7, 6)
                .Texto(" ")
                .Texto(e.T(TxUnidadCaudalDato)));
}

// The Hazen-Williams coefficient: with two decimals on the first page, whole on the part-full
// section's, as the old listing printed it.
void PapelCoeficiente(Escritor &e, double Rugosidad, bool parcial)
{
    e.Papel(
        Coeficiente(e, LineaImpresa().Blancos(20), Rugosidad, parcial ? 4 : 7, parcial ? 0 : 2));
}

// A title of the printed listing: indented by 20, nothing else on its line.
void PapelTexto(Escritor &e, std::int32_t texto)
{
    e.Papel(LineaImpresa().Blancos(20).Texto(e.T(texto)));
}

// The slope given, on paper; the part-full section's page prints it with no unit.
void PapelPendiente(Escritor &e, int sangria, double pendiente, std::string_view unidad)
{
    e.Papel(LineaImpresa()
                .Blancos(sangria)
                .Texto(e.T(TxPendienteBlanco))
                .Numero(e.Numeros(), pendiente, 8, 6)
                .Texto(unidad));
}

// The third column of a screen table of both sections: its unit, ending at finUnidad in the
// full section's columns, its rule, and its numbers, times the scale, in the width given and
// each followed by tras.
struct TerceraColumna {
    std::int32_t unidad;
    std::size_t finUnidad;
    const std::string &raya;
    const PorDiametro &llena;
    const PorDiametro &parcial;
    double escala;
    int ancho;
    std::string_view tras;
};

// Full and part-full sections side by side on the screen: diameter, velocity and the third
// column, the part-full section's columns desplazamiento characters right of the full one's.
// Its title stands desplazamiento - 23 blanks after the full section's, as the old listing
// spaced it (23: the full section's title in Spanish).
void PantallaDosSecciones(Escritor &e, const DatosHidraulicos &d, std::int32_t cabecera,
                          int desplazamiento, const TerceraColumna &c)
{
    e.Pantalla(e.T(TxSeccionLlena) + Blancos(desplazamiento - 23) + e.T(TxSeccionParcial));
    e.Pantalla(Blancos(desplazamiento) + e.T(TxLaminaLibre), 2);
    e.Pantalla(e.T(cabecera) + Blancos(10) + e.T(cabecera));
    const auto o = static_cast<std::size_t>(desplazamiento);
    PantallaUnidades(e, {{8, TxUnidadDiametro},
                         {21, TxUnidadVelocidad},
                         {c.finUnidad, c.unidad},
                         {8 + o, TxUnidadDiametro},
                         {21 + o, TxUnidadVelocidad},
                         {c.finUnidad + o, c.unidad}});
    const std::string rayas = Raya8 + Blancos(4) + Raya9 + Blancos(4) + c.raya;
    e.Pantalla(rayas + Blancos(10) + rayas);
    const std::string tras(c.tras);
    // From the end of the full section's row to the start of the part-full one's.
    const int entre = desplazamiento - 22 - c.ancho - static_cast<int>(tras.size());
    for (int i = 1; i <= NumeroDiametros; ++i) {
        const auto f = static_cast<std::size_t>(i);
        e.Pantalla(Blancos(3) + e.N(d.DiametroMm[f], 5, 0) + Blancos(8) +
                   e.N(d.Velocidad[f], 5, 2) + Blancos(4) +
                   e.N(c.escala * c.llena[f], c.ancho, 3) + tras + Blancos(entre) +
                   e.N(d.DiametroMm[f], 5, 0) + Blancos(8) + e.N(d.VelocidadParcial[f], 5, 2) +
                   Blancos(4) + e.N(c.escala * c.parcial[f], c.ancho, 3) + tras);
    }
}

// Full and part-full sections side by side on the screen: flows (slope given).
void PantallaTablaCaudales(Escritor &e, const DatosHidraulicos &d)
{
    PantallaDosSecciones(e, d, TxCabeceraCaudal, 41,
                         {TxUnidadCaudal, 31, Raya6, d.Caudal, d.CaudalParcial, 1, 6, ""});
}

// The critical row of both printed Darcy-Weisbach tables, laid out as the old listing did.
void PapelFilaCritica(Escritor &e, const DatosHidraulicos &d, int i)
{
    e.Papel(LineaImpresa()
                .Blancos(15)
                .Numero(e.Numeros(), d.DiametroMm[i], 5, 0)
                .Blancos(7)
                .Texto(e.T(TxCritico))
                .Blancos(28)
                .Numero(e.Numeros(), d.Reynolds[i], 12, 1));
}

// One column of a printed table: its head and its rule after the blanks before them, its unit
// (none: 0) ending where its numbers end, and its numbers, times the scale (a head loss in m/km),
// after the blanks before them.
struct ColumnaPapel {
    std::int32_t cabecera;
    int antes;
    const std::string &raya;
    std::int32_t unidad;
    std::size_t finUnidad; // characters counted from the line's start
    const PorDiametro &valores;
    double escala;
    int antesNumero;
    int ancho;
    int decimales;
    std::string_view tras; // after each number
};

// A printed table of the diameters: heads, units and rules, then a row and a blank line for
// each diameter; the Darcy-Weisbach tables show the rows of the critical regime as such.
void PapelTabla(Escritor &e, const DatosHidraulicos &d,
                std::initializer_list<ColumnaPapel> columnas, bool conCriticas)
{
    LineaImpresa cabeceras;
    LineaImpresa unidades;
    LineaImpresa rayas;
    std::size_t largo = 0;
    for (const ColumnaPapel &c : columnas) {
        cabeceras.Blancos(c.antes).Texto(e.T(c.cabecera));
        if (c.unidad != 0) {
            e.Unidad(unidades, largo, c.finUnidad, c.unidad);
        }
        rayas.Blancos(c.antes).Texto(c.raya);
    }
    e.Papel(cabeceras);
    e.Papel(unidades);
    e.Papel(rayas);
    e.Blancas(1);
    for (int i = 1; i <= NumeroDiametros; ++i) {
        if (conCriticas && Critico(d.Reynolds[i])) {
            PapelFilaCritica(e, d, i);
        } else {
            LineaImpresa fila;
            for (const ColumnaPapel &c : columnas) {
                fila.Blancos(c.antesNumero)
                    .Numero(e.Numeros(), c.escala * c.valores[static_cast<std::size_t>(i)],
                            c.ancho, c.decimales)
                    .Texto(c.tras);
            }
            e.Papel(fila);
        }
        e.Blancas(1);
    }
}

// Printed table of velocities and flows of one section, indented by 30.
void PapelTablaCaudales(Escritor &e, const DatosHidraulicos &d, bool parcial)
{
    PapelTabla(e, d,
               {{TxDiametro, 30, Raya8, TxUnidadDiametro, 38, d.DiametroMm, 1, 33, 5, 0, ""},
                {TxVelocidad, 12, Raya9, TxUnidadVelocidad, 59,
                 parcial ? d.VelocidadParcial : d.Velocidad, 1, 16, 5, 2, ""},
                {TxCaudal, 11, Raya6, TxUnidadCaudal, 76, parcial ? d.CaudalParcial : d.Caudal, 1,
                 11, 6, 3, ""}},
               false);
}

// Printed table of velocities and head losses of one section, indented by 30.
void PapelTablaPendientes(Escritor &e, const DatosHidraulicos &d, bool parcial)
{
    PapelTabla(e, d,
               {{TxDiametro, 30, Raya8, TxUnidadDiametro, 38, d.DiametroMm, 1, 33, 5, 0, ""},
                {TxVelocidad, 12, Raya9, TxUnidadVelocidad, 59,
                 parcial ? d.VelocidadParcial : d.Velocidad, 1, 16, 5, 2, ""},
                {TxPendienteBlanco, 6, Raya9, TxUnidadPerdida, 74,
                 parcial ? d.PendienteParcial : d.Pendiente, 1000, 6, 9, 3, " m/km."}},
               false);
}

// The head of a printed listing of the full section alone: its title, the water and the
// roughness, the section.
void PapelCabeceraLlena(Escritor &e, std::int32_t titulo, std::int32_t textoRugosidad,
                        double rugosidad)
{
    e.EmpiezaPapel(e.T(titulo));
    PapelViscosidadRugosidad(e, textoRugosidad, rugosidad);
    e.Blancas(1);
    PapelTexto(e, TxSeccionLlena);
    e.Blancas(2);
}

// A printed listing of both sections, the part-full one on a page of its own: on each page
// the title, the lines cabecera(parcial) writes, the section and the lines bloque(parcial)
// writes.
template <typename Cabecera, typename Bloque>
void PapelDosSecciones(Escritor &e, std::int32_t titulo, const Cabecera &cabecera,
                       const Bloque &bloque)
{
    e.EmpiezaPapel(e.T(titulo));
    cabecera(false);
    e.Blancas(1);
    PapelTexto(e, TxSeccionLlena);
    e.Blancas(2);
    bloque(false);

    e.SegundaPagina(e.T(titulo));
    cabecera(true);
    e.Blancas(1);
    PapelTexto(e, TxSeccionParcial);
    PapelTexto(e, TxLaminaLibre);
    e.Blancas(2);
    bloque(true);
}

// The slope given and the flows of one section; the part-full section's slope has no unit.
void PapelPendienteYCaudales(Escritor &e, const DatosHidraulicos &d, double pendiente,
                             bool parcial)
{
    PapelPendiente(e, 30, pendiente, parcial ? "" : " m/m");
    e.Blancas(2);
    PapelTablaCaudales(e, d, parcial);
}

} // namespace

void SumaTextoCh(std::string &edPantallaCh, int n, std::string_view texto, int m)
{
    edPantallaCh.append(static_cast<std::size_t>(n > 0 ? n : 0), '\n');
    edPantallaCh.append(texto);
    edPantallaCh.append(static_cast<std::size_t>(m > 0 ? m : 0), '\n');
}

int Sub3000(SalidaHidraulica &salida, const DatosHidraulicos &datos, double pendiente,
            double rugosidad, bool PorImpresora)
{
    Escritor e(salida);
    e.Pantalla(e.T(TxPrandtl));
    PantallaViscosidadRugosidad(e, rugosidad);
    PantallaPendiente(e, pendiente);
    PantallaTablaCaudales(e, datos);
    if (!PorImpresora) {
        return SinErrorImpresora;
    }

    PapelDosSecciones(
        e, TxPrandtl, [&](bool) { PapelViscosidadRugosidad(e, TxRugosidadKs, rugosidad); },
        [&](bool parcial) { PapelPendienteYCaudales(e, datos, pendiente, parcial); });
    return e.Fin();
}

int Sub3000_P(SalidaHidraulica &salida, const DatosHidraulicos &datos, double caudal,
              double rugosidad, bool PorImpresora)
{
    Escritor e(salida);
    e.Pantalla(e.T(TxPrandtl));
    PantallaViscosidadRugosidad(e, rugosidad);
    PantallaCaudal(e, caudal);
    e.Pantalla(e.T(TxSeccionLlena), 2);
    e.Pantalla(e.T(TxCabeceraPendiente));
    PantallaUnidades(e, {{8, TxUnidadDiametro}, {21, TxUnidadVelocidad}, {34, TxUnidadPerdida}});
    e.Pantalla(Raya8 + Blancos(4) + Raya9 + Blancos(4) + Raya9);
    for (int i = 1; i <= NumeroDiametros; ++i) {
        e.Pantalla(Blancos(3) + e.N(datos.DiametroMm[i], 5, 0) + Blancos(4) + Blancos(4) +
                   e.N(datos.Velocidad[i], 5, 2) + Blancos(4) +
                   e.N(1000 * datos.Pendiente[i], 9, 3) + " m/km.");
    }
    if (!PorImpresora) {
        return SinErrorImpresora;
    }

    PapelCabeceraLlena(e, TxPrandtl, TxRugosidadKs, rugosidad);
    PapelCaudal(e, 30, caudal);
    e.Blancas(2);
    PapelTablaPendientes(e, datos, false);
    return e.Fin();
}

int Sub3500(SalidaHidraulica &salida, const DatosHidraulicos &datos, double pendiente,
            double rugosidad, bool PorImpresora)
{
    Escritor e(salida);
    e.Pantalla(e.T(TxDarcy));
    PantallaViscosidadRugosidad(e, rugosidad);
    PantallaPendiente(e, pendiente);
    PantallaTablaDarcy(e, datos, TxCabeceraReynolds, 31, TxUnidadCaudal, Raya6, datos.Caudal, 1,
                       6);
    if (!PorImpresora) {
        return SinErrorImpresora;
    }

    PapelCabeceraLlena(e, TxDarcy, TxRugosidadKa, rugosidad);
    PapelPendiente(e, 15, pendiente, " m/m");
    e.Blancas(2);
    PapelTabla(e, datos,
               {{TxDiametro, 15, Raya8, TxUnidadDiametro, 23, datos.DiametroMm, 1, 18, 5, 0, ""},
                {TxVelocidad, 7, Raya9, TxUnidadVelocidad, 39, datos.Velocidad, 1, 11, 5, 2, ""},
                {TxCaudal, 5, Raya6, TxUnidadCaudal, 50, datos.Caudal, 1, 5, 6, 3, ""},
                {TxReynolds, 8, Raya13, 0, 0, datos.Reynolds, 1, 9, 12, 0, ""}},
               true);
    return e.Fin();
}

int Sub3500_P(SalidaHidraulica &salida, const DatosHidraulicos &datos, double caudal,
              double rugosidad, bool PorImpresora)
{
    Escritor e(salida);
    e.Pantalla(e.T(TxDarcy));
    PantallaViscosidadRugosidad(e, rugosidad);
    PantallaCaudal(e, caudal);
    PantallaTablaDarcy(e, datos, TxCabeceraPendienteReynolds, 34, TxUnidadPerdida, Raya9,
                       datos.Pendiente, 1000, 9);
    if (!PorImpresora) {
        return SinErrorImpresora;
    }

    PapelCabeceraLlena(e, TxDarcy, TxRugosidadKa, rugosidad);
    PapelCaudal(e, 15, caudal);
    e.Blancas(2);
    PapelTabla(
        e, datos,
        {{TxDiametro, 15, Raya8, TxUnidadDiametro, 23, datos.DiametroMm, 1, 18, 5, 0, ""},
         {TxVelocidad, 7, Raya9, TxUnidadVelocidad, 39, datos.Velocidad, 1, 11, 5, 2, ""},
         {TxPendiente, 6, Raya9, TxUnidadPerdida, 53, datos.Pendiente, 1000, 5, 9, 3, " m/km."},
         {TxReynolds, 6, Raya13, 0, 0, datos.Reynolds, 1, 1, 12, 0, ""}},
        true);
    return e.Fin();
}

int Sub3000_Hazen(SalidaHidraulica &salida, const DatosHidraulicos &datos, double pendiente,
                  bool PorImpresora)
{
    Escritor e(salida);
    e.Pantalla(e.T(TxHazen));
    PantallaCoeficiente(e, datos.Rugosidad);
    PantallaPendiente(e, pendiente);
    PantallaTablaCaudales(e, datos);
    if (!PorImpresora) {
        return SinErrorImpresora;
    }

    PapelDosSecciones(
        e, TxHazen, [&](bool parcial) { PapelCoeficiente(e, datos.Rugosidad, parcial); },
        [&](bool parcial) { PapelPendienteYCaudales(e, datos, pendiente, parcial); });
    return e.Fin();
}

int Sub3000_Hazen_P(SalidaHidraulica &salida, const DatosHidraulicos &datos, double caudal,
                    bool PorImpresora)
{
    Escritor e(salida);
    e.Pantalla(e.T(TxHazen));
    PantallaCoeficiente(e, datos.Rugosidad);
    PantallaCaudal(e, caudal);
    PantallaDosSecciones(
        e, datos, TxCabeceraPendiente, 44,
        {TxUnidadPerdida, 34, Raya9, datos.Pendiente, datos.PendienteParcial, 1000, 9, " m/km."});
    if (!PorImpresora) {
        return SinErrorImpresora;
    }

    PapelDosSecciones(
        e, TxHazen, [&](bool parcial) { PapelCoeficiente(e, datos.Rugosidad, parcial); },
        [&](bool parcial) {
            PapelCaudal(e, 30, caudal);
            e.Blancas(2);
            PapelTablaPendientes(e, datos, parcial);
        });
    return e.Fin();
}

} // namespace dravek
