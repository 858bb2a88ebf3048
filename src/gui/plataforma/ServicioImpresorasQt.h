#pragma once

#include "core/plataforma/ServicioImpresoras.h"
#include "gui/plataforma/ColaCups.h"

namespace dravek::gui {

// The printers the print system (CUPS on Linux) reports, through QPrinterInfo; whether its
// server answers, through libcups, which Qt's list does not tell.
class ServicioImpresorasQt : public ServicioImpresoras {
public:
    std::vector<std::string> Instaladas() override;
    std::string Predeterminada() override;
    bool Responde() override;

private:
    ClienteCups m_cups;
    // The last list was asked of a server that did not answer within its bounded wait: the
    // question whether it answers, which follows an empty list, is not waited on again.
    bool m_calladoAlListar = false;
};

} // namespace dravek::gui
