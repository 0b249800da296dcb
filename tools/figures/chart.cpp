/*
 * Draws the two course charts, acute infection with recovery and chronic infection, and supplies
 * the marker colours, names, courses and titles the pages share. Each chart has a layout function
 * that works out every rectangle, the axis scale, the curve paths and the label boxes from the
 * area and the options. The geometry functions return that layout so callers can place things
 * against the chart, and the draw functions rebuild the same layout and paint it. Course points in
 * (week, share) are mapped to axis units by acuteU or chronicU, eased between points by smooth,
 * and flattened into polylines by coursePath.
 */
#include "tools/figures/chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace figures {

namespace {

// Every chart font uses this one family, so widths measured while laying out are the widths later
// drawn.
const QString kSans = QStringLiteral("Liberation Sans");

QFont font(double px, bool bold = false)
{
    QFont f(kSans);
    // Rounded to whole pixels with a floor of 6, so a scale of 0.4 on an 11.5 px title still gives
    // 6 px, not 5.
    f.setPixelSize(std::max(6, int(std::lround(px))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);  // same glyph shapes at every size
    return f;
}

QColor mix(const QColor& a, const QColor& b, double share)  // share of a
{
    // Per-channel linear blend in float RGB; share 1 gives a, 0 gives b, and alpha is not carried
    // over. For example, 0.33 of a red channel of 90/255 (about 0.353) with white gives about
    // 0.786.
    return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)),
                            float(a.greenF() * share + b.greenF() * (1 - share)),
                            float(a.blueF() * share + b.blueF() * (1 - share)));
}

// Smoothstep: 0 maps to 0, 1 to 1 and 0.5 to 0.5, with zero slope at both ends, so each course
// levels out at each of its points.
double smooth(double t) { return t * t * (3 - 2 * t); }

// A course as (axis position, share) points; level tangents at every point.
double evaluate(const std::vector<QPointF>& pts, double u)
{
    // pts must be non-empty and sorted by x; before the first point it returns the first share,
    // and past the last point it holds the last share. Example: HBs Ag in units is (1,0),
    // (2.25,0.75), (5.5,0); at u = 1.625, t = 0.5, so the share is 0.375.
    if (u <= pts.front().x())
        return pts.front().y();
    for (size_t i = 1; i < pts.size(); ++i) {
        if (u <= pts[i].x()) {
            const double t = (u - pts[i - 1].x()) / (pts[i].x() - pts[i - 1].x());
            return pts[i - 1].y() + (pts[i].y() - pts[i - 1].y()) * smooth(t);
        }
    }
    return pts.back().y();
}

// The polyline of `pts` (in axis units) from its first point to `uEnd`, or to its
// last point if the curve comes back to zero there.
QPainterPath coursePath(const std::vector<QPointF>& pts, double uEnd, double x0, double unit, double yZero, double yFull)
{
    // A course whose last share is zero stops at its last point, since it has fallen back to the
    // baseline; any other course is held level out to uEnd. HBs Ag, ending at (22, 0), stops
    // there, while anti-HBs, ending at 0.42, runs on to the right edge.
    const double uStop = pts.back().y() == 0 ? pts.back().x() : uEnd;
    // x is x0 plus u times unit; y moves from yZero towards yFull by the share, so share 1 lands
    // on yFull, which lies above yZero on screen.
    auto at = [&](double u) { return QPointF(x0 + u * unit, yZero + (yFull - yZero) * evaluate(pts, u)); };
    // A pixel a step along the slopes; level stretches are one straight line, which
    // keeps the antialiased stroke free of seams.
    const double step = 1.0 / unit;
    QPainterPath path;
    path.moveTo(at(pts.front().x()));
    for (size_t i = 1; i < pts.size(); ++i) {
        const double a = pts[i - 1].x(), b = std::min(pts[i].x(), uStop);
        if (pts[i].y() != pts[i - 1].y()) {
            // At least two segments; a sloping span of 1.25 units with a unit of 40 px is 50 px
            // long and gets 50 segments.
            const int n = std::max(2, int(std::ceil((b - a) / step)));
            for (int k = 1; k < n; ++k)
                path.lineTo(at(a + (b - a) * k / n));
        }
        path.lineTo(at(b));
    }
    // Holds the last level flat past the last point when uStop lies beyond it.
    if (uStop > pts.back().x())
        path.lineTo(at(uStop));
    return path;
}

