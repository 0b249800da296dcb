// Small pieces that the marker pages' drawings share: places in a panel given
// as fractions, label styles, antibodies standing on a surface, the legend of
// an antibody page, extra leader lines, and the headings of the plates on white.
#pragma once

#include "tools/figures/drawings.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace figures::page {

// A point of `r` given as fractions of its width and height.
QPointF at(const QRectF& r, qreal fx, qreal fy);

// The labels' sans-serif style at `px` pixels.
draw::LabelStyle labelStyle(qreal px, bool bold = false);

// A point at `deg` degrees (counter-clockwise from the right) on a circle.
QPointF onCircle(QPointF c, qreal r, qreal deg);

// The angle that turns an antibody standing at `foot` so its arms point at `target`.
qreal aimAt(QPointF foot, QPointF target);

// Where an antibody of `height` stands when it binds a surface with the tips of
// both arms, its stem pointing away into the open.
struct AntibodyPose {
    QPointF foot;
    qreal angle = 0;  // for draw::antibody
};
// Binding a sphere whose antigen reaches `radius` from `centre`, at `deg`
// degrees round it (counter-clockwise from the right).
AntibodyPose bindSphere(QPointF centre, qreal radius, qreal height, qreal deg);
// Binding a nearly flat surface at `contact`; `outward` points away from it.
AntibodyPose bindSurface(QPointF contact, QPointF outward, qreal height);

// A point and a normal along a cubic, for placing things along a filament.
struct CurvePoint {
    QPointF pos;
    QPointF normal;
};
CurvePoint cubicAt(QPointF a, QPointF b, QPointF c, QPointF e, qreal t);

// A small bold caption centred at the top of a panel's part.
void panelHeading(QPainter& p, const QRectF& r, const QString& text, qreal px);

// Half the least clear space between two antibody Ys of a drawing, as the
// margin of draw::antibodyShape: Ys nearer together read as one shape.
constexpr qreal kAntibodyHalfGap = 2.5;

// The legend of an antibody page: a large Y of the marker's colour over its name.
void antibodySymbol(QPainter& p, const QRectF& box, const QString& name, const QColor& c);

// A thin rule between the legend and the drawing.
void divider(QPainter& p, qreal x, const QRectF& r);

// A further leader line from a label already drawn, for a label that names
// several things.
void leader(QPainter& p, const QRectF& text, QPointF target, const draw::LabelStyle& style);

// ---- the figures on white (structure plate, second figures)
inline const QColor kPlateTitle(24, 34, 110);
inline const QColor kPlateHeading(30, 30, 40);
void plateTitle(QPainter& p, const QRectF& r, const QString& text, qreal px = 16);
void plateHeading(QPainter& p, const QRectF& r, const QString& text, qreal px = 11.5);

}  // namespace figures::page
