#include "gui/plataforma/ServicioImpresorasQt.h"

#include "gui/comun/CursorOcupado.h"
#include "gui/comun/TextoQt.h"

#include <QPrinterInfo>
#include <QStringList>

namespace dravek::gui {

std::vector<std::string> ServicioImpresorasQt::Instaladas()
{
    // The system's list waits for minutes on a print server that accepts the connection and
    // never answers: the server is asked first, within a few seconds, and a silent one lists
    // no printer, which the printer choice then tells as a service that does not answer.
    {
        const CursorOcupado ocupado;
        m_calladoAlListar = !m_cups.ServidorAccesible();
    }
    if (m_calladoAlListar) {
        return {};
    }
    std::vector<std::string> nombres;
    for (const QString &nombre : QPrinterInfo::availablePrinterNames()) {
        nombres.push_back(deQt(nombre));
    }
    return nombres;
}

std::string ServicioImpresorasQt::Predeterminada()
{
    return deQt(QPrinterInfo::defaultPrinterName());
}

bool ServicioImpresorasQt::Responde()
{
    if (m_calladoAlListar) {
        m_calladoAlListar = false;
        return false;
    }
    const CursorOcupado ocupado;
    return m_cups.ServidorAccesible();
}

} // namespace dravek::gui
