// Four marker-page figures: HBe Ag (figure 1), anti-HBe, anti-HBs and HBV-DNA
// (figure 1). Each is the marker layout around a drawing of its own; the
// drawings are laid out in fractions of the panel they are given, so a change
// of the layout's proportions moves them along with it.
#include "tools/figures/chart.h"
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"
#include "tools/figures/markerlayout.h"

#include <QImage>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace figures;
namespace d = figures::draw;

// ---------------------------------------------------------------- notes
// A no-break space (U+00A0) and a word joiner after a hyphen (U+2060) keep
// a marker's name on one line.
const QString kHBeAgSide = QStringLiteral(
    "L\u2019HBe\u00a0Ag compare di solito entro poche settimane dopo l\u2019HBs\u00a0Ag "
    "e di solito scompare poco prima dell\u2019HBs\u00a0Ag.\n"
    "La sua presenza indica un\u2019elevata infettivit\u00e0.");
const QString kHBeAgClosing = QStringLiteral(
    "Nelle cellule epatiche infettate attivamente l\u2019HBe\u00a0Ag viene secreto nel circolo, "
    "mentre l\u2019HBc\u00a0Ag viene assemblato nel core del virus e diventa cos\u00ec parte del "
    "virione intatto. HBe\u00a0Ag e HBc\u00a0Ag sono prodotti dalla stessa regione del DNA.");

const QString kAntiHBeFirst = QStringLiteral(
    "La comparsa degli anti-\u2060HBe, gli anticorpi diretti contro l\u2019HBe\u00a0Ag, coincide in "
    "genere con la caduta dell\u2019HBe\u00a0Ag e indica una risposta immunitaria favorevole.\n"
    "In alcuni pazienti gli anti-\u2060HBe si trovano solo alcune settimane dopo la scomparsa "
    "dell\u2019HBe\u00a0Ag dal sangue.");
const QString kAntiHBeSecond = QStringLiteral(
    "Gli anti-\u2060HBe persistono ma, a differenza degli anti-\u2060HBs, non hanno un ruolo diretto noto "
    "nella neutralizzazione dei virioni o nella prevenzione dell\u2019infezione da HBV.");

const QString kAntiHBsSide = QStringLiteral(
    "La comparsa degli anti-\u2060HBs segue la caduta dell\u2019HBs\u00a0Ag e indica la guarigione "
    "dall\u2019infezione acuta.\n"
    "Col tempo la vigorosa risposta delle cellule\u00a0T elimina dal circolo la maggior parte "
    "dei virioni intatti e delle particelle subvirali, e gli anti-\u2060HBs liberi, non legati, "
    "diventano rilevabili a titoli elevati.");
const QString kAntiHBsClosing = QStringLiteral(
    "Gli anti-\u2060HBs si legano all\u2019HBs\u00a0Ag sulla superficie dei virioni intatti e delle "
    "particelle lipoproteiche subvirali, sfere e filamenti. All\u2019inizio dell\u2019infezione "
    "gli anti-\u2060HBs sono legati e quindi non si possono rilevare nel sangue.");

const QString kDnaClosing = QStringLiteral(
    "L\u2019HBV\u00a0DNA si trova nel virione intatto, non nelle particelle sferiche o "
    "filamentose, fatte solo di HBs\u00a0Ag. Diventa rilevabile entro 30 giorni da "
    "un\u2019infezione acuta, con il picco a circa 6 settimane. Anche dopo la scomparsa "
    "dell\u2019HBs\u00a0Ag e la comparsa degli anti-\u2060HBs, molti pazienti conservano "
    "tracce di HBV\u00a0DNA per anni.");

// ---------------------------------------------------------------- helpers
// A point of the panel given as fractions of its width and height.
QPointF at(const QRectF& r, qreal fx, qreal fy)
{
    return {r.left() + fx * r.width(), r.top() + fy * r.height()};
}

// The turn that makes an antibody stand on a surface and point away from it:
// `outward` is the direction from the surface into the open, in picture
// coordinates (y down); 0 degrees is arms up.
qreal standingAngle(QPointF outward)
{
    return qRadiansToDegrees(std::atan2(outward.x(), -outward.y()));
}

// Small Ys standing all round a sphere, feet on its surface.
void studSphere(QPainter& p, QPointF centre, qreal radius, int count, qreal ySize, const QColor& c,
                qreal phaseDegrees = 0)
{
    for (int i = 0; i < count; ++i) {
        const qreal a = qDegreesToRadians(phaseDegrees + 360.0 * i / count);
        const QPointF out(std::cos(a), std::sin(a));
        d::antibody(p, centre + out * radius, ySize, c, standingAngle(out));
    }
}

