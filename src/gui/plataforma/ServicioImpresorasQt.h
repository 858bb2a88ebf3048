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
};

} // namespace dravek::gui