void drawCurve(QPainter& p, const ChartCurve& c)
{
    p.setPen(QPen(c.colour, c.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(c.path);
}

// c is the centre of the mark and d the slant, 0.35 h to the right for every h upwards. The band
// is filled first to hide whatever runs under it, then the two parallel strokes are drawn gap
// apart.
void drawBreak(QPainter& p, QPointF c, double h, double gap, const QColor& fill, const QColor& stroke, double w)
{
    // Two slanted strokes with the background between them: the axis jumps here.
    const QPointF d(h * 0.35, -h);
    QPolygonF band{c - d / 2 - QPointF(gap / 2, 0), c + d / 2 - QPointF(gap / 2, 0), c + d / 2 + QPointF(gap / 2, 0),
                   c - d / 2 + QPointF(gap / 2, 0)};
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(band);
    p.setPen(QPen(stroke, w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - d / 2 - QPointF(gap / 2, 0), c + d / 2 - QPointF(gap / 2, 0));
    p.drawLine(c - d / 2 + QPointF(gap / 2, 0), c + d / 2 + QPointF(gap / 2, 0));
}

// ---- acute axis ----
// Axis units: one unit per 4 weeks up to week 36, then two shortened stretches
// behind breaks for weeks 52 and 100.
constexpr double kU36 = 9.0, kU52 = 10.35, kU100 = 11.75;
// Each break mark sits halfway between the labelled positions on either side of it.
constexpr double kUBreak1 = (kU36 + kU52) / 2, kUBreak2 = (kU52 + kU100) / 2;
// The axis spans 12.65 units, so week 0 (u 0) and week 100 (u 11.75) both sit a little in from the
// plot's edges.
constexpr double kULeft = -0.45, kURight = 12.2;

// Four weeks per unit up to week 36, then 16 weeks squeezed into 1.35 units and 48 weeks into 1.4.
// Week 20 gives 5, week 44 gives 9 + 0.5 × 1.35 = 9.675, and week 100 gives 11.75.
double acuteU(double week)
{
    if (week <= 36)
        return week / 4;
    if (week <= 52)
        return kU36 + (week - 36) / 16 * (kU52 - kU36);
    return kU52 + (week - 52) / 48 * (kU100 - kU52);
}

// The course of a marker in axis units.
std::vector<QPointF> acuteUnits(Marker m)
{
    // Only the week coordinate changes; the share is kept.
    std::vector<QPointF> pts;
    for (const QPointF& pt : acuteCourse(m).points)
        pts.emplace_back(acuteU(pt.x()), pt.y());
    return pts;
}

// An entry with week ≥ 100 is anchored 3·s inside the plot's right edge rather than at xOfWeek.
// Its share is ignored when the alignment has AlignTop or AlignBottom.
struct Label {
    Marker marker;
    double week, share;        // anchor of the text; week 100 is the plot's right end
    Qt::Alignment align;       // how the text sits on its anchor; AlignBottom and AlignTop
                               // stand it above or below its curve, whatever the share
    double leaderWeek = -1;    // a thin line to the curve at this week, if >= 0
};

// Where each marker's name stands on the full chart: beside its curve, or off in
// free space with a thin leader where the curves crowd.
const Label kAcuteLabels[] = {
    {Marker::HbvDna, 6.3, 0.93, Qt::AlignRight | Qt::AlignVCenter},
    {Marker::HBsAg, 10.0, 0.595, Qt::AlignHCenter | Qt::AlignVCenter},
    {Marker::HBeAg, 15.6, 0.06, Qt::AlignRight | Qt::AlignVCenter, 16.6},
    {Marker::AntiHBcIgM, 19.2, 0.60, Qt::AlignLeft | Qt::AlignVCenter, 18.2},
    {Marker::AntiHBcIgG, 100, 0, Qt::AlignRight | Qt::AlignBottom},
    {Marker::AntiHBe, 100, 0, Qt::AlignRight | Qt::AlignBottom},
    {Marker::AntiHBs, 100, 0, Qt::AlignRight | Qt::AlignTop},
};

// A leader from the edge of `box` facing `target` to `target`, leaving a pixel
// of white next to the text.
QLineF leaderTo(const QRectF& box, QPointF target)
{
    // A target left or right of the box gets a leader from that side, one pixel out, with y
    // clamped to the middle half of the box. Otherwise the leader starts at the top or bottom edge
    // at the target's x. For a box spanning y 100–120 and a target at y 90 to its right, the start
    // y is clamped to 105.
    QPointF from;
    if (target.x() > box.right() || target.x() < box.left())
        from = QPointF(target.x() > box.right() ? box.right() + 1 : box.left() - 1,
                       std::clamp(target.y(), box.top() + box.height() / 4, box.bottom() - box.height() / 4));
    else
        from = QPointF(target.x(), target.y() > box.bottom() ? box.bottom() + 1 : box.top() - 1);
    return QLineF(from, target);
}

// s scales against a reference chart of 453×281 (Full) or 400×240 (PlotOnly). ts and ls are s
// floored at 0.8 and 0.6 and multiplied by the options, so text and strokes stop shrinking on
// small charts.
struct AcuteSizes {
    double s, ts, ls;
    double border, edge;
    QFont title, axis, week, label, symptoms;
};

AcuteSizes acuteSizes(const QRectF& area, const AcuteChartOptions& o)
{
    AcuteSizes z{};
    const bool full = o.framing == AcuteFraming::Full;
    // A Full chart of 906×562 gives s = 2: the width and height both allow twice the reference.
    z.s = full ? std::min(area.width() / 453, area.height() / 281) : std::min(area.width() / 400, area.height() / 240);
    z.ts = std::max(z.s, 0.8) * o.textScale;
    z.ls = std::max(z.s, 0.6) * o.lineScale;
    z.border = std::max(2.0, 3.0 * z.s);
    z.edge = std::max(2.0, 3.0 * z.s);
    z.title = font(11.5 * z.ts, true);
    z.axis = font(10 * z.ts);
    z.week = font(9.5 * z.ts, true);
    z.label = font(8.5 * z.ts);
    z.symptoms = font(8.5 * z.ts, true);
    return z;
}

struct AcuteLayout {
    AcuteChartGeometry g;
    QRectF titleBand;       // Full only
    QStringList titleLines;
    QRectF axisTitle;       // under the week band
    QRectF titreBox;        // left of the plot, Full only
    QRectF inner;           // inside the frame
};

AcuteLayout acuteLayout(const QRectF& area, const AcuteChartOptions& o, const AcuteSizes& z)
{
    AcuteLayout l;
    const bool full = o.framing == AcuteFraming::Full;
    // An empty title falls back to the Italian one.
    const QString title = o.title.isEmpty() ? acuteTitle(Language::Italian) : o.title;
    const double b = full ? z.border : z.edge;
    // PlotOnly gets no bottom inset, so the week band can reach down to the area's edge.
    QRectF inner = area.adjusted(b, b, -b, full ? -b : 0);

    if (full) {
        // The title on one line if it fits, else broken at the middle word.
        QFontMetricsF fm(z.title);
        const double room = inner.width() - 10 * z.s;
        // Otherwise every split point between words is tried, and the one whose wider half is
        // narrowest wins.
        if (fm.horizontalAdvance(title) <= room) {
            l.titleLines = {title};
        } else {
            const QStringList words = title.split(' ');
            int best = 1;
            double bestWidth = 1e9;
            for (int i = 1; i < words.size(); ++i) {
                const double w = std::max(fm.horizontalAdvance(words.mid(0, i).join(' ')),
                                          fm.horizontalAdvance(words.mid(i).join(' ')));
                if (w < bestWidth) {
                    bestWidth = w;
                    best = i;
                }
            }
            l.titleLines = {words.mid(0, best).join(' '), words.mid(best).join(' ')};
        }
        // The band's height is the line spacing times the number of lines plus 7·s padding; it
        // also takes in the top border b, so the white inner area starts below it.
        const double bandH = l.titleLines.size() * fm.lineSpacing() + 7 * z.s;
        l.titleBand = QRectF(area.left(), area.top(), area.width(), b + bandH);
        inner.setTop(l.titleBand.bottom());
    }
    l.inner = inner;

    // The stack is built from the bottom up: the optional axis title, then the week band above it,
    // then the plot filling the rest up to inner.top.
    const double weekH = QFontMetricsF(z.week).height() * 1.55;
    const double axisH = o.weekAxisTitle ? QFontMetricsF(z.axis).height() * 1.45 : 0;
    const double bottom = full ? inner.bottom() : area.bottom();
    l.axisTitle = QRectF(inner.left(), bottom - axisH, inner.width(), axisH);
    double bandLeft = inner.left();
    if (full) {
        const double titreW = QFontMetricsF(z.axis).height() * 1.5;
        l.titreBox = QRectF(inner.left(), inner.top(), titreW, l.axisTitle.top() - weekH - inner.top());
        bandLeft = l.titreBox.right();
    }
    l.g.weekBand = QRectF(bandLeft, l.axisTitle.top() - weekH, inner.right() - bandLeft, weekH);
    l.g.plot = QRectF(bandLeft, inner.top(), inner.right() - bandLeft, l.g.weekBand.top() - inner.top());

    // unit is pixels per axis unit; xZero is the pixel x of week 0, which lies 0.45 units in from
    // the plot's left edge.
    l.g.unit = l.g.plot.width() / (kURight - kULeft);
    l.g.xZero = l.g.plot.left() - kULeft * l.g.unit;
    // yZero sits 2.5·ls above the plot bottom so a level at zero keeps its whole stroke inside the
    // clip; yFull leaves at least 4 px, or 4% of the height, of headroom.
    l.g.yZero = l.g.plot.bottom() - 2.5 * z.ls;
    l.g.yFull = l.g.plot.top() + std::max(4.0, 0.04 * l.g.plot.height());
    const AcuteChartGeometry& g = l.g;
    l.g.xAxis = g.xZero - 0.12 * g.unit;

    // Symptoms box near the top, over weeks 20-30.
    if (o.symptoms)
        l.g.symptoms = QRectF(g.xOfWeek(20), g.plot.top() + std::max(3.0, 0.035 * g.plot.height()),
                              g.xOfWeek(30) - g.xOfWeek(20), QFontMetricsF(z.symptoms).height() * 1.5);

    // Thick for the emphasised marker and thin for the others when one is emphasised; normal for
    // all when none is.
    const double normalW = 2.2 * z.ls, thickW = 4.2 * z.ls, thinW = 1.7 * z.ls;
    // drawAcuteChart looks curves up by size_t(m), which matches this push order only while
    // kAllMarkers lists markers in their enum order.
    for (Marker m : kAllMarkers) {
        const bool emphasised = o.emphasised && *o.emphasised == m;
        ChartCurve c;
        // Held levels run to 0.05 units short of the right edge.
        c.path = coursePath(acuteUnits(m), kURight - 0.05, g.xZero, g.unit, g.yZero, g.yFull);
        c.colour = o.emphasised && !emphasised ? fadedColour(m, o.fade) : markerColour(m);
        c.width = !o.emphasised ? normalW : emphasised ? thickW : thinW;
        l.g.curves.push_back(c);
    }

    if (o.labels) {
        const QFontMetricsF lfm(z.label);
        // A name above or below a level keeps clear of the stroke and of its own descenders.
        const double gap = normalW / 2 + 2 * z.ls;
        for (const Label& lb : kAcuteLabels) {
            ChartLabel cl;
            cl.curve = int(lb.marker);
            cl.text = markerName(lb.marker);
            const double w = lfm.horizontalAdvance(cl.text), h = lfm.height();
            double x = lb.week >= 100 ? g.plot.right() - 3 * z.s : g.xOfWeek(lb.week), y = g.yOfShare(lb.share);
            if (lb.align & Qt::AlignRight)
                x -= w;
            else if (lb.align & Qt::AlignHCenter)
                x -= w / 2;
            // Samples the curve at 9 points across the text's width and keeps the highest one
            // (label above) or the lowest (label below), so the whole name clears a level that
            // sinks or rises under it.
            if (lb.align & (Qt::AlignBottom | Qt::AlignTop)) {
                // Above or below the curve all along the text, where a level sinks or rises.
                const std::vector<QPointF> pts = acuteUnits(lb.marker);
                const bool above = lb.align & Qt::AlignBottom;
                y = above ? g.plot.bottom() : g.plot.top();
                for (int k = 0; k <= 8; ++k) {
                    const double yk = g.yOfShare(evaluate(pts, (x + w * k / 8 - g.xZero) / g.unit));
                    y = above ? std::min(y, yk) : std::max(y, yk);
                }
            }
            // AlignBottom puts the box's bottom gap above y, AlignTop puts its top gap below, and
            // AlignVCenter centres it on the anchor share.
            if (lb.align & Qt::AlignBottom)
                y -= h + gap;
            else if (lb.align & Qt::AlignVCenter)
                y -= h / 2;
            else if (lb.align & Qt::AlignTop)
                y += gap;
            cl.box = QRectF(x, y, w, h);
            // HBe Ag's name ends at week 15.6, and its leader runs right to the curve at week
            // 16.6.
            if (lb.leaderWeek >= 0)
                cl.leader = leaderTo(cl.box, QPointF(g.xOfWeek(lb.leaderWeek),
                                                     g.yOfShare(evaluate(acuteUnits(lb.marker), acuteU(lb.leaderWeek)))));
            l.g.labels.push_back(cl);
        }
    }
    return l;
}

}  // namespace

// ---- markers ----

QColor markerColour(Marker m)
{
    // Out-of-range values fall through to black.
    switch (m) {
    case Marker::HBsAg: return QColor(0x5a, 0x1f, 0x82);       // dark purple
    case Marker::HBeAg: return QColor(0x1f, 0x9a, 0x3a);       // green
    case Marker::AntiHBcIgM: return QColor(0x74, 0x43, 0x1c);  // dark brown
    case Marker::AntiHBcIgG: return QColor(0xc8, 0x10, 0x3c);  // crimson
    case Marker::AntiHBe: return QColor(0x1d, 0x4f, 0xd6);     // blue
    case Marker::AntiHBs: return QColor(0xe6, 0xa8, 0x00);     // golden yellow
    case Marker::HbvDna: return QColor(0x00, 0xb0, 0xb8);      // turquoise
    }
    return Qt::black;
}

QColor fadedColour(Marker m, Fade f)
{
    // Grey fading gives every marker the same pale grey; otherwise the colour is one third marker
    // and two thirds white.
    return f == Fade::Grey ? palette::kPaleGrey : mix(markerColour(m), Qt::white, 0.33);
}

QString markerName(Marker m)
{
    switch (m) {
    case Marker::HBsAg: return QStringLiteral("HBs Ag");
    case Marker::HBeAg: return QStringLiteral("HBe Ag");
    case Marker::AntiHBcIgM: return QStringLiteral("anti-HBc IgM");
    case Marker::AntiHBcIgG: return QStringLiteral("anti-HBc IgG");
    case Marker::AntiHBe: return QStringLiteral("anti-HBe");
    case Marker::AntiHBs: return QStringLiteral("anti-HBs");
    case Marker::HbvDna: return QStringLiteral("HBV-DNA");
    }
    return {};
}

// The array is indexed by int(m), so its rows must stay in enum order. HBV-DNA rises from week 2
// to 0.95 at week 8, falls to 0.06 by week 26, and eases to 0.05 at week 100.
const Course& acuteCourse(Marker m)
{
    // (week, share of the plot height); a last point above zero is held to week 100.
    static const Course courses[] = {
        {{{4, 0}, {9, 0.75}, {22, 0}}},                   // HBs Ag
        {{{5, 0}, {12, 0.50}, {18, 0}}},                  // HBe Ag
        {{{6, 0}, {16, 0.60}, {28, 0}}},                  // anti-HBc IgM
        {{{8, 0}, {20, 0.75}, {100, 0.75}}},              // anti-HBc IgG: after the IgM, under it to its peak
        {{{18, 0}, {28, 0.56}, {100, 0.52}}},             // anti-HBe, sinking slightly
        {{{24, 0}, {30, 0.42}, {100, 0.42}}},             // anti-HBs
        {{{2, 0}, {8, 0.95}, {26, 0.06}, {100, 0.05}}},   // HBV-DNA
    };
    return courses[int(m)];
}

QString acuteTitle(Language l)
{
    return l == Language::Italian
               ? QStringLiteral("Risposta virologica e sierologica all\u2019infezione acuta da HBV con guarigione")
               : QStringLiteral("Virological and serological response to acute HBV infection with recovery");
}

// Public forms of acuteU and the share mapping, for placing things on the chart from outside.
double AcuteChartGeometry::xOfWeek(double week) const { return xZero + acuteU(week) * unit; }
double AcuteChartGeometry::yOfShare(double share) const { return yZero + (yFull - yZero) * share; }

// Builds the whole layout, curve paths and labels included, and returns only its geometry; drawing
// uses the same calculation, so positions agree.
AcuteChartGeometry acuteChartGeometry(const QRectF& area, const AcuteChartOptions& o)
{
    return acuteLayout(area, o, acuteSizes(area, o)).g;
}

void drawAcuteChart(QPainter& p, const QRectF& area, const AcuteChartOptions& o)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const AcuteSizes z = acuteSizes(area, o);
    const AcuteLayout l = acuteLayout(area, o, z);
    const AcuteChartGeometry& g = l.g;
    const bool full = o.framing == AcuteFraming::Full;

    // Frame: dark grey all round (Full), or a thin edge on top and sides (PlotOnly).
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kDarkGrey);
    // Full paints the area dark grey, then the title band, then white inside, which leaves a
    // border of width b. PlotOnly paints dark grey down to the week band, punches the plot out in
    // white, and whitens the strip below for the axis title.
    if (full) {
        p.drawRect(area);
        p.setBrush(o.bandColour);
        p.drawRect(l.titleBand);
        p.setBrush(Qt::white);
        p.drawRect(l.inner);
    } else {
        const QRectF framed(area.left(), area.top(), area.width(), g.weekBand.bottom() - area.top());
        p.drawRect(framed);
        p.setBrush(Qt::white);
        p.drawRect(g.plot);
        p.drawRect(QRectF(area.left(), g.weekBand.bottom(), area.width(), area.bottom() - g.weekBand.bottom()));
    }

    // Title band.
    if (full) {
        p.setFont(z.title);
        p.setPen(Qt::white);
        const QFontMetricsF fm(z.title);
        // Centres the lines in the band below its border, shifted down by half the border.
        const double textTop = l.titleBand.top() + (l.titleBand.height() - l.titleLines.size() * fm.lineSpacing()) / 2 + z.border / 2;
        for (int i = 0; i < l.titleLines.size(); ++i)
            p.drawText(QRectF(l.titleBand.left(), textTop + i * fm.lineSpacing(), l.titleBand.width(), fm.lineSpacing()),
                       Qt::AlignCenter, l.titleLines[i]);
        // Vertical axis title, reading upwards.
        p.save();
        p.setFont(z.axis);
        p.setPen(palette::kDarkGrey);
        // After turning −90° the box's width and height swap, so the rect is given as height by
        // width around the centre.
        p.translate(l.titreBox.center());
        p.rotate(-90);
        p.drawText(QRectF(-l.titreBox.height() / 2, -l.titreBox.width() / 2, l.titreBox.height(), l.titreBox.width()),
                   Qt::AlignCenter, QStringLiteral("Titre"));
        p.restore();
    }

    // Week band with its labels, ticks and the two breaks.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kDarkGrey);
    p.drawRect(g.weekBand);
    p.setFont(z.week);
    const QFontMetricsF wfm(z.week);
    const double tick = 3.0 * z.ls;
    auto weekLabel = [&](double x, const QString& text) {
        p.setPen(QPen(Qt::white, std::max(1.0, 1.2 * z.ls)));
        p.drawLine(QPointF(x, g.weekBand.top()), QPointF(x, g.weekBand.top() + tick));
        const double w = wfm.horizontalAdvance(text) + 4;
        p.drawText(QRectF(x - w / 2, g.weekBand.top() + tick * 0.6, w, g.weekBand.height() - tick * 0.6),
                   Qt::AlignCenter, text);
    };
    // Labels every 4 weeks to 36, then 52 and 100 beyond the breaks.
    for (int w = 0; w <= 36; w += 4)
        weekLabel(g.xOfWeek(w), QString::number(w));
    weekLabel(g.xOfWeek(52), QStringLiteral("52"));
    weekLabel(g.xOfWeek(100), QStringLiteral("100"));
    for (double ub : {kUBreak1, kUBreak2})
        drawBreak(p, QPointF(g.xZero + ub * g.unit, g.weekBand.top() + g.weekBand.height() * 0.22),
                  g.weekBand.height() * 0.75, 3.2 * z.ls, palette::kDarkGrey, Qt::white, std::max(1.0, 1.3 * z.ls));

    // Vertical axis line.
    p.setPen(QPen(palette::kDarkGrey, std::max(1.0, 1.6 * z.ls), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(g.xAxis, g.plot.top() + 2 * z.s), QPointF(g.xAxis, g.plot.bottom()));

    if (o.weekAxisTitle) {
        p.setFont(z.axis);
        p.setPen(palette::kDarkGrey);
        const QString t = o.axisLanguage == Language::Italian ? QStringLiteral("Settimane dall\u2019esposizione")
                                                              : QStringLiteral("Weeks after exposure");
        p.drawText(QRectF(g.plot.left(), l.axisTitle.top(), g.plot.width(), l.axisTitle.height()),
                   Qt::AlignHCenter | Qt::AlignVCenter, t);
    }

    if (o.symptoms) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette::kSymptoms);
        p.drawRoundedRect(g.symptoms, 2 * z.s, 2 * z.s);
        p.setPen(Qt::white);
        p.setFont(z.symptoms);
        p.drawText(g.symptoms, Qt::AlignCenter, QStringLiteral("Symptoms"));
    }

    // Curves: faded ones first, the emphasised one on top.
    p.setClipRect(g.plot);
    // Faded curves first, so the emphasised one is painted over them.
    for (Marker m : kAllMarkers)
        if (!o.emphasised || *o.emphasised != m)
            drawCurve(p, g.curves[size_t(m)]);
    if (o.emphasised)
        drawCurve(p, g.curves[size_t(*o.emphasised)]);

    // Names beside the curves.
    p.setFont(z.label);
    for (const ChartLabel& lb : g.labels) {
        // A label without leaderWeek keeps a default, null QLineF.
        if (!lb.leader.isNull()) {
            p.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max(0.8, 0.8 * z.ls)));
            p.drawLine(lb.leader);
        }
        p.setPen(Qt::black);
        p.drawText(lb.box, Qt::AlignCenter, lb.text);
    }
    p.restore();
}

