// Every mark of a printed listing lands on the paper with a margin to spare: the widest listings
// of each kind, printed through the program's own commands into PDF files, read back with the
// PDF tools the test scripts install. Every word lies at least 5 mm inside each edge of its
// page, nothing is painted in that border (pictures and rules included), and each page holds
// the words of the lines the listing printed on it, every figure among them.

#include "apoyo/AlmacenConfiguracionEnMemoria.h"
#include "apoyo/DialogosFicheroGuionizados.h"
#include "apoyo/MensajesGrabadora.h"
#include "apoyo/RelojFijo.h"
#include "apoyo/SeparadorPrueba.h"
#include "apoyo/TramoPrueba.h"
#include "core/design/DisenoTubo.h"
#include "core/hydraulics/CalculoHidraulico.h"
#include "core/listing/AnchoListado.h"
#include "core/listing/LineaImpresa.h"
#include "core/listing/SalidaListado.h"
#include "core/model/EstadoObra.h"
#include "core/model/TextoRecurso.h"
#include "core/protection/Protecciones.h"
#include "core/shell/PrincipalPrueba.h"
#include "gui/ArtefactoPrueba.h"
#include "gui/ImpresoraReenviada.h"
#include "gui/PdfPrueba.h"
#include "gui/comun/TextoQt.h"
#include "gui/plataforma/ImpresoraQt.h"
#include "gui/plataforma/TrabajoImpresionQt.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dravek::gui {
namespace {

const std::string Ruta = DRAVEK_DATOS_PROGRAMA "/";

// What the issue of printed listings asks of every page: 5 mm of paper left on each side.
constexpr double MargenExigido = 5.0;       // mm
constexpr double PuntosPorMm = 72.0 / 25.4; // PDF units
constexpr double AnchoA4 = 210.0;           // mm
constexpr double AltoA4 = 297.0;            // mm

// Hands every call to the Qt printer and keeps the lines it was given, page by page: what the
// listing printed, to be found again in the PDF.
class ImpresoraCopia final : public ImpresoraReenviada {
public:
    using ImpresoraReenviada::ImpresoraReenviada;

    void ImprimeLinea(std::string_view linea) override
    {
        if (paginas.empty()) {
            paginas.emplace_back();
        }
        paginas.back().emplace_back(linea);
        ImpresoraReenviada::ImprimeLinea(linea);
    }
    int DibujaImagen(const std::string &fichero, double x, double y) override
    {
        ++imagenes;
        return ImpresoraReenviada::DibujaImagen(fichero, x, y);
    }
    int DibujaImagenEnRectangulo(const std::string &fichero, double x, double y, double ancho,
                                 double alto) override
    {
        ++imagenes;
        return ImpresoraReenviada::DibujaImagenEnRectangulo(fichero, x, y, ancho, alto);
    }
    void NuevaPagina() override
    {
        if (paginas.empty()) {
            paginas.emplace_back();
        }
        paginas.emplace_back();
        ImpresoraReenviada::NuevaPagina();
    }

    std::vector<std::vector<std::string>> paginas; // the lines printed on each page
    int imagenes = 0;
};

// A word as pdftotext -bbox gives it, in PDF units from the page's top-left corner.
struct Palabra {
    QString texto;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

struct PaginaPdf {
    double ancho = 0; // PDF units
    double alto = 0;
    std::vector<Palabra> palabras;
};

QString Herramienta(const char *nombre)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(nombre));
}

