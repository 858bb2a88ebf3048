/*
 * Records printer operations compactly and rebuilds them for the tests on demand. Each Pon or
 * Dibuja call stores a record through Graba, appends its numbers with Valores, and, for a picture
 * or the end of a document, appends its result to m_errores; it also updates m_estado, the live
 * position the paging reads. operaciones() later walks the new records with its own cursors and a
 * copy of the state, Estado::Aplica moving both the live and the replayed position the same way.
 * olvida() drops the records but starts the next replay from the live state, so positions stay
 * right after it.
 */
#include "apoyo/ImpresoraGrabadora.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace dravek::pruebas {

namespace {

// One decimal, so 36.6 reads "36.6" and 14 reads "14.0"; the string is cut to what snprintf wrote.
std::string Numero(double valor)
{
    std::array<char, 32> texto{};
    const int escrito = std::snprintf(texto.data(), texto.size(), "%.1f", valor);
    return std::string(texto.data(), static_cast<std::size_t>(escrito));
}

std::string Punto(double x, double y)
{
    std::string punto = "(";
    punto += Numero(x);
    punto += ", ";
    punto += Numero(y);
    punto += ")";
    return punto;
}

} // namespace

std::string OperacionImpresora::Describe() const
{
    // Counts, flags and pen widths are whole numbers kept as doubles, shown without decimals.
    const auto entero = [this](std::size_t i) {
        return std::to_string(static_cast<long>(valores[i]));
    };
    switch (tipo) {
    case TipoOperacion::Orientacion:
        return "Orientacion " + entero(0);
    case TipoOperacion::Copias:
        return "Copias " + entero(0);
    case TipoOperacion::NombreFuente:
        return "Fuente " + texto;
    case TipoOperacion::TamanoFuente:
        return "Tamano " + Numero(valores[0]);
    case TipoOperacion::Negrita:
        return "Negrita " + entero(0);
    case TipoOperacion::Subrayado:
        return "Subrayado " + entero(0);
    case TipoOperacion::Linea:
        return "Linea |" + texto + "|";
    case TipoOperacion::PosicionVertical:
        return "PosY " + Numero(valores[0]);
    case TipoOperacion::GrosorLapiz:
        return "Lapiz " + entero(0);
    // The colour was recorded as the text of a Recta, so it comes last, after the two points.
    case TipoOperacion::Recta:
        return "Recta " + Punto(valores[0], valores[1]) + "-" + Punto(valores[2], valores[3]) +
               " " + texto;
    case TipoOperacion::Imagen:
        return "Imagen " + texto + " " + Punto(valores[0], valores[1]);
    case TipoOperacion::ImagenEnRectangulo:
        return "Imagen " + texto + " " + Punto(valores[0], valores[1]) + " " + Numero(valores[2]) +
               "x" + Numero(valores[3]);
    case TipoOperacion::NuevaPagina:
        return "NuevaPagina";
    case TipoOperacion::FinDocumento:
        return "FinDocumento";
    }
    return {};
}

// Each transition here must match the one its recording method makes on m_estado, or a replayed y
// or page would differ from what the paging saw.
void ImpresoraGrabadora::Estado::Aplica(TipoOperacion tipo, double valor)
{
    switch (tipo) {
    case TipoOperacion::TamanoFuente:
        tamano = valor;
        break;
    case TipoOperacion::Negrita:
        negrita = valor != 0;
        break;
    case TipoOperacion::Subrayado:
        subrayado = valor != 0;
        break;
    case TipoOperacion::Linea:
        // The line's height comes from the size in force; the live side adds m_altoLinea, set from
        // that same size.
        y += AltoLineaFuente(tamano);
        break;
    case TipoOperacion::PosicionVertical:
        y = valor;
        break;
    case TipoOperacion::NuevaPagina:
        ++pagina;
        y = 0;
        break;
    case TipoOperacion::FinDocumento:
        // A document that ends sends the next one back to page 1 at the top.
        pagina = 1;
        y = 0;
        break;
    default:
        break;
    }
}

namespace {

// How many numbers an operation of each kind records.
std::size_t NumerosDe(TipoOperacion tipo)
{
    // Must match how many numbers each method appends: TamanoFuente and PosicionVertical through
    // GrabaValor, the others through Valores; a mismatch shifts every later number.
    switch (tipo) {
    case TipoOperacion::Orientacion:
    case TipoOperacion::Copias:
    case TipoOperacion::TamanoFuente:
    case TipoOperacion::PosicionVertical:
    case TipoOperacion::GrosorLapiz:
        return 1;
    case TipoOperacion::Imagen:
        return 2;
    case TipoOperacion::Recta:
    case TipoOperacion::ImagenEnRectangulo:
        return 4;
    default:
        return 0;
    }
}

bool DevuelveError(TipoOperacion tipo)
{
    // Exactly the kinds that push onto m_errores, Imagen through Imagen() and FinDocumento itself.
    return tipo == TipoOperacion::Imagen || tipo == TipoOperacion::ImagenEnRectangulo ||
           tipo == TipoOperacion::FinDocumento;
}

} // namespace

