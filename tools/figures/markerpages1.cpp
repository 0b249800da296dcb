// Marker-page figures: HBs Ag (figure 1), anti-HBc IgM, and both pictures of
// anti-HBc IgG. Each is the marker layout around a drawing of its own; the
// drawings are placed in fractions of the panel they are given, so a change of
// the layout's proportions carries them along.
#include "tools/figures/chart.h"
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"
#include "tools/figures/markerlayout.h"

#include <QLineF>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace figures;
namespace d = figures::draw;

// ---------------------------------------------------------------- notes
// A no-break space (U+00A0) keeps a marker's name on one line, and so does a
// word joiner (U+2060) after the hyphen of "anti-HBc".
const QString kHBsAgSide = QStringLiteral(
    "L\u2019HBs\u00a0Ag diventa rilevabile nel sangue da 4 a 10 settimane dopo l\u2019infezione "
    "e, nei pazienti che guariscono, scompare circa 3\u20136 mesi dopo l\u2019infezione.\n"
    "Le particelle subvirali sono formate da involucro virale in eccesso e di solito sono "
    "circa mille volte pi\u00f9 numerose dei virioni completi.");
const QString kHBsAgClosing = QStringLiteral(
    "L\u2019HBs\u00a0Ag presente nel sangue \u00e8 costituito dai virioni intatti e da un eccesso di "
    "particelle lipoproteiche subvirali, sferiche e filamentose.");

const QString kIgMSide = QStringLiteral(
    "Gli anti-\u2060HBc sono i primi anticorpi a comparire dopo un\u2019infezione acuta e di solito "
    "diventano rilevabili entro 6\u20138 settimane. La maggior parte di questi primi anticorpi "
    "\u00e8 costituita da IgM anti-\u2060HBc.\n"
    "La presenza di IgM anti-\u2060HBc indica un\u2019infezione da HBV avvenuta nei 6 mesi precedenti: "
    "\u00e8 il test pi\u00f9 affidabile per la diagnosi di infezione acuta da HBV.");
const QString kIgMClosing = QStringLiteral(
    "Dopo circa 6 mesi la maggior parte delle IgM anti-\u2060HBc \u00e8 stata sostituita dalle IgG "
    "anti-\u2060HBc: per questo, trascorsi 6 mesi, le IgM anti-\u2060HBc in genere non sono pi\u00f9 "
    "rilevabili con i test sierologici.");

const QString kIgGSide = QStringLiteral(
    "Gli anti-\u2060HBc sono i primi anticorpi a comparire dopo un\u2019infezione acuta e di solito "
    "diventano rilevabili entro 6\u20138 settimane.\n"
    "All\u2019inizio sono in gran parte IgM.");
const QString kIgGClosing = QStringLiteral(
    "Il sistema immunitario viene attivato a produrre anti-\u2060HBc quando i peptidi "
    "dell\u2019HBc\u00a0Ag vengono portati sulla superficie di queste cellule, i macrofagi, "
    "dalle molecole MHC di classe\u00a01 e\u00a02.");

const QString kIgGBackSide = QStringLiteral(
    "Gli anti-\u2060HBc persistono, rilevabili in quasi tutti i pazienti con infezione da HBV, "
    "e sono costituiti soprattutto da IgG anti-\u2060HBc.");
const QString kIgGBackClosing = QStringLiteral(
    "Gli anti-\u2060HBc non reagiscono con il core del virione intatto, perch\u00e9 il core \u00e8 "
    "interamente racchiuso dall\u2019involucro: per questo gli anti-\u2060HBc non hanno un ruolo "
    "diretto nel controllo o nella prevenzione dell\u2019infezione da HBV.");

// ---------------------------------------------------------------- colours
const QColor kIgMBrown = markerColour(Marker::AntiHBcIgM);
const QColor kIgGRed(0xd0, 0x1c, 0x24);     // red of the IgG antibodies on the IgM page
const QColor kPurple(0x7a, 0x2c, 0x9e);     // borders of the anti-HBc IgG page
const QColor kBlack(0x10, 0x10, 0x10);

// ---------------------------------------------------------------- helpers
QPointF at(const QRectF& r, double fx, double fy) { return {r.left() + r.width() * fx, r.top() + r.height() * fy}; }