// A point and the outward normal along a cubic, for studding a filament.
struct CurvePoint {
    QPointF pos;
    QPointF normal;
};
CurvePoint cubicAt(QPointF a, QPointF b, QPointF c, QPointF e, qreal t)
{
    const qreal u = 1 - t;
    const QPointF pos = u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * e;
    QPointF tan = 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (e - c);
    const qreal len = std::hypot(tan.x(), tan.y());
    tan /= len > 0 ? len : 1;
    return {pos, QPointF(tan.y(), -tan.x())};
}

// The legend of an antibody page: a large Y of the marker's colour over its name.
void antibodySymbol(QPainter& p, const QRectF& box, const QString& name, const QColor& c)
{
    const qreal h = std::min(box.height() * 0.56, box.width() * 0.9);
    const QPointF foot(box.center().x(), box.top() + box.height() * 0.12 + h);
    d::antibody(p, foot, h, c);
    p.save();
    p.setFont(d::font(d::Face::Sans, std::clamp(box.height() * 0.11, 11.0, 15.0), true));
    p.setPen(d::colour::label);
    const QRectF text(box.left(), foot.y() + box.height() * 0.04, box.width(), box.bottom() - foot.y());
    p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, name);
    p.restore();
}

// A thin rule between the legend and the drawing.
void divider(QPainter& p, qreal x, const QRectF& r)
{
    p.save();
    p.setPen(QPen(QColor(190, 190, 190), 1.0, Qt::DotLine));
    p.drawLine(QPointF(x, r.top() + r.height() * 0.08), QPointF(x, r.bottom() - r.height() * 0.08));
    p.restore();
}

d::LabelStyle labelStyle(qreal size)
{
    d::LabelStyle s;
    s.font = d::font(d::Face::Sans, size);
    return s;
}

// A further leader line from a label already drawn, for a label that names
// several things.
void leader(QPainter& p, const QRectF& text, QPointF target, const d::LabelStyle& style)
{
    QPointF from;  // the text's side that faces the target, as label() chooses it
    if (target.x() > text.right())
        from = {text.right() + 2, text.center().y()};
    else if (target.x() < text.left())
        from = {text.left() - 2, text.center().y()};
    else if (target.y() > text.bottom())
        from = {text.center().x(), text.bottom() + 1};
    else
        from = {text.center().x(), text.top() - 1};
    p.save();
    p.setPen(QPen(style.line, style.lineWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, target);
    p.setPen(Qt::NoPen);
    p.setBrush(style.line);
    p.drawEllipse(target, style.lineWidth * 1.6, style.lineWidth * 1.6);
    p.restore();
}

// ---------------------------------------------------------------- frm02: HBe Ag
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
    const QColor green = d::colour::hbeAg;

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

    // Cores and loose HBc Ag right of the nucleus, each pulled inside the
    // membrane if the cell's outline cuts its corner.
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
    const QPointF coreA = inCell({nu.right() + room * 0.30, ny - nh * 0.42}, coreR * 1.5);
    const QPointF coreB = inCell({nu.right() + room * 0.60, ny + nh * 0.16}, coreR * 1.5);
    const QPointF coreC = inCell({nu.right() + room * 0.22, ny + nh * 0.56}, coreR * 1.5);
    for (const QPointF& c : {coreA, coreB, coreC})
        d::core(p, c, coreR);
    const QPointF triA = inCell({nu.center().x() + nu.width() * 0.2, nu.top() - coreR * 1.3}, coreR * 1.2);
    const QPointF triB = inCell({nu.right() + room * 0.16, ny - nh * 0.02}, coreR * 1.2);
    const QPointF triC = inCell({nu.right() + room * 0.64, ny + nh * 0.62}, coreR * 1.2);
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

    const qreal lx = cb.right() + r.width() * 0.03;
    auto row = [&](qreal f) { return r.top() + r.height() * f; };
    QPointF cellTopRight = cell.outline.pointAtPercent(0);
    for (int i = 0; i <= 64; ++i) {
        const QPointF q = cell.outline.pointAtPercent(i / 64.0);
        if (q.x() - q.y() > cellTopRight.x() - cellTopRight.y())
            cellTopRight = q;
    }
    d::label(p, QStringLiteral("Liver cell"), QPointF(lx, row(0.08)), Qt::AlignLeft | Qt::AlignVCenter,
             cellTopRight + QPointF(-3, 3), boldLab);
    d::label(p, QStringLiteral("Core particle"), QPointF(lx, row(0.24)), Qt::AlignLeft | Qt::AlignVCenter,
             coreA + QPointF(coreR * 0.8, 0), lab);
    d::label(p, QStringLiteral("HBc Ag"), QPointF(lx, row(0.40)), Qt::AlignLeft | Qt::AlignVCenter,
             triB + QPointF(coreR * 0.4, 0), lab);
    d::label(p, QStringLiteral("HBV DNA"), QPointF(lx, row(0.56)), Qt::AlignLeft | Qt::AlignVCenter,
             cell.dna + QPointF(nu.width() * 0.22, nu.height() * 0.05), lab);
    d::label(p, QStringLiteral("Nucleus"), QPointF(lx, row(0.72)), Qt::AlignLeft | Qt::AlignVCenter,
             QPointF(nu.right() - nu.width() * 0.12, nu.bottom() - nu.height() * 0.2), lab);
    d::label(p, QStringLiteral("HBe Ag"), QPointF(lx, row(0.90)), Qt::AlignLeft | Qt::AlignVCenter,
             cellBeads[0] + QPointF(bead, 0), lab);
}