ImpresoraGrabadora::ImpresoraGrabadora() = default;

void ImpresoraGrabadora::HazSitio(std::size_t bytes)
{
    // Growth doubles, with a floor, so a run of hundreds of thousands of lines resizes only a few
    // times.
    constexpr std::size_t RegistrosMinimos = 1024;
    constexpr std::size_t BytesMinimos = 64 * 1024;
    if (m_cuantos == m_registros.size()) {
        m_registros.resize(std::max(2 * m_registros.size(), RegistrosMinimos));
    }
    if (m_textos.size() - m_largoTextos < bytes) {
        // Room for this text plus 64 KiB at least, even when doubling would not fit a long text.
        m_textos.resize(std::max(2 * m_textos.size(), m_largoTextos + bytes + BytesMinimos));
    }
}

void ImpresoraGrabadora::HazSitioValores(std::size_t valores)
{
    constexpr std::size_t ValoresMinimos = 256;
    m_valores.resize(std::max(2 * m_valores.size(), m_cuantosValores + valores + ValoresMinimos));
}

void ImpresoraGrabadora::Valores(std::initializer_list<double> valores)
{
    // Only the spare room past m_cuantosValores counts, because the vector is kept at the size of
    // its room.
    if (m_valores.size() - m_cuantosValores < valores.size()) {
        HazSitioValores(valores.size());
    }
    std::copy(valores.begin(), valores.end(),
              m_valores.begin() + static_cast<std::ptrdiff_t>(m_cuantosValores));
    m_cuantosValores += valores.size();
}

const std::vector<OperacionImpresora> &ImpresoraGrabadora::operaciones() const
{
    // Only the records after those already made whole are replayed, so repeated calls cost nothing
    // new.
    for (std::size_t i = m_operaciones.size(); i < m_cuantos; ++i) {
        const Registro &r = m_registros[i];
        Estado &estado = m_estadoReplay;
        // y and pagina are read before Aplica, so they are the position before the operation.
        OperacionImpresora operacion{r.tipo, {}, {}, estado.y, estado.pagina, SinErrorImpresora};
        const bool marca = r.tipo == TipoOperacion::Negrita || r.tipo == TipoOperacion::Subrayado;
        if (marca) {
            // For bold and underline, dato is the flag and not a text length, so no text is
            // consumed.
            operacion.valores[0] = r.dato != 0 ? 1.0 : 0.0;
        } else {
            // For a kind without text dato is 0, so this takes nothing and leaves the cursor in
            // place.
            operacion.texto = m_textos.substr(m_textoReplay, r.dato);
            m_textoReplay += r.dato;
        }
        const std::size_t numeros = NumerosDe(r.tipo);
        for (std::size_t k = 0; k < numeros; ++k) {
            operacion.valores[k] = m_valores[m_valorReplay++];
        }
        if (r.tipo == TipoOperacion::Linea) {
            // The line's own numbers are replaced by the font before it: after PonTamanoFuente(14)
            // and PonNegrita(true), a line gets {14, 1, 0, 0}.
            operacion.valores = {estado.tamano, estado.negrita ? 1.0 : 0.0,
                                 estado.subrayado ? 1.0 : 0.0, 0.0};
        }
        if (DevuelveError(r.tipo)) {
            operacion.error = m_errores[m_errorReplay++];
        }
        // valores[0] is the size, position or flag Aplica needs; for a line it is ignored.
        estado.Aplica(r.tipo, operacion.valores[0]);
        m_operaciones.push_back(std::move(operacion));
    }
    return m_operaciones;
}

void ImpresoraGrabadora::olvida()
{
    m_cuantos = 0;
    m_largoTextos = 0;
    m_cuantosValores = 0;
    m_errores.clear();
    m_operaciones.clear();
    // The records kept next are made from the live state, so the replay starts there and not from
    // the first state.
    m_estadoReplay = m_estado;
    m_textoReplay = 0;
    m_valorReplay = 0;
    m_errorReplay = 0;
}

void ImpresoraGrabadora::PonOrientacion(Orientacion orientacion)
{
    Graba(TipoOperacion::Orientacion);
    Valores({static_cast<double>(orientacion)});
    m_orientacion = orientacion;
}

void ImpresoraGrabadora::PonCopias(int copias)
{
    Graba(TipoOperacion::Copias);
    Valores({static_cast<double>(copias)});
    m_copias = copias;
}

