// The HBe Ag page: figure 1, the marker layout around the circulation and an
// infected liver cell; figure 2, a close-up of the cell secreting HBe Ag.
#include "tools/figures/chart.h"
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"
#include "tools/figures/markerlayout.h"
#include "tools/figures/markerpage.h"

#include <QImage>
#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace figures;
using namespace figures::page;
namespace d = figures::draw;

// A no-break space (U+00A0) and a word joiner after a hyphen (U+2060) keep
// a marker's name on one line. The side note names HBs Ag again rather than
// "quest'ultimo", which in its narrow column left "prima" alone on a line.
const QString kHBeAgSide = QStringLiteral(
    "Di solito l\u2019HBe\u00a0Ag compare poche settimane dopo l\u2019HBs\u00a0Ag e scompare "
    "poco prima dell\u2019HBs\u00a0Ag.\n"
    "Se presente, indica un\u2019elevata infettivit\u00e0.");
const QString kHBeAgClosing = QStringLiteral(
    "Nelle cellule epatiche con infezione attiva l\u2019HBe\u00a0Ag viene secreto in circolo, "
    "mentre l\u2019HBc\u00a0Ag viene assemblato nel core del virus e diventa cos\u00ec parte del "
    "virione intatto. L\u2019HBe\u00a0Ag e l\u2019HBc\u00a0Ag derivano dalla stessa regione del DNA virale.");

const QString kHBeAgFig2Note = QStringLiteral(
    "Nell\u2019infezione acuta l\u2019HBe\u00a0Ag circolante compare di solito poco dopo "
    "l\u2019HBs\u00a0Ag. Viene secreto dalle cellule con infezione attiva, ma non fa parte del "
    "virione intatto, e non \u00e8 pi\u00f9 rilevabile nei pazienti la cui infezione si risolve. "
    "La maggior parte dei pazienti con infezione cronica, ma non tutti, presenta HBe\u00a0Ag. "
    "Il suo ruolo non \u00e8 ancora del tutto chiaro, ma potrebbe modulare la risposta immunitaria.");

