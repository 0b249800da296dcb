// The HBs Ag page: figure 1, the marker layout around the intact virion and
// the subviral particles; figure 2, the virion and the particles on white.
#include "tools/figures/chart.h"
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"
#include "tools/figures/markerlayout.h"
#include "tools/figures/markerpage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using namespace figures;
using namespace figures::page;
namespace d = figures::draw;

// A no-break space (U+00A0) keeps a marker's name on one line, and so does a
// word joiner (U+2060) after the hyphen of "anti-HBc". Where a paragraph would
// end on a word alone, a no-break space ties it to the word before.
const QString kHBsAgSide = QStringLiteral(
    "L\u2019HBs\u00a0Ag diventa rilevabile nel sangue da 4\u00a0a\u00a010 settimane dopo l\u2019infezione "
    "e, nei pazienti che guariscono, scompare circa 3\u20136 mesi dopo\u00a0l\u2019infezione.\n"
    "Le particelle subvirali sono formate da involucro virale in eccesso e in genere sono "
    "circa mille volte pi\u00f9 numerose dei virioni intatti.");
const QString kHBsAgClosing = QStringLiteral(
    "L\u2019HBs\u00a0Ag presente nel sangue \u00e8 costituito dai virioni intatti e da un eccesso di "
    "particelle lipoproteiche subvirali, sferiche e filamentose.");

const QString kHBsAgFig2Note = QStringLiteral(
    "All\u2019inizio di un\u2019infezione acuta l\u2019HBs\u00a0Ag \u00e8 il primo antigene virale a "
    "diventare rilevabile. \u00c8 il componente principale dell\u2019involucro, la superficie del "
    "virione intatto, e si trova anche, come involucro in eccesso, nelle particelle lipoproteiche "
    "subvirali, sferiche e filamentose. La sua presenza per pi\u00f9 di 6 mesi indica in genere "
    "un\u2019infezione cronica; nei pazienti che guariscono l\u2019HBs\u00a0Ag non \u00e8 pi\u00f9 rilevabile.");
const QString kFilamentSize = QStringLiteral("larghezza 16\u201325 nm; lunghezza fino a diverse centinaia di nm");

