/*
 * Drives the printer-choice window. The constructor wires the controls' events to the handlers.
 * Form_Load fills the list from the print service, captions the window and enables acceptance only
 * when a row is chosen. The spin button and the leave check keep the copies box to whole numbers
 * no larger than CopiasMaximas. btAceptar_Click validates the copies, has Establecer check the
 * printer against the service once more and then writes the choice into the shared state's
 * Printer. Obtener_Impresoras must run before Establecer, because the PDF-only case it records
 * decides how the chosen name is read.
 */
#include "core/shell/Impresoras.h"

#include "core/listing/FormatoNumeros.h"
#include "core/model/TextoPlano.h"
#include "core/model/TextoRecurso.h"
#include "core/model/TextosComunes.h"
#include "core/validation/FuncionesGenerales.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace dravek {

namespace {

constexpr std::int32_t TxTitulo = 680;
constexpr std::int32_t TxCopias = 681;
constexpr std::int32_t TxAceptar = 682;
constexpr std::int32_t TxErrorImpresora = 683;
constexpr std::int32_t TxDescripcion = 684;
constexpr std::int32_t TxSeleccioneMayorQueCero = 685;
constexpr std::int32_t TxTituloCopias = 686;
constexpr std::int32_t TxQuiereImprimir = 687;
constexpr std::int32_t TxCopiasPregunta = 688;
constexpr std::int32_t TxSeUsara = 690;
constexpr std::int32_t TxSeImprimiran = 691;
constexpr std::int32_t TxPorLaImpresora = 692;
constexpr std::int32_t TxNoEntero = 694;
constexpr std::int32_t TxFicheroPdf = 1400;
constexpr std::int32_t TxDemasiadasCopias = 1401;
constexpr std::int32_t TxNoInstalada = 1402;
constexpr std::int32_t TxSinServicioEleccion = 1569;
constexpr std::int32_t TxCompruebeServicioPulse = 1570;
constexpr std::int32_t TxSinServicioLista = 1571;
constexpr std::int32_t TxCompruebeServicioAbra = 1572;
constexpr std::int32_t TxElijaDeLaLista = 1573;

// Error numbers told by Establecer, as the old runtime numbered them.
constexpr std::int32_t ErrorDesbordamiento = 6;
constexpr std::int32_t ErrorImpresora = 482;

// Spinning up from anything below this lands on it: max(n, −32769) + 1 turns −40000 into −32768,
// while 5 simply becomes 6.
constexpr double CopiasMinimas = -32768.0; // the spin button goes no lower

// Truncates toward zero through a 32-bit cast. Every caller passes a number already made whole and
// within range, so this only writes it without the decimals std::to_string would add to a double.
std::string Entero(double n)
{
    return std::to_string(static_cast<std::int32_t>(n));
}

} // namespace

std::string BotonGiro::Estado() const
{
    return Name() + ": " + EstadoComun();
}

// The callback is tested too, so a button with no handler bound ignores the click.
void giraArriba(BotonGiro &giro)
{
    if (giro.Enabled && giro.Visible && giro.SpinUp) {
        giro.SpinUp();
    }
}

void giraAbajo(BotonGiro &giro)
{
    if (giro.Enabled && giro.Visible && giro.SpinDown) {
        giro.SpinDown();
    }
}

Impresoras::Impresoras(EstadoObra &estado, Mensajes &mensajes, ServicioImpresoras &servicio)
    : m_estado(estado), m_mensajes(mensajes), m_servicio(servicio)
{
    // Each handler captures this, so the controls call back into this very window object.
    ListaImpresoras.Click = [this] { ListaImpresoras_Click(); };
    btAceptar.Click = [this] { btAceptar_Click(); };
    spCopias.SpinUp = [this] { spCopias_SpinUp(); };
    spCopias.SpinDown = [this] { spCopias_SpinDown(); };
    tbCopias.Validate = [this](bool &Cancel) { tbCopias_Validate(Cancel); };
}

std::string Impresoras::T(std::int32_t n) const
{
    return Texto(m_estado.ejecucion.DesplazamientoIdioma, n);
}

void Impresoras::Aviso(std::int32_t n)
{
    m_mensajes.Muestra(T(n), BotonesMensaje::Aceptar, IconoMensaje::Ninguno, T(TxTituloCopias));
}

