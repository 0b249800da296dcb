// The anti-HBe page: the marker layout with two notes, around the anti-HBe
// symbol and a field of free anti-HBe.
#include "tools/figures/chart.h"
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"
#include "tools/figures/markerlayout.h"
#include "tools/figures/markerpage.h"
#include "tools/figures/panels.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {

using namespace figures;
using namespace figures::page;
namespace d = figures::draw;

// A no-break space (U+00A0) and a word joiner after a hyphen (U+2060) keep
// a marker's name on one line.
const QString kAntiHBeFirst = QStringLiteral(
    "La comparsa degli anti-\u2060HBe, gli anticorpi diretti contro l\u2019HBe\u00a0Ag, coincide in "
    "genere con la scomparsa dell\u2019HBe\u00a0Ag e indica una risposta immunitaria favorevole.\n"
    "In alcuni pazienti gli anti-\u2060HBe compaiono solo alcune settimane dopo che "
    "l\u2019HBe\u00a0Ag non \u00e8 pi\u00f9 rilevabile nel sangue.");
const QString kAntiHBeSecond = QStringLiteral(
    "Gli anti-\u2060HBe persistono ma, a differenza degli anti-\u2060HBs, non hanno un ruolo diretto noto "
    "nella neutralizzazione dei virioni o nella prevenzione dell\u2019infezione da HBV.");

const QString kSymbolName = QStringLiteral("anti-HBe");

// The anti-HBe symbol and a field of free anti-HBe.
void antiHBePanel(QPainter& p, const QRectF& r)
{
    const AntiHBePanelLayout l = antiHBePanelLayout(r);
    const QColor blue = markerColour(Marker::AntiHBe);
    antibodySymbol(p, l.legend, kSymbolName, blue);
    divider(p, l.legend.right(), r);
    for (const PlacedAntibody& a : l.antibodies)
        d::antibody(p, a.foot, a.height, blue, a.angle);
}

MarkerLayoutOptions antiHBeLayout()
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::AntiHBe;
    o.titleBand = Qt::black;
    o.fade = Fade::Grey;
    o.weekAxisLanguage = Language::Italian;
    o.rightNote = kAntiHBeFirst;
    o.secondNote = kAntiHBeSecond;
    o.leftStrip = true;
    o.chartWidthShare = 0.66;
    o.chartHeightShare = 0.60;
    o.panel = antiHBePanel;
    return o;
}

}  // namespace

namespace figures::page {

AntiHBePanelLayout antiHBePanelLayout(const QRectF& r)
{
    AntiHBePanelLayout l;
    l.legend = QRectF(r.left(), r.top(), r.width() * 0.24, r.height());
    l.symbol = antibodySymbolLayout(l.legend, kSymbolName);

    // Scattered Ys, spread by rejection so none touches another; a fixed seed
    // gives the same picture on every run.
    l.field = r.adjusted(r.width() * 0.28, r.height() * 0.02, -r.width() * 0.01, -r.height() * 0.02);
    const QRectF& field = l.field;
    const qreal h = std::clamp(r.height() * 0.17, 18.0, 30.0);
    unsigned s = 2024;
    auto rnd = [&s]() {
        s = s * 1103515245u + 12345u;
        return ((s >> 16) & 0x7fff) / 32767.0;
    };
    std::vector<QPointF> centres;
    for (int tries = 0; tries < 20000 && centres.size() < 30; ++tries) {
        // A turned Y reaches about 0.65 of its height from its middle.
        const QPointF c(field.left() + h * 0.65 + rnd() * (field.width() - h * 1.3),
                        field.top() + h * 0.65 + rnd() * (field.height() - h * 1.3));
        const bool clear = std::none_of(centres.begin(), centres.end(),
                                        [&](const QPointF& o) { return QLineF(o, c).length() < h * 1.2; });
        if (clear)
            centres.push_back(c);
    }
    for (const QPointF& c : centres) {
        const qreal size = h * (0.85 + rnd() * 0.25);
        const qreal turn = -70 + rnd() * 140;
        const qreal a = qDegreesToRadians(turn);
        const QPointF up(std::sin(a), -std::cos(a));  // from the foot towards the arms
        l.antibodies.push_back({c - up * size * 0.5, size, turn});
    }
    return l;
}

}  // namespace figures::page

QUORVELA_MARKER_LAYOUT(pictures::kAntiHBeFig, antiHBeLayout);