// ---- the chronic chart ----

namespace {

// Weeks 0-36 as on the acute chart, a break, then the years. Course points give
// the years part as 100 + share of its length (100 = its start, 101 = its end).
constexpr double kCU36 = 9.0, kCUBreak = 9.6, kCUYears0 = 10.2, kCUYears1 = 15.4, kCULeft = -0.45, kCURight = 15.6;

// Weeks up to 36 at 4 per unit, weeks 36–100 mapped into the short gap around the break, and x ≥
// 100 as years, with 100 to 101 spread over 5.2 units. Week 20 gives 5, week 68 gives 9.6 (the
// break), and 100.5 gives 12.8.
double chronicU(double x)
{
    if (x <= 36)
        return x / 4;
    if (x < 100)
        return kCU36 + (x - 36) / 64 * (kCUYears0 - kCU36);
    return kCUYears0 + (x - 100) * (kCUYears1 - kCUYears0);
}

// With HBe Ag loss, HBV-DNA drops to 0.25 and HBe Ag falls to zero at 100.40, where anti-HBe
// starts to rise. Other courses end above zero, so coursePath holds them level to the right edge;
// the IgM settles at 0.11 from week 28.
std::vector<QPointF> chronicPoints(ChronicCurve c, bool loss)
{
    switch (c) {
    case ChronicCurve::HbvDna:
        if (loss)
            return {{2, 0}, {10, 0.90}, {100.12, 0.90}, {100.45, 0.25}};
        return {{2, 0}, {10, 0.90}};
    case ChronicCurve::HBsAg: return {{4, 0}, {12, 0.80}};
    case ChronicCurve::TotalAntiHBc: return {{5, 0}, {21, 0.68}};
    case ChronicCurve::HBeAg:
        if (loss)
            return {{5, 0}, {19, 0.54}, {100.10, 0.54}, {100.40, 0}};
        return {{5, 0}, {19, 0.54}};
    case ChronicCurve::AntiHBcIgM: return {{6, 0}, {16, 0.40}, {28, 0.11}};
    case ChronicCurve::AntiHBe: return {{100.40, 0}, {100.70, 0.44}};
    }
    return {};
}

}  // namespace

