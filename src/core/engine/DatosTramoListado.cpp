#include "core/engine/DatosTramoListado.h"

#include "core/engine/PresionesCaso.h"
#include "core/engine/TablaCargas.h"
#include "core/listing/FormatoNumeros.h"
#include "core/listing/LineaImpresa.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"
#include "core/model/Utf8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dravek {

namespace {

// The labels of the choices of the data-entry window, as the report and the load table name
// them: control level, cradle, live load, settlement, installation and fill soil.
constexpr std::int32_t TextoControlIntenso = 113;
constexpr std::int32_t TextoControlNormal = 114;
constexpr std::int32_t TextoCunaGranular90 = 117;
constexpr std::int32_t TextoCunaHormigon120 = 118;
constexpr std::int32_t TextoSinCargaMovil = 121;
constexpr std::int32_t TextoEje7Toneladas = 122;
constexpr std::int32_t TextoEje13Toneladas = 123;
constexpr std::int32_t TextoCarro60Toneladas = 124;
constexpr std::int32_t TextoTraficoFerroviario = 125;
constexpr std::int32_t TextoRocasMachacadas = 126;
constexpr std::int32_t TextoRocasConGravas = 127;
constexpr std::int32_t TextoArenaArcillosa = 128;
constexpr std::int32_t TextoArcillasOrdinarias = 129;
constexpr std::int32_t TextoArcillasPlasticas = 130;
constexpr std::int32_t TextoSueloNoAsentable = 131;
constexpr std::int32_t TextoSueloOrdinario = 132;
constexpr std::int32_t TextoSueloAsentable = 133;
constexpr std::int32_t TextoTerraplen = 159;
constexpr std::int32_t TextoZanjaSinCompactar = 330;
constexpr std::int32_t TextoZanjaTerraplenadaSinCompactar = 331;
constexpr std::int32_t TextoZanjaCompactada = 333;
constexpr std::int32_t TextoZanjaTerraplenadaCompactada = 334;
// The words of the pipe kind, and the cylinder's kind alone.
constexpr std::int32_t TextoHormigonArmado = 344;
constexpr std::int32_t TextoHormigonPostesado = 345;
constexpr std::int32_t TextoSinCamisa = 346;
constexpr std::int32_t TextoConCamisa = 347;
constexpr std::int32_t TextoCamisaEmbebida = 348;
constexpr std::int32_t TextoCamisaRevestida = 349;
constexpr std::int32_t TextoEmbebida = 350;
constexpr std::int32_t TextoRevestida = 351;
// The materials of the Normal report.
constexpr std::int32_t TextoCaracteristicasMateriales = 335;
constexpr std::int32_t TextoResistenciaCompresion = 336;
constexpr std::int32_t TextoResistenciaTraccion = 337;
constexpr std::int32_t TextoResistenciaCaracteristicaAcero = 338;
constexpr std::int32_t TextoResistenciaCalculoDelAcero = 339;
constexpr std::int32_t TextoMinoracionHormigon = 340;
constexpr std::int32_t TextoNivelControl = 343;
constexpr std::int32_t TextoGolpeAriete = 1069;
// The pipe.
constexpr std::int32_t TextoTipoDeTubo = 352;
constexpr std::int32_t TextoCaracteristicasTubo = 354;
constexpr std::int32_t TextoDiametroInteriorTubo = 355;
constexpr std::int32_t TextoEspesorTubo = 356;
constexpr std::int32_t TextoRecubrimientoInteriorTubo = 357;
constexpr std::int32_t TextoRecubrimientoExteriorTubo = 358;
// The fill and the installation.
constexpr std::int32_t TextoDatosRellenoColocacion = 360;
constexpr std::int32_t TextoTipoCuna = 361;
constexpr std::int32_t TextoTipoDeColocacion = 362;
constexpr std::int32_t TextoDensidadRelleno = 364;
constexpr std::int32_t TextoRozamientoRelleno = 365;
constexpr std::int32_t TextoAnchoZanjaB = 366;
constexpr std::int32_t TextoTipoDeRelleno = 367;
constexpr std::int32_t TextoAnchoZanjaBAlineado = 1086;
// "Distance from the pipe crown to the / natural ground surface", on two lines.
constexpr std::int32_t TextoDistanciaGeneratriz = 368;
constexpr std::int32_t TextoDistanciaSuperficie = 369;
constexpr std::int32_t TextoRazonDeAsentamiento = 370;
// The loads.
constexpr std::int32_t TextoCargaVerticalAdoptada = 372;
// The Tabular block's heading, three lines.
constexpr std::int32_t TextoTabularRecubrimientos = 373;
constexpr std::int32_t TextoTabularColumnas = 374;
constexpr std::int32_t TextoTabularUnidades = 375;
// The cradles' pictures: granular 90, concrete 90 and concrete 120 degrees.
constexpr std::int32_t TextoFiguraCunaGranular90 = 430;
constexpr std::int32_t TextoFiguraCunaHormigon90 = 431;
constexpr std::int32_t TextoFiguraCunaHormigon120 = 432;

// Lines the Tabular block of a run takes: its heading and the one line of its data.
constexpr std::int32_t LineasBloqueTabular = 9;
// The summary table's heading that follows the block: the reinforced one, and the
// post-tensioned one after its materials header.
constexpr std::int32_t LineasCabeceraTablaArmado = 5;
constexpr std::int32_t LineasCabeceraTablaPostesado = 6 + 4;
// A run's heading is kept on its page with the first rows of its table, never left alone at the
// foot of a page. A row goes on the page while a line of the page's budget is left after it.
constexpr std::int32_t FilasConCabecera = 2;
// Lines the block, the table's heading and its first rows need free on the page.
constexpr std::int32_t LineasBloqueTabularArmado =
    LineasBloqueTabular + LineasCabeceraTablaArmado + FilasConCabecera + 1;
constexpr std::int32_t LineasBloqueTabularPostesado =
    LineasBloqueTabular + LineasCabeceraTablaPostesado + FilasConCabecera + 1;

// Width of a print zone of a listing line, characters.
constexpr std::size_t AnchoZona = 14;

// The first n characters of a text (all of it when shorter; never padded).
std::string Izquierda(std::string_view texto, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < texto.size(); ++k) {
        i += LongitudCaracterUtf8(texto, i);
    }
    return std::string(texto.substr(0, i));
}

