#pragma once

#include "core/plataforma/Impresora.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dravek::gui {

// Hands every call of a listing on to another printer (the Qt one, in these tests), so that a
// test printer watches or holds a document while the real one paints it: a test overrides only
// the calls it looks at, and no call it forgets is lost on the way.
class ImpresoraReenviada : public Impresora {
public:
    explicit ImpresoraReenviada(Impresora &destino) : m_destino(destino) {}

    void PonOrientacion(Orientacion o) override { m_destino.PonOrientacion(o); }
    void PonCopias(int copias) override { m_destino.PonCopias(copias); }
    void PonAnchoListado(double mm) override { m_destino.PonAnchoListado(mm); }
    void PonAltoListado(double mm) override { m_destino.PonAltoListado(mm); }
    void PonSangriaListado(double mm) override { m_destino.PonSangriaListado(mm); }
    void PonNombreFuente(const std::string &nombre) override { m_destino.PonNombreFuente(nombre); }
    void PonTamanoFuente(double puntos) override { m_destino.PonTamanoFuente(puntos); }
    void PonNegrita(bool negrita) override { m_destino.PonNegrita(negrita); }
    void PonSubrayado(bool subrayado) override { m_destino.PonSubrayado(subrayado); }
    void ImprimeLinea(std::string_view linea) override { m_destino.ImprimeLinea(linea); }
    double PosicionVertical() const override { return m_destino.PosicionVertical(); }
    void PonPosicionVertical(double y) override { m_destino.PonPosicionVertical(y); }
    double AltoLinea() const override { return m_destino.AltoLinea(); }
    double AltoPagina() const override { return m_destino.AltoPagina(); }
    void PonGrosorLapiz(int puntos) override { m_destino.PonGrosorLapiz(puntos); }
    void Linea(double x1, double y1, double x2, double y2, std::uint32_t color) override
    {
        m_destino.Linea(x1, y1, x2, y2, color);
    }
    int DibujaImagen(const std::string &fichero, double x, double y) override
    {
        return m_destino.DibujaImagen(fichero, x, y);
    }
    int DibujaImagenEnRectangulo(const std::string &fichero, double x, double y, double ancho,
                                 double alto) override
    {
        return m_destino.DibujaImagenEnRectangulo(fichero, x, y, ancho, alto);
    }
    void NuevaPagina() override { m_destino.NuevaPagina(); }
    int FinDocumento() override { return m_destino.FinDocumento(); }
    RechazoImpresora Rechazo() const override { return m_destino.Rechazo(); }

private:
    Impresora &m_destino;
};

} // namespace dravek::gui
