// The anti-HBc IgM page: the marker layout around a legend of the IgM and IgG
// antibodies beside a field of them, nearly all IgG.
#include "tools/figures/chart.h"
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"
#include "tools/figures/markerlayout.h"
#include "tools/figures/markerpage.h"
#include "tools/figures/panels.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace figures;
using namespace figures::page;
namespace d = figures::draw;

// A no-break space (U+00A0) keeps a marker's name on one line, and so does a
// word joiner (U+2060) after the hyphen of "anti-HBc".
const QString kIgMSide = QStringLiteral(
    "Gli anti-\u2060HBc sono i primi anticorpi a comparire dopo un\u2019infezione acuta e di solito "
    "diventano rilevabili entro 6\u20138 settimane. La maggior parte di questi primi anticorpi "
    "\u00e8 costituita da anti-\u2060HBc\u00a0IgM.\n"
    "La presenza di anti-\u2060HBc\u00a0IgM indica un\u2019infezione da HBV avvenuta nei 6 mesi precedenti: "
    "\u00e8 il test pi\u00f9 affidabile per la diagnosi di infezione acuta da HBV.");
const QString kIgMClosing = QStringLiteral(
    "Dopo circa 6 mesi la maggior parte degli anti-\u2060HBc\u00a0IgM \u00e8 stata sostituita dagli "
    "anti-\u2060HBc\u00a0IgG: per questo, trascorsi 6 mesi, gli anti-\u2060HBc\u00a0IgM in genere non sono pi\u00f9 "
    "rilevabili con i test sierologici.");

const QString kKeyNames[] = {QStringLiteral("anti-HBc IgM"), QStringLiteral("anti-HBc IgG")};

// A legend of the two antibodies beside a field of them, nearly all IgG.
void igmPanel(QPainter& p, const QRectF& r)
{
    const IgMPanelLayout l = igmPanelLayout(r);
    const QColor igm = markerColour(Marker::AntiHBcIgM), igg = markerColour(Marker::AntiHBcIgG);
    const QColor keyColour[] = {igm, igg};
    for (size_t i = 0; i < l.keys.size(); ++i) {
        const AntibodyKey& k = l.keys[i];
        d::antibody(p, k.y.foot, k.y.height, keyColour[i]);
        p.save();
        p.setFont(d::font(d::Face::Sans, k.namePixelSize, true));
        p.setPen(keyColour[i].darker(115));
        p.drawText(k.name, Qt::AlignLeft | Qt::AlignVCenter, kKeyNames[i]);
        p.restore();
    }
    p.save();
    p.setPen(QPen(QColor(170, 170, 180), 1));
    p.drawLine(QPointF(l.legend.right(), r.top() + 8), QPointF(l.legend.right(), r.bottom() - 8));
    p.restore();

    for (const PlacedAntibody& a : l.igg)
        d::antibody(p, a.foot, a.height, igg, a.angle);
    for (const PlacedAntibody& a : l.igm)
        d::antibody(p, a.foot, a.height, igm, a.angle);
}

MarkerLayoutOptions igMLayout()
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::AntiHBcIgM;
    o.rightNote = kIgMSide;
    o.rightNoteBorder = QColor(0x10, 0x10, 0x10);
    o.panelBorder = markerColour(Marker::AntiHBcIgG);
    o.closingNote = kIgMClosing;
    o.chartWidthShare = 0.64;
    o.chartHeightShare = 0.51;
    o.closingHeightShare = 0.13;
    o.rightSliver = true;
    o.panel = igmPanel;
    return o;
}

}  // namespace

namespace figures::page {

IgMPanelLayout igmPanelLayout(const QRectF& r)
{
    IgMPanelLayout l;
    l.legend = QRectF(r.left(), r.top(), r.width() * 0.27, r.height());
    const double yh = std::clamp(r.height() * 0.26, 16.0, 40.0);
    const qreal keyAt[] = {0.42, 0.86};
    for (size_t i = 0; i < l.keys.size(); ++i) {
        AntibodyKey& k = l.keys[i];
        k.y = {at(l.legend, 0.18, keyAt[i]), yh, 0};
        k.namePixelSize = 12;
        const QRectF text(k.y.foot.x() + yh * 0.55, k.y.foot.y() - yh, l.legend.right() - k.y.foot.x(), yh);
        k.name = QFontMetricsF(draw::font(draw::Face::Sans, k.namePixelSize, true))
                     .boundingRect(text, Qt::AlignLeft | Qt::AlignVCenter, kKeyNames[i]);
    }
    l.field = r.adjusted(l.legend.width() + 12, 6, -10, -4);

    // The field: scattered by a fixed seed, each Y tried against the real
    // shapes of those already placed, with a clear gap all round, so every
    // antibody reads on its own and the picture is the same on every run.
    const double h = std::clamp(l.field.height() * 0.24, 14.0, 30.0);
    QRandomGenerator rng(20240611);
    struct Spot {
        PlacedAntibody y;
        QPainterPath shape;
    };
    std::vector<Spot> spots;
    for (int tries = 0; tries < 6000 && spots.size() < 30; ++tries) {
        const QPointF middle(l.field.left() + rng.bounded(l.field.width()), l.field.top() + rng.bounded(l.field.height()));
        const double angle = rng.bounded(70.0) - 35;
        const double a = angle * M_PI / 180;
        const QPointF foot = middle - QPointF(std::sin(a), -std::cos(a)) * h * 0.55;
        if (!l.field.contains(draw::antibodyShape(foot, h, angle).boundingRect()))
            continue;
        const QPainterPath shape = draw::antibodyShape(foot, h, angle, kAntibodyHalfGap);
        const QRectF box = shape.boundingRect();
        const bool clear = std::none_of(spots.begin(), spots.end(), [&](const Spot& s) {
            return s.shape.boundingRect().intersects(box) && s.shape.intersects(shape);
        });
        if (clear)
            spots.push_back({{foot, h, angle}, shape});
    }
    // Three IgM among the IgG, spread over the field: the nearest to three chosen places.
    std::vector<size_t> igm;
    for (const QPointF& want : {at(l.field, 0.2, 0.3), at(l.field, 0.55, 0.9), at(l.field, 0.85, 0.2)}) {
        size_t best = 0;
        for (size_t i = 1; i < spots.size(); ++i)
            if (QLineF(spots[i].y.foot, want).length() < QLineF(spots[best].y.foot, want).length())
                best = i;
        igm.push_back(best);
    }
    for (size_t i = 0; i < spots.size(); ++i)
        (std::find(igm.begin(), igm.end(), i) != igm.end() ? l.igm : l.igg).push_back(spots[i].y);
    return l;
}

}  // namespace figures::page

QUORVELA_MARKER_LAYOUT(pictures::kIgMFig, igMLayout);