// Blanks up to the next print zone, at least one.
int Zona(std::string_view linea)
{
    const std::size_t columna = CuentaCaracteresUtf8(linea);
    return static_cast<int>(AnchoZona - columna % AnchoZona);
}

// A label of estado.etiquetas, empty outside its table. The tables stay as they are for the
// whole report.
template <std::size_t N>
std::string_view Etiqueta(const std::array<std::string, N> &tabla, std::int32_t indice)
{
    return indice >= 0 && static_cast<std::size_t>(indice) < N
               ? std::string_view(tabla[static_cast<std::size_t>(indice)])
               : std::string_view();
}

template <std::size_t F, std::size_t C>
std::string_view Etiqueta(const std::array<std::array<std::string, C>, F> &tabla,
                          std::int32_t fila, std::int32_t columna)
{
    return fila >= 0 && static_cast<std::size_t>(fila) < F
               ? Etiqueta(tabla[static_cast<std::size_t>(fila)], columna)
               : std::string_view();
}

std::string TextoTipoCamisa(std::int32_t d, std::int16_t Tipologia)
{
    switch (Tipologia) {
    case 2211:
    case 2212:
        return Texto(d, TextoEmbebida);
    case 2221:
    case 2222:
        return Texto(d, TextoRevestida);
    default:
        return " ";
    }
}

// Paints one picture of the report. The printer's own error skips the picture; any other
// failure ends the printed listing.
ErrorCalculo PintaFigura(const EstadoObra &estado, Impresora &impresora,
                         const std::string &fichero, double x, double y)
{
    const int numero = impresora.DibujaImagen(fichero, x, y);
    if (numero == SinErrorImpresora || numero == ErrorPropioImpresora) {
        return {};
    }
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    return ErrorCalculo::Con(Texto(d, TextoError) + ":" + std::to_string(numero) + "\n" +
                             Texto(d, TextoAlImprimir));
}

