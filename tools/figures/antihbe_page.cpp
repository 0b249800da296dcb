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
#include <limits>
#include <optional>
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

    // Scattered Ys, spread evenly: of several random places each Y takes the
    // one farthest from the Ys already placed, among those where its real
    // shape keeps a clear gap from theirs. A fixed seed gives the same
    // picture on every run.
    l.field = r.adjusted(r.width() * 0.28, r.height() * 0.02, -r.width() * 0.01, -r.height() * 0.02);
    const QRectF& field = l.field;
    const qreal h = std::clamp(r.height() * 0.17, 18.0, 30.0);
    unsigned s = 2024;
    auto rnd = [&s]() {
        s = s * 1103515245u + 12345u;
        return ((s >> 16) & 0x7fff) / 32767.0;
    };
    struct Spot {
        PlacedAntibody y;
        QPointF middle;
        QPainterPath shape;  // grown by half the gap
        qreal room;          // to the nearest middle
    };
    std::vector<Spot> spots;
    while (spots.size() < 30) {
        std::optional<Spot> best;
        for (int tries = 0, found = 0; tries < 400 && found < 12; ++tries) {
            const QPointF c(field.left() + rnd() * field.width(), field.top() + rnd() * field.height());
            const qreal size = h * (0.85 + rnd() * 0.25);
            const qreal turn = -70 + rnd() * 140;
            const qreal a = qDegreesToRadians(turn);
            const QPointF foot = c - QPointF(std::sin(a), -std::cos(a)) * size * 0.5;  // half a Y below its middle
            const QPainterPath shape = d::antibodyShape(foot, size, turn, kAntibodyHalfGap);
            if (!field.contains(shape.boundingRect()) ||
                std::any_of(spots.begin(), spots.end(), [&](const Spot& o) { return o.shape.intersects(shape); }))
                continue;
            ++found;
            qreal room = std::numeric_limits<qreal>::max();
            for (const Spot& o : spots)
                room = std::min(room, QLineF(o.middle, c).length());
            if (!best || room > best->room)
                best = Spot{{foot, size, turn}, c, shape, room};
        }
        if (!best)
            break;
        spots.push_back(*best);
        l.antibodies.push_back(best->y);
    }
    return l;
}

}  // namespace figures::page

QUORVELA_MARKER_LAYOUT(pictures::kAntiHBeFig, antiHBeLayout);
