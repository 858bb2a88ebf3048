#include "core/engine/Ovaliz.h"

#include "core/listing/Depuracion.h"
#include "core/listing/FormatoNumeros.h"
#include "core/listing/LineaImpresa.h"
#include "core/listing/TextosGuardados.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravek {

namespace {

// The debug lines of the analysis: what it is, then the names of its arguments.
constexpr std::int32_t TextoDentroOvaliz = 638;
constexpr std::int32_t TextoArgumentosDiametros = 639;
constexpr std::int32_t TextoArgumentosCargas = 640;
// The heading of the ring analysis on the Normal listing: the columns of the pipe's data and
// their units.
constexpr std::int32_t TextoColumnasAnillo = 654;
constexpr std::int32_t TextoUnidadesAnilloSI = 655;
constexpr std::int32_t TextoUnidadesAnilloMKS = 656;
// A load case's table: its title before the case's name, and the columns of its forces.
constexpr std::int32_t TextoHipotesisCarga = 657;
constexpr std::int32_t TextoColumnasCargaSI = 658;
constexpr std::int32_t TextoColumnasCargaMKS = 659;

std::string SinBlancosFinales(std::string texto)
{
    const std::size_t ultimo = texto.find_last_not_of(' ');
    texto.erase(ultimo == std::string::npos ? 0 : ultimo + 1);
    return texto;
}

// The heading and the table of load cases go to the printed Normal listing only, with the
// first case of each fill height.
bool ListaAnillo(const EstadoObra &estado)
{
    return estado.caso.NuevaAltura && estado.listado.Imprimiendo &&
           estado.listado.TipoListado == ClaseListado::Normal;
}

// Name of a listed load case in its field, written into linea: cases 1 to 7 are the first
// field's entries, 8 to 11 the second's; CasoNulo is never listed.
LineaImpresa &NombreCasoCarga(LineaImpresa &linea, std::int32_t d, CasoCarga k)
{
    const int n = static_cast<int>(indice(k));
    if (n <= CampoCasosCarga.cuantos) {
        return linea.Campo(d, CampoCasosCarga, n);
    }
    return linea.Campo(d, CampoCasosCargaAnadidos, n - CampoCasosCarga.cuantos);
}

struct NombreCuna {
    int entrada;         // of CampoCunaAnillo
    std::int64_t angulo; // degrees
};

NombreCuna CunaDeCabecera(std::int16_t vICUNA)
{
    switch (vICUNA) {
    case 1:
        return {1, 90};
    case 2:
        return {2, 90};
    case 3:
        return {2, 120};
    default:
        return {3, 90};
    }
}

// The three debug lines of the analysis; the detail of an error message repeats the last two.
struct LineasArgumentos {
    std::string cabecera;
    std::string diametros;
    std::string cargas;
};

// The third: the loads of the case, which change from case to case, added to linea up to the
// case number.
LineaDepuracion &AnadeCargasHastaCaso(LineaDepuracion &linea, std::int32_t d, double vLANDA,
                                      double vQ, std::int16_t vICUNA, std::string_view TIGEN,
                                      std::string_view ITIT)
{
    return linea.Anade(Texto(d, TextoArgumentosCargas))
        .Anade(vLANDA)
        .SiguienteZona()
        .Anade(vQ)
        .SiguienteZona()
        .Anade(vICUNA)
        .SiguienteZona()
        .Anade(TIGEN)
        .SiguienteZona()
        .Anade(ITIT)
        .SiguienteZona();
}

LineaDepuracion &AnadeCargasHastaCaso(LineaDepuracion &linea, const EstadoObra &estado,
                                      double vLANDA)
{
    return AnadeCargasHastaCaso(linea, estado.ejecucion.DesplazamientoIdioma, vLANDA,
                                estado.caso.vQ, estado.tramo.vICUNA, estado.obra.TIGEN,
                                estado.tramo.ITIT);
}

// The same from the case number on.
LineaDepuracion &AnadeCargasDesdeCaso(LineaDepuracion &linea, const EstadoObra &estado,
                                      std::int32_t vICASO)
{
    return linea.Anade(vICASO).SiguienteZona().Anade(estado.caso.vQH);
}

LineaDepuracion &AnadeCargas(LineaDepuracion &linea, const EstadoObra &estado, double vLANDA,
                             std::int32_t vICASO)
{
    return AnadeCargasDesdeCaso(AnadeCargasHastaCaso(linea, estado, vLANDA), estado, vICASO);
}

std::string LineaCargas(const EstadoObra &estado, double vLANDA, std::int32_t vICASO, int columna)
{
    LineaDepuracion linea(estado.ejecucion.SeparadorDecimalLocal, columna);
    return AnadeCargas(linea, estado, vLANDA, vICASO).Linea();
}

// The first two lines: what the analysis is, and the pipe's diameters and weights.
std::string LineaCabeceraArgumentos(std::int32_t d, std::string_view sep, int columna)
{
    return LineaDepuracion(sep, columna)
        .Anade(Texto(d, TextoDentroOvaliz))
        .Anade(std::string(60, '='))
        .Linea();
}

std::string LineaDiametros(std::int32_t d, std::string_view sep, int columna, double vDi,
                           double vDE, double vGAMAB, double vGAMAT)
{
    return LineaDepuracion(sep, columna)
        .Anade(Texto(d, TextoArgumentosDiametros))
        .Anade(vDi)
        .SiguienteZona()
        .Anade(vDE)
        .SiguienteZona()
        .Anade(vGAMAB)
        .SiguienteZona()
        .Anade(vGAMAT)
        .Linea();
}

LineasArgumentos Argumentos(const EstadoObra &estado, double vLANDA, std::int32_t vICASO,
                            int columna)
{
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    const std::string &sep = estado.ejecucion.SeparadorDecimalLocal;
    const DatosTramo &tramo = estado.tramo;
    LineasArgumentos lineas;
    lineas.cabecera = LineaCabeceraArgumentos(d, sep, columna);
    lineas.diametros =
        LineaDiametros(d, sep, columna, tramo.vDi, tramo.vDE, tramo.vGAMAB, tramo.vGAMAT);
    lineas.cargas = LineaCargas(estado, vLANDA, vICASO, columna);
    return lineas;
}

// The first two debug lines of the analysis, which only the run decides.
struct EntradasDepuracionAnillo {
    std::int32_t idioma = 0; // DesplazamientoIdioma
    std::string separador;   // SeparadorDecimalLocal
    double vDi = 0;          // m
    double vDE = 0;          // m
    double vGAMAB = 0;       // t/m3
    double vGAMAT = 0;       // t/m3
    bool operator==(const EntradasDepuracionAnillo &) const = default;