d::LabelStyle labelStyle(double px, bool bold = false)
{
    d::LabelStyle s;
    s.font = d::font(d::Face::Sans, px, bold);
    return s;
}

// A point at `deg` degrees (counter-clockwise from the right) on a circle.
QPointF onCircle(QPointF c, double r, double deg)
{
    const double a = deg * M_PI / 180;
    return {c.x() + r * std::cos(a), c.y() - r * std::sin(a)};
}

// The angle that turns an antibody standing at `foot` so its arms point at `target`.
double aimAt(QPointF foot, QPointF target)
{
    const QPointF v = target - foot;
    return std::atan2(v.x(), -v.y()) * 180.0 / M_PI;
}

// A small headed caption inside a panel.
void heading(QPainter& p, const QRectF& r, const QString& text, double px)
{
    p.save();
    p.setFont(d::font(d::Face::Sans, px, true));
    p.setPen(d::colour::label);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    p.restore();
}

// ---------------------------------------------------------------- HBs Ag
// Left: the intact virion cut open; right: the subviral particles.
void hbsAgPanel(QPainter& p, const QRectF& r)
{
    const double split = r.left() + r.width() * 0.42;
    p.save();
    p.setPen(QPen(QColor(150, 150, 160), 1, Qt::DashLine));
    p.drawLine(QPointF(split, r.top() + 6), QPointF(split, r.bottom() - 6));
    p.restore();

    const QRectF left(r.left(), r.top(), split - r.left(), r.height());
    const QRectF right(split, r.top(), r.right() - split, r.height());
    const double hpx = 10.5, lpx = 10;

    heading(p, left.adjusted(4, 3, -4, 0), QStringLiteral("Intact HBV virion"), hpx);
    const double vr = std::min(left.height() * 0.31, left.width() * 0.2);
    const QPointF vc = at(left, 0.44, 0.57);
    d::VirionOptions vo;
    vo.view = d::VirionView::CutOpen;
    vo.innerLayer = true;
    const d::VirionParts v = d::virion(p, vc, vr, vo);
    // Bottom to top, so the bracket and its text stand at the virion's left.
    d::dimension(p, QPointF(vc.x(), vc.y() + vr), QPointF(vc.x(), vc.y() - vr), QStringLiteral("42 nm"), vr + 8,
                 d::font(d::Face::Sans, lpx), d::colour::label);
    const double lx = vc.x() + vr + 10;
    d::label(p, QStringLiteral("Core\n(nucleocapsid)"), QPointF(lx, vc.y() - vr * 0.55), Qt::AlignLeft | Qt::AlignVCenter,
             v.corePoint, labelStyle(lpx));
    d::label(p, QStringLiteral("Envelope"), QPointF(lx, vc.y() + vr * 0.55), Qt::AlignLeft | Qt::AlignVCenter,
             QPointF(vc.x() + vr * 0.80, vc.y() + vr * 0.55), labelStyle(lpx));

    heading(p, right.adjusted(4, 3, -4, 0), QStringLiteral("Subviral particles (surplus envelope)"), hpx);
    // A long filament across the upper part.
    const double fw = std::clamp(right.height() * 0.11, 8.0, 14.0);
    d::filamentousParticle(p, at(right, 0.06, 0.40), at(right, 0.30, 0.22), at(right, 0.55, 0.52),
                           at(right, 0.94, 0.34), fw);
    d::label(p, QStringLiteral("Filament: 16\u201325 nm wide,\nseveral hundred nm long"), at(right, 0.55, 0.62),
             Qt::AlignLeft | Qt::AlignTop, at(right, 0.55, 0.62), labelStyle(lpx));
    // Three spheres, one cut in half.
    const double sr = fw * 0.75;
    d::sphericalParticle(p, at(right, 0.10, 0.70), sr);
    d::sphericalParticle(p, at(right, 0.22, 0.75), sr, true);
    d::sphericalParticle(p, at(right, 0.34, 0.68), sr);
    d::label(p, QStringLiteral("Spheres: 16\u201325 nm"), at(right, 0.22, 0.98), Qt::AlignHCenter | Qt::AlignBottom,
             at(right, 0.22, 0.98), labelStyle(lpx));
}

