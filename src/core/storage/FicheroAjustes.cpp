/*
 * Keeps reinforcement choices saved per case in a record file. Record 1 holds the number of the
 * last record used, and case k takes a block of RegistrosEntrada records after it: DP, span, the
 * three areas and the fill height. Reads go through Cargado, which loads the file only when it has
 * not been read yet. Each write reloads with Carga, changes a copy of the image, writes it whole
 * through SistemaFicheros and adopts the copy only once it is written. A lack of memory while
 * copying is caught and reported as an unreadable file.
 */
#include "core/storage/FicheroAjustes.h"

#include "core/storage/FormasRegistro.h"

#include <cmath>
#include <new>
#include <utility>

namespace dravek {

namespace {

constexpr std::int32_t RegistrosEntrada = 8;
// Cases closer than this in DP (at) and in fill height (m) are the same case.
constexpr double ToleranciaCaso = 0.05;

// Record j of block k is 8(k−1)+j, so k = 2, j = 4 is record 12. Block k's records run from j = 2
// to 9, that is 8k−6 to 8k+1; j = 1 would be the previous block's last record, or record 1 itself
// for k = 1.
constexpr std::int32_t Registro(std::int16_t k, std::int32_t j)
{
    return RegistrosEntrada * (k - 1) + j;
}

} // namespace

FicheroAjustes::FicheroAjustes(SistemaFicheros &ficheros, std::string nombre,
                               const EstadoEjecucion &ejecucion)
    : m_ficheros(ficheros), m_nombre(std::move(nombre)), m_ejecucion(ejecucion)
{
}

bool FicheroAjustes::Carga(ResultadoAjustes &resultado)
{
    m_leido = true;
    LecturaFichero lectura = m_ficheros.Lee(m_nombre);
    // A missing file is an empty, readable one. Only a failed read sets resultado, which the other
    // cases leave untouched.
    switch (lectura.estado) {
    case LecturaFichero::Estado::NoExiste:
        m_fichero = FicheroRegistros();
        m_legible = true;
        break;
    case LecturaFichero::Estado::Leido:
        m_fichero = FicheroRegistros(std::move(lectura.bytes));
        m_legible = true;
        break;
    case LecturaFichero::Estado::Fallo:
        m_fichero = FicheroRegistros();
        m_legible = false;
        resultado = {ResultadoAjustes::Estado::Ilegible, lectura.error};
        break;
    }
    return m_legible;
}

bool FicheroAjustes::Cargado()
{
    // Loads the file on first use only. Later calls answer from the image held, until
    // SinMemoriaBastante clears m_leido.
    if (!m_leido) {
        ResultadoAjustes ignorado;
        Carga(ignorado);
    }
    return m_legible;
}

std::optional<std::int32_t> FicheroAjustes::UltimoRegistro() const
{
    const std::optional<std::string> s = m_fichero.LeeRegistro(1);
    if (!s) {
        return std::nullopt;
    }
    // An empty count record means there are no blocks; a missing, non-numeric or negative one
    // makes the file unreadable.
    if (EstaVacio(*s)) {
        return 0;
    }
    const std::optional<std::int16_t> valor = LeeEntero(*s, m_ejecucion);
    if (!valor || *valor < 0) {
        return std::nullopt;
    }
    return *valor;
}

std::optional<FicheroAjustes::Entrada> FicheroAjustes::LeeEntrada(std::int16_t k) const
{
    const auto real = [&](std::int32_t j) -> std::optional<double> {
        const std::optional<std::string> s = m_fichero.LeeRegistro(Registro(k, j));
        if (!s) {
            return std::nullopt;
        }
        // An empty DP or height reads as 0; an empty span reads as 0 too, below.
        return EstaVacio(*s) ? std::optional<double>(0.0) : LeeReal(*s, m_ejecucion);
    };
    const std::optional<std::string> tramo = m_fichero.LeeRegistro(Registro(k, 3));
    const std::optional<double> dp = real(2);
    const std::optional<double> altura = real(7);
    if (!tramo || !dp || !altura) {
        return std::nullopt;
    }
    Entrada entrada{*dp, 0, *altura};
    if (!EstaVacio(*tramo)) {
        const std::optional<std::int16_t> numero = LeeEntero(*tramo, m_ejecucion);
        if (!numero) {
            return std::nullopt;
        }
        entrada.Tramo = *numero;
    }
    return entrada;
}

std::int16_t FicheroAjustes::Busca(double DP, std::int16_t TramoActual, double AlturaActual) const
{
    const std::optional<std::int32_t> ultimo = UltimoRegistro();
    if (!ultimo) {
        return AjustesIlegibles;
    }
    // The count record holds the last record of the last block, 8n+1, so dividing by
    // RegistrosEntrada gives n: 25 gives 3 blocks.
    const auto n = static_cast<std::int16_t>(*ultimo / RegistrosEntrada);
    std::int16_t libre = 0;
    for (std::int16_t k = 1; k <= n; ++k) {
        const std::optional<Entrada> e = LeeEntrada(k);
        if (!e) {
            return AjustesIlegibles;
        }
        // Within ToleranciaCaso in both DP and height, and with the same span: DP 3.00 and 3.04
        // are one case. The first matching block wins.
        if (std::abs(e->DP - DP) < ToleranciaCaso && e->Tramo == TramoActual &&
            std::abs(e->Altura - AlturaActual) < ToleranciaCaso) {
            return k;
        }
        // A block of zeros has been freed. libre keeps the last such block, returned negated, so 0
        // means there is none and the caller must append.
        if (e->DP == 0 && e->Tramo == 0 && e->Altura == 0) {
            libre = k;
        }
    }
    return static_cast<std::int16_t>(-libre);
}

std::int16_t FicheroAjustes::BuscaAjusteGuardado(double DP, std::int16_t TramoActual,
                                                 double AlturaActual)
{
    if (!Cargado()) {
        return AjustesIlegibles;
    }
    return Busca(DP, TramoActual, AlturaActual);
}

std::optional<AjusteGuardado> FicheroAjustes::LeeAjusteGuardado(std::int16_t k)
{
    if (!Cargado()) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> ultimo = UltimoRegistro();
    // k must name one of the blocks the count record covers.
    if (!ultimo || k < 1 || k > *ultimo / RegistrosEntrada) {
        return std::nullopt;
    }
    double areas[3] = {0, 0, 0};
    for (std::int32_t j = 4; j <= 6; ++j) {
        const std::optional<std::string> s = m_fichero.LeeRegistro(Registro(k, j));
        if (!s) {
            return std::nullopt;
        }
        if (!EstaVacio(*s)) {
            const std::optional<double> valor = LeeReal(*s, m_ejecucion);
            if (!valor) {
                return std::nullopt;
            }
            // An empty area stays 0.
            areas[j - 4] = *valor;
        }
    }
    return AjusteGuardado{areas[0], areas[1], areas[2]};
}

std::string FicheroAjustes::Texto(double valor) const
{
    return TextoReal(valor, Mascara2, m_ejecucion.SeparadorDecimalLocal);
}

ResultadoAjustes FicheroAjustes::Guarda(FicheroRegistros nuevo)
{
    // The file is written first; on a failure the held image is left as it was and the error is
    // returned.
    const std::string error = m_ficheros.EscribeEntero(m_nombre, nuevo.Bytes());
    if (!error.empty()) {
        return {ResultadoAjustes::Estado::FalloEscritura, error};
    }
    // Moved, not copied: once the file is written nothing may fail for want of memory.
    m_fichero = std::move(nuevo);
    return {};
}

ResultadoAjustes FicheroAjustes::SinMemoriaBastante()
{
    // A writer copies the file's image to change it: a file of many megabytes may find the
    // memory short, and that is told as a file that cannot be read, with nothing written. The
    // file is read afresh when next used.
    m_leido = false;
    m_fichero = FicheroRegistros();
    return {ResultadoAjustes::Estado::Ilegible, std::string(SinMemoria)};
}

ResultadoAjustes FicheroAjustes::GrabaUnTramoPresion(double DP, std::int16_t TramoActual,
                                                     double AlturaActual,
                                                     const std::optional<AjusteGuardado> &eleccion)
{
    try {
        return GrabaEleccion(DP, TramoActual, AlturaActual, eleccion);
    } catch (const std::bad_alloc &) {
        return SinMemoriaBastante();
    }
}

ResultadoAjustes FicheroAjustes::GrabaEleccion(double DP, std::int16_t TramoActual,
                                               double AlturaActual,
                                               const std::optional<AjusteGuardado> &eleccion)
{
    ResultadoAjustes resultado;
    // Reread each time, so the write builds on the file as it is on disk now.
    if (!Carga(resultado)) {
        return resultado;
    }
    const std::optional<std::int32_t> ultimo = UltimoRegistro();
    const std::int16_t r = Busca(DP, TramoActual, AlturaActual);
    if (!ultimo || r == AjustesIlegibles) {
        return {ResultadoAjustes::Estado::Ilegible, {}};
    }
    FicheroRegistros nuevo = m_fichero;
    // For an existing case with a choice, its areas and height are rewritten and its DP and span
    // kept. Without a choice, records 2 to 7 are zeroed, which frees the block for a later case.
    if (r > 0) {
        if (eleccion) {
            nuevo.Escribe(Registro(r, 4), Texto(eleccion->Camisa));
            nuevo.Escribe(Registro(r, 5), Texto(eleccion->Refuerzo));
            nuevo.Escribe(Registro(r, 6), Texto(eleccion->Exterior));
            nuevo.Escribe(Registro(r, 7), Texto(AlturaActual));
        } else {
            for (std::int32_t j = 2; j <= 7; ++j) {
                nuevo.Escribe(Registro(r, j), Texto(0));
            }
        }
        return Guarda(std::move(nuevo));
    }
    // With no saved case and nothing chosen there is nothing to erase, and nothing is written.
    if (!eleccion) {
        return {};
    }
    std::int16_t k = static_cast<std::int16_t>(-r);
    // No free block, so one is appended. With the count at 17 there are 2 blocks, so block 3 takes
    // records 18 to 25 and the count becomes 25. At MaximoAjustes blocks the file is full.
    if (k == 0) {
        const std::int32_t n = *ultimo / RegistrosEntrada;
        if (n >= MaximoAjustes) {
            return {ResultadoAjustes::Estado::Lleno, {}};
        }
        k = static_cast<std::int16_t>(n + 1);
        nuevo.Escribe(1, TextoEntero(RegistrosEntrada * k + 1));
    }
    nuevo.Escribe(Registro(k, 2), Texto(DP));
    nuevo.Escribe(Registro(k, 3), Texto(TramoActual));
    nuevo.Escribe(Registro(k, 4), Texto(eleccion->Camisa));
    nuevo.Escribe(Registro(k, 5), Texto(eleccion->Refuerzo));
    nuevo.Escribe(Registro(k, 6), Texto(eleccion->Exterior));
    nuevo.Escribe(Registro(k, 7), Texto(AlturaActual));
    return Guarda(std::move(nuevo));
}

ResultadoAjustes FicheroAjustes::AnulaAjustesTramo(std::int16_t TramoActual)
{
    try {
        return AnulaTramo(TramoActual);
    } catch (const std::bad_alloc &) {
        return SinMemoriaBastante();
    }
}

ResultadoAjustes FicheroAjustes::AnulaTramo(std::int16_t TramoActual)
{
    ResultadoAjustes resultado;
    if (!Carga(resultado)) {
        return resultado;
    }
    const std::optional<std::int32_t> ultimo = UltimoRegistro();
    if (!ultimo) {
        return {ResultadoAjustes::Estado::Ilegible, {}};
    }
    FicheroRegistros nuevo = m_fichero;
    bool cambiado = false;
    const std::int32_t n = *ultimo / RegistrosEntrada;
    for (std::int16_t k = 1; k <= n; ++k) {
        const std::optional<Entrada> e = LeeEntrada(k);
        if (!e) {
            return {ResultadoAjustes::Estado::Ilegible, {}};
        }
        if (e->Tramo == TramoActual) {
            // Zeroes the whole block, j = 2 to 9, up to record 8k+1. The count record is not
            // changed, so the block stays for reuse.
            for (std::int32_t j = 2; j <= RegistrosEntrada + 1; ++j) {
                nuevo.Escribe(Registro(k, j), Texto(0));
            }
            cambiado = true;
        }
    }
    // Written only when some block held the span.
    return cambiado ? Guarda(std::move(nuevo)) : ResultadoAjustes{};
}

ResultadoAjustes FicheroAjustes::Vacia()
{
    m_leido = true;
    m_legible = true;
    // A missing file is already empty and is not created. Otherwise an empty image is written over
    // it, and that includes a file whose read failed.
    if (m_ficheros.Lee(m_nombre).estado == LecturaFichero::Estado::NoExiste) {
        m_fichero = FicheroRegistros();
        return {};
    }
    return Guarda(FicheroRegistros());
}

} // namespace dravek