    std::array<std::string, 2> Construye() const
    {
        return {LineaCabeceraArgumentos(idioma, separador, ColumnaDepuracion),
                LineaDiametros(idioma, separador, ColumnaDepuracion, vDi, vDE, vGAMAB, vGAMAT)};
    }
};

// The debug line of loads but its case number, before that number and after it, and the
// characters before it: the fill height decides it.
struct PartesCargasAnillo {
    std::array<std::string, 2> partes;
    std::size_t caracteresAntesCaso = 0; // those of partes[0]

    // As the kept texts are read and compared: the count follows from the first part.
    std::size_t size() const { return partes.size(); }
    const std::string &operator[](std::size_t i) const { return partes[i]; }
};

struct EntradasCargasAnillo {
    std::int32_t idioma = 0; // DesplazamientoIdioma
    std::string separador;   // SeparadorDecimalLocal
    double vLANDA = 0;       // lateral earth-pressure coefficient
    double vQ = 0;           // t/m2
    std::int16_t vICUNA = 0; // analysis code
    TextoEnSitio<80> TIGEN;  // the project title
    TextoEnSitio<80> ITIT;   // the run's description
    double vQH = 0;          // t/m2
    bool operator==(const EntradasCargasAnillo &) const = default;

    PartesCargasAnillo Construye() const
    {
        LineaDepuracion hastaCaso(separador);
        AnadeCargasHastaCaso(hastaCaso, idioma, vLANDA, vQ, vICUNA, TIGEN, ITIT);
        PartesCargasAnillo cargas;
        cargas.partes[0] = hastaCaso.Linea();
        cargas.caracteresAntesCaso = hastaCaso.Caracteres();
        cargas.partes[1] = LineaDepuracion(separador, 1).Anade(vQH).Linea();
        return cargas;
    }
};

void ImprimeCabeceraAnillo(ContextoCalculo &contexto, double vLANDA)
{
    EstadoObra &estado = contexto.estado;
    SalidaListado &salida = contexto.salida;
    const EstadoEjecucion &ejecucion = estado.ejecucion;
    const std::int32_t d = ejecucion.DesplazamientoIdioma;
    const DatosTramo &tramo = estado.tramo;
    const NombreCuna cuna = CunaDeCabecera(tramo.vICUNA);

    LineaImpresa().Blancos(9).Texto(Texto(d, TextoColumnasAnillo)).Imprime(salida);
    LineaImpresa()
        .Blancos(9)
        .Texto(Texto(d, ejecucion.SistemaUnidades == "SI" ? TextoUnidadesAnilloSI
                                                          : TextoUnidadesAnilloMKS))
        .Imprime(salida);
    Impresora &impresora = salida.impresora();
    impresora.PonGrosorLapiz(5);
    const double y = impresora.PosicionVertical() + 2; // mm
    impresora.Linea(18, y, 165, y, 0);
    salida.SaltaLineas(estado, 1);
    const ClaveNumero sinUnidad(ejecucion, "");
    // Diameters in whole millimetres in both unit systems.
    LineaImpresa()
        .Blancos(5)
        .Numero(sinUnidad, tramo.vDi * 1000, 10, 0)
        .Numero(sinUnidad, tramo.vDE * 1000, 10, 0)
        .Numero(sinUnidad, tramo.vGAMAB, 10, 3)
        .Numero(sinUnidad, tramo.vGAMAT, 10, 3)
        .Numero(sinUnidad, vLANDA, 7, 3)
        .Numero(ClaveNumero(ejecucion, "T/M2->kN/M2"), estado.caso.vQ, 10, 3)
        .Texto(" ")
        .Campo(d, CampoCunaAnillo, cuna.entrada)
        .Entero(cuna.angulo, 4)
        .Texto("º")
        .Imprime(salida);
}

// A ring analysis that cannot be done ends the case: the message goes wherever the warnings of
// a case go (the screen, the Pantalla listing) and to the Normal listing too, as no result of
// the case will follow it; the Tabular listing has no place for it.
ErrorCalculo ErrorAnillo(ContextoCalculo &contexto, double vLANDA, std::int32_t vICASO)
{
    EstadoObra &estado = contexto.estado;
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    const LineasArgumentos detalle = Argumentos(estado, vLANDA, vICASO, 1);
    const std::vector<std::string> lineas = {Texto(d, TextoError) + ": " +
                                                 SinBlancosFinales(Texto(d, TextoDentroOvaliz)),
                                             detalle.diametros, detalle.cargas};

    std::string mensaje;
    for (const std::string &linea : lineas) {
        if (!mensaje.empty()) {
            mensaje += '\n';
        }
        mensaje += linea;
    }

    const EstadoListado &listado = estado.listado;
    if (!listado.Imprimiendo) {
        contexto.salida.EscribePantalla(1, mensaje, 1);
    } else if (listado.TipoListado != ClaseListado::Tabular) {
        contexto.salida.SaltaLineas(estado, 1);
        for (const std::string &linea : lineas) {
            LineaImpresa().Blancos(9).Texto(linea).Imprime(contexto.salida);
        }
    }
    return ErrorCalculo::Con(mensaje);
}

} // namespace