void Impresoras::Form_Load()
{
    Obtener_Impresoras();
    // The box is filled from the current copies while ComprobarCopias is still false; the leave
    // check is switched on only once the box holds a value.
    ponTexto(tbCopias, std::to_string(m_estado.Printer.Copies));
    ComprobarCopias = true;
    Caption = T(TxTitulo);
    lbCopias.Caption = T(TxCopias);
    btAceptar.Caption = T(TxAceptar);
    // Called directly so that btAceptar matches the row Obtener_Impresoras selected, or stays
    // disabled with its hint when none was selected.
    ListaImpresoras_Click();
    SetFocus(ListaImpresoras);
    // Told only after the window is captioned and the PDF printer is listed.
    if (m_sinServicio) {
        // Not "no printer installed": the printers may well be there.
        SinServicio(T(TxSinServicioLista) + "\n" + T(TxCompruebeServicioAbra) + " \"" +
                    T(TxFicheroPdf) + "\".");
    }
}

void Impresoras::ListaImpresoras_Click()
{
    // Nothing to accept until a printer is chosen; the button says why it is unavailable.
    const bool elegida = ListaImpresoras.ListIndex() >= 0;
    btAceptar.Enabled = elegida;
    btAceptar.ToolTipText = elegida ? std::string() : T(TxElijaDeLaLista);
}

void Impresoras::Obtener_Impresoras()
{
    ListaImpresoras.Clear();
    const std::vector<std::string> instaladas = m_servicio.Instaladas();
    const ImpresoraActual &actual = m_estado.Printer;
    // An empty list from the service means PDF-only. It counts as a silent service only when the
    // service also fails to answer, so m_sinServicio implies m_soloPdf.
    m_soloPdf = instaladas.empty();
    m_sinServicio = m_soloPdf && !m_servicio.Responde();
    if (m_soloPdf) {
        // With no printer installed the PDF printer stands in, and it is then the current one:
        // a print is written to a file.
        ListaImpresoras.AddItem(T(TxFicheroPdf));
        ponIndice(ListaImpresoras, 0);
        return;
    }
    // Until the engineer chooses, prints go to the system's default printer.
    const std::string nombre = actual.ArchivoPdf           ? std::string()
                               : actual.DeviceName.empty() ? m_servicio.Predeterminada()
                                                           : actual.DeviceName;
    // A current PDF choice leaves nombre empty, and a name that is not installed matches no row.
    // Either way nothing is selected, and acceptance stays disabled until the engineer picks a
    // printer.
    int seleccion = -1;
    for (std::size_t i = 0; i < instaladas.size(); ++i) {
        ListaImpresoras.AddItem(instaladas[i]);
        if (!nombre.empty() && instaladas[i] == nombre) {
            seleccion = static_cast<int>(i);
        }
    }
    if (seleccion >= 0) {
        ponIndice(ListaImpresoras, seleccion);
    }
}

double Impresoras::ValorCopias() const
{
    // Text that is not a number counts as 0, which ValidarNumeroCopias rejects as fewer than one
    // copy.
    return TextoANumero(m_estado.ejecucion, Recorta(tbCopias.Text())).value_or(0.0);
}

void Impresoras::PonCopias(double n)
{
    // ComprobarCopias is set back to true afterwards, whatever it was before.
    ComprobarCopias = false;
    ponTexto(tbCopias, Entero(n));
    ComprobarCopias = true;
}

void Impresoras::spCopias_SpinUp()
{
    // Rounded half to even, as the old integer conversion did. Deliberate.
    const double n = std::nearbyint(ValorCopias());
    // At the printer's limit the box stays as it is, as it does at 1 going down.
    if (n >= CopiasMaximas) {
        return;
    }
    PonCopias(std::max(n, CopiasMinimas - 1.0) + 1.0);
}

void Impresoras::spCopias_SpinDown()
{
    const double n = std::nearbyint(ValorCopias());
    // A box at 1 or below is left alone. A value above the limit is brought down to it, so 40000
    // becomes 32767 rather than 39999.
    if (n > 1) {
        PonCopias(std::min(n - 1.0, static_cast<double>(CopiasMaximas)));
    }
}

void Impresoras::tbCopias_Validate(bool &Cancel)
{
    if (!ComprobarCopias) {
        return;
    }
    const std::string s = Recorta(tbCopias.Text());
    // An empty box passes; its copies then count as 0 and are refused only at acceptance.
    if (s.empty()) {
        return;
    }
    const std::optional<double> valor = TextoANumero(m_estado.ejecucion, s);
    std::int32_t rechazo = 0;
    if (!valor) {
        rechazo = TextoValorNoNumerico;
    } else if (*valor > std::floor(*valor)) {
        rechazo = TxNoEntero;
    } else if (*valor > CopiasMaximas) {
        // The printer counts copies in 16 bits: a larger number would overflow it.
        rechazo = TxDemasiadasCopias;
    }
    if (rechazo != 0) {
        Aviso(rechazo);
        Cancel = true;
        // Leaving is cancelled, and the box is marked for the view to select its text from the
        // caret to the end.
        m_seleccion = &tbCopias;
    }
}