std::vector<PaginaPdf> LeePalabras(const QString &pdf)
{
    QProcess proceso;
    proceso.start(Herramienta("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(proceso.waitForFinished(60000));
    const QString html = QString::fromUtf8(proceso.readAllStandardOutput());
    std::vector<PaginaPdf> paginas;
    static const QRegularExpression etiqueta(QStringLiteral(
        "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.-]+)\" "
        "yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">([^<]*)</word>"));
    for (auto m = etiqueta.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch e = m.next();
        if (!e.captured(1).isEmpty()) {
            paginas.push_back({e.captured(1).toDouble(), e.captured(2).toDouble(), {}});
        } else if (!paginas.empty()) {
            QString texto = e.captured(7);
            texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
            texto.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            texto.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
            texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            paginas.back().palabras.push_back({texto, e.captured(3).toDouble(),
                                               e.captured(4).toDouble(), e.captured(5).toDouble(),
                                               e.captured(6).toDouble()});
        }
    }
    return paginas;
}

// The words of the lines a page was given, as many times as they were printed.
std::map<QString, int> Palabras(const std::vector<std::string> &lineas)
{
    std::map<QString, int> palabras;
    for (const std::string &linea : lineas) {
        for (const QString &p : aQt(linea).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            ++palabras[p];
        }
    }
    return palabras;
}

std::map<QString, int> Palabras(const PaginaPdf &pagina)
{
    std::map<QString, int> palabras;
    for (const Palabra &p : pagina.palabras) {
        ++palabras[p.texto];
    }
    return palabras;
}

// Pages drawn at 72 dpi: a pixel is a PDF unit. The first page drawn is given as desde.
std::vector<QImage> DibujaPaginas(const QString &pdf, const QString &carpeta, int desde, int hasta)
{
    const QString raiz = QDir(carpeta).filePath(QStringLiteral("pagina"));
    QProcess proceso;
    proceso.start(Herramienta("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                   QStringLiteral("-f"), QString::number(desde), QStringLiteral("-l"),
                   QString::number(hasta), pdf, raiz});
    EXPECT_TRUE(proceso.waitForFinished(60000));
    std::vector<QImage> imagenes;
    QStringList ficheros =
        QDir(carpeta).entryList({QStringLiteral("pagina-*.pgm")}, QDir::Files, QDir::Name);
    for (const QString &fichero : ficheros) {
        imagenes.emplace_back(QDir(carpeta).filePath(fichero));
        QFile::remove(QDir(carpeta).filePath(fichero));
    }
    return imagenes;
}

// The pixel rows and columns of the border no mark may reach, less the one pixel that a mark
// just inside the margin may grey.
void EsperaBordeEnBlanco(const QImage &imagen, int pagina)
{
    ASSERT_FALSE(imagen.isNull());
    const int borde = static_cast<int>(MargenExigido * PuntosPorMm) - 1;
    int manchas = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        const bool franja = y < borde || y >= imagen.height() - borde;
        for (int x = 0; x < imagen.width(); ++x) {
            if ((franja || x < borde || x >= imagen.width() - borde) &&
                qGray(imagen.pixel(x, y)) < 250) {
                ++manchas;
            }
        }
    }
    EXPECT_EQ(manchas, 0) << "page " << pagina;
}

// What a printed listing must show on paper, given the lines the listing printed.
void EsperaListadoEnPapel(const QString &pdf, const QString &carpeta,
                          const std::vector<std::vector<std::string>> &impresas, bool apaisado)
{
    const std::vector<PaginaPdf> paginas = LeePalabras(pdf);
    ASSERT_EQ(paginas.size(), impresas.size());
    std::size_t palabras = 0;
    for (std::size_t k = 0; k < paginas.size(); ++k) {
        SCOPED_TRACE("page " + std::to_string(k + 1));
        const PaginaPdf &pagina = paginas[k];
        // A4, in the listing's orientation.
        EXPECT_NEAR(pagina.ancho, (apaisado ? AltoA4 : AnchoA4) * PuntosPorMm, 1.0);
        EXPECT_NEAR(pagina.alto, (apaisado ? AnchoA4 : AltoA4) * PuntosPorMm, 1.0);
        const double margen = MargenExigido * PuntosPorMm;
        for (const Palabra &p : pagina.palabras) {
            EXPECT_GE(p.xMin, margen) << deQt(p.texto);
            EXPECT_GE(p.yMin, margen) << deQt(p.texto);
            EXPECT_LE(p.xMax, pagina.ancho - margen) << deQt(p.texto);
            EXPECT_LE(p.yMax, pagina.alto - margen) << deQt(p.texto);
        }
        // Every word of the page's lines, figures and units alike, read back from it.
        EXPECT_EQ(Palabras(pagina), Palabras(impresas[k]));
        palabras += pagina.palabras.size();
    }
    EXPECT_GT(palabras, 50U);
    const std::vector<QImage> imagenes =
        DibujaPaginas(pdf, carpeta, 1, static_cast<int>(paginas.size()));
    ASSERT_EQ(imagenes.size(), paginas.size());
    for (std::size_t k = 0; k < imagenes.size(); ++k) {
        EsperaBordeEnBlanco(imagenes[k], static_cast<int>(k + 1));
    }
}

class ListadoEnPapelTest : public pruebas::PdfPrueba<QApplication> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        ASSERT_FALSE(Herramienta("pdftotext").isEmpty())
            << "pdftotext (Debian package poppler-utils) is needed";
        ASSERT_FALSE(Herramienta("pdftoppm").isEmpty())
            << "pdftoppm (Debian package poppler-utils) is needed";
    }
};

// --- The calculation listing, printed from the listing window -------------------------------

// A run with a description that fills its field.
constexpr const char *DescripcionLarga = "Conduccion general de abastecimiento, tramo";

// A typed total load: every case page repeats the case line with the description and both
// pressures, the widest line of the Normal listing.
void ArmadoSI(EstadoObra &e)
{
    pruebas::PreparaTramoArmado(e, true, Ruta);
    e.tramo.CalculoCargas = 0;
    e.tramo.CargaVerticalTotal = 40; // t/m2
}

void PostesadoSI(EstadoObra &e)
{
    pruebas::PreparaTramoArmado(e, true, Ruta);
    pruebas::HazTramoPostesado(e, true, Ruta);
}

// A core too thin for its pressures: the factory test pressure cannot be determined.
void PostesadoDelgado(EstadoObra &e)
{
    pruebas::PreparaTramoArmado(e, false, Ruta);
    pruebas::HazTramoPostesado(e, false, Ruta);
    DatosTramo &t = e.tramo;
    t.ESP = 3;
    t.RECE = 1;
    t.vDE = t.vDi + 2 * t.ESP / 100;
}

// Railway traffic, the longest live-load text, on a pipe in an embankment.
void ArmadoFerroviario(EstadoObra &e)
{
    pruebas::PreparaTramoArmado(e, false, Ruta);
    DatosTramo &t = e.tramo;
    t.Tipologia = 1100;
    t.IndiceColocacion = 2;
    t.CodigoColocacion = 31;
    t.IndiceAsentamiento = 2;
    t.DistanciaTerrenoNatural = 1;
    t.vICUNA = 2;
    t.TipoCargaConcentrada = 4;
    e.frFiguras.ptColocacion = Ruta + "Terrapl2.bmp";
}

// The listing window's option of the Normal listing with the Lamé coefficients.
constexpr int OpcionLame = 3;

// The program's own print path, from the menu order given to the PDF: the listing window that
// the order shows prints in the kind of the option given (a ClaseListado, or OpcionLame), on the
// Qt printer, with no printer installed, into pdf. What the listing gave the printer, page by
// page.
struct ListadoDado {
    std::vector<std::vector<std::string>> paginas; // the lines given for each page
    int imagenes = 0;
};

ListadoDado ImprimePorElMenu(pruebas::PrincipalPrueba &p, int opcion, ElementoMenu &orden,
                             const QString &pdf)
{
    ImpresoraQt impresora;
    ImpresoraCopia copia(impresora);
    SalidaListado salida(p.reloj, copia);
    pruebas::DialogosFicheroGuionizados dialogos;
    TrabajoImpresionQt trabajo(p.estado, impresora, dialogos, p.almacen, p.mensajes);
    pruebas::SinImpresoraAPdf(trabajo, pdf);
    DisenoTubo diseno;
    ComandosCalculo calculo(p.estado, {p.mensajes, salida, p.depuracion, diseno, p.obra,
                                       p.ventanas, trabajo, p.progreso, nullptr});
    p.calculoPtr = &calculo;
    p.forma.Conecta(p.obra, p.ventanas, calculo);
    p.ventanas.alMostrarListado = [&calculo, opcion] {
        ponValor(calculo.listado().rdTipoListado, opcion, true);
        pulsa(calculo.listado().btImprimeTramo);
    };
    pulsa(orden);
    p.calculoPtr = nullptr;
    return {copia.paginas, copia.imagenes};
}

struct CasoTramo {
    const char *nombre;
    const char *artefacto; // the PDF file left for a person to look at
    ClaseListado clase;
    void (*prepara)(EstadoObra &e);
    const char *presente; // a text the listing must print (on paper as in the lines given)
};

TEST_F(ListadoEnPapelTest, LosListadosMasAnchosCabenEnElPapel)
{
    const std::vector<CasoTramo> casos = {
        {"reinforced SI, typed load, long description, Normal", "papel_normal_si.pdf",
         ClaseListado::Normal, ArmadoSI, "MDP:"},
        {"post-tensioned SI, Pantalla", "papel_pantalla_si.pdf", ClaseListado::Pantalla,
         PostesadoSI, "(N/cm)"},
        {"post-tensioned, factory test pressure not determined, Normal",
         "papel_normal_sin_prueba.pdf", ClaseListado::Normal, PostesadoDelgado, "DETERMINADA"},
        {"reinforced, railway traffic, Tabular", "papel_tabular.pdf", ClaseListado::Tabular,
         ArmadoFerroviario, "ferrov"},
    };
    for (const CasoTramo &c : casos) {
        SCOPED_TRACE(c.nombre);
        pruebas::PrincipalPrueba p;
        p.obra.cargada = true;
        p.estado.obra.AbrirObraExistente = Verdadero;
        p.captura.edTramo.AddItem("1");
        p.obra.alCargar = [&p, &c](int, DatosTramo &) { c.prepara(p.estado); };
        p.obra.descripcion = DescripcionLarga;
        p.obra.CargaTramo(1);

        const QString pdf = carpeta.filePath(QStringLiteral("tramo.pdf"));
        const ListadoDado dado =
            ImprimePorElMenu(p, static_cast<int>(c.clase), p.forma.menu().MnImprimir, pdf);
        EXPECT_TRUE(p.mensajes.mostrados().empty());
        ASSERT_TRUE(QFile::exists(pdf));

        bool presente = false;
        for (const auto &pagina : dado.paginas) {
            for (const std::string &linea : pagina) {
                presente = presente || linea.find(c.presente) != std::string::npos;
            }
        }
        EXPECT_TRUE(presente) << c.presente;
        EXPECT_EQ(dado.imagenes > 0, c.clase == ClaseListado::Normal);
        EsperaListadoEnPapel(pdf, carpeta.path(), dado.paginas, c.clase == ClaseListado::Tabular);
        EXPECT_TRUE(pruebas::CopiaArtefacto(pdf, QString::fromLatin1(c.artefacto)));
        QFile::remove(pdf);
    }
}

// --- No page without a word ------------------------------------------------------------

// The pages the listing asked for that hold a word: a page given only blank lines, or none,
// is not printed.
std::vector<std::vector<std::string>>
PaginasConPalabras(const std::vector<std::vector<std::string>> &paginas)
{
    std::vector<std::vector<std::string>> conPalabras;
    for (const auto &pagina : paginas) {
        if (!Palabras(pagina).empty()) {
            conPalabras.push_back(pagina);
        }
    }
    return conPalabras;
}

// Run k of a project of both kinds of pipe: odd runs reinforced, even ones post-tensioned, with
// one to three fill heights, so that the runs end at many places of their pages.
void TramoDeObra(EstadoObra &e, int k)
{
    pruebas::PreparaTramoArmado(e, false, Ruta);
    if (k % 2 == 0) {
        pruebas::HazTramoPostesado(e, false, Ruta);
    }
    e.tramo.AlturaFinalTramo = e.tramo.AlturaInicialTramo + (k % 3);
}

// A run of many fill heights, one DP each: its load table runs past the report's second page.
void TramoDeMuchasAlturas(EstadoObra &e, bool postesado, int alturas)
{
    pruebas::PreparaTramoArmado(e, false, Ruta);
    if (postesado) {
        pruebas::HazTramoPostesado(e, false, Ruta);
    }
    DatosTramo &t = e.tramo;
    t.DPFinalTramo = t.DPInicialTramo;
    t.MDPFinalTramo = t.MDPInicialTramo;
    t.AlturaInicialTramo = 1;
    t.IncrementoAltura = 1;
    t.AlturaFinalTramo = alturas;
}

struct CasoPaginas {
    const char *nombre;
    int opcion;      // of the listing kind: a ClaseListado, or OpcionLame
    int tramos;      // of the project
    bool obraEntera; // Imprimir Obra; else the last run alone from its listing window
    const char *artefacto = nullptr; // the PDF file left for a person to look at
    int alturas = 0;        // fill heights of every run, one DP each (0: those of TramoDeObra)
    bool postesado = false; // with alturas: post-tensioned runs
};

// Every page with words begins with its page number line, "Pag.:" and the number: a page the
// paging rule started in the middle of a block would not (the Pantalla kind heads its pages
// with a case's title instead).
void EsperaCabeceraEnCadaPagina(const std::vector<std::vector<std::string>> &paginas)
{
    static const QRegularExpression cabecera(QStringLiteral("^ +Pag\\.: +[0-9]+$"));
    for (std::size_t k = 0; k < paginas.size(); ++k) {
        for (const std::string &linea : paginas[k]) {
            if (linea.find_first_not_of(' ') != std::string::npos) {
                EXPECT_TRUE(cabecera.match(aQt(linea)).hasMatch())
                    << "page " << k + 1 << " begins with |" << linea << "|";
                break;
            }
        }
    }
}

// The post-tensioning characteristics belong to the whole run: on paper their page is headed by
// the run's description alone, with no fill height and no case, wherever it falls. The pages
// that hold them.
int PaginasDeCaracteristicasSinAltura(const QString &pdf)
{
    int vistas = 0;
    for (const PaginaPdf &pagina : LeePalabras(pdf)) {
        const std::vector<Palabra> &palabras = pagina.palabras;
        bool caracteristicas = false;
        for (std::size_t k = 0; k + 2 < palabras.size(); ++k) {
            caracteristicas = caracteristicas || (palabras[k].texto == u"CARACTERISTICAS" &&
                                                  palabras[k + 1].texto == u"DE" &&
                                                  palabras[k + 2].texto == u"POSTESADO");
        }
        if (!caracteristicas) {
            continue;
        }
        ++vistas;
        for (const Palabra &palabra : palabras) {
            EXPECT_FALSE(palabra.texto.startsWith(u"HR=")) << "page " << vistas;
            EXPECT_NE(palabra.texto, u"NUMERO") << "page " << vistas;
        }
    }
    return vistas;
}

// No page leaves the printer without a word, and every word of the lines printed reaches the
// paper on the page the listing gave it, page after page in the listing's order: the pages
// asked for that hold nothing but blank lines are the only ones missing.
void EsperaPaginasConPalabras(const QString &pdf, const QString &carpeta,
                              const std::vector<std::vector<std::string>> &pedidas, bool apaisado)
{
    for (const PaginaPdf &pagina : LeePalabras(pdf)) {
        EXPECT_FALSE(pagina.palabras.empty());
    }
    EsperaListadoEnPapel(pdf, carpeta, PaginasConPalabras(pedidas), apaisado);
}

// A whole project and single runs of both kinds of pipe, printed in each kind.
TEST_F(ListadoEnPapelTest, NingunaPaginaImpresaSinPalabras)
{
    constexpr int Pantalla = static_cast<int>(ClaseListado::Pantalla);
    constexpr int Normal = static_cast<int>(ClaseListado::Normal);
    constexpr int Tabular = static_cast<int>(ClaseListado::Tabular);
    const std::vector<CasoPaginas> casos = {
        {"whole project, Pantalla", Pantalla, 8, true},
        {"whole project, Normal", Normal, 2, true},
        {"whole project, Tabular", Tabular, 8, true},
        {"whole project, Coef. Lame", OpcionLame, 2, true},
        {"reinforced run, Pantalla", Pantalla, 3, false},
        {"post-tensioned run, Pantalla", Pantalla, 2, false},
        {"reinforced run, Normal", Normal, 3, false},
        {"post-tensioned run, Normal", Normal, 2, false},
        {"reinforced run, Tabular", Tabular, 3, false},
        {"post-tensioned run, Tabular", Tabular, 2, false},
        {"post-tensioned run, Coef. Lame", OpcionLame, 2, false, "papel_lame.pdf"},
        // Load tables that go on on pages of their own.
        {"reinforced run of 30 heights, Normal", Normal, 1, false, "papel_tabla_cargas.pdf", 30},
        {"post-tensioned run of 30 heights, Normal", Normal, 1, false,
         "papel_tabla_cargas_postesado.pdf", 30, true},
        {"post-tensioned run of 60 heights, Normal", Normal, 1, false, nullptr, 60, true},
        {"post-tensioned run of 30 heights, Coef. Lame", OpcionLame, 1, false, nullptr, 30, true},
    };
    for (const CasoPaginas &c : casos) {
        SCOPED_TRACE(c.nombre);
        pruebas::PrincipalPrueba p;
        p.obra.cargada = true;
        p.estado.obra.AbrirObraExistente = Verdadero;
        for (int k = 1; k <= c.tramos; ++k) {
            p.captura.edTramo.AddItem(std::to_string(k));
        }
        p.obra.alCargar = [&p, &c](int k, DatosTramo &) {
            if (c.alturas > 0) {
                TramoDeMuchasAlturas(p.estado, c.postesado, c.alturas);
            } else {
                TramoDeObra(p.estado, k);
            }
        };
        p.obra.CargaTramo(c.tramos);

        const QString pdf = carpeta.filePath(QStringLiteral("paginas.pdf"));
        const ListadoDado dado = ImprimePorElMenu(
            p, c.opcion, c.obraEntera ? p.forma.menu().MnImprimir : p.forma.menu().mnCalculaTramo,
            pdf);
        EXPECT_TRUE(p.mensajes.mostrados().empty());
        ASSERT_TRUE(QFile::exists(pdf));
        EsperaPaginasConPalabras(pdf, carpeta.path(), dado.paginas, c.opcion == Tabular);
        if (c.opcion != Pantalla) {
            EsperaCabeceraEnCadaPagina(dado.paginas);
        }
        if (c.opcion == Normal || c.opcion == OpcionLame) {
            // Even runs are post-tensioned, but for those of many heights, which say.
            const int postesados = c.obraEntera    ? c.tramos / 2
                                   : c.alturas > 0 ? static_cast<int>(c.postesado)
                                                   : static_cast<int>(c.tramos % 2 == 0);
            EXPECT_EQ(PaginasDeCaracteristicasSinAltura(pdf), postesados);
        }
        if (c.artefacto != nullptr) {
            EXPECT_TRUE(pruebas::CopiaArtefacto(pdf, QString::fromLatin1(c.artefacto)));
        }
        QFile::remove(pdf);
    }
}

// Cases that fill a Pantalla page exactly: the page's case header is not counted in its 72
// lines, so the closing blank lines of the last case run onto a page of their own, after which
// the next case asks for its page; the last case of the document does the same before its end.
TEST_F(ListadoEnPapelTest, UnCasoQueLlenaLaPaginaNoDejaUnaPaginaVacia)
{
    const QString pdf = carpeta.filePath(QStringLiteral("llena.pdf"));
    EstadoObra estado;
    pruebas::PonSeparador(estado.ejecucion, '.');
    estado.listado.Imprimiendo = true;
    estado.listado.TipoListado = ClaseListado::Pantalla;
    estado.tramo.ITIT = "TRAMO QUE LLENA SUS PAGINAS";
    pruebas::RelojFijo reloj;
    ImpresoraQt impresora;
    impresora.PonFicheroPdf(pdf);
    ImpresoraCopia copia(impresora);
    SalidaListado salida(reloj, copia);
    constexpr int LineasCaso = 24;
    for (int caso = 1; caso <= 7; ++caso) {
        estado.caso.NumeroCaso = caso;
        salida.CabeceraCaso(estado, LineasCaso);
        for (int linea = 1; linea <= LineasCaso - 3; ++linea) {
            LineaImpresa().Blancos(9).Texto("CASO").Entero(caso, 3).Entero(linea, 4).Imprime(
                salida);
        }
        salida.SaltaLineas(estado, 3);
    }
    ASSERT_EQ(copia.FinDocumento(), SinErrorImpresora);
    // The listing asked for pages with nothing on them.
    EXPECT_LT(PaginasConPalabras(copia.paginas).size(), copia.paginas.size());
    EsperaPaginasConPalabras(pdf, carpeta.path(), copia.paginas, false);
    EXPECT_TRUE(pruebas::CopiaArtefacto(pdf, QStringLiteral("papel_pagina_llena.pdf")));
}

// --- Page numbers of five digits and more --------------------------------------------------

// Pages 9 999 to 2^31 of a Normal and of a Tabular listing, each with its full page header: the
// number stands apart from its label ("Pag.:" and "10000" are two words on paper), ends where
// the number of page 9 999 ends, and every word is inside the paper.
TEST_F(ListadoEnPapelTest, NumeroDePaginaDeCincoCifrasEnElPapel)
{
    struct Caso {
        ClaseListado clase;
        const char *artefacto;
    };
    const std::vector<std::int64_t> numeros = {9999, 10000, 32767, 32768, 99999, 2147483648};
    for (const Caso &c : {Caso{ClaseListado::Normal, "papel_pagina_cinco_cifras.pdf"},
                          Caso{ClaseListado::Tabular, "papel_pagina_cinco_cifras_tabular.pdf"}}) {
        SCOPED_TRACE(static_cast<int>(c.clase));
        const QString pdf = carpeta.filePath(QStringLiteral("numeros.pdf"));
        EstadoObra estado;
        pruebas::PonSeparador(estado.ejecucion, '.');
        estado.listado.Imprimiendo = true;
        estado.listado.TipoListado = c.clase;
        estado.obra.TIGEN = "ABASTECIMIENTO DE AGUA A LA COMARCA DEL CAMPO";
        estado.obra.Cliente = "MANCOMUNIDAD DE AGUAS";
        estado.tramo.ITIT = DescripcionLarga;
        estado.tramo.TramoActual = 12;
        pruebas::RelojFijo reloj;
        ImpresoraQt impresora;
        impresora.PonFicheroPdf(pdf);
        ImpresoraCopia copia(impresora);
        SalidaListado salida(reloj, copia);
        PreparaImpresoraListado(copia, estado.listado);
        for (std::size_t k = 0; k < numeros.size(); ++k) {
            if (k > 0) {
                copia.NuevaPagina();
            }
            estado.listado.NumeroPagina = numeros[k];
            salida.CabeceraPagina(estado, 1, true);
            if (c.clase == ClaseListado::Tabular) {
                salida.CabeceraTablaArmado(estado);
            } else {
                LineaImpresa().Blancos(8).Texto("LINEA DEL LISTADO").Imprime(salida);
            }
        }
        ASSERT_EQ(copia.FinDocumento(), SinErrorImpresora);
        EsperaListadoEnPapel(pdf, carpeta.path(), copia.paginas, c.clase == ClaseListado::Tabular);

        const std::vector<PaginaPdf> paginas = LeePalabras(pdf);
        ASSERT_EQ(paginas.size(), numeros.size());
        double finNumero = -1; // PDF units, where page 9 999's number ends
        for (std::size_t k = 0; k < paginas.size(); ++k) {
            SCOPED_TRACE(numeros[k]);
            const QString numero = QString::number(numeros[k]);
            const auto etiqueta =
                std::find_if(paginas[k].palabras.begin(), paginas[k].palabras.end(),
                             [](const Palabra &p) { return p.texto == QStringLiteral("Pag.:"); });
            ASSERT_NE(etiqueta, paginas[k].palabras.end());
            const auto cifras = etiqueta + 1;
            ASSERT_NE(cifras, paginas[k].palabras.end());
            EXPECT_EQ(cifras->texto, numero);
            // A gap of at least a blank between the label and the number.
            EXPECT_GT(cifras->xMin - etiqueta->xMax, 0.5 * (etiqueta->xMax - etiqueta->xMin) / 5);
            if (finNumero < 0) {
                finNumero = cifras->xMax;
            }
            EXPECT_NEAR(cifras->xMax, finNumero, 0.5);
        }
        EXPECT_TRUE(pruebas::CopiaArtefacto(pdf, QString::fromLatin1(c.artefacto)));
        QFile::remove(pdf);
    }
}

// --- The hydraulic calculator's and the adviser's listings --------------------------------

// Prandtl-Colebrook with the flow given: the full section's page, then the part-full one.
void ImprimeHidraulico(EstadoObra &estado, pruebas::MensajesGrabadora &mensajes,
                       SalidaListado &salida, TrabajoImpresion &trabajo)
{
    CalculoHidraulico v(estado, mensajes, salida, trabajo, AccesoEleccionImpresora::Directo);
    v.Form_Load();
    ponValor(v.rdTipoCalculo, FormulaPrandtlColebrook, true);
    ponValor(v.rdTipoDato, DatoCaudal, true);
    ASSERT_TRUE(v.cambiaFoco(v.txDatoOrigen));
    ponTexto(v.txDatoOrigen, "1.5");
    ASSERT_TRUE(v.cambiaFoco(v.btImprimeCh));
    pulsa(v.btImprimeCh);
}

// Every medium the adviser knows, so that every line of its report prints.
void ImprimeProtecciones(EstadoObra &estado, pruebas::MensajesGrabadora &mensajes,
                         SalidaListado &salida, TrabajoImpresion &trabajo)
{
    Protecciones v(estado, mensajes, salida, trabajo, AccesoEleccionImpresora::Directo);
    v.Form_Load();
    const std::vector<const char *> valores = {"5.5",   "30", "20", "400", "700",
                                               "20000", "10", "50", "700"};
    for (std::size_t i = 0; i < valores.size(); ++i) {
        ASSERT_TRUE(v.cambiaFoco(v.txpH[i]));
        ponTexto(v.txpH[i], valores[i]);
    }
    ASSERT_TRUE(v.cambiaFoco(v.Check1));
    ponValor(v.Check1, EstadoCasilla::Marcada);
    ASSERT_TRUE(v.cambiaFoco(v.btImprimeAgres));
    pulsa(v.btImprimeAgres);
}

struct CasoVentana {
    const char *nombre;
    const char *artefacto;
    void (*imprime)(EstadoObra &estado, pruebas::MensajesGrabadora &mensajes,
                    SalidaListado &salida, TrabajoImpresion &trabajo);
};

TEST_F(ListadoEnPapelTest, LosListadosDeLasVentanasCabenEnElPapel)
{
    const std::vector<CasoVentana> casos = {
        {"hydraulic calculator", "papel_hidraulico.pdf", ImprimeHidraulico},
        {"protection adviser", "papel_protecciones.pdf", ImprimeProtecciones},
    };
    for (const CasoVentana &c : casos) {
        SCOPED_TRACE(c.nombre);
        EstadoObra estado;
        estado.ejecucion.RutaAplicacion = Ruta;
        pruebas::PonSeparador(estado.ejecucion, '.');
        pruebas::MensajesGrabadora mensajes{pruebas::Guion::Estricto};
        pruebas::AlmacenConfiguracionEnMemoria almacen;
        pruebas::DialogosFicheroGuionizados dialogos;
        pruebas::RelojFijo reloj;
        ImpresoraQt impresora;
        ImpresoraCopia copia(impresora);
        SalidaListado salida(reloj, copia);
        TrabajoImpresionQt trabajo(estado, impresora, dialogos, almacen, mensajes);
        const QString pdf = carpeta.filePath(QStringLiteral("ventana.pdf"));
        pruebas::SinImpresoraAPdf(trabajo, pdf);
        c.imprime(estado, mensajes, salida, trabajo);
        EXPECT_TRUE(mensajes.mostrados().empty());
        ASSERT_TRUE(QFile::exists(pdf));
        EsperaListadoEnPapel(pdf, carpeta.path(), copia.paginas, false);
        EXPECT_TRUE(pruebas::CopiaArtefacto(pdf, QString::fromLatin1(c.artefacto)));
        QFile::remove(pdf);
    }
}

// --- A line wider than its listing said ---------------------------------------------------

// A figure that overflows its field, or a substitute font wider than Courier New, makes a line
// wider than the listing told the printer: that line is narrowed to the listing's width, whole,
// and the lines that fit keep their size.
TEST_F(ListadoEnPapelTest, UnaLineaMasAnchaQueSuListadoLlegaEntera)
{
    const QString pdf = carpeta.filePath(QStringLiteral("ancha.pdf"));
    ImpresoraQt impresora;
    impresora.PonFicheroPdf(pdf);
    ImpresoraCopia copia(impresora);
    copia.PonAnchoListado(40 * AnchoCaracterFuente(10));
    // 48 characters for a listing of 40.
    const std::string ancha = "   MOMENTO -76712345.45 (m.kN/m)   AXIL -767.4 N";
    ASSERT_EQ(ancha.size(), 48U);
    copia.ImprimeLinea(std::string(40, '='));
    for (int i = 0; i < 12; ++i) {
        copia.ImprimeLinea(ancha);
    }
    copia.ImprimeLinea(std::string(40, '='));
    ASSERT_EQ(copia.FinDocumento(), SinErrorImpresora);
    EsperaListadoEnPapel(pdf, carpeta.path(), copia.paginas, false);

    const std::vector<PaginaPdf> paginas = LeePalabras(pdf);
    ASSERT_EQ(paginas.size(), 1U);
    const std::vector<Palabra> &palabras = paginas[0].palabras;
    ASSERT_GE(palabras.size(), 2U);
    // The rules of 40 characters keep the width the listing gave, the same as each other...
    const Palabra &regla = palabras.front();
    EXPECT_NEAR(regla.xMax - regla.xMin, palabras.back().xMax - palabras.back().xMin, 0.01);
    EXPECT_GT(regla.xMax - regla.xMin, 40 * AnchoCaracterFuente(10) * PuntosPorMm * 0.98);
    // ...and the wide lines end within them.
    for (const Palabra &p : palabras) {
        EXPECT_LE(p.xMax, regla.xMax + 0.5) << deQt(p.texto);
    }
}

} // namespace
} // namespace dravek::gui