void drawHBsAgFig1(QPainter& p, const QSize& size)
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::HBsAg;
    o.rightNote = kHBsAgSide;
    o.closingNote = kHBsAgClosing;
    o.chartHeightShare = 0.47;
    o.closingHeightShare = 0.11;
    o.notePixelSize = 12;
    o.panel = hbsAgPanel;
    drawMarkerLayout(p, size, o);
}

// ---------------------------------------------------------------- anti-HBc IgM
// A legend of the two antibodies beside a field of them, nearly all IgG.
void igmPanel(QPainter& p, const QRectF& r)
{
    const double legendW = r.width() * 0.27;
    const QRectF legend(r.left(), r.top(), legendW, r.height());
    const double yh = std::clamp(r.height() * 0.26, 16.0, 40.0);
    const QFont lf = d::font(d::Face::Sans, 12, true);
    struct Item { QColor c; const char* text; double fy; };
    for (const Item& it : {Item{kIgMBrown, "IgM anti-HBc", 0.42}, Item{kIgGRed, "IgG anti-HBc", 0.86}}) {
        const QPointF foot = at(legend, 0.18, it.fy);
        d::antibody(p, foot, yh, it.c);
        p.save();
        p.setFont(lf);
        p.setPen(it.c.darker(115));
        p.drawText(QRectF(foot.x() + yh * 0.55, foot.y() - yh, legend.right() - foot.x(), yh),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(it.text));
        p.restore();
    }
    p.save();
    p.setPen(QPen(QColor(170, 170, 180), 1));
    p.drawLine(QPointF(legend.right(), r.top() + 8), QPointF(legend.right(), r.bottom() - 8));
    p.restore();

    // The field: scattered by a fixed seed, no two closer than about a Y's width,
    // so every antibody reads on its own and the picture is the same on every run.
    const QRectF field = r.adjusted(legendW + 12, 6, -10, -4);
    const double h = std::clamp(field.height() * 0.24, 14.0, 30.0);
    const QRectF feet = field.adjusted(h * 0.4, h, -h * 0.4, 0);
    QRandomGenerator rng(20240611);
    struct Spot { QPointF foot, middle; double angle; };
    std::vector<Spot> spots;
    for (int tries = 0; tries < 6000 && spots.size() < 30; ++tries) {
        Spot c;
        c.foot = QPointF(feet.left() + rng.bounded(feet.width()), feet.top() + rng.bounded(feet.height()));
        c.angle = rng.bounded(70.0) - 35;
        const double a = c.angle * M_PI / 180;
        c.middle = c.foot + QPointF(std::sin(a), -std::cos(a)) * h * 0.6;
        const bool clear = std::all_of(spots.begin(), spots.end(), [&](const Spot& s) {
            return QLineF(s.middle, c.middle).length() > h * 1.1;
        });
        if (clear)
            spots.push_back(c);
    }
    // Three IgM among the IgG, spread over the field: the nearest to three chosen places.
    std::vector<size_t> igm;
    for (const QPointF& want : {at(feet, 0.2, 0.3), at(feet, 0.55, 0.9), at(feet, 0.85, 0.2)}) {
        size_t best = 0;
        for (size_t i = 1; i < spots.size(); ++i)
            if (QLineF(spots[i].foot, want).length() < QLineF(spots[best].foot, want).length())
                best = i;
        igm.push_back(best);
    }
    for (size_t i = 0; i < spots.size(); ++i) {
        const bool brown = std::find(igm.begin(), igm.end(), i) != igm.end();
        d::antibody(p, spots[i].foot, h, brown ? kIgMBrown : kIgGRed, spots[i].angle);
    }
}

void drawIgMFig(QPainter& p, const QSize& size)
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::AntiHBcIgM;
    o.rightNote = kIgMSide;
    o.rightNoteBorder = kBlack;
    o.panelBorder = kIgGRed;
    o.closingNote = kIgMClosing;
    o.chartHeightShare = 0.49;
    o.closingHeightShare = 0.13;
    o.notePixelSize = 13;
    o.rightSliver = true;
    o.panel = igmPanel;
    drawMarkerLayout(p, size, o);
}