// ---------------------------------------------------------------- figure 1
// The blood circulation at the left, an infected liver cell against it: out of
// the nucleus HBc Ag goes to the cores (right) and HBe Ag leaves the cell for
// the blood (left).
void hbeAgPanel(QPainter& p, const QRectF& r)
{
    const qreal ls = std::clamp(r.height() * 0.075, 10.0, 11.5);
    const d::LabelStyle lab = labelStyle(ls);
    d::LabelStyle boldLab = lab;
    boldLab.font = d::font(d::Face::Sans, ls, true);
    const qreal bead = std::clamp(r.height() * 0.03, 3.5, 5.0);
    const QColor green = markerColour(Marker::HBeAg);

    // The channel between two walls of liver cells, its title at the top.
    const QRectF channelArea(r.left() + r.width() * 0.01, r.top() - 4, r.width() * 0.31, r.height() + 8);
    const qreal wall = channelArea.width() * 0.15;
    d::circulation(p, channelArea, wall, Qt::Vertical);
    const QRectF blood(channelArea.left() + wall + bead * 2.5, r.top() + r.height() * 0.22,
                       channelArea.width() - 2 * wall - bead * 5, r.height() * 0.74);
    const QPointF title(channelArea.center().x(), r.top() + r.height() * 0.04);
    d::label(p, QStringLiteral("Blood circulation"), title, Qt::AlignHCenter | Qt::AlignTop, title, boldLab);

    // One intact virion among the HBe Ag in the blood; no bead under a label.
    const qreal virionR = std::min(blood.width() * 0.2, r.height() * 0.11);
    const QPointF virionAt = at(blood, 0.30, 0.56);
    static const QPointF inBlood[] = {{0.60, 0.02}, {0.92, 0.16}, {0.10, 0.30}, {0.75, 0.32}, {0.92, 0.52},
                                      {0.62, 0.64}, {0.86, 0.80}, {0.05, 0.74}, {0.95, 0.97}};
    for (const QPointF& f : inBlood)
        d::bead(p, at(blood, f.x(), f.y()), bead, green);
    d::virion(p, virionAt, virionR);

    // The liver cell, its left side against the channel's right wall. Its
    // outline is irregular, so it is tried once off the picture to find where
    // its left edge falls.
    const QRectF trial(0, 0, r.width() * 0.44, r.height() * 0.94);
    d::LiverCellOptions co;
    co.nucleusAt = {0.40, 0.45};
    co.nucleusSize = 0.48;
    co.seed = 3;
    qreal leftGap = 0;
    {
        QImage scratch(trial.size().toSize(), QImage::Format_RGB32);
        QPainter sp(&scratch);
        leftGap = d::liverCell(sp, trial, co).outline.boundingRect().left() - trial.left();
    }
    const QRectF cellRect(channelArea.right() - wall * 0.45 - leftGap, r.top() + r.height() * 0.03, trial.width(),
                          trial.height());
    const d::CellParts cell = d::liverCell(p, cellRect, co);
    const QRectF cb = cell.outline.boundingRect();
    const QRectF& nu = cell.nucleus;

    // Cores and loose HBc Ag over and right of the nucleus, each pulled inside
    // the membrane if the cell's outline cuts its corner. Right of the nucleus
    // the things named stand rightmost in their rows and the rows between them
    // stay free, for the leaders from the labels at the right.
    const qreal coreR = std::clamp(r.height() * 0.055, 6.0, 9.0);
    const qreal room = cb.right() - nu.right();
    auto inCell = [&](QPointF q, qreal margin) {
        const QPointF towards = cb.center() - q;
        for (int i = 0; i < 20; ++i) {
            bool ok = true;
            for (int k = 0; k < 8 && ok; ++k) {
                const qreal a = k * std::numbers::pi / 4;
                ok = cell.outline.contains(q + QPointF(std::cos(a), std::sin(a)) * margin);
            }
            if (ok)
                break;
            q += towards * 0.05;
        }
        return q;
    };
    const qreal ny = nu.center().y(), nh = nu.height();
    const QPointF coreA = inCell({nu.right() + room * 0.38, ny - nh * 0.40}, coreR * 1.5);
    const QPointF coreB = inCell({nu.left() + nu.width() * 0.24, nu.top() - coreR * 1.3}, coreR * 1.5);
    const QPointF coreC = inCell({nu.left() + nu.width() * 0.78, nu.top() - coreR * 1.3}, coreR * 1.5);
    for (const QPointF& c : {coreA, coreB, coreC})
        d::core(p, c, coreR);
    const QPointF triA = inCell({nu.left() + nu.width() * 0.51, nu.top() - coreR * 1.1}, coreR * 1.2);
    const QPointF triB = inCell({nu.right() + room * 0.14, ny + nh * 0.02}, coreR * 1.2);
    const QPointF triC = inCell({nu.right() + room * 0.46, ny - nh * 0.04}, coreR * 1.2);
    d::triangle(p, triA, coreR * 1.25, d::colour::core, 10);
    d::triangle(p, triB, coreR * 1.25, d::colour::core, 200);
    d::triangle(p, triC, coreR * 1.25, d::colour::core, 95);

    // HBe Ag beads streaming from under the nucleus out into the blood.
    const qreal by = nu.bottom() + (cb.bottom() - nu.bottom()) * 0.42;
    const QPointF cellBeads[] = {{nu.center().x() + nu.width() * 0.12, by + bead * 0.8},
                                 {nu.left() + nu.width() * 0.22, by - bead * 0.2},
                                 {nu.left() - nu.width() * 0.06, by - bead * 1.6},
                                 {cb.left() + (nu.left() - cb.left()) * 0.45, by - bead * 3.4},
                                 {channelArea.right() - wall * 0.5, by - bead * 4.6},
                                 {channelArea.right() - wall - bead * 1.5, by - bead * 5.8}};
    for (const QPointF& c : cellBeads)
        d::bead(p, c, bead, green);

    // Arrows out of the nucleus: to the cores, and after the secreted HBe Ag.
    const QColor arrowColour(196, 52, 28);
    d::arrow(p, QPointF(nu.right() - nu.width() * 0.1, nu.top() + nu.height() * 0.22),
             coreA + QPointF(-coreR * 1.4, coreR * 0.8), arrowColour, 1.8, 7);
    d::arrow(p, QPointF(nu.center().x() - nu.width() * 0.25, nu.bottom() - nu.height() * 0.04),
             cellBeads[1] + QPointF(-bead * 2.0, -bead * 2.4), arrowColour, 1.8, 7);
    d::arrow(p, cellBeads[3] + QPointF(-bead * 1.2, -bead * 1.4),
             QPointF(channelArea.right() - wall - bead * 2, cellBeads[5].y() - bead * 3.2), green.darker(140), 1.6, 7);

    // Labels: in the blood, and the cell's parts in a column at its right.
    d::label(p, QStringLiteral("HBe Ag"), QPointF(blood.left() + bead * 0.5, blood.top() + blood.height() * 0.12),
             Qt::AlignLeft | Qt::AlignVCenter, at(blood, 0.75, 0.30) + QPointF(-bead, 0), lab);
    d::label(p, QStringLiteral("Intact virion"), at(blood, 0.42, 0.99), Qt::AlignHCenter | Qt::AlignBottom,
             virionAt + QPointF(0, virionR + 1), lab);

    // The cell's parts are named in a column at its right. A label keeps the
    // row asked for if its leader runs clear of the labels and leaders already
    // set and of the things it does not point at; otherwise it moves to the
    // nearest clear row, so no two leaders cross whatever the panel's size.
    struct Thing {
        QPointF centre;
        qreal radius;
    };
    std::vector<Thing> things;
    for (const QPointF& c : {coreA, coreB, coreC})
        things.push_back({c, coreR * 1.15});
    for (const QPointF& c : {triA, triB, triC})
        things.push_back({c, coreR * 0.8});
    for (const QPointF& c : cellBeads)
        things.push_back({c, bead + 1});
    QPointF cellEdge = cell.outline.pointAtPercent(0);  // the membrane, high on the right
    for (int i = 0; i <= 128; ++i) {
        const QPointF q = cell.outline.pointAtPercent(i / 128.0);
        if (q.x() >= coreA.x() + coreR * 2.5 && (cellEdge.x() < coreA.x() + coreR * 2.5 || q.y() < cellEdge.y()))
            cellEdge = q;
    }
    struct Tag {
        QString text;
        qreal row;
        QPointF target;
        bool bold;
    };
    const Tag tags[] = {
        {QStringLiteral("Liver cell"), 0.08, cellEdge, true},
        {QStringLiteral("Core particle"), 0.24, coreA + QPointF(coreR * 0.8, 0), false},
        {QStringLiteral("HBc Ag"), 0.40, triC + QPointF(coreR * 0.4, 0), false},
        {QStringLiteral("HBV DNA"), 0.58, cell.dna + QPointF(nu.width() * 0.22, nu.height() * 0.1), false},
        {QStringLiteral("Nucleus"), 0.76, QPointF(nu.center().x() + nu.width() * 0.28, nu.bottom() - nu.height() * 0.1), false},
        {QStringLiteral("HBe Ag"), 0.92, cellBeads[0] + QPointF(bead, 0), false},
    };
    const qreal lx = cb.right() + r.width() * 0.03;
    auto nearSegment = [](QPointF c, const QLineF& l) {
        const QPointF d = l.p2() - l.p1();
        const qreal len2 = QPointF::dotProduct(d, d);
        const qreal t = len2 > 0 ? std::clamp(QPointF::dotProduct(c - l.p1(), d) / len2, 0.0, 1.0) : 0.0;
        return QLineF(c, l.p1() + d * t).length();
    };
    auto crossesRect = [](const QLineF& l, const QRectF& q) {
        if (q.contains(l.p1()) || q.contains(l.p2()))
            return true;
        const QLineF edges[] = {{q.topLeft(), q.topRight()}, {q.topRight(), q.bottomRight()},
                                {q.bottomRight(), q.bottomLeft()}, {q.bottomLeft(), q.topLeft()}};
        return std::any_of(std::begin(edges), std::end(edges),
                           [&](const QLineF& e) { return l.intersects(e, nullptr) == QLineF::BoundedIntersection; });
    };
    std::vector<QRectF> rects;
    std::vector<QLineF> leaders;
    for (const Tag& t : tags) {
        const QFont& f = (t.bold ? boldLab : lab).font;
        auto clearAt = [&](qreal y, QRectF& rect, QLineF& line) {
            rect = d::labelRect(t.text, QPointF(lx, y), Qt::AlignLeft | Qt::AlignVCenter, f);
            line = QLineF(d::leaderStart(rect, t.target), t.target);
            if (rect.top() < r.top() + 1 || rect.bottom() > r.bottom() - 1)
                return false;
            for (const QRectF& o : rects)
                if (o.adjusted(-1, -1, 1, 1).intersects(rect) || crossesRect(line, o))
                    return false;
            for (const QLineF& o : leaders)
                if (line.intersects(o, nullptr) == QLineF::BoundedIntersection)
                    return false;
            return std::none_of(things.begin(), things.end(), [&](const Thing& th) {
                return QLineF(th.centre, t.target).length() > th.radius && nearSegment(th.centre, line) < th.radius;
            });
        };
        QRectF rect;
        QLineF line;
        bool found = false;
        for (int k = 0; k <= 60 && !found; ++k)
            for (const qreal y : {r.top() + r.height() * t.row + k, r.top() + r.height() * t.row - k})
                if (!found && clearAt(y, rect, line))
                    found = true;
        if (!found) {
            qWarning("no clear row for the label \"%s\"", qPrintable(t.text));
            clearAt(r.top() + r.height() * t.row, rect, line);
        }
        rects.push_back(rect);
        leaders.push_back(line);
        d::label(p, t.text, rect.topLeft(), Qt::AlignLeft | Qt::AlignTop, t.target, t.bold ? boldLab : lab);
    }
}