ErrorCalculo Ovaliz(ContextoCalculo &contexto, double vLANDA, std::int32_t vICASO)
{
    EstadoObra &estado = contexto.estado;
    const DatosTramo &tramo = estado.tramo;
    const DatosCaso &caso = estado.caso;

    if (contexto.depuracion.Activa()) {
        // The first two lines are the run's: built at its first case and kept.
        const std::string &sep = estado.ejecucion.SeparadorDecimalLocal;
        const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
        const auto &fijas = contexto.memoria.depuracionAnillo.Para(
            EntradasDepuracionAnillo{d, sep, tramo.vDi, tramo.vDE, tramo.vGAMAB, tramo.vGAMAT});
        contexto.depuracion.EscribeLinea(fijas[0]);
        contexto.depuracion.EscribeLinea(fijas[1]);
        // The loads line but its case number is the fill height's: the parts before and after
        // that number are built at the height's first case and kept.
        const PartesCargasAnillo &cargas = contexto.memoria.cargasAnillo.Para(EntradasCargasAnillo{
            d, sep, vLANDA, caso.vQ, tramo.vICUNA, TextoEnSitio<80>(estado.obra.TIGEN),
            TextoEnSitio<80>(tramo.ITIT), caso.vQH});
        // Built in the context's line buffer, whose memory is kept from case to case.
        LineaDepuracion linea(contexto.memoria.linea, sep, 1);
        linea.Anade(cargas[0], cargas.caracteresAntesCaso)
            .Anade(vICASO)
            .SiguienteZona()
            .Anade(cargas[1]);
        contexto.depuracion.EscribeLinea(linea.Linea());
    }

    const bool lista = ListaAnillo(estado);
    if (lista) {
        ++estado.listado.NumeroPagina;
        contexto.salida.impresora().NuevaPagina();
        contexto.salida.CabeceraPagina(estado, vICASO, false);
        ImprimeCabeceraAnillo(contexto, vLANDA);
    }

    // The earth load of 1 m of fill is computed with the pressures of 1 m of fill, handed over
    // beside the case's own: the case's vQ, vQH and CargaMovil are never touched.
    const PresionesAnillo presionesCaso{caso.vQ, caso.vQH, caso.CargaMovil};
    const PresionesAnillo presionesUnMetro{caso.vQUnMetro, caso.vQHUnMetro,
                                           caso.CargaMovilUnMetro};
    ResultadosCaso &resultados = estado.resultados;
    const ErrorEsfuerzos error = CalculaEsfuerzosCasos(
        tramo.vDi, tramo.vDE, tramo.vGAMAB, tramo.vGAMAT, vLANDA, tramo.vICUNA, presionesCaso,
        presionesUnMetro, resultados.MomentosCaso, resultados.AxilesCaso);
    if (error != ErrorEsfuerzos::Ninguno) {
        return ErrorAnillo(contexto, vLANDA, vICASO);
    }

    ImprimeEsfuerzos(contexto, vICASO);
    return {};
}

