#include "core/engine/TablaCargas.h"

#include "core/engine/CompruebaCalculo.h"
#include "core/listing/FormatoNumeros.h"
#include "core/listing/LineaImpresa.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"

#include <cmath>
#include <cstddef>
#include <string_view>

namespace dravek {

namespace {

constexpr std::int32_t TextoDistanciaTerrenoNatural = 316;
// The load table's heading: the live load and its impact factor, then the two lines of its
// columns' titles.
constexpr std::int32_t TextoCargaMovil = 391;
constexpr std::int32_t TextoCoeficienteImpacto = 392;
constexpr std::int32_t TextoColumnasCargas = 393;
constexpr std::int32_t TextoColumnasCargasZanjaTerraplen = 394;

// A height within this distance of the final height is taken as the final height, m.
constexpr double ToleranciaAlturaFinal = 0.01;

// A field label of the data-entry window without its trailing colon, dots and blanks.
std::string Rotulo(std::int32_t DesplazamientoIdioma, std::int32_t n)
{
    std::string texto = Texto(DesplazamientoIdioma, n);
    const std::size_t fin = texto.find_last_not_of(" .:");
    return fin == std::string::npos ? std::string() : texto.substr(0, fin + 1);
}

std::string Valor(const EstadoEjecucion &ejecucion, double valor)
{
    return sNumeroDob(ejecucion, valor, 1, 3, "", false);
}

bool ImprimiendoNormal(const EstadoListado &listado)
{
    return listado.Imprimiendo && listado.TipoListado == ClaseListado::Normal;
}

void EscribeEnListado(ContextoCalculo &contexto, const std::string &mensaje)
{
    if (contexto.estado.listado.Imprimiendo) {
        LineaImpresa().Blancos(8).Texto(mensaje).Imprime(contexto.salida);
    } else {
        contexto.salida.EscribePantalla(0, mensaje, 1);
    }
}

// One row of the load table from the case loads of height H (t/m2).
void ImprimeFilaTabla(const EstadoObra &estado, const ClaveNumero &sinUnidad, double H,
                      SalidaListado &salida)
{
    const DatosCaso &caso = estado.caso;
    const double vDE = estado.tramo.vDE;
    const bool enSI = estado.ejecucion.SistemaUnidades == "SI";

    LineaImpresa fila;
    fila.Blancos(8).Numero(sinUnidad, H, 5, 2);
    const auto campo = [&](double valor) {
        fila.Blancos(1).Numero(sinUnidad, enSI ? valor * FactorFuerzas : valor, 7, 1);
    };
    // Pressure (t/m2) and load per metre of pipe (t/m).
    const auto grupo = [&](double presion) {
        campo(presion);
        campo(presion * vDE);
    };
    // A group left out keeps its columns: its blank and its two fields' 15 characters.
    const auto vacio = [&fila] { fila.Blancos(1 + 15); };

    const double adoptada = caso.vQ - caso.CargaMovil;
    const double otra = caso.CargaNoAdoptada;
    if (estado.tramo.CodigoColocacion > 30) {
        vacio();
        grupo(adoptada);
        vacio();
        // The SI table leaves out the zero live load of an embankment without one; MKS prints it.
        if (estado.tramo.TipoCargaConcentrada == 0 && enSI) {
            vacio();
        } else {
            grupo(caso.CargaMovil);
        }
    } else {
        if (estado.calculo.TerraplenAdoptado == Falso) {
            grupo(adoptada);
            grupo(otra);
        } else {
            grupo(otra);
            grupo(adoptada);
        }
        grupo(adoptada);
        grupo(caso.CargaMovil);
    }
    grupo(caso.vQ);
    fila.Imprime(salida);
}

// The column titles of the load table with their units between rules.
void ImprimeTitulosTabla(const EstadoObra &estado, SalidaListado &salida)
{
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    constexpr std::string_view regla =
        "----- --------------- --------------- --------------- --------------- ---------------";
    LineaImpresa().Blancos(8).Texto(Texto(d, TextoColumnasCargas)).Imprime(salida);
    LineaImpresa().Blancos(8).Texto(Texto(d, TextoColumnasCargasZanjaTerraplen)).Imprime(salida);
    LineaImpresa().Blancos(8).Texto(regla).Imprime(salida);
    if (estado.ejecucion.SistemaUnidades == "SI") {
        LineaImpresa()
            .Blancos(8)
            .Texto("  M     kN/m2    kN/m   kN/m2    kN/m   kN/m2    kN/m   "
                   "kN/m2    kN/m   kN/m2    kN/m")
            .Imprime(salida);
    } else {
        LineaImpresa()
            .Blancos(8)
            .Texto("  M      T/m2     T/m    T/m2     T/m    T/m2     T/m    "
                   "T/m2     T/m    T/m2     T/m")
            .Imprime(salida);
    }
    LineaImpresa().Blancos(8).Texto(regla).Imprime(salida);
}

// The load table carried over to a new page: the page header of the case, as every page of the
// Normal listing has, the report's heading continued, as on the report's second page, and the
// column titles.
void ContinuaTabla(EstadoObra &estado, SalidaListado &salida)
{
    Impresora &impresora = salida.impresora();
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    impresora.NuevaPagina();
    ++estado.listado.NumeroPagina;
    salida.CabeceraPagina(estado, estado.caso.NumeroCaso, false);
    impresora.PonNegrita(true);
    impresora.PonTamanoFuente(10);
    LineaImpresa()
        .Blancos(14)
        .Texto(Texto(d, TextoDatosHipotesis))
        .Texto(" (")
        .Texto(Texto(d, TextoContinuacion))
        .Texto(")")
        .Imprime(salida);
    impresora.PonNegrita(false);
    impresora.PonTamanoFuente(10);
    salida.SaltaLineas(estado, 1);
    ImprimeTitulosTabla(estado, salida);
}

} // namespace

std::string MensajeErrorCargas(const EstadoObra &estado, ErrorMarston error, double altura)
{
    const std::int32_t d = estado.ejecucion.DesplazamientoIdioma;
    const EstadoEjecucion &ejecucion = estado.ejecucion;
    const DatosTramo &tramo = estado.tramo;

    std::string dato;
    switch (error) {
    case ErrorMarston::Ninguno:
        return {};
    case ErrorMarston::AlturaNoValida:
        dato = Rotulo(d, TextoAlturasCalculo) + " = " + Valor(ejecucion, altura);
        break;
    case ErrorMarston::DiametroNoValido:
        dato = Rotulo(d, TextoDiametroExterior) + " = " + Valor(ejecucion, tramo.vDE);
        break;
    case ErrorMarston::AnchoZanjaNoValido:
        dato = Rotulo(d, TextoAnchoZanja) + " = " + Valor(ejecucion, tramo.AnchoZanja);
        break;
    case ErrorMarston::AnguloRozamientoNoValido:
        dato = Rotulo(d, TextoAnguloRozamientoTerreno) + " = " +
               Valor(ejecucion, tramo.AnguloRozamiento);
        break;
    case ErrorMarston::RellenoNoValido:
        dato = Rotulo(d, TextoTipoRelleno) + " = " + std::to_string(tramo.TipoRelleno);
        break;
    case ErrorMarston::RazonAsentamientoNoValida:
        dato =
            Rotulo(d, TextoRazonAsentamiento) + " = " + std::to_string(tramo.IndiceAsentamiento);
        break;
    case ErrorMarston::CargaMovilNoValida:
        dato = Rotulo(d, TextoTipoCargaConcentrada) + " = " +
               std::to_string(tramo.TipoCargaConcentrada);
        break;
    case ErrorMarston::DistanciaTerrenoNoValida:
    case ErrorMarston::SinConvergencia:
    case ErrorMarston::ResultadoNoFinito:
        // With valid data only an extreme projection over the natural ground gets here.
        dato = Rotulo(d, TextoDistanciaTerrenoNatural) + " = " +
               Valor(ejecucion, tramo.DistanciaTerrenoNatural);
        break;
    }
    return Texto(d, TextoError) + ": " + Texto(d, TextoValorIncorrecto) + " - " + dato +
           " (HR = " + Valor(ejecucion, altura) + " m)";
}

ErrorMarston CargasMarstonAltura(EstadoObra &estado, double altura, std::int16_t TipoCargaMovil,
                                 double &CoeficienteImpacto)
{
    DatosTramo &tramo = estado.tramo;
    DatosCaso &caso = estado.caso;
    const double vDE = tramo.vDE;

    EntradaMarston entrada;
    entrada.Altura = altura;
    entrada.AnchoZanja = tramo.AnchoZanja;
    entrada.DistanciaTerrenoNatural = tramo.DistanciaTerrenoNatural;
    entrada.PesoEspecificoRelleno = tramo.vGAMAT;
    entrada.AnguloRozamiento = tramo.AnguloRozamiento;
    entrada.CodigoColocacion = tramo.CodigoColocacion;
    entrada.CodigoRelleno = tramo.TipoRelleno;
    entrada.RazonAsentamiento = tramo.IndiceAsentamiento;
    entrada.TipoCargaMovil = TipoCargaMovil;
    entrada.DiametroExterior = vDE;
    // Back to t/m, so that a load the routine leaves as it was is divided to the same t/m2.
    entrada.WAnterior = caso.vQ * vDE;
    entrada.W2Anterior = caso.vQH * vDE;
    entrada.CargaNoAdoptadaAnterior = caso.CargaNoAdoptada * vDE;

    const ResultadoMarston resultado = CalculaCargasMarston(entrada);
    if (resultado.Error != ErrorMarston::Ninguno) {
        return resultado.Error;
    }

    // vDE is above 0 here: the routine refuses any other diameter.
    caso.vQ = resultado.W / vDE; // t/m -> t/m2
    caso.vQH = resultado.W2 / vDE;
    caso.CargaMovil = resultado.CargaMovil / vDE;
    caso.CargaNoAdoptada = resultado.CargaNoAdoptada / vDE;
    estado.calculo.TerraplenAdoptado = resultado.TerraplenAdoptado;
    tramo.DistanciaTerrenoNatural = resultado.DistanciaTerrenoNatural;
    CoeficienteImpacto = resultado.CoeficienteImpacto;
    return ErrorMarston::Ninguno;
}

ErrorCalculo CalculaCargasAltura(ContextoCalculo &contexto, double altura,
                                 std::int16_t TipoCargaMovil, double &CoeficienteImpacto)
{
    const ErrorMarston error =
        CargasMarstonAltura(contexto.estado, altura, TipoCargaMovil, CoeficienteImpacto);
    if (error == ErrorMarston::Ninguno) {
        return {};
    }
    const std::string mensaje = MensajeErrorCargas(contexto.estado, error, altura);
    EscribeEnListado(contexto, mensaje);
    return ErrorCalculo::Con(mensaje);
}

ErrorCalculo CalculaCargasUnMetro(ContextoCalculo &contexto)
{
    DatosCaso &caso = contexto.estado.caso;
    const DatosCaso guardado = caso;
    double coeficiente = 0;
    const ErrorCalculo error = CalculaCargasAltura(contexto, 1.0, 0, coeficiente);
    if (!error) {
        caso.vQUnMetro = caso.vQ;
        caso.vQHUnMetro = caso.vQH;
        caso.CargaMovilUnMetro = caso.CargaMovil;
        caso.CargaNoAdoptadaUnMetro = caso.CargaNoAdoptada;
    }
    caso.vQ = guardado.vQ;
    caso.vQH = guardado.vQH;
    caso.CargaMovil = guardado.CargaMovil;
    caso.CargaNoAdoptada = guardado.CargaNoAdoptada;
    return error;
}

ErrorCalculo ListaCargas(ContextoCalculo &contexto, double CoeficienteImpacto)
{
    EstadoObra &estado = contexto.estado;
    if (!ImprimiendoNormal(estado.listado)) {
        return CalculaCargasUnMetro(contexto);
    }

    SalidaListado &salida = contexto.salida;
    const EstadoEjecucion &ejecucion = estado.ejecucion;
    const std::int32_t d = ejecucion.DesplazamientoIdioma;
    const DatosTramo &tramo = estado.tramo;
    const DatosCalculo &calculo = estado.calculo;
    DatosCaso &caso = estado.caso;
    const ClaveNumero sinUnidad(ejecucion, "");

    const auto indiceCarga = static_cast<std::size_t>(tramo.TipoCargaConcentrada + 1);
    const std::string_view nombreCarga = indiceCarga < estado.etiquetas.NombresCargaMovil.size()
                                             ? estado.etiquetas.NombresCargaMovil[indiceCarga]
                                             : std::string_view();
    LineaImpresa()
        .Blancos(8)
        .Texto(Texto(d, TextoCargaMovil))
        .Blancos(2)
        .TextoFijo(nombreCarga, CampoCargaMovilTabla.ancho)
        .Imprime(salida);
    LineaImpresa()
        .Blancos(8)
        .Texto(Texto(d, TextoCoeficienteImpacto))
        .Numero(sinUnidad, CoeficienteImpacto, 6, 2)
        .Imprime(salida);
    salida.SaltaLineas(estado, 1);
    ImprimeTitulosTabla(estado, salida);

    double coeficiente = CoeficienteImpacto;
    // A row that does not fit on the page with the blank line under it (the last row needs no
    // room for its blank) starts a page of the table's own: a row the paging rule moved to a
    // new page by itself would stand there with no page header and no column titles.
    const auto fila = [&](double H, std::int16_t tipoCarga, bool otraDetras) {
        if (!salida.CabenLineas(otraDetras ? 2 : 1)) {
            ContinuaTabla(estado, salida);
        }
        const ErrorCalculo error = CalculaCargasAltura(contexto, H, tipoCarga, coeficiente);
        if (!error) {
            ImprimeFilaTabla(estado, sinUnidad, H, salida);
            salida.SaltaLineas(estado, 1);
        }
        return error;
    };

    // The heights of the case loop. A run without a final height has the initial one only.
    const double alturaFinal =
        calculo.AlturaFinal > 0 ? calculo.AlturaFinal : calculo.AlturaInicial;
    const double incremento = tramo.IncrementoAltura;
    double H = calculo.AlturaInicial;
    if (std::abs(alturaFinal - H) < ToleranciaAlturaFinal) {
        H = alturaFinal;
    }

    // 1 m of fill without live load, for load case 8 of the ring analysis.
    if (ErrorCalculo error = fila(1.0, 0, H <= alturaFinal)) {
        return error;
    }
    caso.vQUnMetro = caso.vQ;
    caso.vQHUnMetro = caso.vQH;
    caso.CargaMovilUnMetro = caso.CargaMovil;
    caso.CargaNoAdoptadaUnMetro = caso.CargaNoAdoptada;

    // The rows after the first follow the case loop's rule: the row of the final height is the
    // last, no step gives the initial height alone, and a step too small to move the height
    // ends the table. However far a range reaches, no more rows than a range within the
    // physical bounds can hold.
    for (int filas = 0; H <= alturaFinal && filas < FilasMaximasTablaCargas; ++filas) {
        double siguiente = H;
        const bool avanza = AlturaSiguiente(H, alturaFinal, incremento, siguiente);
        const bool otraDetras = avanza && filas + 1 < FilasMaximasTablaCargas;
        if (ErrorCalculo error = fila(H, tramo.TipoCargaConcentrada, otraDetras)) {
            return error;
        }
        if (!avanza) {
            break;
        }
        H = siguiente;
    }
    return {};
}

} // namespace dravek
