/*
 * Records each message box the program shows and answers it from a queue of scripted answers,
 * taken in order. In strict mode a box with no answer left, or answers still queued when the
 * recorder is destroyed, are reported as test failures without stopping the test. PrintTo lets
 * gtest show a recorded box readably in a failed comparison.
 */
#include "apoyo/MensajesGrabadora.h"

#include "apoyo/PlataformaNula.h"

#include <gtest/gtest.h>

namespace dravek::pruebas {

namespace {

// Gives "?" for any value none of the cases names.
const char *Nombre(BotonesMensaje b)
{
    switch (b) {
    case BotonesMensaje::Aceptar:
        return "Aceptar";
    case BotonesMensaje::AceptarCancelar:
        return "AceptarCancelar";
    case BotonesMensaje::SiNo:
        return "SiNo";
    case BotonesMensaje::SiNoCancelar:
        return "SiNoCancelar";
    case BotonesMensaje::ReintentarCancelar:
        return "ReintentarCancelar";
    }
    return "?";
}

const char *Nombre(IconoMensaje i)
{
    switch (i) {
    case IconoMensaje::Ninguno:
        return "Ninguno";
    case IconoMensaje::Critico:
        return "Critico";
    case IconoMensaje::Pregunta:
        return "Pregunta";
    case IconoMensaje::Exclamacion:
        return "Exclamacion";
    case IconoMensaje::Informacion:
        return "Informacion";
    }
    return "?";
}

} // namespace

void PrintTo(const MensajeMostrado &m, std::ostream *os)
{
    // The texts as they stand (accents and line breaks too), for the engineer's eye.
    *os << "{\"" << m.texto << "\", " << Nombre(m.botones) << ", " << Nombre(m.icono) << ", \""
        << m.titulo << "\"}";
}

MensajesGrabadora::~MensajesGrabadora()
{
    // Checked at destruction, so every box the test triggered has already had its chance to use an
    // answer.
    if (m_guion == Guion::Estricto && !m_respuestas.empty()) {
        ADD_FAILURE() << m_respuestas.size() << " scripted answer(s) left unused: a message box "
                      << "the test expected was not shown";
    }
}

RespuestaMensaje MensajesGrabadora::Muestra(const std::string &texto, BotonesMensaje botones,
                                            IconoMensaje icono, const std::string &titulo)
{
    // Recorded before an answer is chosen, so alMostrar finds this box last in m_mostrados, and an
    // unexpected box is still recorded.
    m_mostrados.push_back({texto, botones, icono, titulo});
    if (alMostrar) {
        alMostrar(m_mostrados.back());
    }
    if (!m_respuestas.empty()) {
        // Answers go one per box in scripting order, whatever the box's buttons: with Si then No
        // scripted, the first box gets Si.
        const RespuestaMensaje r = m_respuestas.front();
        m_respuestas.pop_front();
        return r;
    }
    if (m_guion == Guion::Estricto) {
        ADD_FAILURE() << "Unexpected message box \"" << texto << "\" titled \"" << titulo << "\"";
    }
    // Even after a strict-mode failure the box is answered as in Libre, so the code under test
    // goes on.
    return PrimerBoton(botones);
}

} // namespace dravek::pruebas
