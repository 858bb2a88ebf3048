// VuelcaListados FOLDER: writes into FOLDER everything the benchmark runs put on screen, on paper
// and into the debug file, for comparing a tree before and after a change to its speed, which
// must change none of it by a byte.
//
// The three runs of the benchmarks at 20 x 20 and 80 x 80 cases, each in MKS, in SI with a
// decimal comma and in SI with a two-byte separator (the run's data entered in SI), and in each
// the screen listing and the three printed listings: the screen text, every operation of the
// printer (with the vertical position and the page it was given at) and the debug file of every
// command. At 20 x 20, two commands of each kind in a row, and a third of each printed listing
// through the Qt printer into a PDF file, whose text pdftotext takes out; at 80 x 80, two
// commands on screen and one of each printed listing. All the commands of a run share one
// program's objects, as the commands of a session do, so that a text kept from an earlier
// command with other settings would show.

#include "TramosMedida.h"
#include "apoyo/ImpresoraGrabadora.h"
#include "core/design/DisenoTubo.h"
#include "core/engine/ContextoCalculo.h"
#include "core/listing/AnchoListado.h"
#include "core/listing/Depuracion.h"
#include "core/listing/SalidaListado.h"
#include "core/model/EstadoObra.h"
#include "gui/plataforma/ImpresoraQt.h"
#include "gui/plataforma/MemoriaImpresion.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace dravek::medida {
namespace {

// Hands every operation to the printer of the moment: the recording one or that of a PDF.
class ImpresoraCambiable final : public Impresora {
public:
    void Usa(Impresora &destino) { m_destino = &destino; }

    void PonOrientacion(Orientacion o) override { m_destino->PonOrientacion(o); }
    void PonCopias(int c) override { m_destino->PonCopias(c); }
    void PonAnchoListado(double mm) override { m_destino->PonAnchoListado(mm); }
    void PonAltoListado(double mm) override { m_destino->PonAltoListado(mm); }
    void PonNombreFuente(const std::string &n) override { m_destino->PonNombreFuente(n); }
    void PonTamanoFuente(double p) override { m_destino->PonTamanoFuente(p); }
    void PonNegrita(bool b) override { m_destino->PonNegrita(b); }
    void PonSubrayado(bool s) override { m_destino->PonSubrayado(s); }
    void ImprimeLinea(std::string_view l) override { m_destino->ImprimeLinea(l); }
    double PosicionVertical() const override { return m_destino->PosicionVertical(); }
    void PonPosicionVertical(double y) override { m_destino->PonPosicionVertical(y); }
    double AltoLinea() const override { return m_destino->AltoLinea(); }
    double AltoPagina() const override { return m_destino->AltoPagina(); }
    void PonGrosorLapiz(int p) override { m_destino->PonGrosorLapiz(p); }
    void Linea(double x1, double y1, double x2, double y2, std::uint32_t c) override
    {
        m_destino->Linea(x1, y1, x2, y2, c);
    }
    int DibujaImagen(const std::string &f, double x, double y) override
    {
        return m_destino->DibujaImagen(f, x, y);
    }
    int DibujaImagenEnRectangulo(const std::string &f, double x, double y, double an,
                                 double al) override
    {
        return m_destino->DibujaImagenEnRectangulo(f, x, y, an, al);
    }
    void NuevaPagina() override { m_destino->NuevaPagina(); }
    int FinDocumento() override { return m_destino->FinDocumento(); }

private:
    Impresora *m_destino = nullptr;
};

struct Unidades {
    const char *nombre;
    const char *sistema;
    const char *separador;
};

// The two-byte separator is a middle dot.
constexpr std::array<Unidades, 3> TodasUnidades{
    {{"mks", "MKS", "."}, {"si", "SI", ","}, {"si2", "SI", "\xC2\xB7"}}};

std::string LeeFichero(const std::string &ruta)
{
    std::ifstream fichero(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichero), std::istreambuf_iterator<char>()};
}

void EscribeFichero(const std::filesystem::path &ruta, const std::string &texto)
{
    std::ofstream fichero(ruta, std::ios::binary);
    fichero << texto;
}

std::string Operaciones(const pruebas::ImpresoraGrabadora &impresora)
{
    std::string texto;
    for (const pruebas::OperacionImpresora &o : impresora.operaciones()) {
        std::array<char, 48> lugar{};
        std::snprintf(lugar.data(), lugar.size(), "%d %.4f %d ", o.pagina, o.y, o.error);
        texto += lugar.data();
        texto += o.Describe();
        texto += '\n';
    }
    return texto;
}