// Total anti-HBc takes the IgG colour.
QColor chronicColour(ChronicCurve c)
{
    switch (c) {
    case ChronicCurve::HbvDna: return markerColour(Marker::HbvDna);
    case ChronicCurve::HBsAg: return markerColour(Marker::HBsAg);
    case ChronicCurve::TotalAntiHBc: return markerColour(Marker::AntiHBcIgG);
    case ChronicCurve::HBeAg: return markerColour(Marker::HBeAg);
    case ChronicCurve::AntiHBcIgM: return markerColour(Marker::AntiHBcIgM);
    case ChronicCurve::AntiHBe: return markerColour(Marker::AntiHBe);
    }
    return Qt::black;
}

QString chronicName(ChronicCurve c)
{
    switch (c) {
    case ChronicCurve::HbvDna: return QStringLiteral("HBV-DNA");
    case ChronicCurve::HBsAg: return QStringLiteral("HBs Ag");
    case ChronicCurve::TotalAntiHBc: return QStringLiteral("Total anti-HBc");
    case ChronicCurve::HBeAg: return QStringLiteral("HBe Ag");
    case ChronicCurve::AntiHBcIgM: return QStringLiteral("anti-HBc IgM");
    case ChronicCurve::AntiHBe: return QStringLiteral("anti-HBe");
    }
    return {};
}