// The report's lines, headings and pictures on the printer.
class Informe {
public:
    explicit Informe(ContextoCalculo &contexto)
        : m_estado(contexto.estado), m_salida(contexto.salida),
          m_impresora(contexto.salida.impresora()), m_sinUnidad(contexto.estado.ejecucion, ""),
          m_tensiones(contexto.estado.ejecucion, "Kp/cm2->MPa")
    {
    }

    // The keys of the report's numbers: figures as they are, and the materials' strengths.
    const ClaveNumero &sinUnidad() const { return m_sinUnidad; }
    const ClaveNumero &tensiones() const { return m_tensiones; }

    void Linea(const LineaImpresa &linea) { linea.Imprime(m_salida); }
    void Salta(int n) { m_salida.SaltaLineas(m_estado, n); }

    // Bold at 10 points, then back to regular 10 points.
    void Encabezado(const LineaImpresa &linea)
    {
        m_impresora.PonNegrita(true);
        m_impresora.PonTamanoFuente(10);
        Linea(linea);
        m_impresora.PonNegrita(false);
        m_impresora.PonTamanoFuente(10);
    }

    ErrorCalculo Figura(const std::string &fichero, double x, double y)
    {
        return PintaFigura(m_estado, m_impresora, fichero, x, y);
    }

    Impresora &impresora() { return m_impresora; }

private:
    EstadoObra &m_estado;
    SalidaListado &m_salida;
    Impresora &m_impresora;
    ClaveNumero m_sinUnidad;
    ClaveNumero m_tensiones;
};

// What every step of a run's report reads: the state, the printer and the listing's kind.
struct PartesInforme {
    ContextoCalculo &contexto;
    EstadoObra &estado;
    Informe &informe;
    Impresora &impresora;
    EstadoListado &listado;
    const DatosTramo &tramo;
    const EtiquetasTramo &etiquetas;
    std::int32_t d;
    std::int32_t numeroCaso;
    bool imprimiendo;
    bool normal;
    bool tabular;
    bool esArmado;

    TextoTabla V(std::int32_t n) const { return Texto(d, n); }
};

// Page start: every run of the Normal listing after the first starts a page.
void EmpiezaPagina(const PartesInforme &r)
{
    SalidaListado &salida = r.contexto.salida;
    EstadoListado &listado = r.listado;
    if (listado.NumeroPagina > 0 && r.normal) {
        r.impresora.NuevaPagina();
    }
    if (listado.TipoListado == ClaseListado::Normal) {
        ++listado.NumeroPagina;
    }
    if (r.imprimiendo) {
        r.impresora.PonNombreFuente("Courier New");
        if (r.normal) {
            salida.CabeceraPagina(r.estado, r.numeroCaso, true);
        } else if (r.tabular) {
            const std::int32_t necesarias =
                r.esArmado ? LineasBloqueTabularArmado : LineasBloqueTabularPostesado;
            if (listado.NumeroPagina == 0) {
                listado.NumeroPagina = 1;
                salida.CabeceraPagina(r.estado, r.numeroCaso, true);
            } else if (listado.LineasRestantes < necesarias) {
                ++listado.NumeroPagina;
                r.impresora.NuevaPagina();
                salida.CabeceraPagina(r.estado, r.numeroCaso, true);
            }
        }
    }
}