// ---------------------------------------------------------------- anti-HBc IgG, Image1
// The immune response: a macrophage presenting HBc Ag peptide, the CD4 and CD8
// responses between it and an infected liver cell, and anti-HBc made below.
void igGImmunePanel(QPainter& p, const QRectF& r)
{
    const double lpx = 10.5;
    const double mr = std::min(r.height() * 0.30, r.width() * 0.1);
    const QPointF mc = at(r, 0.14, 0.42);
    const d::CellParts mac = d::macrophage(p, mc, mr, 0);
    d::label(p, QStringLiteral("Macrophage"), QPointF(mc.x(), r.top() + 4), Qt::AlignHCenter | Qt::AlignTop,
             QPointF(mc.x(), r.top() + 4), labelStyle(lpx, true));
    d::label(p, QStringLiteral("HBc Ag peptide"), QPointF(mc.x() - mr * 0.4, mc.y() + mr * 1.45),
             Qt::AlignHCenter | Qt::AlignTop, mac.surface, labelStyle(lpx));

    const QRectF cellRect(at(r, 0.70, 0.08), at(r, 0.97, 0.80));
    d::LiverCellOptions co;
    co.nucleusAt = {0.55, 0.5};
    co.nucleusSize = 0.5;
    co.seed = 4;
    const d::CellParts cell = d::liverCell(p, cellRect, co);
    // The HBc Ag peptide shown at the liver cell's surface, on its left side.
    const QPointF cellLeft(cellRect.left() + cellRect.width() * 0.07, cellRect.center().y() - cellRect.height() * 0.05);
    d::triangle(p, cellLeft + QPointF(-3, 0), mr * 0.22, d::colour::core, -90);
    d::label(p, QStringLiteral("HBc Ag peptide"), QPointF(cellLeft.x() - 6, r.top() + r.height() * 0.70),
             Qt::AlignRight | Qt::AlignVCenter, cellLeft + QPointF(-4, 3), labelStyle(lpx));
    d::label(p, QStringLiteral("Liver cell"), at(r, 0.835, 0.82), Qt::AlignHCenter | Qt::AlignTop,
             at(r, 0.835, 0.82), labelStyle(lpx, true));
    d::label(p, QStringLiteral("HBV DNA"), QPointF(cellRect.center().x() + 4, r.top() + 3),
             Qt::AlignRight | Qt::AlignTop, cell.dna, labelStyle(lpx));

    // Arrows of the immune response, between the two cells.
    const double x0 = mc.x() + mr * 1.15, x1 = cellLeft.x() - 14;
    const QColor resp(40, 70, 150);
    p.save();
    p.setFont(d::font(d::Face::Sans, lpx + 0.5, true));
    p.setPen(resp);
    p.drawText(QRectF(x0, r.top() + 2, x1 - x0, 16), Qt::AlignCenter, QStringLiteral("Immune response"));
    p.restore();
    const double yA = r.top() + r.height() * 0.30, yB = r.top() + r.height() * 0.52;
    d::arrow(p, QPointF(x0, yA), QPointF(x1, yA), resp, 2.0, 9);
    d::arrow(p, QPointF(x0, yB), QPointF(x1, yB), resp, 2.0, 9);
    d::label(p, QStringLiteral("CD4 response (helper T cells)"), QPointF((x0 + x1) / 2, yA - 2),
             Qt::AlignHCenter | Qt::AlignBottom, QPointF((x0 + x1) / 2, yA - 2), labelStyle(lpx));
    d::label(p, QStringLiteral("CD8 response (cytotoxic T cells)"), QPointF((x0 + x1) / 2, yB - 2),
             Qt::AlignHCenter | Qt::AlignBottom, QPointF((x0 + x1) / 2, yB - 2), labelStyle(lpx));

    // anti-HBc made below: an arrow down from the response to a row of crimson Ys.
    const QColor crimson = markerColour(Marker::AntiHBcIgG);
    const double mid = (x0 + x1) / 2;
    d::arrow(p, QPointF(mid, yB + 6), QPointF(mid, r.top() + r.height() * 0.68), resp, 2.0, 8);
    const double yh = std::clamp(r.height() * 0.22, 14.0, 30.0);
    const double base = r.bottom() - 5;
    const double step = yh * 1.25;
    for (int i = -2; i <= 2; ++i)
        d::antibody(p, QPointF(mid + i * step, base - (i % 2 ? 3 : 0)), yh, crimson, i * 8.0);
    d::label(p, QStringLiteral("anti-HBc"), QPointF(mid + 2.9 * step, base - yh * 0.5),
             Qt::AlignLeft | Qt::AlignVCenter, QPointF(mid + 2.9 * step, base - yh * 0.5), labelStyle(lpx + 1, true));
}

