#pragma once

#include "core/plataforma/ServicioImpresoras.h"

#include <string>
#include <utility>
#include <vector>

namespace dravek::pruebas {

// The machine's printers as the test sets them: none, one or several, and which is the
// default. They may change while a window is open, as a printer removed meanwhile.
class ServicioImpresorasEnMemoria : public ServicioImpresoras {
public:
    ServicioImpresorasEnMemoria() = default;
    ServicioImpresorasEnMemoria(std::vector<std::string> instaladas, std::string predeterminada)
        : m_instaladas(std::move(instaladas)), m_predeterminada(std::move(predeterminada))
    {
    }

    // A print service that does not answer lists no printer.
    std::vector<std::string> Instaladas() override
    {
        return m_responde ? m_instaladas : std::vector<std::string>{};
    }
    std::string Predeterminada() override { return m_responde ? m_predeterminada : ""; }
    bool Responde() override
    {
        ++preguntasServicio;
        return m_responde;
    }

    void ponInstaladas(std::vector<std::string> instaladas)
    {
        m_instaladas = std::move(instaladas);
    }
    // The print service stopped (false) or started again; its printers stay installed.
    void ponResponde(bool responde) { m_responde = responde; }

    int preguntasServicio = 0; // how often the window asked whether the service answers

private:
    std::vector<std::string> m_instaladas;
    std::string m_predeterminada;
    bool m_responde = true;
};

} // namespace dravek::pruebas
