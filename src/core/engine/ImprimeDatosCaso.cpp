#include "core/engine/ImprimeDatosCaso.h"

#include "core/engine/HipotesisArmado.h"
#include "core/engine/mdOvaliz.h"
#include "core/listing/ClaveNumero.h"
#include "core/listing/EscrituraTexto.h"
#include "core/listing/FormatoNumeros.h"
#include "core/listing/LineaImpresa.h"
#include "core/listing/TextosGuardados.h"
#include "core/model/CodigosColocacion.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace dravek {

namespace {

constexpr double MilimetrosPorMetro = 1000.0;

// The texts of a case's heading: the pipe block, ...
constexpr std::int32_t TextoTipo = 618;
constexpr std::int32_t TextoRotuloDiametro = 619;
constexpr std::int32_t TextoRotuloEspesor = 620;
constexpr std::int32_t TextoRotuloRecubrimientoInterior = 621;
constexpr std::int32_t TextoRotuloRecubrimientoExterior = 622;
constexpr std::int32_t TextoMilimetros = 589;
// ... the installation and the loads, ...
constexpr std::int32_t TextoCuna = 623;
constexpr std::int32_t TextoColocacion = 624;
constexpr std::int32_t TextoAlturaRelleno = 625;
constexpr std::int32_t TextoMetros = 626;
constexpr std::int32_t TextoPresionInterior = 627;
constexpr std::int32_t TextoCargaConcentrada = 628;
// Units of the forces table: the hypothesis forces are in calculation units, and sNumeroDob
// with "mT->mkN" and "T->kN" turns them into m.kN/m and kN/m in SI.
constexpr const char *UnidadMomentoMKS = "(t.m/m)";
constexpr const char *UnidadAxilMKS = "(t/m)";
constexpr const char *UnidadMomentoSI = "(m.kN/m)";
constexpr const char *UnidadAxilSI = "(kN/m)";

std::size_t CuentaCaracteres(std::string_view texto)
{
    return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

int EntradaColocacion(std::int16_t CodigoColocacion)
{
    switch (CodigoColocacion) {
    case ZanjaSinCompactar:
        return 1;
    case ZanjaCompactada:
        return 2;
    case ZanjaTerraplenSinCompactar:
        return 3;
    case ZanjaTerraplenCompactada:
        return 4;
    case Terraplen:
        return 5;
    default:
        return 0;
    }
}

// The unit captions of the forces table (TextoUnidadesEsfuerzos on the screen,
// TextoUnidadesEsfuerzosImpresos on the printer) read kp.cm/cm and kp/cm (N.m/cm and N/cm in
// SI), yet the numbers under them are the hypothesis forces in t.m/m and t/m (m.kN/m and kN/m in
// SI). Each parenthesised unit of the text, moment and axial force in turn, is replaced by the
// unit actually shown, right-aligned where the old one ended, so the text's other words and its
// columns stay as they are. The caption so corrected is written into linea.
LineaImpresa &AnadeUnidadesCorregidas(LineaImpresa &linea, std::string_view texto, bool enSI)
{
    const std::string_view momento = enSI ? UnidadMomentoSI : UnidadMomentoMKS;
    const std::string_view axil = enSI ? UnidadAxilSI : UnidadAxilMKS;

    std::size_t i = 0;
    bool esMomento = true;
    while (i < texto.size()) {
        const std::size_t abre = texto.find('(', i);
        const std::size_t cierra =
            abre == std::string_view::npos ? std::string_view::npos : texto.find(')', abre);
        if (cierra == std::string_view::npos) {
            linea.Texto(texto.substr(i));
            break;
        }
        std::string_view antes = texto.substr(i, abre - i);
        const std::size_t ancho = CuentaCaracteres(texto.substr(abre, cierra - abre + 1));
        const std::string_view unidad = esMomento ? momento : axil;
        std::size_t blancos = 0;
        if (unidad.size() <= ancho) {
            blancos = ancho - unidad.size();
        } else {
            // A longer unit takes the blanks in front of it first: those of the text since the
            // last unit, which ends in its parenthesis.
            std::size_t sobra = unidad.size() - ancho;
            while (sobra > 0 && !antes.empty() && antes.back() == ' ') {
                antes.remove_suffix(1);
                --sobra;
            }
        }
        linea.Texto(antes).Blancos(static_cast<int>(blancos)).Texto(unidad);
        esMomento = !esMomento;
        i = cierra + 1;
    }
    return linea;
}

// The entries of the pipe-type and cylinder fields for a typology.
struct EntradasTubo {
    int tipo = 2;
    int camisa = 2;
};

EntradasTubo EntradasDeTipologia(std::int16_t Tipologia)
{
    if (Tipologia == 1210) {
        return {1, 1};
    }
    if (Tipologia == 2221) {
        return {2, 3};
    }
    return {};
}

// What of the heading only the run decides, the same on the screen and the printer, each
// group written into a line.
LineaImpresa &AnadeTipo(LineaImpresa &linea, std::int32_t d, std::int16_t Tipologia)
{
    return linea.Texto(Texto(d, TextoTipo))
        .Campo(d, CampoTipoTubo, EntradasDeTipologia(Tipologia).tipo);
}

LineaImpresa &AnadeCamisa(LineaImpresa &linea, std::int32_t d, std::int16_t Tipologia)
{
    return linea.Campo(d, CampoCamisa, EntradasDeTipologia(Tipologia).camisa)
        .Blancos(6)
        .Texto(Texto(d, TextoRotuloEspesor));
}

// The cradle and the installation.
LineaImpresa &AnadeCuna(LineaImpresa &linea, std::int32_t d, std::int16_t vICUNA,
                        std::int16_t CodigoColocacion)
{
    return linea.Texto(Texto(d, TextoCuna))
        .Campo(d, CampoCuna, vICUNA)
        .Texto(Texto(d, TextoColocacion))
        .Campo(d, CampoColocacion, EntradaColocacion(CodigoColocacion));
}

// The live load.
LineaImpresa &AnadeCargaMovil(LineaImpresa &linea, std::int32_t d,
                              std::int16_t TipoCargaConcentrada)
{
    return linea.Texto(Texto(d, TextoCargaConcentrada))
        .Campo(d, CampoCargaMovil, TipoCargaConcentrada + 1);
}

// Those groups as texts of their own, for the screen heading.
struct LineasCabecera {
    std::string tipo;
    std::string camisa;
    std::string cuna;
    std::string cargaMovil;
};

LineasCabecera LineasFijas(std::int32_t d, std::int16_t Tipologia, std::int16_t vICUNA,
                           std::int16_t CodigoColocacion, std::int16_t TipoCargaConcentrada)
{
    LineaImpresa tipo;
    LineaImpresa camisa;
    LineaImpresa cuna;
    LineaImpresa cargaMovil;
    LineasCabecera l;
    l.tipo = AnadeTipo(tipo, d, Tipologia).Escrita();
    l.camisa = AnadeCamisa(camisa, d, Tipologia).Escrita();
    l.cuna = AnadeCuna(cuna, d, vICUNA, CodigoColocacion).Escrita();
    l.cargaMovil = AnadeCargaMovil(cargaMovil, d, TipoCargaConcentrada).Escrita();
    return l;
}

// Lines of the screen heading that only the run decides, in the order they are written.
enum FijaPantalla : std::size_t {
    FijaTubo,       // the pipe block and the blank line under it, to the cradle line
    FijaAltura,     // the caption of the fill height
    FijaTrasAltura, // what follows the height on its line
    FijaPresion,    // the caption of the internal pressure
    FijaCargaMovil, // the live-load line
    FijaHipotesis,  // the heading of the forces of hypothesis 1, then one per hypothesis
    NumeroFijasPantalla = FijaHipotesis + NumeroHipotesisArmado
};

// The lines of the screen heading that only the run decides.
struct EntradasCabeceraPantalla {
    FormaTextos forma;
    std::int16_t Tipologia = 0;
    std::int16_t vICUNA = 0;
    std::int16_t CodigoColocacion = 0;
    std::int16_t TipoCargaConcentrada = 0;
    double vDi = 0;  // m
    double ESP = 0;  // m
    double RECI = 0; // m
    double RECE = 0; // m
    bool operator==(const EntradasCabeceraPantalla &) const = default;

    std::array<std::string, NumeroFijasPantalla> Construye() const
    {
        const std::int32_t d = forma.idioma;
        const LineasCabecera l =
            LineasFijas(d, Tipologia, vICUNA, CodigoColocacion, TipoCargaConcentrada);
        const ClaveNumero sinClave = forma.Clave("");
        const auto milimetros = [&sinClave](double metros, int decimales) {
            std::string texto;
            sinClave.Anade(texto, metros * MilimetrosPorMetro, 5, decimales);
            return texto + " mm";
        };
        std::array<std::string, NumeroFijasPantalla> fijas;
        std::string diametro;
        sinClave.Anade(diametro, vDi * MilimetrosPorMetro, 5, 0);
        fijas[FijaTubo] =
            "  " + l.tipo + Blancos(3) + Texto(d, TextoRotuloDiametro) + diametro + " " +
            Texto(d, TextoMilimetros) + "\n" +
            // The wall thickness keeps a decimal on the screen (none on the printer).
            Blancos(8) + l.camisa + milimetros(ESP, 1) + "\n" + Blancos(30) +
            Texto(d, TextoRotuloRecubrimientoInterior) + milimetros(RECI, 0) + "\n" + Blancos(30) +
            Texto(d, TextoRotuloRecubrimientoExterior) + milimetros(RECE, 0) + "\n\n" + l.cuna +
            "\n";
        fijas[FijaAltura] = Texto(d, TextoAlturaRelleno);
        fijas[FijaTrasAltura] = " " + Texto(d, TextoMetros) + "\n";
        fijas[FijaPresion] = Texto(d, TextoPresionInterior);
        fijas[FijaCargaMovil] = l.cargaMovil + "\n";
        LineaImpresa corregidas;
        const std::string unidades(
            AnadeUnidadesCorregidas(
                corregidas,
                Texto(d, forma.enSI ? TextoUnidadesEsfuerzosSI : TextoUnidadesEsfuerzosMKS),
                forma.enSI)
                .Escrita());
        std::string regla;
        for (std::size_t s = 1; s <= NumeroSecciones; ++s) {
            regla += " " + std::string(17, '-');
        }
        for (std::size_t h = 1; h <= NumeroHipotesisArmado; ++h) {
            fijas[FijaHipotesis + h - 1] =
                "\n" + Texto(d, TextoHipotesisEsfuerzos) +
                Texto(d, CampoHipotesis.primero + static_cast<std::int32_t>(h) - 1) + "\n" +
                Texto(d, TextoSeccionesEsfuerzos) + "\n" + Texto(d, TextoColumnasEsfuerzos) +
                "\n" + unidades + "\n" + regla + "\n";
        }
        return fijas;
    }
};

// The moment and the axial force at each section of one hypothesis, as the screen heading shows
// them. They change from case to case, so they are written straight in, not kept; every field
// is written inline, its width and decimals known to the compiler, which makes the whole
// heading cheaper than keeping them was.
[[gnu::flatten]] void EscribeEsfuerzos(Escritura &pantalla, const ClaveNumero &momentos,
                                       const EsfuerzosSeccion &M, const ClaveNumero &axiles,
                                       const EsfuerzosSeccion &N)
{
    for (std::size_t s = 1; s <= NumeroSecciones; ++s) {
        pantalla.Anade("  ");
        momentos.Anade(pantalla, M[s], 7, 3);
        pantalla.Anade("  ");
        axiles.Anade(pantalla, N[s], 7, 3);
    }
}

// The screen heading. Its fixed lines are built at the run's first case and kept; the height
// and the pressure are written straight into the screen text, and so are the forces.
ErrorCalculo CabeceraPantalla(ContextoCalculo &contexto, const TablaHipotesis &M,
                              const TablaHipotesis &N, ErrorCalculo error)
{
    const EstadoObra &estado = contexto.estado;
    const DatosTramo &tramo = estado.tramo;
    const EstadoEjecucion &ejecucion = estado.ejecucion;
    const bool esArmado = tramo.EsArmado != Falso;

    const FormaTextos forma = FormaTextos::De(ejecucion);
    const auto &fijas = contexto.memoria.cabeceraCaso.Para(EntradasCabeceraPantalla{
        forma, tramo.Tipologia, tramo.vICUNA, tramo.CodigoColocacion, tramo.TipoCargaConcentrada,
        tramo.vDi, tramo.ESP, tramo.RECI, tramo.RECE});

    // Written straight into the screen text a block at a time, room being made for a block at
    // once: its texts and its numbers at some twenty bytes each (more is made if need be). A
    // block stays small, as the room is blanked first.
    constexpr std::size_t BytesNumero = 24;
    std::string &texto = contexto.salida.Pantalla();
    {
        EscrituraTexto pantalla(
            texto, ClaveNumero::BytesCampo + fijas[FijaTubo].size() + fijas[FijaAltura].size() +
                       fijas[FijaTrasAltura].size() + fijas[FijaPresion].size() +
                       fijas[FijaCargaMovil].size() + 2 * BytesNumero);
        pantalla.Anade(fijas[FijaTubo]);
        pantalla.Anade(fijas[FijaAltura]);
        ClaveNumero(ejecucion, "").Anade(pantalla, estado.caso.AlturaActual, 7, 2);
        pantalla.Anade(fijas[FijaTrasAltura]);
        pantalla.Anade(fijas[FijaPresion]);
        ClaveNumero(ejecucion, "at->MPa").Anade(pantalla, estado.caso.DP, 7, 2, true);
        pantalla.Anade('\n');
        pantalla.Anade(fijas[FijaCargaMovil]);
    }
    if (!error && esArmado) {
        // The forces change from case to case: written straight in, each key looked up once.
        const ClaveNumero momentos = forma.Clave("mT->mkN");
        const ClaveNumero axiles = forma.Clave("T->kN");
        for (std::size_t h = 1; h <= NumeroHipotesisArmado; ++h) {
            const std::string &titulo = fijas[FijaHipotesis + h - 1];
            EscrituraTexto pantalla(texto, ClaveNumero::BytesCampo + titulo.size() +
                                               2 * NumeroSecciones * BytesNumero);
            pantalla.Anade(titulo);
            EscribeEsfuerzos(pantalla, momentos, M[h], axiles, N[h]);
            pantalla.Anade('\n');
        }
    }
    if (error) {
        contexto.salida.EscribePantalla(1, error.mensaje, 1);
    }
    return error;
}

// The heading with the hypothesis forces M and N of a reinforced-concrete run, or with the
// fault met in combining them.
ErrorCalculo Cabecera(ContextoCalculo &contexto, const TablaHipotesis &M, const TablaHipotesis &N,
                      ErrorCalculo error)
{
    EstadoObra &estado = contexto.estado;
    SalidaListado &salida = contexto.salida;
    const DatosTramo &tramo = estado.tramo;
    const EstadoEjecucion &ejecucion = estado.ejecucion;
    const std::int32_t d = ejecucion.DesplazamientoIdioma;
    const bool esArmado = tramo.EsArmado != Falso;
    const bool enSI = ejecucion.SistemaUnidades == "SI";

    if (!estado.listado.Imprimiendo) {
        return CabeceraPantalla(contexto, M, N, std::move(error));
    }

    if (estado.listado.TipoListado != ClaseListado::Pantalla) {
        // Nothing of the heading here; a fault still has to reach the listing being printed.
        if (error) {
            LineaImpresa().Blancos(4).Texto(error.mensaje).Imprime(salida);
        }
        return error;
    }

    // The pipe's sizes in whole millimetres.
    const ClaveNumero sinUnidad(ejecucion, "");
    salida.CabeceraCaso(estado, 5);
    salida.SaltaLineas(estado, 1);
    LineaImpresa tipo;
    AnadeTipo(tipo.Blancos(9), d, tramo.Tipologia)
        .Blancos(5)
        .Texto(Texto(d, TextoRotuloDiametro))
        .Numero(sinUnidad, tramo.vDi * MilimetrosPorMetro, 5, 0)
        .Texto(" mm")
        .Imprime(salida);
    LineaImpresa camisa;
    AnadeCamisa(camisa.Blancos(17), d, tramo.Tipologia)
        .Numero(sinUnidad, tramo.ESP * MilimetrosPorMetro, 5, 0)
        .Texto(" mm")
        .Imprime(salida);
    LineaImpresa()
        .Blancos(39)
        .Texto(Texto(d, TextoRotuloRecubrimientoInterior))
        .Numero(sinUnidad, tramo.RECI * MilimetrosPorMetro, 5, 0)
        .Texto(" mm")
        .Imprime(salida);
    LineaImpresa()
        .Blancos(39)
        .Texto(Texto(d, TextoRotuloRecubrimientoExterior))
        .Numero(sinUnidad, tramo.RECE * MilimetrosPorMetro, 5, 0)
        .Texto(" mm")
        .Imprime(salida);

    salida.CabeceraCaso(estado, 5);
    salida.SaltaLineas(estado, 1);
    LineaImpresa cuna;
    AnadeCuna(cuna.Blancos(4), d, tramo.vICUNA, tramo.CodigoColocacion).Imprime(salida);
    LineaImpresa()
        .Blancos(4)
        .Texto(Texto(d, TextoAlturaRelleno))
        .Numero(sinUnidad, estado.caso.AlturaActual, 7, 2)
        .Texto(" ")
        .Texto(Texto(d, TextoMetros))
        .Imprime(salida);
    LineaImpresa()
        .Blancos(4)
        .Texto(Texto(d, TextoPresionInterior))
        .Numero(ClaveNumero(ejecucion, "at->MPa"), estado.caso.DP, 7, 2, true)
        .Imprime(salida);
    LineaImpresa cargaMovil;
    AnadeCargaMovil(cargaMovil.Blancos(4), d, tramo.TipoCargaConcentrada).Imprime(salida);

    salida.CabeceraCaso(estado, 10);
    salida.SaltaLineas(estado, 1);
    if (error) {
        LineaImpresa().Blancos(4).Texto(error.mensaje).Imprime(salida);
        return error;
    }
    if (!esArmado) {
        return error;
    }

    LineaImpresa().Blancos(42).Texto(Texto(d, TextoSeccionesEsfuerzosImpresos)).Imprime(salida);
    LineaImpresa().Blancos(39).Texto(Texto(d, TextoColumnasEsfuerzosImpresos)).Imprime(salida);
    LineaImpresa unidades;
    AnadeUnidadesCorregidas(
        unidades.Blancos(11),
        Texto(d, enSI ? TextoUnidadesEsfuerzosImpresosSI : TextoUnidadesEsfuerzosImpresosMKS),
        enSI)
        .Imprime(salida);
    LineaImpresa raya;
    RayaEsfuerzosImpresos(raya.Blancos(6)).Imprime(salida);
    const ClaveNumero momentos(ejecucion, "mT->mkN");
    const ClaveNumero axiles(ejecucion, "T->kN");
    for (std::size_t h = 1; h <= NumeroHipotesisArmado; ++h) {
        LineaImpresa fila;
        fila.Blancos(6).Campo(d, CampoHipotesis, static_cast<int>(h));
        for (std::size_t s = 1; s <= NumeroSecciones; ++s) {
            fila.Numero(momentos, M[h][s], 10, 3).Numero(axiles, N[h][s], 10, 3);
        }
        fila.Imprime(salida);
    }
    return error;
}

} // namespace

ErrorCalculo ImprimeDatosCaso(ContextoCalculo &contexto)
{
    const EstadoObra &estado = contexto.estado;
    ErrorCalculo error;
    TablaHipotesis M{};
    TablaHipotesis N{};
    if (estado.tramo.EsArmado != Falso &&
        CombinaHipotesis(estado, M, N, estado.tramo.vDi / 2) != ErrorHipotesis::Ninguno) {
        // Written from existing texts ("ERROR: ESFUERZOS DE OVALIZACION"): the ring forces
        // of the case are what failed.
        const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
        error =
            ErrorCalculo::Con(Texto(d, TextoError) + ": " + Texto(d, TextoEsfuerzosOvalizacion));
    }
    return Cabecera(contexto, M, N, std::move(error));
}

ErrorCalculo ImprimeDatosCaso(ContextoCalculo &contexto, const TablaHipotesis &M,
                              const TablaHipotesis &N)
{
    return Cabecera(contexto, M, N, {});
}

LineaImpresa &RayaEsfuerzosImpresos(LineaImpresa &linea)
{
    return linea.Repite('-', 26)
        .Blancos(2)
        .Repite('-', 18)
        .Blancos(2)
        .Repite('-', 18)
        .Blancos(2)
        .Repite('-', 18);
}

} // namespace dravek