// Curves, labels (cl.curve is an index into this list) and legend rows all follow this order.
std::vector<ChronicCurve> chronicCurves(bool hbeLoss)
{
    std::vector<ChronicCurve> v{ChronicCurve::HbvDna, ChronicCurve::HBsAg, ChronicCurve::HBeAg,
                                ChronicCurve::TotalAntiHBc, ChronicCurve::AntiHBcIgM};
    if (hbeLoss)
        v.push_back(ChronicCurve::AntiHBe);
    return v;
}

QString chronicTitle(Language l, bool hbeLoss)
{
    if (l == Language::Italian)
        return hbeLoss ? QStringLiteral("Infezione cronica da HBV con perdita dell\u2019HBe\u00a0Ag")
                       : QStringLiteral("Infezione cronica da HBV con persistenza dell\u2019HBe\u00a0Ag");
    return hbeLoss ? QStringLiteral("Chronic HBV infection with loss of HBe Ag")
                   : QStringLiteral("Chronic HBV infection with persistent HBe Ag");
}

namespace {

struct ChronicLayout {
    ChronicChartGeometry g;
    double s = 1, ts = 1, ls = 1, pad = 0;
    QFont titleFont, axisFont, weekFont, labelFont, legendFont;
    QRectF panel;
    QString title;
    QRectF titleRect;         // where the title is set, word-wrapped and centred
    QRectF titreBox;          // the vertical axis title, before turning
    double x0 = 0, unit = 1, yZero = 0, yFull = 0;
    double xOf(double u) const { return x0 + u * unit; }
};

ChronicLayout chronicLayout(const QRectF& area, const ChronicChartOptions& o)
{
    ChronicLayout l;
    // Scale against a reference chart of 498×353, floored like the acute chart.
    l.s = std::min(area.width() / 498, area.height() / 353);
    l.ts = std::max(l.s, 0.8) * o.textScale;
    l.ls = std::max(l.s, 0.6) * o.lineScale;
    // The panel sits frameWidth inside the area on every side; the frame shows only in that
    // margin.
    l.panel = area.adjusted(o.frameWidth, o.frameWidth, -o.frameWidth, -o.frameWidth);
    l.pad = 9 * l.s;
    l.titleFont = font(14 * l.ts, true);
    l.axisFont = font(11 * l.ts);
    l.weekFont = font(10 * l.ts);
    l.labelFont = font(9 * l.ts, true);
    l.legendFont = font(10.5 * l.ts);
    const double pad = l.pad;
    const QRectF& panel = l.panel;

    double top = panel.top() + pad;
    if (o.showTitle) {
        l.title = o.title.isEmpty() ? chronicTitle(o.language, o.hbeLoss) : o.title;
        // The rect is the panel's height only for measuring; the bounding rect of the wrapped text
        // gives the real bottom.
        l.titleRect = QRectF(panel.left() + pad, top, panel.width() - 2 * pad, panel.height());
        const QRectF used = QFontMetricsF(l.titleFont)
                                .boundingRect(l.titleRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, l.title);
        top = used.bottom() + pad * 0.8;
    }

    // Legend box on the right, if asked for.
    const std::vector<ChronicCurve> curves = chronicCurves(o.hbeLoss);
    const QFontMetricsF lfm(l.legendFont);
    if (o.legend) {
        double w = 0;
        for (ChronicCurve c : curves)
            w = std::max(w, lfm.horizontalAdvance(chronicName(c)));
        const double row = lfm.height() * 1.6, sq = lfm.height() * 0.85;
        // Wide enough for the longest name, a swatch and three pads. It is moved to the right edge
        // now and centred on the plot vertically once the plot is known.
        l.g.legend = QRectF(0, 0, w + sq + 3 * pad, row * curves.size() + 1.4 * pad);
        l.g.legend.moveRight(panel.right() - pad);
    }

    const QFontMetricsF afm(l.axisFont), wfm(l.weekFont);
    const double titreW = afm.height() * 1.6;
    const double bottomH = wfm.height() * 1.5 + afm.height() * 1.5;
    // Left of the plot: a pad and the titre column. Right: the legend or the panel's edge. Below:
    // room for the week numbers and the axis titles.
    QRectF plot(panel.left() + pad + titreW, top, 0, 0);
    plot.setRight((o.legend ? l.g.legend.left() - pad : panel.right() - pad));
    plot.setBottom(panel.bottom() - pad * 0.6 - bottomH);
    if (o.legend)
        l.g.legend.moveTop(plot.top() + (plot.height() - l.g.legend.height()) / 2);
    l.g.plot = plot;
    l.titreBox = QRectF(panel.left() + pad, plot.top(), titreW, plot.height());

    // The axis spans 16.05 units from kCULeft to kCURight.
    l.unit = plot.width() / (kCURight - kCULeft);
    l.x0 = plot.left() - kCULeft * l.unit;
    l.yZero = plot.bottom() - 2.5 * l.ls;
    l.yFull = plot.top() + 0.05 * plot.height();

    const double penW = 2.6 * l.ls;
    std::vector<std::vector<QPointF>> units;
    for (ChronicCurve c : curves) {
        std::vector<QPointF> pts;
        for (const QPointF& pt : chronicPoints(c, o.hbeLoss))
            pts.emplace_back(chronicU(pt.x()), pt.y());
        // Every curve has the same width; this chart has no emphasis.
        l.g.curves.push_back({coursePath(pts, kCURight, l.x0, l.unit, l.yZero, l.yFull), chronicColour(c), penW});
        units.push_back(std::move(pts));
    }

    // Names above their levels, clear of the stroke and of their own descenders.
    // Lasting levels are named at the right end; HBe Ag, when it is lost, on its
    // level before the break; the IgM, which sinks, where it has settled, so its
    // fall stays clear of the name.
    if (o.labels) {
        const QFontMetricsF nfm(l.labelFont);
        const double gap = penW / 2 + 2 * l.ls;
        for (size_t i = 0; i < curves.size(); ++i) {
            const ChronicCurve c = curves[i];
            ChartLabel cl;
            cl.curve = int(i);
            cl.text = o.language == Language::Italian && c == ChronicCurve::TotalAntiHBc
                          ? QStringLiteral("anti-HBc totale")
                          : chronicName(c);
            const double w = nfm.horizontalAdvance(cl.text);
            double left, share;
            // The IgM name starts 0.3 units after week 28, at its settled share of 0.11. A lost
            // HBe Ag is named ending 0.25 units before week 36, on its 0.54 level. The others end
            // 0.3 units short of the right edge, at their last share.
            if (c == ChronicCurve::AntiHBcIgM) {
                left = l.xOf(chronicU(28) + 0.3);
                share = units[i].back().y();
            } else if (o.hbeLoss && c == ChronicCurve::HBeAg) {
                left = l.xOf(kCU36 - 0.25) - w;
                share = evaluate(units[i], kCU36 - 0.25);
            } else {
                left = l.xOf(kCURight - 0.3) - w;
                share = units[i].back().y();
            }
            const double level = l.yZero + (l.yFull - l.yZero) * share;
            // The box's bottom sits gap above the level.
            cl.box = QRectF(left, level - gap - nfm.height(), w, nfm.height());
            l.g.labels.push_back(cl);
        }
    }
    return l;
}

}  // namespace