void ImpresoraGrabadora::PonNombreFuente(const std::string &nombre)
{
    Graba(TipoOperacion::NombreFuente, nombre);
    m_fuente = nombre;
}

void ImpresoraGrabadora::PonTamanoFuente(double puntos)
{
    GrabaValor(TipoOperacion::TamanoFuente, puntos);
    m_estado.tamano = puntos;
    // Kept so each line adds its height without working it out again.
    m_altoLinea = AltoLineaFuente(puntos);
}

void ImpresoraGrabadora::PonNegrita(bool negrita)
{
    Graba(TipoOperacion::Negrita, {}, negrita ? 1U : 0U);
    m_estado.negrita = negrita;
}

void ImpresoraGrabadora::PonSubrayado(bool subrayado)
{
    Graba(TipoOperacion::Subrayado, {}, subrayado ? 1U : 0U);
    m_estado.subrayado = subrayado;
}

void ImpresoraGrabadora::ImprimeLinea(std::string_view linea)
{
    Graba(TipoOperacion::Linea, linea);
    m_estado.y += m_altoLinea;
}

void ImpresoraGrabadora::PonPosicionVertical(double y)
{
    GrabaValor(TipoOperacion::PosicionVertical, y);
    m_estado.y = y;
}

void ImpresoraGrabadora::PonGrosorLapiz(int puntos)
{
    Graba(TipoOperacion::GrosorLapiz);
    Valores({static_cast<double>(puntos)});
}

void ImpresoraGrabadora::Linea(double x1, double y1, double x2, double y2, std::uint32_t color)
{
    // The colour goes in as decimal text, so a Recta needs no fifth number.
    Graba(TipoOperacion::Recta, std::to_string(color));
    Valores({x1, y1, x2, y2});
}

int ImpresoraGrabadora::Imagen(TipoOperacion tipo, const std::string &fichero,
                               std::initializer_list<double> valores)
{
    Graba(tipo, fichero);
    Valores(valores);
    int error = SinErrorImpresora;
    // Scripted failures are used up in order, one per picture; with none left a picture succeeds.
    if (!m_fallosImagen.empty()) {
        error = m_fallosImagen.front();
        m_fallosImagen.pop_front();
    }
    // Kept even on success, so the replay pairs every picture with its result.
    m_errores.push_back(error);
    return error;
}

int ImpresoraGrabadora::DibujaImagen(const std::string &fichero, double x, double y)
{
    return Imagen(TipoOperacion::Imagen, fichero, {x, y});
}

int ImpresoraGrabadora::DibujaImagenEnRectangulo(const std::string &fichero, double x, double y,
                                                 double ancho, double alto)
{
    return Imagen(TipoOperacion::ImagenEnRectangulo, fichero, {x, y, ancho, alto});
}

void ImpresoraGrabadora::NuevaPagina()
{
    Graba(TipoOperacion::NuevaPagina);
    ++m_estado.pagina;
    m_estado.y = 0;
}

int ImpresoraGrabadora::FinDocumento()
{
    Graba(TipoOperacion::FinDocumento);
    // The scripted failure lasts for one document only, then resets to no error.
    const int error = m_falloFin;
    m_errores.push_back(error);
    m_falloFin = SinErrorImpresora;
    // The refusal scripted for this document becomes the one Rechazo reports, and none is left for
    // the next.
    m_rechazo = std::exchange(m_rechazoSiguiente, {});
    m_estado.pagina = 1;
    m_estado.y = 0;
    // Without this, the next document would keep this one's listing height; with 0, AltoPagina
    // falls back to the printable page height.
    m_altoListado = 0;
    return error;
}

std::vector<std::string> ImpresoraGrabadora::descripciones() const
{
    std::vector<std::string> textos;
    // The first call replays; the second finds nothing new to replay.
    textos.reserve(operaciones().size());
    for (const OperacionImpresora &operacion : operaciones()) {
        textos.push_back(operacion.Describe());
    }
    return textos;
}

std::vector<std::string> ImpresoraGrabadora::lineas() const
{
    std::vector<std::string> textos;
    for (const OperacionImpresora &operacion : operaciones()) {
        if (operacion.tipo == TipoOperacion::Linea) {
            textos.push_back(operacion.texto);
        }
    }
    return textos;
}

std::vector<std::string> ImpresoraGrabadora::lineas(int pagina) const
{
    std::vector<std::string> textos;
    for (const OperacionImpresora &operacion : operaciones()) {
        // The page comes from the replayed state, so lines count by the page they were printed on.
        if (operacion.tipo == TipoOperacion::Linea && operacion.pagina == pagina) {
            textos.push_back(operacion.texto);
        }
    }
    return textos;
}

} // namespace dravek::pruebas
