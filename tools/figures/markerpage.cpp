/*
 * Shared geometry and drawing helpers for the marker pages' panels. The point helpers (`at`,
 * `onCircle`, `aimAt`) turn fractions and angles into picture pixels with y growing downward, and
 * the two binding helpers build on them to place an antibody's foot and turn. `antibodySymbol`
 * draws exactly where `antibodySymbolLayout` says, so the returned layout and the drawing always
 * agree. The text helpers save and restore the painter around each change of font or pen, so
 * callers keep their own state.
 */
#include "tools/figures/markerpage.h"
#include "tools/figures/panels.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace figures::page {

namespace d = figures::draw;

QPointF at(const QRectF& r, qreal fx, qreal fy)
{
    return {r.left() + r.width() * fx, r.top() + r.height() * fy};
}

d::LabelStyle labelStyle(qreal px, bool bold)
{
    d::LabelStyle s;
    s.font = d::font(d::Face::Sans, px, bold);
    return s;
}

QPointF onCircle(QPointF c, qreal r, qreal deg)
{
    // y is subtracted because screen y grows downward: 90 degrees gives the point straight above
    // the centre.
    const double a = deg * M_PI / 180;
    return {c.x() + r * std::cos(a), c.y() - r * std::sin(a)};
}

qreal aimAt(QPointF foot, QPointF target)
{
    const QPointF v = target - foot;
    // The angle is measured clockwise from straight up: a target directly above gives 0, one to
    // the right gives 90.
    return std::atan2(v.x(), -v.y()) * 180.0 / M_PI;
}

AntibodyPose bindSphere(QPointF centre, qreal radius, qreal height, qreal deg)
{
    // The arm tips lie `spread` to each side of the axis: the foot stands back
    // so that both touch the sphere.
    const qreal spread = d::antibodyPoints(QPointF(), height).tipRight.x();
    // The tips sit sqrt(r² − spread²) from the centre along the axis. For example, radius 10 and
    // spread 6 give 8, so reach is height + 8. A sphere narrower than the spread clamps that term
    // to 0.
    const qreal reach = height + std::sqrt(std::max(0.0, radius * radius - spread * spread));
    const QPointF foot = onCircle(centre, reach, deg);
    return {foot, aimAt(foot, centre)};
}

AntibodyPose bindSurface(QPointF contact, QPointF outward, qreal height)
{
    const qreal len = std::hypot(outward.x(), outward.y());
    // A zero `outward` is divided by 1, not 0, which leaves the foot on the contact point.
    const QPointF foot = contact + outward / (len > 0 ? len : 1) * height;
    return {foot, aimAt(foot, contact)};
}

CurvePoint cubicAt(QPointF a, QPointF b, QPointF c, QPointF e, qreal t)
{
    const qreal u = 1 - t;
    const QPointF pos = u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * e;
    QPointF tan = 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (e - c);
    const qreal len = std::hypot(tan.x(), tan.y());
    tan /= len > 0 ? len : 1;
    // The unit tangent (tx, ty) is turned to (ty, −tx): a rightward tangent gives an upward normal
    // on screen.
    return {pos, QPointF(tan.y(), -tan.x())};
}

void panelHeading(QPainter& p, const QRectF& r, const QString& text, qreal px)
{
    p.save();
    p.setFont(d::font(d::Face::Sans, px, true));
    p.setPen(d::colour::label);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    p.restore();
}

AntibodyKey antibodySymbolLayout(const QRectF& box, const QString& name)
{
    AntibodyKey k;
    // Height 100 and width 50 give h = min(56, 40) = 40.
    const qreal h = std::min(box.height() * 0.56, box.width() * 0.8);  // clear of the rule at its right
    k.y = {QPointF(box.center().x(), box.top() + box.height() * 0.12 + h), h, 0};
    // Height 100 gives 11. Height 200 would give 22, which is capped at 15.
    k.namePixelSize = std::clamp(box.height() * 0.11, 11.0, 15.0);
    // The name stands a little below the stem's rounded end.
    const qreal below = d::antibodyShape(k.y.foot, h).boundingRect().bottom() + 3;
    const QRectF text(box.left(), below, box.width(), box.bottom() - below);
    // This is the rect the name takes when drawn with the same font and flags, so `antibodySymbol`
    // fills it exactly.
    k.name = QFontMetricsF(d::font(d::Face::Sans, k.namePixelSize, true)).boundingRect(text, Qt::AlignHCenter | Qt::AlignTop, name);
    return k;
}

void antibodySymbol(QPainter& p, const QRectF& box, const QString& name, const QColor& c)
{
    const AntibodyKey k = antibodySymbolLayout(box, name);
    d::antibody(p, k.y.foot, k.y.height, c);
    p.save();
    p.setFont(d::font(d::Face::Sans, k.namePixelSize, true));
    p.setPen(d::colour::label);
    p.drawText(k.name, Qt::AlignHCenter | Qt::AlignTop, name);
    p.restore();
}

void divider(QPainter& p, qreal x, const QRectF& r)
{
    p.save();
    p.setPen(QPen(QColor(190, 190, 190), 1.0, Qt::DotLine));
    // The rule covers the middle 84% of `r`, leaving 8% clear at each end.
    p.drawLine(QPointF(x, r.top() + r.height() * 0.08), QPointF(x, r.bottom() - r.height() * 0.08));
    p.restore();
}

void leader(QPainter& p, const QRectF& text, QPointF target, const d::LabelStyle& style)
{
    const QPointF from = d::leaderStart(text, target);
    p.save();
    p.setPen(QPen(style.line, style.lineWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, target);
    p.setPen(Qt::NoPen);
    p.setBrush(style.line);
    // The dot marking the target scales with the line: 1.6 times its width.
    p.drawEllipse(target, style.lineWidth * 1.6, style.lineWidth * 1.6);
    p.restore();
}

void plateTitle(QPainter& p, const QRectF& r, const QString& text, qreal px)
{
    d::fittedText(p, r, text, d::font(d::Face::Sans, px, true), Qt::AlignHCenter | Qt::AlignVCenter, kPlateTitle, 9);
}

void plateHeading(QPainter& p, const QRectF& r, const QString& text, qreal px)
{
    d::fittedText(p, r, text, d::font(d::Face::Sans, px, true), Qt::AlignHCenter | Qt::AlignVCenter, kPlateHeading, 8);
}

}  // namespace figures::page