// ---------------------------------------------------------------- frm05: anti-HBe
// The anti-HBe symbol and a field of free anti-HBe.
void antiHBePanel(QPainter& p, const QRectF& r)
{
    const QColor blue = markerColour(Marker::AntiHBe);
    const QRectF legend(r.left(), r.top(), r.width() * 0.24, r.height());
    antibodySymbol(p, legend, QStringLiteral("anti-HBe"), blue);
    divider(p, legend.right(), r);

    // Scattered Ys, spread by rejection so none touches another; a fixed seed
    // gives the same picture on every run.
    const QRectF field = r.adjusted(r.width() * 0.28, r.height() * 0.02, -r.width() * 0.01, -r.height() * 0.02);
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
        d::antibody(p, c - up * size * 0.5, size, blue, turn);
    }
}

// ---------------------------------------------------------------- frm06: anti-HBs
// anti-HBs bound to the HBs Ag of a virion and of the subviral particles.
void antiHBsPanel(QPainter& p, const QRectF& r)
{
    const QColor gold = markerColour(Marker::AntiHBs);
    const qreal ls = std::clamp(r.height() * 0.08, 10.5, 11.5);
    const d::LabelStyle lab = labelStyle(ls);
    const QRectF legend(r.left(), r.top(), r.width() * 0.19, r.height());
    antibodySymbol(p, legend, QStringLiteral("anti-HBs"), gold);
    divider(p, legend.right(), r);

    const qreal ySize = std::clamp(r.height() * 0.085, 10.0, 13.0);

    // The intact virion.
    const qreal vr = r.height() * 0.24;
    const QPointF vc = at(r, 0.31, 0.47);
    d::virion(p, vc, vr);
    studSphere(p, vc, vr * 1.03, 13, ySize, gold, 8);
    d::label(p, QStringLiteral("Intact virion"), QPointF(vc.x(), r.bottom() - r.height() * 0.02),
             Qt::AlignHCenter | Qt::AlignBottom, QPointF(vc.x() + vr * 0.2, vc.y() + vr * 0.95), lab);

    // The filamentous particle, an arch over the spheres, studded along both sides.
    const QPointF fa = at(r, 0.47, 0.62), fb = at(r, 0.55, 0.22), fc = at(r, 0.80, 0.20), fd = at(r, 0.96, 0.44);
    const qreal fw = r.height() * 0.13;
    d::filamentousParticle(p, fa, fb, fc, fd, fw);
    const int along = 8;
    for (int i = 0; i <= along; ++i) {
        const CurvePoint cp = cubicAt(fa, fb, fc, fd, 0.04 + 0.92 * i / along);
        const QPointF n = cp.normal * (i % 2 ? 1.0 : -1.0);  // alternate sides
        d::antibody(p, cp.pos + n * fw * 0.5, ySize, gold, standingAngle(n));
    }
    const CurvePoint top = cubicAt(fa, fb, fc, fd, 0.62);
    d::label(p, QStringLiteral("Filamentous particle"), at(r, 0.99, 0.02), Qt::AlignRight | Qt::AlignTop,
             top.pos - QPointF(0, fw * 0.45), lab);

    // Two spherical particles under the arch.
    const qreal sr = r.height() * 0.10;
    const QPointF s1 = at(r, 0.625, 0.72), s2 = at(r, 0.775, 0.70);
    for (const QPointF& c : {s1, s2}) {
        d::sphericalParticle(p, c, sr);
        studSphere(p, c, sr * 1.04, 7, ySize * 0.9, gold, 20);
    }
    const QRectF text = d::label(p, QStringLiteral("Spherical particles"), at(r, 0.99, 0.98),
                                 Qt::AlignRight | Qt::AlignBottom, s2 + QPointF(sr * 0.5, sr * 0.85), lab);
    leader(p, text, s1 + QPointF(sr * 0.5, sr * 0.85), lab);
}

