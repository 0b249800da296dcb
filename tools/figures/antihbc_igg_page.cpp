// The anti-HBc IgG page: its figure, the immune response that makes anti-HBc,
// and its background picture, the virion ringed by anti-HBc that never reach
// the core.
#include "tools/figures/chart.h"
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"
#include "tools/figures/markerlayout.h"
#include "tools/figures/markerpage.h"
#include "tools/figures/panels.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using namespace figures;
using namespace figures::page;
namespace d = figures::draw;

// A no-break space (U+00A0) keeps a marker's name on one line, and so does a
// word joiner (U+2060) after the hyphen of "anti-HBc" or the dash of a range.
// Where a paragraph would end on a word alone, a no-break space ties it to
// the word before.
const QString kIgGSide = QStringLiteral(
    "Gli anti-\u2060HBc sono i primi anticorpi a comparire dopo un\u2019infezione acuta e di solito "
    "diventano rilevabili entro 6\u2013\u20608\u00a0settimane.\n"
    "All\u2019inizio sono in gran parte IgM.");
const QString kIgGClosing = QStringLiteral(
    "Il sistema immunitario viene stimolato a produrre anti-\u2060HBc quando i peptidi "
    "dell\u2019HBc\u00a0Ag vengono portati sulla superficie di queste cellule, i macrofagi, "
    "dalle molecole MHC di classe\u00a0I\u00a0e\u00a0II.");

const QString kIgGBackSide = QStringLiteral(
    "Gli anti-\u2060HBc persistono, rilevabili in quasi tutti i pazienti con infezione da HBV, "
    "e sono costituiti soprattutto da anti-\u2060HBc\u00a0IgG.");
const QString kIgGBackClosing = QStringLiteral(
    "Gli anti-\u2060HBc non reagiscono con il core del virione intatto, perch\u00e9 il core \u00e8 "
    "interamente racchiuso dall\u2019involucro: per questo gli anti-\u2060HBc non hanno un ruolo "
    "diretto nel controllo o nella prevenzione dell\u2019infezione da HBV.");

const QColor kPurple(0x7a, 0x2c, 0x9e);     // borders of the anti-HBc IgG page

// ---------------------------------------------------------------- anti-HBc IgG, Image1
// The immune response: a macrophage presents HBc Ag peptide; the CD8 response
// (cytotoxic T cells) goes to the infected liver cell, which shows the same
// peptide; the CD4 response (helper T cells) helps a B cell, which becomes a
// plasma cell and secretes anti-HBc.
const double kImmuneLabelPx = 10.5;
const QString kSecreted = QStringLiteral("anti-HBc");