// The reinforced-concrete materials, on the Normal listing.
void ListaMateriales(const PartesInforme &r)
{
    Informe &informe = r.informe;
    const DatosTramo &tramo = r.tramo;
    const ClaveNumero &tensiones = informe.tensiones();
    informe.Encabezado(LineaImpresa().Blancos(14).Texto(r.V(TextoCaracteristicasMateriales)));
    informe.Salta(1);
    const auto resistencia = [&](std::int32_t rotulo, double valor) {
        informe.Linea(
            LineaImpresa().Blancos(8).Texto(r.V(rotulo)).Numero(tensiones, valor, 9, 0, true));
    };
    resistencia(TextoResistenciaCompresion, tramo.FCK);
    // The tensile strength is shown as the calculation uses it (0.45 fck^(2/3) in kp/cm2,
    // converted), in the layout of the other strengths.
    resistencia(TextoResistenciaTraccion, tramo.Fct);
    resistencia(TextoResistenciaCaracteristicaAcero, tramo.Fyk);
    resistencia(TextoResistenciaCalculoDelAcero, tramo.Fyd);
    informe.Salta(1);
    informe.Linea(LineaImpresa()
                      .Blancos(8)
                      .Texto(r.V(TextoMinoracionHormigon))
                      .Numero(informe.sinUnidad(), tramo.GamaB, 9, 2));
    informe.Salta(1);
    informe.Linea(LineaImpresa()
                      .Blancos(8)
                      .Texto(r.V(TextoNivelControl))
                      .TextoFijo(Etiqueta(r.etiquetas.NombresNivelControl, tramo.TipoControl),
                                 CampoNivelControl.ancho));
    informe.Linea(
        LineaImpresa()
            .Blancos(8)
            .Texto(r.V(TextoGolpeAriete))
            .Campo(r.d, CampoGolpeAriete, r.estado.obra.GolpeArieteCalculado != Falso ? 1 : 2));
}

// The pipe's kind, picture and geometry, on the Normal listing.
ErrorCalculo ListaTubo(const PartesInforme &r, std::string_view textoTipoTubo)
{
    Informe &informe = r.informe;
    const DatosTramo &tramo = r.tramo;
    const ClaveNumero &sinUnidad = informe.sinUnidad();
    // The pipe's picture stands level with the pipe-kind line, to its right.
    const double y0 = r.impresora.PosicionVertical();
    informe.Linea(LineaImpresa()
                      .Blancos(8)
                      .Texto(r.V(TextoTipoDeTubo))
                      .TextoFijo(textoTipoTubo, AnchoTipoTubo));
    informe.Salta(2);
    const double y1 = r.impresora.PosicionVertical();
    const std::string &figuraTubo =
        r.esArmado ? r.estado.frFiguras.ptArmado : r.estado.frFiguras.ptPostesado;
    if (ErrorCalculo error = informe.Figura(figuraTubo, XFiguraTubo, y0)) {
        return error;
    }
    r.impresora.PonPosicionVertical(y1);

    informe.Encabezado(LineaImpresa().Blancos(14).Texto(r.V(TextoCaracteristicasTubo)));
    informe.Salta(1);
    // The wall's measures, m, printed in mm.
    const auto medida = [&](std::int32_t rotulo, double valor) {
        informe.Linea(LineaImpresa()
                          .Blancos(8)
                          .Texto(r.V(rotulo))
                          .Numero(sinUnidad, 1000 * valor, 7, 0)
                          .Texto(" mm"));
    };
    medida(TextoDiametroInteriorTubo, tramo.vDi);
    medida(TextoEspesorTubo, tramo.ESP);
    medida(TextoRecubrimientoInteriorTubo, tramo.RECI);
    medida(TextoRecubrimientoExteriorTubo, tramo.RECE);
    informe.Salta(1);
    informe.Linea(LineaImpresa()
                      .Blancos(8)
                      .Texto(r.V(TextoDensidadMaterialTubo))
                      .Numero(sinUnidad, tramo.vGAMAB, 7, 3)
                      .Texto(" t/m3"));
    informe.Salta(2);
    informe.Encabezado(LineaImpresa().Blancos(14).Texto(r.V(TextoDatosRellenoColocacion)));
    informe.Salta(1);
    return {};
}

