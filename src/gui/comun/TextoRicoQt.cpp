#include "gui/comun/TextoRicoQt.h"

#include "core/listing/TextoRico.h"
#include "gui/comun/TextoQt.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <iterator>

namespace dravek::gui {

namespace {

constexpr char16_t Vinetas[] = {u'\u2022', u'\u25E6', u'\u25AA', u'\u2013', u'-'};

// The notices write a list item as its bullet, a tab and the text. The document's own tab
// stop (80 px) leaves a wide gap after the bullet and wraps the text under it: the item's
// text starts instead just after the bullet, and its following lines under that start.
bool EmpiezaConVineta(const ParrafoTexto &parrafo)
{
    if (parrafo.tramos.empty()) {
        return false;
    }
    const QString texto = aQt(parrafo.tramos.front().texto);
    return texto.size() >= 2 && texto.at(1) == QLatin1Char('\t') &&
           std::find(std::begin(Vinetas), std::end(Vinetas), texto.at(0).unicode()) !=
               std::end(Vinetas);
}

// Left margin of a list item, px: the bullet and a gap of half its font's height.
qreal SangriaVineta(const QTextDocument &documento, const ParrafoTexto &parrafo)
{
    const AtributosTexto &a = parrafo.tramos.front().atributos;
    QFont fuente = documento.defaultFont();
    fuente.setPointSizeF(a.puntos);
    fuente.setBold(a.negrita);
    const QFontMetricsF medidas(fuente);
    return medidas.horizontalAdvance(aQt(parrafo.tramos.front().texto).at(0)) +
           medidas.height() / 2;
}

QTextBlockFormat FormatoParrafo(const QTextDocument &documento, const ParrafoTexto &parrafo)
{
    QTextBlockFormat formato;
    if (EmpiezaConVineta(parrafo)) {
        const qreal sangria = SangriaVineta(documento, parrafo);
        formato.setLeftMargin(sangria);
        formato.setTextIndent(-sangria);
        formato.setTabPositions({QTextOption::Tab(sangria, QTextOption::LeftTab)});
    }
    return formato;
}

} // namespace

void LlenaDocumento(QTextDocument &documento, const DocumentoRico &rico)
{
    documento.clear();
    QTextCursor cursor(&documento);
    bool primero = true;
    for (const ParrafoTexto &parrafo : rico.parrafos) {
        const QTextBlockFormat formatoParrafo = FormatoParrafo(documento, parrafo);
        if (primero) {
            cursor.setBlockFormat(formatoParrafo);
        } else {
            cursor.insertBlock(formatoParrafo, QTextCharFormat());
        }
        primero = false;
        for (const TramoTexto &tramo : parrafo.tramos) {
            const AtributosTexto &a = tramo.atributos;
            QTextCharFormat formato;
            formato.setFontWeight(a.negrita ? QFont::Bold : QFont::Normal);
            formato.setFontItalic(a.cursiva);
            formato.setFontUnderline(a.subrayado);
            formato.setFontPointSize(a.puntos);
            if (a.color != ColorPredeterminado) {
                formato.setForeground(
                    QColor((a.color >> 16) & 0xFF, (a.color >> 8) & 0xFF, a.color & 0xFF));
            }
            QString texto = aQt(tramo.texto);
            texto.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
            cursor.insertText(texto, formato);
        }
    }
}

void MuestraDocumento(QTextEdit &caja, const DocumentoRico &rico)
{
    LlenaDocumento(*caja.document(), rico);
    caja.moveCursor(QTextCursor::Start);
    caja.ensureCursorVisible();
}

} // namespace dravek::gui