MarkerLayoutOptions hbeAgLayout()
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::HBeAg;
    o.rightNote = kHBeAgSide;
    o.closingNote = kHBeAgClosing;
    // The side note is short: the chart and the drawing take the room it leaves.
    o.chartWidthShare = 0.74;
    o.chartHeightShare = 0.44;
    o.closingHeightShare = 0.13;
    o.panel = hbeAgPanel;
    return o;
}

// ---------------------------------------------------------------- figure 2
using namespace figures::draw;

void hbeAgFigure2(QPainter& p, const QSize& size)
{
    const qreal w = size.width();
    plateTitle(p, QRectF(6, 4, w - 12, 24), QStringLiteral("Hepatitis B e antigen (HBe Ag)"));
    const LabelStyle ls = labelStyle(10.5);

    // The circulation runs down the right between walls of liver cells; the
    // liver cell of the close-up is the stretch of the left wall in the middle.
    const QRectF tissue(0, 32, w, 220);
    const QPainterPath channel = circulation(p, QRectF(214, 32, w - 214, 220), 30, Qt::Vertical);
    LiverCellOptions lo;
    lo.nucleusAt = {0.36, 0.5};
    lo.nucleusSize = 0.52;
    lo.seed = 5;
    CellParts cell;
    {
        p.save();
        QPainterPath outside;
        outside.addRect(tissue);
        p.setClipPath(outside.subtracted(channel));
        cell = liverCell(p, QRectF(6, 44, 290, 196), lo);
        p.restore();
        // The membrane where the cell meets the blood.
        p.save();
        p.setClipRect(tissue.adjusted(0, 1, 0, -1));
        p.setClipPath(cell.outline, Qt::IntersectClip);
        p.strokePath(channel, QPen(colour::liverCellDark, 1.6));
        p.restore();
    }
    const qreal edge = channel.boundingRect().left();

    // From the HBV DNA in the nucleus a yellow arrow leads out; HBe Ag made in
    // the cell streams out into the blood and away with it.
    const QPointF dna = cell.dna + QPointF(cell.nucleus.width() * 0.22, -2);
    const QPointF out(cell.nucleus.right() + 28, cell.nucleus.center().y() - 22);
    arrow(p, dna, out, QColor(236, 196, 20), 4.0, 13);
    std::vector<QPointF> beads;
    const QPointF start = out + QPointF(12, -4), exit(edge + 26, 104);
    for (int i = 0; i < 6; ++i) {
        const qreal t = i / 5.0;
        beads.push_back(start + (exit - start) * t + QPointF(0, std::sin(t * 5.0) * 3));
    }
    for (int i = 1; i < 9; ++i)
        beads.push_back(QPointF(exit.x() + 6 + 12 * std::sin(i * 1.1), exit.y() + i * 16));
    for (const QPointF& b : beads)
        bead(p, b, 5.2, markerColour(Marker::HBeAg));
    arrow(p, QPointF(w - 54, 62), QPointF(w - 54, 112), QColor(170, 40, 40), 1.6, 8);

    label(p, QStringLiteral("Liver cell"), QPointF(10, 40), Qt::AlignLeft | Qt::AlignTop,
          QPointF(48, 86), ls);
    label(p, QStringLiteral("Nucleus"), QPointF(10, 236), Qt::AlignLeft | Qt::AlignVCenter,
          QPointF(cell.nucleus.left() + cell.nucleus.width() * 0.25, cell.nucleus.bottom() - 8), ls);
    label(p, QStringLiteral("HBV DNA"), QPointF(120, 236), Qt::AlignLeft | Qt::AlignVCenter,
          cell.dna + QPointF(-4, 8), ls);
    label(p, QStringLiteral("HBe Ag"), QPointF(edge + 62, 170), Qt::AlignLeft | Qt::AlignVCenter,
          beads[9] + QPointF(5, 2), ls);
    const QPointF title(channel.boundingRect().center().x(), 36);  // over the middle of the channel
    label(p, QStringLiteral("Blood circulation"), title, Qt::AlignHCenter | Qt::AlignTop, title, ls);

    NoteStyle ns;
    ns.face = Face::Serif;
    ns.maxPixelSize = 13;
    noteBox(p, QRectF(6, 258, w - 12, size.height() - 264),
            kHBeAgFig2Note,
            ns);
}

}  // namespace

QUORVELA_MARKER_LAYOUT(pictures::kHBeAgFig1, hbeAgLayout);
QUORVELA_FIGURE_DRAWER(pictures::kHBeAgFig2, hbeAgFigure2);