// The cradle, by its analysis code: the concrete 120 degree cradle is 3 here. Sets its
// picture and prints its line; returns its text for the Tabular line.
std::string ListaCuna(const PartesInforme &r)
{
    const DatosTramo &tramo = r.tramo;
    const EtiquetasTramo &etiquetas = r.etiquetas;
    std::string TextoCuna;
    std::int32_t figuraCuna = 0;
    switch (tramo.vICUNA) {
    case 1:
        TextoCuna = Izquierda(Etiqueta(etiquetas.NombresCuna, 1), CaracteresNombreCuna) +
                    sNumeroEnt(90, 4) + "º";
        figuraCuna = TextoFiguraCunaGranular90;
        break;
    case 2:
        TextoCuna = Izquierda(Etiqueta(etiquetas.NombresCuna, 2), CaracteresNombreCuna) +
                    sNumeroEnt(90, 4) + "º";
        figuraCuna = TextoFiguraCunaHormigon90;
        break;
    case 3:
        TextoCuna = Izquierda(Etiqueta(etiquetas.NombresCuna, 2), CaracteresNombreCuna) +
                    sNumeroEnt(120, 4) + "º";
        figuraCuna = TextoFiguraCunaHormigon120;
        break;
    case 4:
        TextoCuna = "menor de 90º";
        break;
    default:
        break;
    }
    if (figuraCuna != 0 && r.imprimiendo) {
        r.estado.frFiguras.ptCuna = r.estado.ejecucion.RutaAplicacion + r.V(figuraCuna);
    } else if (tramo.vICUNA == 4 && r.normal) {
        r.estado.frFiguras.ptCuna.clear();
    }
    if (r.normal && tramo.vICUNA >= 1 && tramo.vICUNA <= 4) {
        r.informe.Linea(LineaImpresa().Blancos(8).Texto(r.V(TextoTipoCuna)).Texto(TextoCuna));
    }
    return TextoCuna;
}

// The installation's line and the cradle and installation pictures, which fill the rest of
// the first page of the Normal listing; the soil's weight and friction open the next.
ErrorCalculo ListaColocacion(const PartesInforme &r, std::string_view colocacion)
{
    Informe &informe = r.informe;
    const DatosTramo &tramo = r.tramo;
    EstadoObra &estado = r.estado;
    informe.Linea(LineaImpresa()
                      .Blancos(8)
                      .Texto(r.V(TextoTipoDeColocacion))
                      .TextoFijo(colocacion, AnchoColocacion));
    informe.Salta(1);
    const double y2 = r.impresora.PosicionVertical();
    if (ErrorCalculo error = informe.Figura(estado.frFiguras.ptCuna, XFiguraCuna, y2)) {
        return error;
    }
    if (ErrorCalculo error =
            informe.Figura(estado.frFiguras.ptColocacion, XFiguraColocacion, y2)) {
        return error;
    }
    // The pictures fill the rest of the first page.
    r.impresora.NuevaPagina();
    ++r.listado.NumeroPagina;
    r.contexto.salida.CabeceraPagina(estado, r.numeroCaso, false);
    informe.Encabezado(LineaImpresa()
                           .Blancos(14)
                           .Texto(r.V(TextoDatosRellenoColocacion))
                           .Texto(" (")
                           .Texto(r.V(TextoContinuacion))
                           .Texto(")"));
    informe.Salta(1);
    informe.Linea(LineaImpresa()
                      .Blancos(8)
                      .Texto(r.V(TextoDensidadRelleno))
                      .Numero(informe.sinUnidad(), tramo.vGAMAT, 7, 3)
                      .Texto(" t/m3"));
    informe.Linea(LineaImpresa()
                      .Blancos(8)
                      .Texto(r.V(TextoRozamientoRelleno))
                      .Numero(informe.sinUnidad(), tramo.AnguloRozamiento, 3, 0)
                      .Texto("º"));
    return {};
}