// Recomputes the layout and returns only its geometry, matching what drawChronicChart paints.
ChronicChartGeometry chronicChartGeometry(const QRectF& area, const ChronicChartOptions& o)
{
    return chronicLayout(area, o).g;
}

void drawChronicChart(QPainter& p, const QRectF& area, const ChronicChartOptions& o)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const ChronicLayout l = chronicLayout(area, o);
    const ChronicChartGeometry& g = l.g;
    const QRectF& plot = g.plot;
    const double ls = l.ls, pad = l.pad;
    const bool it = o.language == Language::Italian;
    const QColor ink = palette::kNavy;

    // The frame is painted only when frameWidth is positive; otherwise the panel fills the area.
    if (o.frameWidth > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(o.frameColour);
        p.drawRect(area);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(o.panelColour);
    p.drawRect(l.panel);

    if (o.showTitle) {
        p.setFont(l.titleFont);
        p.setPen(ink);
        p.drawText(l.titleRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, l.title);
    }

    // The plot is white with a grey-blue outline.
    p.setPen(QPen(QColor(0x8a, 0x96, 0xaa), std::max(1.0, ls)));
    p.setBrush(Qt::white);
    p.drawRect(plot);

    // Vertical axis title.
    p.save();
    p.setFont(l.axisFont);
    p.setPen(ink);
    p.translate(l.titreBox.center());
    p.rotate(-90);
    // The rotated rect spans the plot's height, which equals titreBox's height.
    p.drawText(QRectF(-plot.height() / 2, -l.titreBox.width() / 2, plot.height(), l.titreBox.width()), Qt::AlignCenter,
               QStringLiteral("Titre"));
    p.restore();

    // Axes: week labels every 4 weeks, the break, then a dense run of year ticks.
    const QFontMetricsF afm(l.axisFont), wfm(l.weekFont);
    const QPen axisPen(ink, std::max(1.0, 1.4 * ls), Qt::SolidLine, Qt::FlatCap);
    p.setPen(axisPen);
    p.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    const double tick = 4 * ls;
    p.setFont(l.weekFont);
    // w / 4 matches chronicU for weeks up to 36.
    for (int w = 0; w <= 36; w += 4) {
        const double x = l.xOf(w / 4.0);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
        p.drawText(QRectF(x - 20, plot.bottom() + tick, 40, wfm.height() * 1.2), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(w));
    }
    // 25 unlabelled ticks, both ends included, spread evenly over the years stretch.
    const int yearTicks = 24;
    for (int i = 0; i <= yearTicks; ++i) {
        const double x = l.xOf(kCUYears0 + (kCUYears1 - kCUYears0) * i / yearTicks);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick * 0.8));
    }
    // Filled with the panel colour, so the break cuts the axis line where it crosses.
    drawBreak(p, QPointF(l.xOf(kCUBreak), plot.bottom()), 13 * ls, 4 * ls, o.panelColour, ink, std::max(1.0, 1.3 * ls));
    p.setFont(l.axisFont);
    p.setPen(ink);
    const double axisTop = plot.bottom() + tick + wfm.height() * 1.2;
    // Each axis title is centred under its own stretch: weeks from the left edge to week 36, years
    // over the years part.
    p.drawText(QRectF(l.xOf(kCULeft), axisTop, l.xOf(kCU36) - l.xOf(kCULeft), afm.height() * 1.4), Qt::AlignCenter,
               it ? QStringLiteral("Settimane dall\u2019esposizione") : QStringLiteral("Weeks after exposure"));
    p.drawText(QRectF(l.xOf(kCUYears0) - 20, axisTop, l.xOf(kCUYears1) - l.xOf(kCUYears0) + 40, afm.height() * 1.4),
               Qt::AlignCenter, it ? QStringLiteral("Anni") : QStringLiteral("Years"));

    // Curves.
    p.save();
    // Inset by a pixel so curves leave the plot outline intact; the clip is restored before the
    // names, so they are not clipped.
    p.setClipRect(plot.adjusted(1, 1, -1, -1));
    for (const ChartCurve& c : g.curves)
        drawCurve(p, c);
    p.restore();

    // Names in the curves' colours.
    p.setFont(l.labelFont);
    for (const ChartLabel& lb : g.labels) {
        // Names take their curve's colour, darkened slightly.
        p.setPen(g.curves[size_t(lb.curve)].colour.darker(115));
        p.drawText(lb.box, Qt::AlignLeft | Qt::AlignVCenter, lb.text);
    }

    if (o.legend) {
        const std::vector<ChronicCurve> curves = chronicCurves(o.hbeLoss);
        const QRectF& legend = g.legend;
        const QFontMetricsF lfm(l.legendFont);
        p.setPen(QPen(ink, std::max(1.0, ls)));
        p.setBrush(Qt::white);
        p.drawRect(legend);
        const double row = lfm.height() * 1.6, sq = lfm.height() * 0.85;
        p.setFont(l.legendFont);
        for (size_t i = 0; i < curves.size(); ++i) {
            // Rows start 0.7 pad inside the box, with the same row height and swatch size used to
            // size the legend in the layout.
            const double y = legend.top() + 0.7 * pad + row * i;
            p.setPen(Qt::NoPen);
            p.setBrush(chronicColour(curves[i]));
            p.drawRect(QRectF(legend.left() + pad, y + (row - sq) / 2, sq, sq));
            p.setPen(Qt::black);
            p.drawText(QRectF(legend.left() + 2 * pad + sq, y, legend.width(), row), Qt::AlignLeft | Qt::AlignVCenter,
                       chronicName(curves[i]));
        }
    }
    p.restore();
}

}  // namespace figures
