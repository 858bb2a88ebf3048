#pragma once

#include "core/listing/MensajeRechazo.h"
#include "core/model/EstadoObra.h"
#include "core/plataforma/AlmacenConfiguracion.h"
#include "core/plataforma/DialogosFichero.h"
#include "core/plataforma/Mensajes.h"
#include "core/plataforma/TrabajoImpresion.h"

#include <QString>

#include <functional>

namespace dravek::gui {

class ImpresoraQt;

// A print job on the printer the printer choice left current (the system's default one until
// a printer is chosen), with its copies; with no printer installed, or the PDF printer chosen,
// on a PDF file the engineer names in a save dialog (the print server is then asked nothing
// more), which starts where the program's file
// dialogs start (CarpetaDialogos.h) and asks before an existing file is replaced. The document
// carries the project's title.
//
// A printer the engineer chose is the only one the job goes to: when its print server no
// longer has it, or does not answer, the job does not start and Rechazo says so; the engineer
// was told that printer's name.
class TrabajoImpresionQt : public TrabajoImpresion {
public:
    // dialogos: the program's file dialogs, over its main window; almacen: the settings that
    // keep the last folder a file was chosen in; mensajes: where the replacement of a file is
    // asked.
    TrabajoImpresionQt(const EstadoObra &estado, ImpresoraQt &impresora, DialogosFichero &dialogos,
                       AlmacenConfiguracion &almacen, Mensajes &mensajes);

    bool Empieza() override;
    void Aborta() override;
    RechazoImpresora Rechazo() const override { return m_rechazo; }

    // Asks for the PDF file (an empty path: cancelled); a save dialog, which asks again when the
    // engineer would not replace the file named, unless a test gives one.
    std::function<QString()> PideFicheroPdf;
    // Whether a printer is installed; the system's answer unless a test gives one. Asked only
    // of a print service that answered: the system waits on one that does not for minutes.
    std::function<bool()> HayImpresora;
    // Whether the print service answers (it may have no printer), or cannot be reached, which
    // the PDF's save dialog then says; asked before the system's list of printers when no
    // printer is chosen, and never with "Fichero PDF" chosen. The print server's answer within
    // a few seconds, with the wait cursor, unless a test gives one.
    std::function<bool()> ServicioAccesible;
    // Whether the printer chosen is there: an empty refusal when it is; its print server's
    // answer within a few seconds, with the wait cursor, unless a test gives one.
    std::function<RechazoImpresora(const QString &)> CompruebaImpresora;

private:
    const EstadoObra &m_estado;
    ImpresoraQt &m_impresora;
    DialogosFichero &m_dialogos;
    AlmacenConfiguracion &m_almacen;
    Mensajes &m_mensajes;
    RechazoImpresora m_rechazo;
    CausaFicheroPdf m_causaPdf = CausaFicheroPdf::SinImpresora; // why the PDF is asked for
};

} // namespace dravek::gui