// The trench or embankment lines. k and l receive the tens and units digits of the fill soil
// code of a trench.
void ListaZanjaTerraplen(const PartesInforme &r, std::int32_t &k, std::int32_t &l)
{
    Informe &informe = r.informe;
    const DatosTramo &tramo = r.tramo;
    const bool normal = r.normal;
    const ClaveNumero &sinUnidad = informe.sinUnidad();
    // A length, m.
    const auto longitud = [&](std::int32_t rotulo, double valor) {
        informe.Linea(LineaImpresa()
                          .Blancos(8)
                          .Texto(r.V(rotulo))
                          .Numero(sinUnidad, valor, 7, 3)
                          .Texto(" m"));
    };
    if (tramo.CodigoColocacion < 20) {
        k = tramo.TipoRelleno / 10;
        l = tramo.TipoRelleno - 10 * k;
        if (normal) {
            longitud(TextoAnchoZanjaB, tramo.AnchoZanja);
            informe.Linea(
                LineaImpresa()
                    .Blancos(8)
                    .Texto(r.V(TextoTipoDeRelleno))
                    .TextoFijo(Etiqueta(r.etiquetas.NombresRelleno, k, l), AnchoNombreRelleno));
        }
    }
    if (tramo.CodigoColocacion > 20 && normal) {
        longitud(TextoAnchoZanjaBAlineado, tramo.AnchoZanja);
        informe.Linea(LineaImpresa().Blancos(8).Texto(r.V(TextoDistanciaGeneratriz)));
        longitud(TextoDistanciaSuperficie, tramo.DistanciaTerrenoNatural);
    }
    if (tramo.CodigoColocacion > 30 && normal) {
        informe.Linea(
            LineaImpresa()
                .Blancos(8)
                .Texto(r.V(TextoRazonDeAsentamiento))
                .TextoFijo(Etiqueta(r.etiquetas.NombresAsentamiento, tramo.IndiceAsentamiento),
                           AnchoAsentamiento));
    }
}

// The loads: the load table of the heights, or the typed load of 1 m of fill.
ErrorCalculo ListaCargasTramo(const PartesInforme &r, double CoeficienteImpacto)
{
    ContextoCalculo &contexto = r.contexto;
    EstadoObra &estado = r.estado;
    const DatosTramo &tramo = r.tramo;
    if (tramo.CalculoCargas == 1) {
        if (ErrorCalculo error = ListaCargas(contexto, CoeficienteImpacto)) {
            return error;
        }
        // The load table left the loads of its last row; the first case is analysed with
        // those of its own height. The Tabular and Pantalla printed kinds had the table keep
        // the loads, so they need nothing. The lateral-pressure coefficient of the case loop
        // depends on the friction angle alone and is still right.
        if (!r.imprimiendo || r.normal) {
            DatosCalculo &calculo = estado.calculo;
            double coeficiente = CoeficienteImpacto;
            if (ErrorCalculo error = CalculaCargasAltura(
                    contexto, calculo.AlturaInicial, tramo.TipoCargaConcentrada, coeficiente)) {
                return error;
            }
            estado.caso.AlturaActual = calculo.AlturaInicial;
            calculo.PresionCaso = PresionInicialCasos(estado);
        }
    } else {
        // The typed load, as the ring analysis uses it: in t/m2, whatever the unit system.
        if (r.normal) {
            const ClaveNumero &sinUnidad = r.informe.sinUnidad();
            LineaImpresa linea;
            linea.Blancos(8).Texto(r.V(TextoCargaVerticalAdoptada));
            linea.Blancos(Zona(linea.Escrita()))
                .Numero(sinUnidad, estado.caso.vQ, 7, 3)
                .Texto(" t/m2 -")
                .Numero(sinUnidad, estado.caso.vQ * tramo.vDE, 7, 3)
                .Texto(" t/m");
            r.informe.Linea(linea);
        }
        if (ErrorCalculo error = CalculaCargasUnMetro(contexto)) {
            return error;
        }
    }
    return {};
}