// Calculates one run in every units system and listing kind; false when a command failed.
bool VuelcaTramo(const std::filesystem::path &carpeta, ClaseTramo clase, const char *nombreClase,
                 int n)
{
    EstadoObra estado;
    PreparaTramo(estado, clase, n, n, std::string(DRAVEK_DATOS_PROGRAMA) + "/");
    RelojFijo reloj;
    ImpresoraCambiable impresora;
    SalidaListado salida{reloj, impresora};
    PreparaMemoriaPantalla(salida);
    FicheroDepuracion depuracion{(carpeta / "depuracion").string()};
    DisenoTubo diseno;
    ContextoCalculo contexto{estado, salida, depuracion, diseno};

    struct Clase {
        const char *nombre;
        bool imprime;
        ClaseListado clase;
    };
    constexpr std::array<Clase, 4> clases{{
        {"pantalla", false, ClaseListado::Normal},
        {"normal", true, ClaseListado::Normal},
        {"tabular", true, ClaseListado::Tabular},
        {"impresa", true, ClaseListado::Pantalla},
    }};

    const DatosTramo enMKS = estado.tramo;
    bool bien = true;
    for (const Unidades &u : TodasUnidades) {
        estado.ejecucion.SistemaUnidades = u.sistema;
        estado.ejecucion.SeparadorDecimalLocal = u.separador;
        estado.tramo = enMKS;
        if (estado.ejecucion.SistemaUnidades == "SI") {
            DatosTramo &t = estado.tramo;
            for (double *x : {&t.DPInicialTramo, &t.DPFinalTramo, &t.IncrementoPresionTramo,
                              &t.MDPInicialTramo, &t.MDPFinalTramo, &t.FCK, &t.Fyk, &t.Fyd, &t.Es,
                              &t.Ep, &t.Fckno, &t.Fckn, &t.Fckr, &t.SFck, &t.Sf, &t.FykPost}) {
                *x /= FactorTensiones;
            }
        }
        for (const Clase &k : clases) {
            const int comandos = !k.imprime ? 2 : n <= 20 ? 3 : 1;
            for (int comando = 1; comando <= comandos; ++comando) {
                const std::string base = std::string(nombreClase) + "_" + std::to_string(n) + "_" +
                                         u.nombre + "_" + k.nombre + "_" + std::to_string(comando);
                pruebas::ImpresoraGrabadora grabadora;
                std::unique_ptr<gui::ImpresoraQt> qt;
                const std::filesystem::path pdf = carpeta / (base + ".pdf");
                if (comando == 3) {
                    qt = std::make_unique<gui::ImpresoraQt>();
                    qt->PonFicheroPdf(QString::fromStdString(pdf.string()));
                    impresora.Usa(*qt);
                } else {
                    impresora.Usa(grabadora);
                }
                salida.VaciaPantalla();
                estado.listado.Imprimiendo = k.imprime;
                estado.listado.TipoListado = k.clase;
                estado.listado.NumeroPagina = 0;
                ErrorCalculo error;
                {
                    const GuardaFicheroDepuracion ficheroAbierto(depuracion);
                    if (k.imprime) {
                        PreparaImpresoraListado(impresora, estado.listado);
                    }
                    error = CalculaComoComando(contexto);
                }
                if (k.imprime && impresora.FinDocumento() != SinErrorImpresora) {
                    std::cerr << base << ": the document was not ended\n";
                    bien = false;
                }
                if (error) {
                    std::cerr << base << ": " << error.mensaje << '\n';
                    bien = false;
                }
                if (comando == 3) {
                    const std::string orden = "pdftotext -layout '" + pdf.string() + "' '" +
                                              (carpeta / (base + ".pdf.txt")).string() + "'";
                    if (std::system(orden.c_str()) != 0) {
                        std::cerr << base << ": pdftotext failed\n";
                        bien = false;
                    }
                    std::filesystem::remove(pdf);
                    continue;
                }
                EscribeFichero(carpeta / (base + ".depuracion.txt"),
                               LeeFichero(depuracion.Ruta()));
                if (k.imprime) {
                    EscribeFichero(carpeta / (base + ".txt"), Operaciones(grabadora));
                } else {
                    EscribeFichero(carpeta / (base + ".txt"), salida.TextoPantalla());
                }
            }
        }
    }
    return bien;
}

} // namespace
} // namespace dravek::medida

int main(int argc, char **argv)
{
    using namespace dravek::medida;
    if (argc != 2) {
        std::cerr << "usage: VuelcaListados FOLDER\n";
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    dravek::gui::PreparaMemoriaImpresion();
    QGuiApplication aplicacion(argc, argv);
    const std::filesystem::path carpeta = argv[1];
    std::filesystem::create_directories(carpeta);
    bool bien = true;
    for (const int n : {20, 80}) {
        bien = VuelcaTramo(carpeta, ClaseTramo::ArmadoConCamisa, "armado", n) && bien;
        bien = VuelcaTramo(carpeta, ClaseTramo::ArmadoSoloCamisa, "camisa", n) && bien;
        bien = VuelcaTramo(carpeta, ClaseTramo::Postesado, "postesado", n) && bien;
    }
    std::filesystem::remove_all(carpeta / "depuracion");
    return bien ? 0 : 1;
}