MarkerLayoutOptions igGOptions()
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::AntiHBcIgG;
    o.rightNoteBorder = kPurple;
    o.panelBorder = kPurple;
    o.chartHeightShare = 0.47;
    o.closingHeightShare = 0.12;
    o.notePixelSize = 13;
    return o;
}

void drawIgGFig(QPainter& p, const QSize& size)
{
    MarkerLayoutOptions o = igGOptions();
    o.rightNote = kIgGSide;
    o.closingNote = kIgGClosing;
    o.notePixelSize = 16;  // a short side note: larger type, and room for it below
    o.closingHeightShare = 0.155;
    o.clippedLeft = 8;  // the page shows the picture from its ninth column
    o.panel = igGImmunePanel;
    drawMarkerLayout(p, size, o);
}

// ---------------------------------------------------------------- anti-HBc IgG, background
// The anti-HBc symbol and the virion twice, whole and cut open, ringed by
// anti-HBc that stop at the envelope and never reach the core.
void ringOfAntibodies(QPainter& p, QPointF c, double radius, double yh, const QColor& colour, int n, double turn)
{
    for (int i = 0; i < n; ++i) {
        const double a = (turn + 360.0 * i / n) * M_PI / 180;
        const QPointF foot = c + QPointF(std::cos(a), -std::sin(a)) * (radius + yh * 1.15);
        d::antibody(p, foot, yh, colour, aimAt(foot, c));
    }
}

void igGVirionPanel(QPainter& p, const QRectF& r)
{
    const double lpx = 10.5;
    const QColor crimson = markerColour(Marker::AntiHBcIgG);
    const double yh = std::clamp(r.height() * 0.14, 12.0, 20.0);

    // The symbol, as a legend.
    const QPointF sym = at(r, 0.07, 0.62);
    d::antibody(p, sym, yh * 1.8, crimson);
    d::label(p, QStringLiteral("anti-HBc"), QPointF(sym.x(), sym.y() + 4), Qt::AlignHCenter | Qt::AlignTop, QPointF(sym.x(), sym.y() + 4),
             labelStyle(lpx + 1, true));

    const double vr = std::min(r.height() * 0.26, r.width() * 0.1);
    const QPointF whole = at(r, 0.36, 0.52), cut = at(r, 0.70, 0.52);
    d::virion(p, whole, vr);
    ringOfAntibodies(p, whole, vr, yh, crimson, 9, 10);
    d::VirionOptions vo;
    vo.view = d::VirionView::CutOpen;
    const d::VirionParts v = d::virion(p, cut, vr, vo);
    ringOfAntibodies(p, cut, vr, yh, crimson, 9, 30);

    const double lx = cut.x() + vr + yh * 2.4;
    d::label(p, QStringLiteral("Core"), QPointF(lx, cut.y() - vr * 0.5), Qt::AlignLeft | Qt::AlignVCenter, v.corePoint,
             labelStyle(lpx));
    d::label(p, QStringLiteral("Envelope"), QPointF(lx, cut.y() + vr * 0.6), Qt::AlignLeft | Qt::AlignVCenter,
             onCircle(cut, vr * 0.95, -35), labelStyle(lpx));
}

void drawIgGBackground(QPainter& p, const QSize& size)
{
    MarkerLayoutOptions o = igGOptions();
    o.rightNote = kIgGBackSide;
    o.closingNote = kIgGBackClosing;
    // The page shows only the last six columns: surround, and the note's purple edge.
    o.rightNoteOverhang = 8;
    o.panel = igGVirionPanel;
    drawMarkerLayout(p, size, o);
}

}  // namespace

QUORVELA_FIGURE_DRAWER(pictures::kHBsAgFig1, drawHBsAgFig1);
QUORVELA_FIGURE_DRAWER(pictures::kIgMFig, drawIgMFig);
QUORVELA_FIGURE_DRAWER(pictures::kIgGFig, drawIgGFig);
QUORVELA_FIGURE_DRAWER(pictures::kIgGBackground, drawIgGBackground);
