#include "gui/comun/TextoRicoQt.h"

#include "core/listing/TextoRico.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace dravek::gui {
namespace {

struct Fragmento {
    QString texto;
    bool negrita;
    bool cursiva;
    bool subrayado;
    double puntos;
    QColor color; // invalid: the widget's own colour
};

// One block per paragraph and one fragment per run, each with its look; tabs and line breaks
// kept.
TEST(TextoRicoQt, DocumentoConSuAspecto)
{
    int argc = 1;
    char nombre[] = "TextoRicoQtTest";
    char *argv[] = {nombre, nullptr};
    QGuiApplication app(argc, argv);

    const std::optional<DocumentoRico> rico =
        LeeTextoRico("{\\rtf1{\\colortbl;\\red200\\green0\\blue0;}\\b\\fs28 T\\'edtulo\\b0\\par"
                     "\\fs20 a\\tab{\\i b}\\line{\\ul\\cf1 c}\\par\\par fin}");
    ASSERT_TRUE(rico.has_value());
    QTextDocument documento;
    documento.setPlainText(QStringLiteral("lo que había"));
    LlenaDocumento(documento, *rico);

    const std::vector<std::vector<Fragmento>> esperado = {
        {{QStringLiteral("Título"), true, false, false, 14, QColor()}},
        {{QStringLiteral("a\t"), false, false, false, 10, QColor()},
         {QStringLiteral("b"), false, true, false, 10, QColor()},
         {QString(QChar(QChar::LineSeparator)), false, false, false, 10, QColor()},
         {QStringLiteral("c"), false, false, true, 10, QColor(200, 0, 0)}},
        {},
        {{QStringLiteral("fin"), false, false, false, 10, QColor()}},
    };
    ASSERT_EQ(documento.blockCount(), static_cast<int>(esperado.size()));
    QTextBlock bloque = documento.firstBlock();
    for (std::size_t i = 0; i < esperado.size(); ++i, bloque = bloque.next()) {
        SCOPED_TRACE(i);
        std::size_t k = 0;
        for (auto it = bloque.begin(); !it.atEnd(); ++it, ++k) {
            ASSERT_LT(k, esperado[i].size());
            const Fragmento &f = esperado[i][k];
            const QTextCharFormat formato = it.fragment().charFormat();
            EXPECT_EQ(it.fragment().text(), f.texto);
            EXPECT_EQ(formato.fontWeight() == QFont::Bold, f.negrita);
            EXPECT_EQ(formato.fontItalic(), f.cursiva);
            EXPECT_EQ(formato.fontUnderline(), f.subrayado);
            EXPECT_DOUBLE_EQ(formato.fontPointSize(), f.puntos);
            EXPECT_EQ(formato.hasProperty(QTextFormat::ForegroundBrush), f.color.isValid());
            if (f.color.isValid()) {
                EXPECT_EQ(formato.foreground().color(), f.color);
            }
        }
        EXPECT_EQ(k, esperado[i].size());
    }
}

// A list item of the notices, a bullet, a tab and the text: the text starts just after the
// bullet, not at the document's default tab stop, and its next lines start under it; a
// paragraph that is no list item keeps the full width.
TEST(TextoRicoQt, LaVinetaJuntoASuTexto)
{
    int argc = 1;
    char nombre[] = "TextoRicoQtTest";
    char *argv[] = {nombre, nullptr};
    QGuiApplication app(argc, argv);

    const std::optional<DocumentoRico> rico = LeeTextoRico(
        "{\\rtf1\\fs20 Qu\\u233? hace\\par\\u8226?\\tab Calcula tubos de hormig\\u243?n "
        "enterrados "
        "para conducciones a presi\\u243?n, armados o postesados, con camisa de chapa.\\par"
        "a\\tab b\\par}");
    ASSERT_TRUE(rico.has_value());
    QTextDocument documento;
    documento.setTextWidth(260);
    LlenaDocumento(documento, *rico);
    documento.documentLayout()->documentSize();

    const QTextBlock titulo = documento.firstBlock();
    const QTextBlock item = titulo.next();
    const QTextBlock otro = item.next();
    EXPECT_EQ(titulo.blockFormat().leftMargin(), 0);
    EXPECT_EQ(otro.blockFormat().leftMargin(), 0);
    EXPECT_EQ(otro.blockFormat().textIndent(), 0);

    const QTextLayout *capa = item.layout();
    ASSERT_GE(capa->lineCount(), 2);
    const QTextLine primera = capa->lineAt(0);
    EXPECT_EQ(primera.x(), 0);
    // Past the bullet and its tab: where the text starts.
    const qreal texto = primera.cursorToX(2);
    EXPECT_NEAR(texto, capa->lineAt(1).x(), 0.5);
    QFont fuente = documento.defaultFont();
    fuente.setPointSizeF(10);
    const QFontMetricsF medidas(fuente);
    EXPECT_GT(texto - primera.cursorToX(1), 0);
    EXPECT_LT(texto - primera.cursorToX(1), medidas.height());
}

} // namespace
} // namespace dravek::gui
