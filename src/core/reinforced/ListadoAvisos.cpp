/*
 * Writes a case's warnings to the listing in use: on the screen when not printing, on the printed
 * Normal or Pantalla listing otherwise, and never on Tabular. EscribeEnNormal decides the Normal
 * listing's passes. ListaAvisoCaso frames the screen text in asterisks and prints it plain on
 * Normal. ListaAvisoResaltado prints bold on both printed kinds.
 */
#include "core/reinforced/ListadoAvisos.h"

#include "core/listing/FormatoNumeros.h"
#include "core/listing/LineaImpresa.h"

namespace dravek {

// Cualquiera writes at every pass, and any other value writes only on the definitive pass. For
// example, a non-Cualquiera warning during a pass with PasadaDefinitiva false is dropped.
bool EscribeEnNormal(const EstadoObra &estado, PasadaNormal pasada)
{
    return pasada == PasadaNormal::Cualquiera || estado.resultados.PasadaDefinitiva;
}

void ListaAvisoCaso(ContextoCalculo &contexto, const std::string &texto, PasadaNormal pasada)
{
    EstadoObra &estado = contexto.estado;
    SalidaListado &salida = contexto.salida;
    if (!estado.listado.Imprimiendo) {
        salida.EscribePantalla(1, Blancos(2) + "** " + texto + " **", 1);
        return;
    }
    switch (estado.listado.TipoListado) {
    case ClaseListado::Normal:
        if (EscribeEnNormal(estado, pasada)) {
            salida.SaltaLineas(estado, 1);
            LineaImpresa().Blancos(10).Texto(texto).Imprime(salida);
            salida.SaltaLineas(estado, 2);
        }
        break;
    case ClaseListado::Pantalla:
        salida.CabeceraCaso(estado, 2);
        salida.SaltaLineas(estado, 1);
        salida.impresora().PonNegrita(true);
        LineaImpresa().Blancos(9).Texto(texto).Imprime(salida);
        salida.impresora().PonNegrita(false);
        break;
    case ClaseListado::Tabular:
        break;
    }
}

void ListaAvisoResaltado(ContextoCalculo &contexto, const std::string &texto, PasadaNormal pasada)
{
    EstadoObra &estado = contexto.estado;
    SalidaListado &salida = contexto.salida;
    if (!estado.listado.Imprimiendo) {
        salida.EscribePantalla(1, Blancos(2) + texto, 1);
        return;
    }
    switch (estado.listado.TipoListado) {
    case ClaseListado::Normal:
        if (!EscribeEnNormal(estado, pasada)) {
            return;
        }
        break;
    case ClaseListado::Pantalla:
        salida.CabeceraCaso(estado, 3);
        break;
    case ClaseListado::Tabular:
        // Tabular returns before the shared tail, so it gets neither the warning nor the skipped
        // lines.
        return;
    }
    // Normal and Pantalla share this tail: one blank line, the bold text at 10 blanks, and one
    // blank line after.
    salida.SaltaLineas(estado, 1);
    salida.impresora().PonNegrita(true);
    LineaImpresa().Blancos(10).Texto(texto).Imprime(salida);
    salida.impresora().PonNegrita(false);
    salida.SaltaLineas(estado, 1);
}

} // namespace dravek
