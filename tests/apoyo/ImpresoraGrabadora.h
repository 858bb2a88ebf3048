#pragma once

#include "core/plataforma/Impresora.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravek::pruebas {

enum class TipoOperacion {
    Orientacion,
    Copias,
    NombreFuente,
    TamanoFuente,
    Negrita,
    Subrayado,
    Linea, // a printed line of text
    PosicionVertical,
    GrosorLapiz,
    Recta, // a straight line
    Imagen,
    ImagenEnRectangulo,
    NuevaPagina,
    FinDocumento,
};

struct OperacionImpresora {
    TipoOperacion tipo;
    std::string texto; // the printed line, the font name or the picture file
    // The operation's numbers in the order of its arguments; a printed line keeps the font it
    // was printed with: size, bold (1) and underline (1).
    std::array<double, 4> valores{};
    double y = 0;                  // vertical position before the operation, mm
    int pagina = 1;                // page of the document, from 1
    int error = SinErrorImpresora; // what a picture or the end of the document returned

    // "Negrita 1", "Subrayado 1", "Tamano 14", "Linea |text|",
    // "Recta (18.0, 36.6)-(185.0, 36.6) 0", ...
    std::string Describe() const;
};

// Records every printer operation in order and moves the vertical position as a printer does
// (AltoLineaFuente of the current size per line, back to the top on a new page), so tests can
// assert what reached the paper and on which page.
//
// The benchmarks print whole runs to it, hundreds of thousands of lines, and count what the
// listing costs with it: an operation is recorded as its kind and the length of its text, its
// text appended to one text of them all and its numbers, if it has any, to one list of them.
// What an operation also carries (the font of a line, the position and page before it) follows
// from the operations before it, so it is worked out again, as the printer did, only when the
// operations are asked for.
class ImpresoraGrabadora : public Impresora {
public:
    // Out of line: made inline in a test fixture's constructor, it led GCC 12 to a false
    // overlap warning (-Wrestrict) on a string the fixture assigns.
    ImpresoraGrabadora();

    void PonOrientacion(Orientacion orientacion) override;
    void PonCopias(int copias) override;
    // Kept, not recorded: it changes where a page lands on paper, not what is printed.
    void PonAnchoListado(double milimetros) override { m_anchoListado = milimetros; }
    // Kept, not recorded: the paging follows it, as every printer's does.
    void PonAltoListado(double milimetros) override { m_altoListado = milimetros; }
    void PonNombreFuente(const std::string &nombre) override;
    void PonTamanoFuente(double puntos) override;
    void PonNegrita(bool negrita) override;
    void PonSubrayado(bool subrayado) override;
    void ImprimeLinea(std::string_view linea) override;
    // In one step, from its own position and sizes, by the printers' own paging rule.
    void ImprimeLineaPaginada(std::string_view linea, double tolerancia) override
    {
        if (EmpiezaPaginaAntes(m_estado.y, m_altoLinea, AltoPagina(), tolerancia)) {
            NuevaPagina();
        }
        Graba(TipoOperacion::Linea, linea);
        m_estado.y += m_altoLinea;
    }
    double PosicionVertical() const override { return m_estado.y; }
    void PonPosicionVertical(double y) override;
    double AltoLinea() const override { return m_altoLinea; }
    double AltoPagina() const override
    {
        return m_altoListado > 0 ? m_altoListado : AltoPaginaImprimible(m_orientacion);
    }
    void PonGrosorLapiz(int puntos) override;
    void Linea(double x1, double y1, double x2, double y2, std::uint32_t color) override;
    int DibujaImagen(const std::string &fichero, double x, double y) override;
    int DibujaImagenEnRectangulo(const std::string &fichero, double x, double y, double ancho,
                                 double alto) override;
    void NuevaPagina() override;
    int FinDocumento() override;

    // The next picture painted fails with this number (and paints nothing).
    void FallaSiguienteImagen(int numero) { m_fallosImagen.push_back(numero); }
    // The next end of document reports this number, as a printer that is missing or failed
    // does.
    void FallaFinDocumento(int numero) { m_falloFin = numero; }
    // The next end of document fails as a print queue's refusal does, with this answer.
    void RechazaFinDocumento(RechazoImpresora rechazo)
    {
        m_falloFin = ErrorPropioImpresora;
        m_rechazoSiguiente = std::move(rechazo);
    }
    RechazoImpresora Rechazo() const override { return m_rechazo; }