// ---------------------------------------------------------------- figure 1
// Left: the intact virion cut open; right: the subviral particles. The panel is
// small, so every place comes from its size and the measured type.
void hbsAgPanel(QPainter& p, const QRectF& r)
{
    const double lpx = 10, hpx = 10.5;
    const QFont lf = d::font(d::Face::Sans, lpx), hf = d::font(d::Face::Sans, hpx, true);
    const d::LabelStyle ls = labelStyle(lpx);
    const auto textBox = [](const QString& t, const QFont& f) {
        return d::labelRect(t, QPointF(), Qt::AlignLeft | Qt::AlignTop, f);
    };
    const double edge = 5;  // clear of the panel's border and of the divider
    const double top = r.top() + 3, bottom = r.bottom() - edge;

    const double split = r.left() + r.width() * 0.46;
    p.save();
    p.setPen(QPen(QColor(150, 150, 160), 1, Qt::DashLine));
    p.drawLine(QPointF(split, r.top() + 6), QPointF(split, r.bottom() - 6));
    p.restore();

    // ---- the virion: its labels at its right, the 42 nm bracket beneath it
    const QRectF left(r.left() + edge, top, split - r.left() - 2 * edge, bottom - top);
    const QString virionHeading = QStringLiteral("Intact HBV virion");
    panelHeading(p, QRectF(left.left(), top, left.width(), 40), virionHeading, hpx);
    const QString coreText = QStringLiteral("Core\n(nucleocapsid)"), envelopeText = QStringLiteral("Envelope"),
                  sizeText = QStringLiteral("42 nm");
    const double labelsW = std::max(textBox(coreText, lf).width(), textBox(envelopeText, lf).width());
    const double gap = 9;                 // between the knobs and the labels
    const double knobs = 1.11;            // the studded outline to the envelope's radius
    const double bracketToText = 4;       // dimension(): from the bracket line to its text
    const double contentTop = top + textBox(virionHeading, hf).height() + 5;
    const double sizeH = textBox(sizeText, lf).height();
    const double vrByWidth = (left.width() - gap - labelsW) / (2 * knobs);
    // Below the virion: its knobs, 3 px, the bracket and its text.
    const double vrByHeight = (bottom - contentTop - 3 - bracketToText - sizeH) / (2 * knobs);
    const double vr = std::floor(std::min(vrByWidth, vrByHeight));
    const double groupW = 2 * knobs * vr + gap + labelsW;
    const double slack = bottom - contentTop - (2 * knobs * vr + 3 + bracketToText + sizeH);
    const QPointF vc(std::round(left.center().x() - groupW / 2 + knobs * vr),
                     std::round(contentTop + slack / 2 + knobs * vr));
    d::VirionOptions vo;
    vo.view = d::VirionView::CutOpen;
    vo.innerLayer = true;
    const d::VirionParts v = d::virion(p, vc, vr, vo);
    // Right to left, so the bracket and its text stand beneath the virion.
    const double below = d::studdedRadius(vr) - vr + 3;
    d::dimension(p, QPointF(vc.x() + vr, vc.y() + vr), QPointF(vc.x() - vr, vc.y() + vr), sizeText, below, lf,
                 d::colour::label);
    const double lx = vc.x() + knobs * vr + gap;
    d::label(p, coreText, QPointF(lx, vc.y() - vr * 0.5), Qt::AlignLeft | Qt::AlignVCenter, v.corePoint, ls);
    // The envelope where its cut wall shows, below the opening.
    d::label(p, envelopeText, QPointF(lx, vc.y() + vr * 0.62), Qt::AlignLeft | Qt::AlignVCenter,
             vc + QPointF(vr * 0.62, vr * 0.60), ls);

    // ---- the subviral particles: a filament above, three spheres below it
    const QRectF right(split + edge, top, r.right() - split - 2 * edge, bottom - top);
    const QString particlesHeading = QStringLiteral("Subviral particles\n(surplus envelope)");
    panelHeading(p, QRectF(right.left(), top, right.width(), 40), particlesHeading, hpx);
    const QString filamentText = QStringLiteral("Filamentous particle: 16\u201325 nm wide,\nseveral hundred nm long"),
                  spheresText = QStringLiteral("Spherical particles:\n16\u201325 nm");
    const double partsTop = top + textBox(particlesHeading, hf).height() + 4;
    const double filamentTextH = textBox(filamentText, lf).height();
    const double spheresTextH = textBox(spheresText, lf).height();
    // The filament's gentle wave: its control points stand `bend` above and below
    // its ends; how far the curve itself then rises and falls.
    const auto waveOf = [](double bend) {
        double lo = 0, hi = 0;
        for (int i = 0; i <= 40; ++i) {
            const double y = cubicAt(QPointF(0, 0), QPointF(0.3, -bend), QPointF(0.6, bend), QPointF(1, -0.2 * bend),
                                     i / 40.0).pos.y();
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        return std::pair(lo, hi);
    };
    // The widest filament, bent by its own width, that leaves room below for its
    // label and the spheres; both kinds are 16-25 nm across, so a sphere's
    // diameter is the filament's width.
    const double rowGap = 4;
    double fw = 18;
    for (; fw > 8; fw -= 0.5) {
        const auto [lo, hi] = waveOf(fw);
        const double need = 2 * d::studdedHalfWidth(fw) + (hi - lo) + rowGap + filamentTextH + rowGap +
                            std::max(2 * d::studdedRadius(fw / 2), spheresTextH);
        if (need <= bottom - partsTop)
            break;
    }
    const auto [lo, hi] = waveOf(fw);
    const double half = d::studdedHalfWidth(fw);
    const double x0 = right.left() + half, x1 = right.right() - half, len = x1 - x0;
    const double y0 = partsTop + half - lo;
    d::filamentousParticle(p, QPointF(x0, y0), QPointF(x0 + 0.3 * len, y0 - fw), QPointF(x0 + 0.6 * len, y0 + fw),
                           QPointF(x1, y0 - 0.2 * fw), fw);
    const double filamentBottom = y0 + hi + half;
    d::label(p, filamentText, QPointF(right.center().x(), filamentBottom + rowGap), Qt::AlignHCenter | Qt::AlignTop,
             QPointF(right.center().x(), filamentBottom + rowGap), ls);

    // The spheres in a row with their label after them, the whole centred.
    const double sr = fw / 2, sReach = d::studdedRadius(sr), spheresW = textBox(spheresText, lf).width();
    const double textGap = 8;
    const double step = std::min(2 * sReach + 2, (right.width() - 2 * sReach - textGap - spheresW) / 2);
    const double rowY = std::round(bottom - std::max(sReach, spheresTextH / 2));
    const double sx = std::round(right.center().x() - (2 * sReach + 2 * step + textGap + spheresW) / 2 + sReach);
    d::sphericalParticle(p, QPointF(sx, rowY), sr);
    d::sphericalParticle(p, QPointF(sx + step, rowY), sr, true);
    d::sphericalParticle(p, QPointF(sx + 2 * step, rowY), sr);
    const QPointF spheresAt(sx + 2 * step + sReach + textGap, rowY);
    d::label(p, spheresText, spheresAt, Qt::AlignLeft | Qt::AlignVCenter, spheresAt, ls);
}

MarkerLayoutOptions hbsAgLayout()
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::HBsAg;
    o.rightNote = kHBsAgSide;
    o.closingNote = kHBsAgClosing;
    // The smallest of the pictures: a chart as wide as the thumbnail asks for
    // leaves a narrow column for the long side note, so the note runs down beside
    // the drawing too, and the notes are a size smaller than on the other pages.
    o.chartWidthShare = 0.75;
    o.chartHeightShare = 0.49;
    o.closingHeightShare = 0.12;
    o.tallRightNote = true;
    o.notePixelSize = 12;
    o.panel = hbsAgPanel;
    return o;
}