// ---------------------------------------------------------------- frm07: HBV-DNA
// The DNA is in the intact virion only; the subviral particles carry none.
void dnaPanel(QPainter& p, const QRectF& r)
{
    const qreal ls = std::clamp(r.height() * 0.085, 10.0, 11.5);
    const d::LabelStyle lab = labelStyle(ls);
    d::LabelStyle boldLab = lab;
    boldLab.font = d::font(d::Face::Sans, ls + 0.5, true);

    // The intact virion cut through, so its core shows the DNA ring.
    const qreal vr = std::min(r.height() * 0.37, r.width() * 0.12);
    const QPointF vc = at(r, 0.19, 0.52);
    d::VirionOptions vo;
    vo.view = d::VirionView::CutThrough;
    const d::VirionParts v = d::virion(p, vc, vr, vo);
    const qreal lx = vc.x() + vr * 1.45;
    d::label(p, QStringLiteral("Intact virion"), QPointF(lx, r.top() + r.height() * 0.14),
             Qt::AlignLeft | Qt::AlignVCenter, vc + QPointF(vr * 0.1, -vr * 0.97), lab);
    d::label(p, QStringLiteral("HBV DNA"), QPointF(lx, r.top() + r.height() * 0.86), Qt::AlignLeft | Qt::AlignVCenter,
             v.dna, boldLab);

    // Three spherical particles: HBs Ag only, no DNA.
    const qreal sr = r.height() * 0.12;
    const QPointF spheres[] = {at(r, 0.58, 0.56), at(r, 0.70, 0.40), at(r, 0.65, 0.80)};
    for (const QPointF& c : spheres)
        d::sphericalParticle(p, c, sr);
    const QRectF text = d::label(p, QStringLiteral("Spherical particles"), at(r, 0.64, 0.03),
                                 Qt::AlignHCenter | Qt::AlignTop, spheres[1] + QPointF(-sr * 0.3, -sr * 0.9), lab);
    leader(p, text, spheres[0] + QPointF(-sr * 0.3, -sr * 0.9), lab);
    leader(p, text, spheres[2] + QPointF(0, -sr * 0.95), lab);

    // The filamentous particle: HBs Ag only as well.
    const QPointF fa = at(r, 0.80, 0.78), fb = at(r, 0.84, 0.50), fc = at(r, 0.88, 0.32), fd = at(r, 0.96, 0.14);
    const qreal fw = r.height() * 0.13;
    d::filamentousParticle(p, fa, fb, fc, fd, fw);
    d::label(p, QStringLiteral("Filamentous particle"), at(r, 0.99, 0.97), Qt::AlignRight | Qt::AlignBottom,
             fa + QPointF(0, fw * 0.3), lab);
}

}  // namespace

namespace {

void drawHBeAgFigure1(QPainter& p, const QSize& size)
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::HBeAg;
    o.rightNote = kHBeAgSide;
    o.closingNote = kHBeAgClosing;
    // The notes are short: the chart and the drawing take the room they leave.
    o.chartWidthShare = 0.65;
    o.chartHeightShare = 0.48;
    o.closingHeightShare = 0.14;
    o.panel = hbeAgPanel;
    drawMarkerLayout(p, size, o);
}

void drawAntiHBeFigure(QPainter& p, const QSize& size)
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::AntiHBe;
    o.titleBand = Qt::black;
    o.fade = Fade::Grey;
    o.weekAxisLanguage = Language::Italian;
    o.rightNote = kAntiHBeFirst;
    o.secondNote = kAntiHBeSecond;
    o.leftStrip = true;
    o.panel = antiHBePanel;
    drawMarkerLayout(p, size, o);
}

void drawAntiHBsFigure(QPainter& p, const QSize& size)
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::AntiHBs;
    o.rightNote = kAntiHBsSide;
    o.closingNote = kAntiHBsClosing;
    o.closingNoteBorder = markerColour(Marker::AntiHBs);
    o.clippedLeft = 8;  // the page shows the picture from its ninth column
    o.panel = antiHBsPanel;
    drawMarkerLayout(p, size, o);
}

void drawDnaFigure1(QPainter& p, const QSize& size)
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::HbvDna;
    o.closingNote = kDnaClosing;
    // The chart spans the panel, so it can give up some height to the note.
    o.chartHeightShare = 0.43;
    o.closingHeightShare = 0.21;
    o.panel = dnaPanel;
    drawMarkerLayout(p, size, o);
}

}  // namespace

QUORVELA_FIGURE_DRAWER(pictures::kHBeAgFig1, drawHBeAgFigure1);
QUORVELA_FIGURE_DRAWER(pictures::kAntiHBeFig, drawAntiHBeFigure);
QUORVELA_FIGURE_DRAWER(pictures::kAntiHBsFig, drawAntiHBsFigure);
QUORVELA_FIGURE_DRAWER(pictures::kDnaFig1, drawDnaFigure1);
