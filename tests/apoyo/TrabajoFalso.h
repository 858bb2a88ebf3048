#pragma once

#include "core/plataforma/TrabajoImpresion.h"

namespace dravek::pruebas {

// A print job that counts the documents begun and dropped; acepta false is the engineer
// cancelling the choice of a file, or, with a refusal given, a printer the print system will not
// take the document to.
class TrabajoFalso final : public TrabajoImpresion {
public:
    bool Empieza() override
    {
        ++empezados;
        return acepta;
    }
    void Aborta() override { ++abortados; }
    RechazoImpresora Rechazo() const override { return acepta ? RechazoImpresora{} : rechazo; }
    bool acepta = true;
    // When it does not accept: the print system's refusal of the printer chosen; empty, the
    // engineer cancelled.
    RechazoImpresora rechazo;
    int empezados = 0;
    int abortados = 0;
};

} // namespace dravek::pruebas
