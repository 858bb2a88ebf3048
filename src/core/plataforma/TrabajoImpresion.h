#pragma once

#include "core/plataforma/Impresora.h"

namespace dravek {

// Where a printed document goes.
class TrabajoImpresion {
public:
    virtual ~TrabajoImpresion() = default;
    // Readies the printer for a new document: the chosen printer, or a PDF file asked for
    // when no printer is installed. False when the engineer cancelled, or when the printer
    // chosen cannot take it (Rechazo says why).
    virtual bool Empieza() = 0;
    // After an Empieza that returned false: the printer the engineer was told of and why the
    // print system will not take the document there (the printer is gone, the print service
    // cannot be reached). Empty when the engineer cancelled.
    virtual RechazoImpresora Rechazo() const { return {}; }
    // Drops the document begun: nothing of it reaches the printer or the file.
    virtual void Aborta() = 0;
};

} // namespace dravek