    // Valid until the next operation is recorded.
    const std::vector<OperacionImpresora> &operaciones() const;
    std::vector<std::string> descripciones() const;
    // The printed text lines only, in order; of one page when pagina is given.
    std::vector<std::string> lineas() const;
    std::vector<std::string> lineas(int pagina) const;
    int pagina() const { return m_estado.pagina; }
    // Forgets what was recorded so far; the printer's state stays.
    void olvida();

    Orientacion orientacion() const { return m_orientacion; }
    int copias() const { return m_copias; }
    double anchoListado() const { return m_anchoListado; } // mm; 0 until said
    double altoListado() const { return m_altoListado; }   // mm; 0 until said
    const std::string &nombreFuente() const { return m_fuente; }
    double tamanoFuente() const { return m_estado.tamano; }
    bool negrita() const { return m_estado.negrita; }
    bool subrayado() const { return m_estado.subrayado; }

private:
    // What the recorded operations need of the printer's state: the font of a line, and where
    // an operation was made.
    struct Estado {
        double tamano = 10;
        bool negrita = false;
        bool subrayado = false;
        double y = 0;
        int pagina = 1;

        // What the operation does to it, the same when recorded and when replayed.
        void Aplica(TipoOperacion tipo, double valor);
    };

    // An operation as recorded: its text follows that of the operation before it in m_textos,
    // its numbers follow in m_valores (as many as the kind has) and, for a picture or the end
    // of the document, its result in m_errores.
    struct Registro {
        TipoOperacion tipo;
        std::uint32_t dato; // bytes of its text; for bold and underline, 1 when set
    };

    // An operation recorded: memory is made only when there is no room left, out of the way
    // of the record itself, so that recording a line is a few stores and one copy.
    void Graba(TipoOperacion tipo, std::string_view texto = {}, std::uint32_t dato = 0)
    {
        if (m_cuantos == m_registros.size() || m_textos.size() - m_largoTextos < texto.size())
            [[unlikely]] {
            HazSitio(texto.size());
        }
        m_registros[m_cuantos++] = {
            tipo, texto.empty() ? dato : static_cast<std::uint32_t>(texto.size())};
        // A third of a listing's lines are a single blank.
        if (texto.size() == 1) {
            m_textos[m_largoTextos] = texto[0];
        } else if (!texto.empty()) {
            std::memcpy(m_textos.data() + m_largoTextos, texto.data(), texto.size());
        }
        m_largoTextos += texto.size();
    }
    [[gnu::noinline]] void HazSitio(std::size_t bytes);
    // An operation of one number (a font size, a position), recorded the same way.
    void GrabaValor(TipoOperacion tipo, double valor)
    {
        if (m_cuantosValores == m_valores.size()) [[unlikely]] {
            HazSitioValores(1);
        }
        Graba(tipo);
        m_valores[m_cuantosValores++] = valor;
    }
    [[gnu::noinline]] void HazSitioValores(std::size_t valores);
    void Valores(std::initializer_list<double> valores);
    int Imagen(TipoOperacion tipo, const std::string &fichero,
               std::initializer_list<double> valores);

    // Both kept at the size of their room: the first m_cuantos records and the first
    // m_largoTextos bytes are those recorded.
    std::vector<Registro> m_registros;
    std::size_t m_cuantos = 0;
    std::string m_textos;
    std::size_t m_largoTextos = 0;
    std::vector<double> m_valores; // kept at the size of its room, as m_registros
    std::size_t m_cuantosValores = 0;
    std::vector<int> m_errores;
    // The state after the records made whole so far (at first, the state they were made from).
    mutable Estado m_estadoReplay;
    // Where the operations made whole so far end in m_textos, m_valores and m_errores.
    mutable std::size_t m_textoReplay = 0;
    mutable std::size_t m_valorReplay = 0;
    mutable std::size_t m_errorReplay = 0;
    // The operations made whole so far, of the first m_operaciones.size() records.
    mutable std::vector<OperacionImpresora> m_operaciones;
    std::deque<int> m_fallosImagen;
    int m_falloFin = SinErrorImpresora;
    RechazoImpresora m_rechazoSiguiente;
    RechazoImpresora m_rechazo; // of the last document
    Orientacion m_orientacion = Orientacion::Vertical;
    int m_copias = 1;
    double m_anchoListado = 0;
    double m_altoListado = 0;
    std::string m_fuente = "Courier New";
    Estado m_estado;
    double m_altoLinea = AltoLineaFuente(10); // of the current size
};

} // namespace dravek::pruebas