// The Tabular listing's block of the run: its heading and the one line of its data.
void ListaBloqueTabular(const PartesInforme &r, std::string_view textoTipoTubo,
                        std::string_view TextoCuna, std::string_view colocacion, std::int32_t k,
                        std::int32_t l)
{
    Informe &informe = r.informe;
    Impresora &impresora = r.impresora;
    const DatosTramo &tramo = r.tramo;
    const ClaveNumero &sinUnidad = informe.sinUnidad();
    impresora.PonNegrita(true);
    impresora.PonTamanoFuente(10);
    informe.Linea(LineaImpresa()
                      .Blancos(5)
                      .Texto(r.V(TextoTipoDeTubo))
                      .TextoFijo(textoTipoTubo, AnchoTipoTubo));
    impresora.PonNegrita(false);
    informe.Salta(1);

    impresora.PonTamanoFuente(10);
    impresora.PonNegrita(true);
    for (const std::int32_t texto :
         {TextoTabularRecubrimientos, TextoTabularColumnas, TextoTabularUnidades}) {
        informe.Linea(LineaImpresa().Blancos(5).Texto(r.V(texto)));
    }
    informe.Linea(LineaImpresa().Blancos(5).Repite('-', 127));
    impresora.PonNegrita(false);

    LineaImpresa fila;
    fila.Blancos(4)
        .Entero(tramo.TramoActual, 4)
        .Blancos(3)
        .Numero(sinUnidad, 1000 * tramo.vDi, 7, 0)
        .Numero(sinUnidad, 1000 * tramo.ESP, 7, 0)
        .Numero(sinUnidad, 1000 * tramo.RECI, 7, 0)
        .Blancos(2)
        .Numero(sinUnidad, 1000 * tramo.RECE, 7, 0)
        .Blancos(4)
        .TextoFijo(TextoCuna, 14)
        .Blancos(1)
        .TextoFijo(colocacion, AnchoColocacionTabular)
        .Blancos(3)
        .Numero(sinUnidad, tramo.AnchoZanja, 7, 3)
        .Blancos(1);
    if (tramo.CodigoColocacion < 20) {
        fila.TextoFijo(Etiqueta(r.etiquetas.KmuRelleno, k, l), 7);
    } else {
        fila.Blancos(7);
    }
    fila.Blancos(1).TextoFijo(
        Etiqueta(r.etiquetas.NombresCargaMovil, tramo.TipoCargaConcentrada + 1),
        CampoCargaMovilTabular.ancho);
    informe.Linea(fila);
    informe.Salta(2);
    r.listado.LineasRestantes -= LineasBloqueTabular;

    // The post-tensioned design prints its own table heading.
    if (r.esArmado) {
        r.contexto.salida.CabeceraTablaArmado(r.estado);
    }
}

} // namespace

std::string TextoTipoTubo(std::int32_t DesplazamientoIdioma, std::int16_t Tipologia)
{
    const std::int32_t d = DesplazamientoIdioma;
    switch (Tipologia) {
    case 1100:
        return Texto(d, TextoHormigonArmado) + " " + Texto(d, TextoSinCamisa);
    case 1210:
    case 1220:
        return Texto(d, TextoHormigonArmado) + " " + Texto(d, TextoConCamisa);
    case 2100:
        return Texto(d, TextoHormigonPostesado) + " " + Texto(d, TextoSinCamisa);
    case 2211:
    case 2212:
        return Texto(d, TextoHormigonPostesado) + " " + Texto(d, TextoConCamisa) + " " +
               Texto(d, TextoCamisaEmbebida);
    case 2221:
    case 2222:
        return Texto(d, TextoHormigonPostesado) + " " + Texto(d, TextoConCamisa) + " " +
               Texto(d, TextoCamisaRevestida);
    default:
        return {};
    }
}