void igGImmunePanel(QPainter& p, const QRectF& r)
{
    const double lpx = kImmuneLabelPx;
    const d::LabelStyle lab = labelStyle(lpx), bold = labelStyle(lpx, true);
    const QColor resp(40, 70, 150);
    const QColor crimson = markerColour(Marker::AntiHBcIgG);

    // The macrophage at the left, presenting a peptide on MHC class II towards
    // the helper T cells (lower right).
    const double mr = std::min(r.height() * 0.27, r.width() * 0.085);
    const QPointF mc(r.left() + std::max(r.width() * 0.115, mr * 1.3), r.top() + r.height() * 0.46);
    const d::CellParts mac = d::macrophage(p, mc, mr, -25);
    d::label(p, QStringLiteral("Macrophage"), QPointF(mc.x(), r.top() + 3), Qt::AlignHCenter | Qt::AlignTop,
             QPointF(mc.x(), r.top() + 3), bold);
    d::label(p, QStringLiteral("HBc Ag peptide\non MHC class II"), QPointF(mac.surface.x() - 8, r.bottom() - 3),
             Qt::AlignHCenter | Qt::AlignBottom, mac.surface, lab);

    // The liver cell at the right: HBV DNA in its nucleus, and a peptide of
    // the HBc Ag it makes shown on MHC class I on its left side.
    const IgGSecretionLayout sec = igGSecretionLayout(r);
    const QRectF& cellRect = sec.liverCell;
    d::LiverCellOptions co;
    co.nucleusAt = {0.56, 0.52};
    co.nucleusSize = 0.5;
    co.seed = 4;
    const d::CellParts cell = d::liverCell(p, cellRect, co);
    const double yCD8 = r.top() + r.height() * 0.31;
    // Where the membrane crosses the CD8 arrow's height, on the cell's left.
    QPointF membrane = cellRect.center();
    while (membrane.x() > cellRect.left() && cell.outline.contains(membrane - QPointF(1, 0)))
        membrane.rx() -= 1;
    membrane.ry() = yCD8;
    while (membrane.x() < cellRect.center().x() && !cell.outline.contains(membrane))
        membrane.rx() += 1;
    const QPointF peptideMHC1 = d::presentedPeptide(p, membrane + QPointF(1.5, 0), 180, mr * 0.22);
    d::label(p, QStringLiteral("Liver cell"), QPointF(cellRect.center().x(), r.top() + 3),
             Qt::AlignHCenter | Qt::AlignTop, QPointF(cellRect.center().x(), r.top() + 3), bold);
    d::label(p, QStringLiteral("HBV DNA"), QPointF(cellRect.center().x() + cellRect.width() * 0.12, r.bottom() - 3),
             Qt::AlignHCenter | Qt::AlignBottom, cell.dna + QPointF(0, cell.nucleus.height() * 0.12), lab);

    // The CD8 response: from the macrophage to the infected cell's peptide.
    const double x0 = mc.x() + mr * 1.22;
    const QPointF cd8End = peptideMHC1 - QPointF(mr * 0.16, 0);
    d::arrow(p, QPointF(x0, yCD8), cd8End, resp, 2.0, 9);
    const QRectF cd8Text = d::label(p, QStringLiteral("CD8 response (cytotoxic T cells)"), QPointF(x0 + 4, yCD8 - 3),
                                    Qt::AlignLeft | Qt::AlignBottom, QPointF(x0 + 4, yCD8 - 3), lab);
    d::label(p, QStringLiteral("HBc Ag peptide\non MHC class I"), QPointF(cd8End.x() - 12, yCD8 - 3),
             Qt::AlignRight | Qt::AlignBottom, peptideMHC1 + QPointF(-1, -mr * 0.08), lab);
    p.save();
    p.setFont(d::font(d::Face::Sans, lpx + 0.5, true));
    p.setPen(resp);
    p.drawText(QRectF(x0, r.top() + 2, cd8Text.width(), 16), Qt::AlignCenter, QStringLiteral("Immune response"));
    p.restore();

    // The CD4 response: helper T cells help a B cell, which becomes a plasma
    // cell that secretes anti-HBc.
    const QPointF pc = sec.plasmaCell;
    const double rowY = pc.y(), pR = sec.plasmaCellRadius, bR = r.height() * 0.085;
    const QPointF bc(r.left() + r.width() * 0.37, rowY);
    const QPointF cd4From = mac.surface + QPointF(mr * 0.25, mr * 0.05);
    d::arrow(p, cd4From, bc - QPointF(bR + 3, 0), resp, 2.0, 9);
    const QPointF cd4At((cd4From.x() + bc.x() - bR) / 2 + 4, rowY - bR - 4);  // over the arrow, clear of the cup
    d::label(p, QStringLiteral("CD4 response\n(helper T cells)"), cd4At, Qt::AlignHCenter | Qt::AlignBottom, cd4At, lab);
    d::bCell(p, bc, bR);
    d::arrow(p, bc + QPointF(bR + 3, 0), pc - QPointF(pR + 3, 0), resp, 1.8, 7);
    d::plasmaCell(p, pc, pR);
    d::label(p, QStringLiteral("B cell"), QPointF(bc.x(), rowY + pR * 0.72 + 3), Qt::AlignHCenter | Qt::AlignTop,
             QPointF(bc.x(), rowY + pR * 0.72 + 3), lab);

    // anti-HBc leaving the plasma cell.
    d::arrow(p, sec.arrow.p1(), sec.arrow.p2(), crimson.darker(120), 1.6, sec.arrowHead);
    for (const PlacedAntibody& a : sec.antibodies)
        d::antibody(p, a.foot, a.height, crimson, a.angle);
    for (const PlacedLabel& t : sec.labels) {
        const bool name = t.text == kSecreted;
        d::label(p, t.text, t.rect.topLeft(), Qt::AlignLeft | Qt::AlignTop, t.rect.topLeft(),
                 name ? labelStyle(kImmuneLabelPx + 1, true) : lab);
    }
}

MarkerLayoutOptions igGOptions()
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::AntiHBcIgG;
    o.rightNoteBorder = kPurple;
    o.panelBorder = kPurple;
    o.chartWidthShare = 0.74;
    o.closingHeightShare = 0.13;
    return o;
}

