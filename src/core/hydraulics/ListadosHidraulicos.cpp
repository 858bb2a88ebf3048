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
            const TextoTabla unidad = T(texto);
            const std::size_t n = CuentaCaracteresUtf8(unidad);
            const std::size_t desde = fin > n ? fin - n : 0;
            const std::size_t hueco = desde > largo ? desde - largo : (largo > 0 ? 1 : 0);
            linea.Blancos(static_cast<int>(hueco)).Texto(unidad);
            largo += hueco + n;
        }
        return linea;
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

void PapelCoeficiente(Escritor &e, double Rugosidad, int ancho, int decimales)
{
    e.Papel(Coeficiente(e, LineaImpresa().Blancos(20), Rugosidad, ancho, decimales));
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

// Full and part-full sections side by side on the screen: flows (slope given).
void PantallaTablaCaudales(Escritor &e, const DatosHidraulicos &d)
{
    e.Pantalla(e.T(TxSeccionLlena) + Blancos(18) + e.T(TxSeccionParcial));
    e.Pantalla(Blancos(41) + e.T(TxLaminaLibre), 2);
    e.Pantalla(e.T(TxCabeceraCaudal) + Blancos(10) + e.T(TxCabeceraCaudal));
    PantallaUnidades(e, {{8, TxUnidadDiametro},
                         {21, TxUnidadVelocidad},
                         {31, TxUnidadCaudal},
                         {49, TxUnidadDiametro},
                         {62, TxUnidadVelocidad},
                         {72, TxUnidadCaudal}});
    const std::string rayas = Raya8 + Blancos(4) + Raya9 + Blancos(4) + Raya6;
    e.Pantalla(rayas + Blancos(10) + rayas);
    for (int i = 1; i <= NumeroDiametros; ++i) {
        e.Pantalla(Blancos(3) + e.N(d.DiametroMm[i], 5, 0) + Blancos(8) +
                   e.N(d.Velocidad[i], 5, 2) + Blancos(4) + e.N(d.Caudal[i], 6, 3) + Blancos(13) +
                   e.N(d.DiametroMm[i], 5, 0) + Blancos(8) + e.N(d.VelocidadParcial[i], 5, 2) +
                   Blancos(4) + e.N(d.CaudalParcial[i], 6, 3));
    }
}

// Printed table of velocities and flows of one section, indented by 30.
void PapelTablaCaudales(Escritor &e, const DatosHidraulicos &d, bool parcial)
{
    const ClaveNumero &n = e.Numeros();
    e.Papel(LineaImpresa()
                .Blancos(30)
                .Texto(e.T(TxDiametro))
                .Blancos(12)
                .Texto(e.T(TxVelocidad))
                .Blancos(11)
                .Texto(e.T(TxCaudal)));
    LineaImpresa unidades;
    e.Papel(e.Unidades(unidades,
                       {{38, TxUnidadDiametro}, {59, TxUnidadVelocidad}, {76, TxUnidadCaudal}}));
    e.Papel(
        LineaImpresa().Blancos(30).Texto(Raya8).Blancos(12).Texto(Raya9).Blancos(11).Texto(Raya6));
    e.Blancas(1);
    for (int i = 1; i <= NumeroDiametros; ++i) {
        const double V = parcial ? d.VelocidadParcial[i] : d.Velocidad[i];
        const double Q = parcial ? d.CaudalParcial[i] : d.Caudal[i];
        e.Papel(LineaImpresa()
                    .Blancos(33)
                    .Numero(n, d.DiametroMm[i], 5, 0)
                    .Blancos(16)
                    .Numero(n, V, 5, 2)
                    .Blancos(11)
                    .Numero(n, Q, 6, 3));
        e.Blancas(1);
    }
}

// Printed table of velocities and head losses of one section, indented by 30.
void PapelTablaPendientes(Escritor &e, const DatosHidraulicos &d, bool parcial)
{
    const ClaveNumero &n = e.Numeros();
    e.Papel(LineaImpresa()
                .Blancos(30)
                .Texto(e.T(TxDiametro))
                .Blancos(12)
                .Texto(e.T(TxVelocidad))
                .Blancos(6)
                .Texto(e.T(TxPendienteBlanco)));
    LineaImpresa unidades;
    e.Papel(e.Unidades(unidades,
                       {{38, TxUnidadDiametro}, {59, TxUnidadVelocidad}, {74, TxUnidadPerdida}}));
    e.Papel(
        LineaImpresa().Blancos(30).Texto(Raya8).Blancos(12).Texto(Raya9).Blancos(6).Texto(Raya9));
    e.Blancas(1);
    for (int i = 1; i <= NumeroDiametros; ++i) {
        const double V = parcial ? d.VelocidadParcial[i] : d.Velocidad[i];
        const double J = parcial ? d.PendienteParcial[i] : d.Pendiente[i];
        e.Papel(LineaImpresa()
                    .Blancos(33)
                    .Numero(n, d.DiametroMm[i], 5, 0)
                    .Blancos(16)
                    .Numero(n, V, 5, 2)
                    .Blancos(6)
                    .Numero(n, 1000 * J, 9, 3)
                    .Texto(" m/km."));
        e.Blancas(1);
    }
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

// The head of both printed Darcy-Weisbach listings.
void PapelCabeceraDarcy(Escritor &e, double rugosidad)
{
    e.EmpiezaPapel(e.T(TxDarcy));
    PapelViscosidadRugosidad(e, TxRugosidadKa, rugosidad);
    e.Blancas(1);
    PapelTexto(e, TxSeccionLlena);
    e.Blancas(2);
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

    const auto cabecera = [&] {
        PapelViscosidadRugosidad(e, TxRugosidadKs, rugosidad);
        e.Blancas(1);
    };
    e.EmpiezaPapel(e.T(TxPrandtl));
    cabecera();
    PapelTexto(e, TxSeccionLlena);
    e.Blancas(2);
    PapelPendiente(e, 30, pendiente, " m/m");
    e.Blancas(2);
    PapelTablaCaudales(e, datos, false);

    e.SegundaPagina(e.T(TxPrandtl));
    cabecera();
    PapelTexto(e, TxSeccionParcial);
    PapelTexto(e, TxLaminaLibre);
    e.Blancas(2);
    PapelPendiente(e, 30, pendiente, "");
    e.Blancas(2);
    PapelTablaCaudales(e, datos, true);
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

    e.EmpiezaPapel(e.T(TxPrandtl));
    PapelViscosidadRugosidad(e, TxRugosidadKs, rugosidad);
    e.Blancas(1);
    PapelTexto(e, TxSeccionLlena);
    e.Blancas(2);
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
    e.Pantalla(e.T(TxSeccionLlena), 2);
    e.Pantalla(e.T(TxCabeceraReynolds));
    PantallaUnidades(e, {{8, TxUnidadDiametro}, {21, TxUnidadVelocidad}, {31, TxUnidadCaudal}});
    e.Pantalla(Raya8 + Blancos(4) + Raya9 + Blancos(4) + Raya6 + Blancos(4) + Raya13);
    for (int i = 1; i <= NumeroDiametros; ++i) {
        const std::string diametro = Blancos(3) + e.N(datos.DiametroMm[i], 5, 0) + Blancos(4);
        if (Critico(datos.Reynolds[i])) {
            e.Pantalla(diametro + e.T(TxCritico) + Blancos(8) + e.N(datos.Reynolds[i], 12, 0));
        } else {
            e.Pantalla(diametro + Blancos(4) + e.N(datos.Velocidad[i], 5, 2) + Blancos(4) +
                       e.N(datos.Caudal[i], 6, 3) + Blancos(5) + e.N(datos.Reynolds[i], 12, 0));
        }
    }
    if (!PorImpresora) {
        return SinErrorImpresora;
    }

    const ClaveNumero &n = e.Numeros();
    PapelCabeceraDarcy(e, rugosidad);
    PapelPendiente(e, 15, pendiente, " m/m");
    e.Blancas(2);
    e.Papel(LineaImpresa()
                .Blancos(15)
                .Texto(e.T(TxDiametro))
                .Blancos(7)
                .Texto(e.T(TxVelocidad))
                .Blancos(5)
                .Texto(e.T(TxCaudal))
                .Blancos(8)
                .Texto(e.T(TxReynolds)));
    LineaImpresa unidades;
    e.Papel(e.Unidades(unidades,
                       {{23, TxUnidadDiametro}, {39, TxUnidadVelocidad}, {50, TxUnidadCaudal}}));
    e.Papel(LineaImpresa()
                .Blancos(15)
                .Texto(Raya8)
                .Blancos(7)
                .Texto(Raya9)
                .Blancos(5)
                .Texto(Raya6)
                .Blancos(8)
                .Texto(Raya13));
    e.Blancas(1);
    for (int i = 1; i <= NumeroDiametros; ++i) {
        if (Critico(datos.Reynolds[i])) {
            PapelFilaCritica(e, datos, i);
        } else {
            e.Papel(LineaImpresa()
                        .Blancos(18)
                        .Numero(n, datos.DiametroMm[i], 5, 0)
                        .Blancos(11)
                        .Numero(n, datos.Velocidad[i], 5, 2)
                        .Blancos(5)
                        .Numero(n, datos.Caudal[i], 6, 3)
                        .Blancos(9)
                        .Numero(n, datos.Reynolds[i], 12, 0));
        }
        e.Blancas(1);
    }
    return e.Fin();
}

int Sub3500_P(SalidaHidraulica &salida, const DatosHidraulicos &datos, double caudal,
              double rugosidad, bool PorImpresora)
{
    Escritor e(salida);
    e.Pantalla(e.T(TxDarcy));
    PantallaViscosidadRugosidad(e, rugosidad);
    PantallaCaudal(e, caudal);
    e.Pantalla(e.T(TxSeccionLlena), 2);
    e.Pantalla(e.T(TxCabeceraPendienteReynolds));
    PantallaUnidades(e, {{8, TxUnidadDiametro}, {21, TxUnidadVelocidad}, {34, TxUnidadPerdida}});
    e.Pantalla(Raya8 + Blancos(4) + Raya9 + Blancos(4) + Raya9 + Blancos(4) + Raya13);
    for (int i = 1; i <= NumeroDiametros; ++i) {
        const std::string diametro = Blancos(3) + e.N(datos.DiametroMm[i], 5, 0) + Blancos(4);
        if (Critico(datos.Reynolds[i])) {
            e.Pantalla(diametro + e.T(TxCritico) + Blancos(11) + e.N(datos.Reynolds[i], 12, 0));
        } else {
            e.Pantalla(diametro + Blancos(4) + e.N(datos.Velocidad[i], 5, 2) + Blancos(4) +
                       e.N(1000 * datos.Pendiente[i], 9, 3) + Blancos(5) +
                       e.N(datos.Reynolds[i], 12, 0));
        }
    }
    if (!PorImpresora) {
        return SinErrorImpresora;
    }

    const ClaveNumero &n = e.Numeros();
    PapelCabeceraDarcy(e, rugosidad);
    PapelCaudal(e, 15, caudal);
    e.Blancas(2);
    e.Papel(LineaImpresa()
                .Blancos(15)
                .Texto(e.T(TxDiametro))
                .Blancos(7)
                .Texto(e.T(TxVelocidad))
                .Blancos(6)
                .Texto(e.T(TxPendiente))
                .Blancos(6)
                .Texto(e.T(TxReynolds)));
    LineaImpresa unidades;
    e.Papel(e.Unidades(unidades,
                       {{23, TxUnidadDiametro}, {39, TxUnidadVelocidad}, {53, TxUnidadPerdida}}));
    e.Papel(LineaImpresa()
                .Blancos(15)
                .Texto(Raya8)
                .Blancos(7)
                .Texto(Raya9)
                .Blancos(6)
                .Texto(Raya9)
                .Blancos(6)
                .Texto(Raya13));
    e.Blancas(1);
    for (int i = 1; i <= NumeroDiametros; ++i) {
        if (Critico(datos.Reynolds[i])) {
            PapelFilaCritica(e, datos, i);
        } else {
            e.Papel(LineaImpresa()
                        .Blancos(18)
                        .Numero(n, datos.DiametroMm[i], 5, 0)
                        .Blancos(11)
                        .Numero(n, datos.Velocidad[i], 5, 2)
                        .Blancos(5)
                        .Numero(n, 1000 * datos.Pendiente[i], 9, 3)
                        .Texto(" m/km.")
                        .Blancos(1)
                        .Numero(n, datos.Reynolds[i], 12, 0));
        }
        e.Blancas(1);
    }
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

    e.EmpiezaPapel(e.T(TxHazen));
    PapelCoeficiente(e, datos.Rugosidad, 7, 2);
    e.Blancas(1);
    PapelTexto(e, TxSeccionLlena);
    e.Blancas(2);
    PapelPendiente(e, 30, pendiente, " m/m");
    e.Blancas(2);
    PapelTablaCaudales(e, datos, false);

    e.SegundaPagina(e.T(TxHazen));
    PapelCoeficiente(e, datos.Rugosidad, 4, 0);
    e.Blancas(1);
    PapelTexto(e, TxSeccionParcial);
    PapelTexto(e, TxLaminaLibre);
    e.Blancas(2);
    PapelPendiente(e, 30, pendiente, "");
    e.Blancas(2);
    PapelTablaCaudales(e, datos, true);
    return e.Fin();
}

int Sub3000_Hazen_P(SalidaHidraulica &salida, const DatosHidraulicos &datos, double caudal,
                    bool PorImpresora)
{
    Escritor e(salida);
    e.Pantalla(e.T(TxHazen));
    PantallaCoeficiente(e, datos.Rugosidad);
    PantallaCaudal(e, caudal);
    e.Pantalla(e.T(TxSeccionLlena) + Blancos(21) + e.T(TxSeccionParcial));
    e.Pantalla(Blancos(44) + e.T(TxLaminaLibre), 2);
    e.Pantalla(e.T(TxCabeceraPendiente) + Blancos(10) + e.T(TxCabeceraPendiente));
    PantallaUnidades(e, {{8, TxUnidadDiametro},
                         {21, TxUnidadVelocidad},
                         {34, TxUnidadPerdida},
                         {52, TxUnidadDiametro},
                         {65, TxUnidadVelocidad},
                         {78, TxUnidadPerdida}});
    const std::string rayas = Raya8 + Blancos(4) + Raya9 + Blancos(4) + Raya9;
    e.Pantalla(rayas + Blancos(10) + rayas);
    for (int i = 1; i <= NumeroDiametros; ++i) {
        e.Pantalla(Blancos(3) + e.N(datos.DiametroMm[i], 5, 0) + Blancos(8) +
                   e.N(datos.Velocidad[i], 5, 2) + Blancos(4) +
                   e.N(1000 * datos.Pendiente[i], 9, 3) + " m/km." + Blancos(7) +
                   e.N(datos.DiametroMm[i], 5, 0) + Blancos(8) +
                   e.N(datos.VelocidadParcial[i], 5, 2) + Blancos(4) +
                   e.N(1000 * datos.PendienteParcial[i], 9, 3) + " m/km.");
    }
    if (!PorImpresora) {
        return SinErrorImpresora;
    }

    const auto bloque = [&](bool parcial) {
        PapelCaudal(e, 30, caudal);
        e.Blancas(2);
        PapelTablaPendientes(e, datos, parcial);
    };
    e.EmpiezaPapel(e.T(TxHazen));
    PapelCoeficiente(e, datos.Rugosidad, 7, 2);
    e.Blancas(1);
    PapelTexto(e, TxSeccionLlena);
    e.Blancas(2);
    bloque(false);

    e.SegundaPagina(e.T(TxHazen));
    PapelCoeficiente(e, datos.Rugosidad, 4, 0);
    e.Blancas(1);
    PapelTexto(e, TxSeccionParcial);
    PapelTexto(e, TxLaminaLibre);
    e.Blancas(2);
    bloque(true);
    return e.Fin();
}

} // namespace dravek