// ---------------------------------------------------------------- figure 2
using namespace figures::draw;

void hbsAgFigure2(QPainter& p, const QSize& size)
{
    const qreal w = size.width();
    plateTitle(p, QRectF(6, 4, w - 12, 24), QStringLiteral("Hepatitis B surface antigen (HBs Ag)"));
    const LabelStyle ls = labelStyle(10.5);

    // The virion twice: see-through, and cut open to its core.
    const qreal r = 48, row = 100;
    plateHeading(p, QRectF(10, 32, 180, 14), QStringLiteral("Intact virion: transparent view"), 10.5);
    plateHeading(p, QRectF(212, 32, 180, 14), QStringLiteral("Intact virion: cross-section"), 10.5);
    const VirionParts left = virion(p, QPointF(112, row), r, {VirionView::Transparent});
    const VirionParts right = virion(p, QPointF(290, row), r, {VirionView::CutOpen, true});
    label(p, QStringLiteral("Envelope"), QPointF(8, row + 38), Qt::AlignLeft | Qt::AlignVCenter,
          QPointF(left.centre.x() - r * 0.78, row + r * 0.5), ls);
    label(p, QStringLiteral("Envelope"), QPointF(w - 6, row + 44), Qt::AlignRight | Qt::AlignVCenter,
          QPointF(right.centre.x() + r * 0.86, row + r * 0.3), ls);
    label(p, QStringLiteral("Core"), QPointF(w - 6, row - 46), Qt::AlignRight | Qt::AlignVCenter, right.corePoint, ls);

    // The subviral particles: surplus envelope, no core.
    p.setPen(QPen(QColor(200, 204, 222), 1));
    p.drawLine(QPointF(20, 164), QPointF(w - 20, 164));
    plateHeading(p, QRectF(4, 168, 150, 14), QStringLiteral("Spherical particles"), 10.5);
    plateHeading(p, QRectF(160, 168, w - 164, 14), QStringLiteral("Filamentous particles"), 10.5);
    // Both kinds are 16-25 nm across: a sphere as wide as a filament.
    const qreal fw = 24, sr = fw / 2;
    sphericalParticle(p, QPointF(55, 212), sr);
    sphericalParticle(p, QPointF(87, 204), sr);
    sphericalParticle(p, QPointF(67, 242), sr);
    sphericalParticle(p, QPointF(101, 236), sr, true);
    dimension(p, QPointF(101 + sr, 236 + sr + 4), QPointF(101 - sr, 236 + sr + 4), QStringLiteral("16\u201325 nm"), 0,
              font(Face::Sans, 10));
    // Two tubes with one gentle wave, one above the other, clear of each other.
    for (const auto& [x0, y0, open] : {std::tuple(176.0, 206.0, false), std::tuple(170.0, 240.0, true)})
        filamentousParticle(p, QPointF(x0, y0), QPointF(x0 + 56, y0 - 8), QPointF(x0 + 126, y0 + 10),
                            QPointF(x0 + 200, y0 - 2), fw, open);
    fittedText(p, QRectF(160, 266, w - 164, 28),
               kFilamentSize,
               font(Face::Sans, 10.5, false, true), Qt::AlignHCenter | Qt::AlignTop, colour::label, 8);

    NoteStyle ns;
    noteBox(p, QRectF(6, 296, w - 12, size.height() - 302),
            kHBsAgFig2Note,
            ns);
}

}  // namespace

QUORVELA_MARKER_LAYOUT(pictures::kHBsAgFig1, hbsAgLayout);
QUORVELA_FIGURE_DRAWER(pictures::kHBsAgFig2, hbsAgFigure2);