bool Impresoras::ValidarNumeroCopias()
{
    // Floored, so a box holding 2.7 with its leave check off counts as 2 copies.
    const double n = std::floor(ValorCopias());
    if (n < 1) {
        Aviso(TxSeleccioneMayorQueCero);
        return false;
    }
    if (n > CopiasMaximas) {
        Aviso(TxDemasiadasCopias);
        return false;
    }
    if (n > 1) {
        const RespuestaMensaje r =
            m_mensajes.Muestra(T(TxQuiereImprimir) + Entero(n) + T(TxCopiasPregunta),
                               BotonesMensaje::SiNo, IconoMensaje::Pregunta, T(TextoAvisoTitulo));
        // Any answer other than No goes on with the copies.
        return r != RespuestaMensaje::No;
    }
    return true;
}

void Impresoras::Error(std::int32_t numero, const std::string &descripcion)
{
    m_mensajes.Muestra(T(TxErrorImpresora) + std::to_string(numero) + "\n" + T(TxDescripcion) +
                           descripcion,
                       BotonesMensaje::Aceptar, IconoMensaje::Ninguno, "");
}

void Impresoras::SinServicio(const std::string &texto)
{
    m_mensajes.Muestra(texto, BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, T(TxTitulo));
}

bool Impresoras::Establecer(const std::string &DeviceName)
{
    // Establecer checks the range itself, so a call without ValidarNumeroCopias first still never
    // stores a count outside 1 to CopiasMaximas.
    const double copias = std::nearbyint(ValorCopias());
    if (copias < 1 || copias > CopiasMaximas) {
        Error(ErrorDesbordamiento, T(TxDemasiadasCopias));
        return false;
    }
    ImpresoraActual elegida;
    elegida.Copies = static_cast<std::int16_t>(copias);
    // The PDF printer is known by its text in the language in force, and only in the PDF-only
    // list. Any other name is looked up among the installed printers.
    if (m_soloPdf && DeviceName == T(TxFicheroPdf)) {
        elegida.ArchivoPdf = true;
    } else {
        // Asked again: the printer may have gone since the list was filled.
        const std::vector<std::string> instaladas = m_servicio.Instaladas();
        if (std::find(instaladas.begin(), instaladas.end(), DeviceName) == instaladas.end()) {
            // A print service that stopped lists none: the printer is not known to be gone.
            if (!m_servicio.Responde()) {
                SinServicio(T(TxSinServicioEleccion) + " \"" + DeviceName + "\".\n" +
                            T(TxCompruebeServicioPulse) + " \"" + T(TxAceptar) + "\".");
                return false;
            }
            Error(ErrorImpresora, T(TxNoInstalada) + " " + DeviceName);
            return false;
        }
        elegida.DeviceName = DeviceName;
    }
    // The whole record is replaced, so fields not set above keep ImpresoraActual's defaults.
    m_estado.Printer = elegida;
    return true;
}

void Impresoras::btAceptar_Click()
{
    if (!ValidarNumeroCopias()) {
        return;
    }
    const double n = std::floor(ValorCopias());
    const int fila = ListaImpresoras.ListIndex();
    // The button is disabled when no row is chosen, so this only guards a click that arrives
    // anyway.
    if (fila < 0) {
        return;
    }
    if (!Establecer(ListaImpresoras.List(fila))) {
        return;
    }
    const ImpresoraActual &actual = m_estado.Printer;
    const std::string nombre = actual.ArchivoPdf ? T(TxFicheroPdf) : actual.DeviceName;
    // The confirmation names the printer now stored, reading a PDF choice back as its text.
    const std::string texto = n == 1
                                  ? T(TxSeUsara) + nombre
                                  : T(TxSeImprimiran) + Entero(n) + T(TxPorLaImpresora) + nombre;
    m_mensajes.Muestra(texto, BotonesMensaje::Aceptar, IconoMensaje::Informacion, "");
    // Set only after a choice is stored, so any refusal above keeps the window open.
    m_descargada = true;
}

} // namespace dravek