MarkerLayoutOptions igGLayout()
{
    MarkerLayoutOptions o = igGOptions();
    o.rightNote = kIgGSide;
    o.closingNote = kIgGClosing;
    o.chartHeightShare = 0.42;  // a short side note: the drawing takes the room
    o.clippedLeft = 8;  // the page shows the picture from its ninth column
    o.panel = igGImmunePanel;
    return o;
}

// ---------------------------------------------------------------- anti-HBc IgG, background
// The anti-HBc symbol and the virion twice, whole and cut open, ringed by
// anti-HBc that stop at the envelope and never reach the core.
void igGVirionPanel(QPainter& p, const QRectF& r)
{
    const IgGVirionPanelLayout l = igGVirionPanelLayout(r);
    const QColor crimson = markerColour(Marker::AntiHBcIgG);

    // The symbol, as a legend.
    d::antibody(p, l.symbol.y.foot, l.symbol.y.height, crimson);
    d::label(p, kSecreted, l.symbol.name.topLeft(), Qt::AlignLeft | Qt::AlignTop, l.symbol.name.topLeft(),
             labelStyle(l.symbol.namePixelSize, true));

    d::virion(p, l.virions[0], l.virionRadius);
    d::VirionOptions vo;
    vo.view = d::VirionView::CutOpen;
    d::virion(p, l.virions[1], l.virionRadius, vo);
    for (const std::vector<PlacedAntibody>& ring : l.rings)
        for (const PlacedAntibody& a : ring)
            d::antibody(p, a.foot, a.height, crimson, a.angle);
    for (const PlacedLabel& t : l.labels)
        d::label(p, t.text, t.rect.topLeft(), Qt::AlignLeft | Qt::AlignTop, t.targets.front(), labelStyle(l.labelPixelSize));
}

MarkerLayoutOptions igGBackgroundLayout()
{
    MarkerLayoutOptions o = igGOptions();
    o.rightNote = kIgGBackSide;
    o.closingNote = kIgGBackClosing;
    // The page shows only the last six columns: surround, and the note's purple edge
    // over the upper half.
    o.rightNoteOverhang = 8;
    o.chartHeightShare = 0.47;
    o.chartWidthShare = 0.78;  // a short note
    o.panel = igGVirionPanel;
    return o;
}

}  // namespace