void ConstruyeEtiquetas(EstadoObra &estado)
{
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    const auto T = [d](std::int32_t n) { return Texto(d, n); };
    EtiquetasTramo &e = estado.etiquetas;

    e.NombresNivelControl = {"", T(TextoControlIntenso), T(TextoControlNormal)};
    e.NombresCuna = {"", T(TextoCunaGranular90), T(TextoCunaHormigon120)};
    e.NombresCargaMovil = {"",
                           T(TextoSinCargaMovil),
                           T(TextoEje7Toneladas),
                           T(TextoEje13Toneladas),
                           T(TextoCarro60Toneladas),
                           T(TextoTraficoFerroviario)};
    // The settlement ratio r of each choice, written before its soil.
    e.NombresAsentamiento = {"", "1,0 - " + T(TextoSueloNoAsentable),
                             "0,5 - " + T(TextoSueloOrdinario), "0,3 - " + T(TextoSueloAsentable)};

    e.NombresColocacion[1] = {"", T(TextoZanjaSinCompactar), T(TextoZanjaCompactada)};
    e.NombresColocacion[2] = {"", T(TextoZanjaTerraplenadaSinCompactar),
                              T(TextoZanjaTerraplenadaCompactada)};
    e.NombresColocacion[3] = {"", T(TextoTerraplen), Blancos(41)};

    // The Marston K mu' of each soil, padded so that the values end in one column.
    e.NombresRelleno[1] = {"", T(TextoRocasMachacadas) + " (0,192)",
                           T(TextoRocasConGravas) + " (0,165)", Blancos(37)};
    e.NombresRelleno[2] = {"", T(TextoArenaArcillosa) + " (0,150)" + Blancos(4),
                           T(TextoArcillasOrdinarias) + " (0,130)",
                           T(TextoArcillasPlasticas) + " (0,110)" + Blancos(1)};
    e.KmuRelleno[1] = {"", "(0,192)", "(0,165)", Blancos(7)};
    e.KmuRelleno[2] = {"", "(0,150)", "(0,130)", "(0,110)"};
}

ErrorCalculo ListaDatosTramo(ContextoCalculo &contexto, double CoeficienteImpacto)
{
    EstadoObra &estado = contexto.estado;
    if (!estado.caso.PrimerCaso) {
        return {};
    }

    Informe informe(contexto);
    EstadoListado &listado = estado.listado;
    const DatosTramo &tramo = estado.tramo;
    const bool imprimiendo = listado.Imprimiendo;
    const PartesInforme r{contexto,
                          estado,
                          informe,
                          informe.impresora(),
                          listado,
                          tramo,
                          estado.etiquetas,
                          estado.ejecucion.DesplazamientoIdioma,
                          estado.caso.NumeroCaso,
                          imprimiendo,
                          imprimiendo && listado.TipoListado == ClaseListado::Normal,
                          imprimiendo && listado.TipoListado == ClaseListado::Tabular,
                          tramo.EsArmado != Falso};

    EmpiezaPagina(r);
    if (r.esArmado && r.normal) {
        ListaMateriales(r);
    }

    const std::string textoTipoTubo = TextoTipoTubo(r.d, tramo.Tipologia);
    estado.caso.TextoTipoCamisa = TextoTipoCamisa(r.d, tramo.Tipologia);
    if (r.normal) {
        if (ErrorCalculo error = ListaTubo(r, textoTipoTubo)) {
            return error;
        }
    }

    const std::string TextoCuna = ListaCuna(r);

    // Tens and units digits of the installation code (11, 12, 21, 22, 31).
    const std::int32_t i = tramo.CodigoColocacion / 10;
    const std::int32_t j = tramo.CodigoColocacion - 10 * i;
    const std::string_view colocacion = Etiqueta(r.etiquetas.NombresColocacion, i, j);
    if (r.normal) {
        if (ErrorCalculo error = ListaColocacion(r, colocacion)) {
            return error;
        }
    }

    std::int32_t k = 0;
    std::int32_t l = 0;
    ListaZanjaTerraplen(r, k, l);

    if (r.normal) {
        informe.Salta(2);
        informe.Encabezado(LineaImpresa().Blancos(14).Texto(r.V(TextoDatosHipotesis)));
        informe.Salta(1);
    }

    if (ErrorCalculo error = ListaCargasTramo(r, CoeficienteImpacto)) {
        return error;
    }

    if (r.tabular) {
        ListaBloqueTabular(r, textoTipoTubo, TextoCuna, colocacion, k, l);
    }

    // A post-tensioned run's report goes on with its characteristics listing, which prints
    // only on the Normal kind.
    if (!r.esArmado) {
        contexto.diseno.ListaCaracteristicasPostesado(contexto);
    }
    return {};
}

} // namespace dravek