void ImprimeEsfuerzos(ContextoCalculo &contexto, std::int32_t numeroCaso)
{
    EstadoObra &estado = contexto.estado;
    if (!ListaAnillo(estado)) {
        return;
    }
    for (const CasoCarga k : {CasoCarga::CasoPesoPropio, CasoCarga::CasoPesoFluido,
                              CasoCarga::CasoTierrasUnMetro, CasoCarga::CasoVerticalPura}) {
        ImprimeCasoCarga(contexto, k);
    }
    ++estado.listado.NumeroPagina;
    contexto.salida.impresora().NuevaPagina();
    contexto.salida.CabeceraPagina(estado, numeroCaso, false);
    for (const CasoCarga k : {CasoCarga::CasoMovil, CasoCarga::CasoEmpujeConMovil,
                              CasoCarga::CasoEmpujeSinMovil, CasoCarga::CasoTimpanos}) {
        ImprimeCasoCarga(contexto, k);
    }
}

void ImprimeCasoCarga(ContextoCalculo &contexto, CasoCarga k)
{
    EstadoObra &estado = contexto.estado;
    SalidaListado &salida = contexto.salida;
    Impresora &impresora = salida.impresora();
    const EstadoEjecucion &ejecucion = estado.ejecucion;
    const std::int32_t d = ejecucion.DesplazamientoIdioma;

    salida.SaltaLineas(estado, 2);
    impresora.PonNegrita(true);
    LineaImpresa titulo;
    titulo.Blancos(15).Texto(Texto(d, TextoHipotesisCarga));
    NombreCasoCarga(titulo, d, k).Imprime(salida);
    impresora.PonNegrita(false);
    salida.SaltaLineas(estado, 1);
    impresora.PonSubrayado(true);
    LineaImpresa()
        .Blancos(20)
        .Texto(Texto(d, ejecucion.SistemaUnidades == "SI" ? TextoColumnasCargaSI
                                                          : TextoColumnasCargaMKS))
        .Imprime(salida);
    impresora.PonSubrayado(false);
    const ResultadosCaso &resultados = estado.resultados;
    const ClaveNumero momentos(ejecucion, "mT->mkN");
    const ClaveNumero axiles(ejecucion, "T->kN");
    for (const Seccion s : {Seccion::Clave, Seccion::Rinones, Seccion::Solera}) {
        LineaImpresa()
            .Blancos(20)
            .Campo(d, CampoSeccionAnillo, static_cast<int>(s))
            .Blancos(4)
            .Numero(momentos, resultados.MomentosCaso[indice(k)][indice(s)], 10, 3)
            .Blancos(7)
            .Numero(axiles, resultados.AxilesCaso[indice(k)][indice(s)], 10, 3)
            .Imprime(salida);
    }
}

} // namespace dravek