namespace figures::page {

IgGSecretionLayout igGSecretionLayout(const QRectF& r)
{
    IgGSecretionLayout l;
    l.liverCell = QRectF(at(r, 0.745, 0.14), at(r, 0.985, 0.86));
    const double rowY = r.top() + r.height() * 0.66;
    const double pR = r.height() * 0.13;
    l.plasmaCell = QPointF(r.left() + r.width() * 0.49, rowY);
    l.plasmaCellRadius = pR;
    const QPointF& pc = l.plasmaCell;
    const QFont lf = draw::font(draw::Face::Sans, kImmuneLabelPx);
    const QPointF under(pc.x(), rowY + pR * 0.72 + 3);
    l.labels.push_back({QStringLiteral("Plasma cell"),
                        draw::labelRect(QStringLiteral("Plasma cell"), under, Qt::AlignHCenter | Qt::AlignTop, lf), {}});

    // Three free anti-HBc in a row after a short arrow, each turned about its
    // middle so the row keeps its place whatever the turn; smaller where the
    // row would come near the liver cell.
    const double x2 = pc.x() + pR + 4;
    l.arrowHead = 6;
    struct Free { double dx, dy, turn; };
    const Free free[] = {{1.25, 0.1, -16}, {2.45, -0.1, 0}, {3.65, 0.08, 16}};
    for (double yh = std::clamp(r.height() * 0.14, 14.0, 24.0); yh > 10; yh -= 0.5) {
        l.arrow = QLineF(x2, rowY, x2 + yh * 0.5, rowY);
        l.antibodies.clear();
        for (const Free& f : free) {
            const QPointF mid(x2 + yh * f.dx, rowY + yh * f.dy);
            const double a = f.turn * M_PI / 180;
            l.antibodies.push_back({mid - QPointF(std::sin(a), -std::cos(a)) * yh * 0.5, yh, f.turn});
        }
        const PlacedAntibody& last = l.antibodies.back();
        if (draw::antibodyShape(last.foot, last.height, last.angle).boundingRect().right() < l.liverCell.left() - 4)
            break;
    }
    const PlacedAntibody& middle = l.antibodies[1];
    const QPointF nameAt(middle.foot.x(), rowY + pR * 0.72 + 3);
    l.labels.push_back({kSecreted,
                        draw::labelRect(kSecreted, nameAt, Qt::AlignHCenter | Qt::AlignTop,
                                        draw::font(draw::Face::Sans, kImmuneLabelPx + 1, true)),
                        {}});
    return l;
}

IgGVirionPanelLayout igGVirionPanelLayout(const QRectF& r)
{
    IgGVirionPanelLayout l;
    const double lpx = 10.5;
    const double yh = std::clamp(r.height() * 0.14, 12.0, 20.0);

    // The symbol, as a legend.
    const QPointF sym = at(r, 0.07, 0.62);
    l.symbol.y = {sym, yh * 1.8, 0};
    l.symbol.namePixelSize = lpx + 1;
    const qreal nameTop = draw::antibodyShape(sym, l.symbol.y.height).boundingRect().bottom() + 3;
    l.symbol.name = draw::labelRect(kSecreted, QPointF(sym.x(), nameTop), Qt::AlignHCenter | Qt::AlignTop,
                                    draw::font(draw::Face::Sans, l.symbol.namePixelSize, true));

    const double vr = std::min(r.height() * 0.26, r.width() * 0.1);
    l.virionRadius = vr;
    l.virions = {at(r, 0.36, 0.52), at(r, 0.70, 0.52)};

    // The cut virion's labels at its right. Where its core shows is known
    // only from drawing it, so it is drawn once off the picture.
    const QPointF cut = l.virions[1];
    QPointF corePoint;
    {
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter sp(&scratch);
        draw::VirionOptions vo;
        vo.view = draw::VirionView::CutOpen;
        corePoint = draw::virion(sp, cut, vr, vo).corePoint;
    }
    l.labelPixelSize = lpx;
    const QFont lf = draw::font(draw::Face::Sans, lpx);
    const double lx = cut.x() + vr + yh * 2.4;
    const QRectF coreText = draw::labelRect(QStringLiteral("Core"), QPointF(lx, cut.y() - vr * 0.5),
                                            Qt::AlignLeft | Qt::AlignVCenter, lf);
    const QRectF envelopeText = draw::labelRect(QStringLiteral("Envelope"), QPointF(lx, cut.y() + vr * 0.6),
                                                Qt::AlignLeft | Qt::AlignVCenter, lf);

    // Nine anti-HBc round each virion, their arms at its envelope. Round the
    // cut one the leaders pass midway between two Ys, where their arms stand:
    // the ring is turned to the core's leader, and the envelope's is aimed
    // through the next gap below.
    const int n = 9;
    const double step = 360.0 / n, footReach = vr + yh * 1.15, arms = vr + yh * 0.45;
    // Where the line from `from` through `towards` first comes within
    // `radius` of the cut virion's centre.
    auto reach = [&](QPointF from, QPointF towards, double radius) -> std::optional<QPointF> {
        const QPointF d = (towards - from) / QLineF(from, towards).length(), o = from - cut;
        const double b = QPointF::dotProduct(o, d), c = QPointF::dotProduct(o, o) - radius * radius;
        if (b * b < c)
            return std::nullopt;
        return from + d * (-b - std::sqrt(b * b - c));
    };
    auto angleOf = [&](QPointF q) { return std::atan2(cut.y() - q.y(), q.x() - cut.x()) * 180 / M_PI; };
    const QPointF coreFrom = draw::leaderStart(coreText, corePoint);
    const double coreGap = angleOf(reach(coreFrom, corePoint, arms).value_or(corePoint));
    QPointF envelopeTarget = onCircle(cut, vr * 0.95, -35);
    const QPointF envelopeFrom = draw::leaderStart(envelopeText, envelopeTarget);
    const QPointF envelopeGap = onCircle(cut, arms, coreGap - step);
    envelopeTarget = reach(envelopeFrom, envelopeGap, vr * 0.95).value_or(envelopeTarget);
    l.labels.push_back({QStringLiteral("Core"), coreText, {corePoint}});
    l.labels.push_back({QStringLiteral("Envelope"), envelopeText, {envelopeTarget}});

    const double turns[] = {10, coreGap + step / 2};
    for (size_t k = 0; k < l.virions.size(); ++k) {
        const QPointF c = l.virions[k];
        for (int i = 0; i < n; ++i) {
            const QPointF foot = onCircle(c, footReach, turns[k] + step * i);
            l.rings[k].push_back({foot, yh, aimAt(foot, c)});
        }
    }
    return l;
}

}  // namespace figures::page

QUORVELA_MARKER_LAYOUT(pictures::kIgGFig, igGLayout);
QUORVELA_MARKER_LAYOUT(pictures::kIgGBackground, igGBackgroundLayout);
