/*
 * Implements the state writers, key typing and one-line snapshots of the widgetless controls. Each
 * writer checks its range, stores the new value and then raises the control's handler through
 * dispara only when the value really changed, so a handler already sees the new value. A list
 * keeps its chosen entry in step with its text through alCambiarTexto, which every text write
 * calls. Typed keys pass through KeyPress one at a time, and the key that is left is written with
 * ponTexto.
 */
#include "core/plataforma/Controles.h"

#include "core/plataforma/VentanaLogica.h"

#include <tuple>
#include <utility>

namespace dravek {

namespace {

// The key code that, when KeyPress leaves it, removes the last character instead of being
// appended.
constexpr std::int32_t TeclaRetroceso = 8;

// Flags read as 1 or 0 in a snapshot.
std::string Bit(bool valor)
{
    return valor ? "1" : "0";
}

std::string Entrecomillado(const std::string &texto)
{
    return "\"" + texto + "\"";
}

// A value outside the four enumerators reads as Editable.
std::string Fondo(ColorFondo color)
{
    switch (color) {
    case ColorFondo::Editable:
        return "Editable";
    case ColorFondo::Cerrado:
        return "Cerrado";
    case ColorFondo::Cara:
        return "Cara";
    case ColorFondo::Aviso:
        return "Aviso";
    }
    return "Editable";
}

// The character of a key code, in UTF-8.
std::string Caracter(std::int32_t codigo)
{
    std::string s;
    const auto c = static_cast<std::uint32_t>(codigo);
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // Two bytes for codes from 0x80 up to 0x7FF, e.g. 233 (0xE9) gives 0xC3 (0xC0|3) and 0xA9
        // (0x80|0x29).
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return s;
}

// The text without its last character (a whole UTF-8 sequence).
std::string SinUltimo(std::string texto)
{
    // Drops continuation bytes (10xxxxxx) until a lead byte has gone too: for C3 A9, A9 is dropped
    // and the loop goes on, then C3 is dropped and it stops. An empty text stays empty.
    while (!texto.empty()) {
        const auto c = static_cast<unsigned char>(texto.back());
        texto.pop_back();
        if ((c & 0xC0) != 0x80) {
            break;
        }
    }
    return texto;
}

// The text after one key typed at its end, or nothing when the key was swallowed.
bool AplicaTecla(Control &control, std::string &texto, char tecla)
{
    // The key goes through unsigned char so that a byte above 127 reaches KeyPress as 128 to 255,
    // not as a negative code; a swallowed key leaves texto untouched.
    const std::int32_t queda = pulsaTecla(control, static_cast<unsigned char>(tecla));
    if (queda == 0) {
        return false;
    }
    texto = queda == TeclaRetroceso ? SinUltimo(texto) : texto + Caracter(queda);
    return true;
}

} // namespace

Control::Control(VentanaLogica &ventana, std::string nombre) : m_nombre(std::move(nombre))
{
    // Registration happens in the base constructor, so every control kind is registered as it is
    // built.
    ventana.registra(*this);
}

std::string Control::EstadoComun() const
{
    return "Enabled=" + Bit(Enabled) + " Visible=" + Bit(Visible);
}

std::string CajaTexto::Estado() const
{
    // TextoVacio shows only when set, so a box without one snapshots without that field.
    return Name() + ": Text=" + Entrecomillado(m_texto) +
           (TextoVacio.empty() ? std::string() : " TextoVacio=" + Entrecomillado(TextoVacio)) +
           " Locked=" + Bit(Locked) + " " + EstadoComun() + " BackColor=" + Fondo(BackColor);
}

std::string Lista::List(int i) const
{
    // Out of range, including -1, gives the empty text, which is what ponIndice writes for -1.
    if (i < 0 || i >= ListCount()) {
        return {};
    }
    return m_entradas[static_cast<std::size_t>(i)];
}

void Lista::alCambiarTexto()
{
    // With duplicate entries the first equal one is chosen. No match leaves -1, and no Click is
    // raised here.
    m_indice = -1;
    for (int i = 0; i < ListCount(); ++i) {
        if (m_entradas[static_cast<std::size_t>(i)] == m_texto) {
            m_indice = i;
            break;
        }
    }
}

void Lista::Clear()
{
    m_entradas.clear();
    m_indice = -1;
}

void Lista::AddItem(const std::string &entrada)
{
    // Adding an entry does not match it against the current text; ListIndex stays as it was until
    // the next text write.
    m_entradas.push_back(entrada);
}

std::string Lista::Estado() const
{
    std::string entradas;
    for (std::size_t i = 0; i < m_entradas.size(); ++i) {
        entradas += (i == 0 ? "" : "|") + m_entradas[i];
    }
    return Name() + ": Text=" + Entrecomillado(m_texto) +
           " ListIndex=" + std::to_string(m_indice) + " List=[" + entradas +
           "] Locked=" + Bit(Locked) + " " + EstadoComun() + " BackColor=" + Fondo(BackColor);
}

GrupoOpciones::GrupoOpciones(VentanaLogica &ventana, std::string nombre, int numero)
    : Control(ventana, std::move(nombre)), m_opciones(static_cast<std::size_t>(numero))
{
}

GrupoOpciones::Opcion &GrupoOpciones::operator[](int indice)
{
    // at() throws std::out_of_range for an index outside the array.
    return m_opciones.at(static_cast<std::size_t>(indice));
}

const GrupoOpciones::Opcion &GrupoOpciones::operator[](int indice) const
{
    return m_opciones.at(static_cast<std::size_t>(indice));
}

bool GrupoOpciones::Value(int indice) const
{
    // The check on indice >= 0 keeps Value(-1) false while no option is selected.
    return indice >= 0 && indice == m_seleccionada;
}

std::string GrupoOpciones::Estado() const
{
    std::string opciones;
    for (std::size_t i = 0; i < m_opciones.size(); ++i) {
        const Opcion &o = m_opciones[i];
        opciones += std::string(i == 0 ? "" : "|") + Entrecomillado(o.Caption) + "/" +
                    Bit(o.Enabled) + "/" + Bit(o.Visible);
    }
    return Name() + ": Value=" + std::to_string(m_seleccionada) + " " + EstadoComun() +
           " Opciones=[" + opciones + "]";
}

std::string Casilla::Estado() const
{
    return Name() + ": Value=" + std::to_string(static_cast<int>(m_valor)) + " " + EstadoComun() +
           " Caption=" + Entrecomillado(Caption);
}

Pestanas::Pestanas(VentanaLogica &ventana, std::string nombre, int numero)
    : Control(ventana, std::move(nombre)), TabCaption(static_cast<std::size_t>(numero))
{
}

std::string Pestanas::Estado() const
{
    return Name() + ": Tab=" + std::to_string(m_pestana) + " " + EstadoComun();
}

std::string Etiqueta::Estado() const
{
    return Name() + ": Caption=" + Entrecomillado(Caption) + " " + EstadoComun();
}

std::string Marco::Estado() const
{
    return Name() + ": Caption=" + Entrecomillado(Caption) + " " + EstadoComun();
}

MatrizEtiquetas::MatrizEtiquetas(VentanaLogica &ventana, std::string nombre)
    : m_ventana(ventana), m_nombre(std::move(nombre))
{
}

// The label is built in place with the window and the name "nombre(i)" because controls cannot be
// copied; map nodes do not move, so references already handed out stay valid.
Etiqueta &MatrizEtiquetas::operator()(int indice)
{
    auto it = m_etiquetas.find(indice);
    if (it == m_etiquetas.end()) {
        it = m_etiquetas
                 .emplace(std::piecewise_construct, std::forward_as_tuple(indice),
                          std::forward_as_tuple(m_ventana,
                                                m_nombre + "(" + std::to_string(indice) + ")"))
                 .first;
    }
    return it->second;
}

std::string Imagen::Estado() const
{
    // Most pictures carry no tip; their state reads as it always did.
    return Name() + ": Picture=" + Entrecomillado(Picture) + " " + EstadoComun() +
           (ToolTipText.empty() ? std::string() : " ToolTipText=" + Entrecomillado(ToolTipText));
}

std::string Boton::Estado() const
{
    return Name() + ": Caption=" + Entrecomillado(Caption) + " " + EstadoComun() +
           " ToolTipText=" + Entrecomillado(ToolTipText);
}

std::string ElementoMenu::Estado() const
{
    return Name() + ": Caption=" + Entrecomillado(Caption) + " " + EstadoComun() +
           " Checked=" + Bit(Checked);
}

void ponTexto(ControlTexto &control, const std::string &texto)
{
    // Compared before writing, because Change depends on the old text; alCambiarTexto still runs
    // when the text is unchanged.
    const bool cambia = control.m_texto != texto;
    control.m_texto = texto;
    control.alCambiarTexto();
    if (cambia) {
        control.dispara(control.Change);
    }
}

void cambiaTexto(ControlTexto &control, std::string &texto)
{
    const bool cambia = control.m_texto != texto;
    // After the swap, texto holds the former text.
    control.m_texto.swap(texto);
    control.alCambiarTexto();
    if (cambia) {
        control.dispara(control.Change);
    }
}

void asienta(ControlTexto &control)
{
    // Without Asienta the box stays as typed; Change fires only when settling alters the text.
    if (!control.Asienta) {
        return;
    }
    const std::string asentado = control.Asienta(control.Text());
    if (asentado != control.Text()) {
        ponTexto(control, asentado);
    }
}

void ponIndice(Lista &lista, int indice)
{
    // -1 is accepted and writes the empty text. The text is rewritten even when the index is
    // unchanged, and neither case raises Change.
    if (indice < -1 || indice >= lista.ListCount()) {
        return;
    }
    lista.m_texto = lista.List(indice);
    if (lista.m_indice == indice) {
        return;
    }
    lista.m_indice = indice;
    lista.dispara(lista.Click);
}

void ponValor(GrupoOpciones &grupo, int indice, bool valor)
{
    if (indice < 0 || indice >= grupo.Count()) {
        return;
    }
    // Writing False only clears the selection when this option held it, and never clicks.
    if (!valor) {
        if (grupo.m_seleccionada == indice) {
            grupo.m_seleccionada = -1;
        }
        return;
    }
    if (grupo.m_seleccionada == indice) {
        return;
    }
    grupo.m_seleccionada = indice;
    grupo.dispara(grupo.Click, indice);
}

void ponValor(Casilla &casilla, EstadoCasilla valor)
{
    if (casilla.m_valor == valor) {
        return;
    }
    casilla.m_valor = valor;
    casilla.dispara(casilla.Click);
}

void ponPestana(Pestanas &pestanas, int pagina)
{
    // Click receives the page shown before, e.g. 0 when moving from page 0 to page 2.
    if (pagina < 0 || pagina >= pestanas.Tabs() || pagina == pestanas.m_pestana) {
        return;
    }
    const int anterior = pestanas.m_pestana;
    pestanas.m_pestana = pagina;
    pestanas.dispara(pestanas.Click, anterior);
}

void pulsa(Boton &boton)
{
    // A disabled or hidden button ignores the press.
    if (boton.Enabled && boton.Visible) {
        boton.dispara(boton.Click);
    }
}

void pulsa(ElementoMenu &elemento)
{
    if (elemento.Enabled && elemento.Visible) {
        elemento.dispara(elemento.Click);
    }
}

// The handler may rewrite KeyAscii through its reference, and the rewritten code is returned.
std::int32_t pulsaTecla(Control &control, std::int32_t KeyAscii)
{
    if (control.KeyPress) {
        control.KeyPress(KeyAscii);
    }
    return KeyAscii;
}

void teclea(ControlTexto &control, const std::string &teclas)
{
    if (control.Locked || !control.Enabled) {
        return;
    }
    for (const char tecla : teclas) {
        // The text is read again for each key because the previous key's Change handler may have
        // rewritten it.
        std::string texto = control.Text();
        if (AplicaTecla(control, texto, tecla)) {
            ponTexto(control, texto);
        }
    }
}

} // namespace dravek
