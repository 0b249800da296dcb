#include "tools/figures/drawings.h"

#include <QFontMetricsF>
#include <QtGlobal>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace figures::draw {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- small 3D kit
// Screen axes: x right, y down, z towards the viewer; orthographic projection.
struct V3 {
    double x = 0, y = 0, z = 0;
    V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(const V3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(double k) const { return {x * k, y * k, z * k}; }
    double dot(const V3& o) const { return x * o.x + y * o.y + z * o.z; }
    V3 cross(const V3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
    V3 unit() const { return *this * (1.0 / length()); }
};

const V3 kLight = V3{-0.45, -0.62, 0.64}.unit();  // from the upper left, in front

V3 rotate(V3 v, double aboutXDeg, double aboutYDeg, double aboutZDeg = 0)
{
    const double a = aboutXDeg * kPi / 180, b = aboutYDeg * kPi / 180, c = aboutZDeg * kPi / 180;
    V3 r{v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
    r = {r.x * std::cos(b) + r.z * std::sin(b), r.y, -r.x * std::sin(b) + r.z * std::cos(b)};
    return {r.x * std::cos(c) - r.y * std::sin(c), r.x * std::sin(c) + r.y * std::cos(c), r.z};
}

QPointF project(QPointF centre, double scale, const V3& v)
{
    return {centre.x() + v.x * scale, centre.y() + v.y * scale};
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The twenty faces of a regular icosahedron of circumradius 1, turned to the
// pose in which the plates show it (a vertex a little off the line of sight,
// so that the triangles read as a twenty-faced body, not a hexagon).
struct Face3 {
    std::array<V3, 3> v;
};

const std::vector<Face3>& icosahedron()
{
    static const std::vector<Face3> faces = [] {
        const double phi = (1 + std::sqrt(5.0)) / 2;
        std::vector<V3> vs;
        for (double s1 : {-1.0, 1.0})
            for (double s2 : {-1.0, 1.0}) {
                vs.push_back({0, s1, s2 * phi});
                vs.push_back({s1, s2 * phi, 0});
                vs.push_back({s2 * phi, 0, s1});
            }
        std::vector<Face3> out;
        const double edge = 2.0;
        auto isEdge = [&](const V3& a, const V3& b) { return std::abs((a - b).length() - edge) < 1e-6; };
        for (size_t i = 0; i < vs.size(); ++i)
            for (size_t j = i + 1; j < vs.size(); ++j)
                for (size_t k = j + 1; k < vs.size(); ++k)
                    if (isEdge(vs[i], vs[j]) && isEdge(vs[j], vs[k]) && isEdge(vs[i], vs[k])) {
                        Face3 f{{vs[i].unit(), vs[j].unit(), vs[k].unit()}};
                        const V3 n = (f.v[1] - f.v[0]).cross(f.v[2] - f.v[0]);
                        if (n.dot(f.v[0] + f.v[1] + f.v[2]) < 0)
                            std::swap(f.v[1], f.v[2]);
                        for (V3& v : f.v)
                            v = rotate(v, 24, -32, 8);
                        out.push_back(f);
                    }
        return out;
    }();
    return faces;
}

// A plane n.p = d cutting a body; the side n.p > d is cut away.
struct Cut {
    V3 n;
    double d = 0;
};

// Splits a convex polygon by the plane: the part on the kept side (n.p <= d).
std::vector<V3> keepBehind(const std::vector<V3>& poly, const Cut& cut, bool keepFront = false)
{
    std::vector<V3> out;
    auto side = [&](const V3& v) { return keepFront ? v.dot(cut.n) - cut.d : cut.d - v.dot(cut.n); };
    for (size_t i = 0; i < poly.size(); ++i) {
        const V3& a = poly[i];
        const V3& b = poly[(i + 1) % poly.size()];
        const double sa = side(a), sb = side(b);
        if (sa >= 0)
            out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            const double t = sa / (sa - sb);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

QPolygonF toScreen(const std::vector<V3>& poly, QPointF centre, double scale)
{
    QPolygonF q;
    for (const V3& v : poly)
        q << project(centre, scale, v);
    return q;
}

QColor faceColour(const V3& normal)
{
    const double lit = std::max(0.0, normal.dot(kLight));
    const QColor shade(150, 70, 8), mid = colour::core, light(255, 214, 140);
    return lit < 0.55 ? mix(shade, mid, lit / 0.55) : mix(mid, light, (lit - 0.55) / 0.45);
}

// Paints the icosahedral core. With a cut, the part beyond the plane is left
// out (cutAway) or only that part is drawn unclipped and the rest is clipped to
// `behindClip` (the opening through which the inside of a cut virion is seen).
void paintCore(QPainter& p, QPointF centre, double scale, const Cut* cut, const QPainterPath* behindClip,
               bool cutAway)
{
    const qreal edgeWidth = std::max(0.6, scale * 0.035);
    // Fills first, without edges: a face split by the cut must not show the split.
    auto piece = [&](const std::vector<V3>& poly, bool behind) {
        if (poly.size() < 2)
            return;
        p.save();
        if (behind && behindClip)
            p.setClipPath(*behindClip, Qt::IntersectClip);
        if (poly.size() == 2)
            p.drawLine(project(centre, scale, poly[0]), project(centre, scale, poly[1]));
        else
            p.drawPolygon(toScreen(poly, centre, scale));
        p.restore();
    };
    std::vector<std::array<V3, 2>> edges;
    for (const Face3& f : icosahedron()) {
        const V3 n = (f.v[1] - f.v[0]).cross(f.v[2] - f.v[0]).unit();
        if (n.z <= 0)
            continue;
        for (int i = 0; i < 3; ++i)
            edges.push_back({f.v[i], f.v[(i + 1) % 3]});
        const std::vector<V3> poly(f.v.begin(), f.v.end());
        const QColor fill = faceColour(n);
        // A hairline of the face's own colour closes the seams between faces.
        p.setPen(QPen(fill, 0.6));
        p.setBrush(fill);
        if (!cut) {
            piece(poly, false);
            continue;
        }
        piece(keepBehind(poly, *cut), true);
        if (!cutAway)
            piece(keepBehind(poly, *cut, true), false);
    }
    p.setPen(QPen(colour::coreDark, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const auto& e : edges) {
        const std::vector<V3> seg{e[0], e[1]};
        if (!cut) {
            piece(seg, false);
            continue;
        }
        // Clip the edge as a segment: the part behind the cut, the part in front.
        auto split = [&](bool front) {
            std::vector<V3> out;
            const double sa = e[0].dot(cut->n) - cut->d, sb = e[1].dot(cut->n) - cut->d;
            const bool ka = front ? sa > 0 : sa <= 0, kb = front ? sb > 0 : sb <= 0;
            if (ka)
                out.push_back(e[0]);
            if (ka != kb)
                out.push_back(e[0] + (e[1] - e[0]) * (sa / (sa - sb)));
            if (kb)
                out.push_back(e[1]);
            return out;
        };
        piece(split(false), true);
        if (!cutAway)
            piece(split(true), false);
    }
}

// The section of the unit icosahedron by the cut plane, as a convex polygon.
std::vector<V3> coreSection(const Cut& cut)
{
    std::vector<V3> pts;
    for (const Face3& f : icosahedron())
        for (int i = 0; i < 3; ++i) {
            const V3& a = f.v[i];
            const V3& b = f.v[(i + 1) % 3];
            const double sa = a.dot(cut.n) - cut.d, sb = b.dot(cut.n) - cut.d;
            if ((sa > 0) != (sb > 0)) {
                const double t = sa / (sa - sb);
                pts.push_back(a + (b - a) * t);
            }
        }
    // Order around the plane's centre.
    const V3 c = cut.n * cut.d;
    const V3 u = (std::abs(cut.n.z) < 0.9 ? V3{0, 0, 1} : V3{1, 0, 0}).cross(cut.n).unit();
    const V3 w = cut.n.cross(u);
    std::sort(pts.begin(), pts.end(), [&](const V3& a, const V3& b) {
        return std::atan2((a - c).dot(w), (a - c).dot(u)) < std::atan2((b - c).dot(w), (b - c).dot(u));
    });
    return pts;
}

// Points spread evenly over the unit sphere.
std::vector<V3> fibonacciSphere(int n)
{
    std::vector<V3> pts;
    const double golden = kPi * (3 - std::sqrt(5.0));
    for (int i = 0; i < n; ++i) {
        const double y = 1 - (i + 0.5) * 2.0 / n;
        const double r = std::sqrt(1 - y * y);
        pts.push_back({std::cos(golden * i) * r, y, std::sin(golden * i) * r});
    }
    return pts;
}

// One knob of the envelope: a small lit ball.
void knob(QPainter& p, QPointF at, qreal r, double lit, int alpha = 255)
{
    const QColor base = mix(QColor(70, 24, 88), QColor(186, 120, 206), lit);
    QRadialGradient g(at + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    g.setColorAt(0, withAlpha(mix(base, Qt::white, 0.35), alpha));
    g.setColorAt(0.6, withAlpha(base, alpha));
    g.setColorAt(1, withAlpha(mix(base, Qt::black, 0.45), alpha));
    p.setBrush(g);
    p.setPen(r > 2.5 ? QPen(withAlpha(QColor(58, 18, 74), alpha * 3 / 4), std::max(0.4, r * 0.14)) : Qt::NoPen);
    p.drawEllipse(at, r, r);
}

struct KnobSet {
    qreal radius;            // pixels
    std::vector<V3> points;  // unit directions
};

// The knobs' radius as a share of the radius of the particle they stud: the
// same HBs Ag on every particle, so a sphere and a filament as wide carry
// knobs of one size.
qreal knobShare(qreal radius)
{
    return std::max(0.082, 2.0 / radius);
}

KnobSet knobsFor(qreal radius)
{
    const double kr = knobShare(radius);
    const int n = std::clamp(int(4 * kPi / std::pow(2.5 * kr, 2)), 18, 320);
    std::vector<V3> pts = fibonacciSphere(n);
    for (V3& v : pts)
        v = rotate(v, 11, 17);
    return {radius * kr, pts};
}

// The knobs along a filamentous particle of `width`.
qreal filamentKnob(qreal width)
{
    return width / 2 * knobShare(width / 2);
}

// Knobs of a sphere: those behind the rim (drawn before the body, so that only
// what sticks out shows) or those in front; `keep` filters out the cut-away ones.
template <typename Keep>
void paintKnobs(QPainter& p, QPointF centre, qreal radius, const KnobSet& ks, bool front, Keep keep, int alpha = 255)
{
    std::vector<V3> pts;
    for (const V3& v : ks.points)
        if ((front ? v.z >= 0 : (v.z < 0 && v.z > -0.35)) && keep(v))
            pts.push_back(v);
    std::sort(pts.begin(), pts.end(), [](const V3& a, const V3& b) { return a.z < b.z; });
    for (const V3& v : pts) {
        const double lit = 0.15 + 0.85 * std::max(0.0, v.dot(kLight));
        // A knob sits on the surface: seen from the side it sticks out of the rim.
        const qreal lift = 1.0 + (ks.radius / radius) * 0.45 * (1 - std::abs(v.z));
        knob(p, project(centre, radius * lift, v), ks.radius * (0.8 + 0.2 * std::abs(v.z)), lit, alpha);
    }
}

QBrush envelopeBrush(QPointF centre, qreal radius, int alpha = 255)
{
    QRadialGradient g(centre + QPointF(-radius * 0.38, -radius * 0.42), radius * 1.5);
    g.setColorAt(0, withAlpha(colour::envelopeLight, alpha));
    g.setColorAt(0.42, withAlpha(colour::envelope, alpha));
    g.setColorAt(1, withAlpha(QColor(50, 14, 66), alpha));
    return g;
}

// A circle of the cut plane (radius r around the plane's centre), as a path.
QPainterPath planeCircle(QPointF centre, double scale, const Cut& cut, double r)
{
    const V3 c = cut.n * cut.d;
    const V3 u = (std::abs(cut.n.z) < 0.9 ? V3{0, 0, 1} : V3{1, 0, 0}).cross(cut.n).unit();
    const V3 w = cut.n.cross(u);
    QPolygonF poly;
    for (int i = 0; i < 96; ++i) {
        const double a = 2 * kPi * i / 96;
        poly << project(centre, scale, c + u * (r * std::cos(a)) + w * (r * std::sin(a)));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// The transform that maps the cut plane's own 2D coordinates (in units of the
// sphere's radius, centred on the plane's centre) to the picture.
QTransform planeTransform(QPointF centre, double scale, const Cut& cut)
{
    const V3 c = cut.n * cut.d;
    const V3 u = (std::abs(cut.n.z) < 0.9 ? V3{0, 0, 1} : V3{1, 0, 0}).cross(cut.n).unit();
    const V3 w = cut.n.cross(u);
    const QPointF o = project(centre, scale, c);
    return QTransform(u.x * scale, u.y * scale, w.x * scale, w.y * scale, o.x(), o.y());
}

QPolygonF convexHull(std::vector<QPointF> pts)
{
    std::sort(pts.begin(), pts.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0)
            --k;
        h[k++] = pts[i - 1];
    }
    h.resize(k > 0 ? k - 1 : 0);
    return QPolygonF(QList<QPointF>(h.begin(), h.end()));
}

// A studded sphere with a cap cut away by `cut`: the outline of what is left,
// its knobs, and the cut face from radius 1 in to `wallInner` (with an optional
// red lining down to `liningInner`). Returns the opening into the hollow.
QPainterPath cutShell(QPainter& p, QPointF centre, qreal radius, const Cut& cut, double wallInner,
                      double liningInner, const QColor& cavity)
{
    const KnobSet ks = knobsFor(radius);
    auto kept = [&](const V3& v) { return v.dot(cut.n) < cut.d - 0.04; };
    paintKnobs(p, centre, radius, ks, false, kept);

    std::vector<QPointF> pts;
    for (int i = 0; i < 180; ++i) {
        const double a = 2 * kPi * i / 180;
        const V3 v{std::cos(a), std::sin(a), 0};
        if (v.dot(cut.n) <= cut.d)
            pts.push_back(project(centre, radius, v));
    }
    const double rc = std::sqrt(1 - cut.d * cut.d);
    const QPainterPath rim = planeCircle(centre, radius, cut, rc);
    for (int i = 0; i < rim.elementCount(); ++i)
        pts.push_back(QPointF(rim.elementAt(i).x, rim.elementAt(i).y));
    QPainterPath body;
    body.addPolygon(convexHull(pts));
    body.closeSubpath();
    p.setPen(QPen(QColor(50, 14, 66), std::max(0.6, radius * 0.012)));
    p.setBrush(envelopeBrush(centre, radius));
    p.drawPath(body);
    paintKnobs(p, centre, radius, ks, true, kept);

    // The cut face of the wall, lit a little from its side.
    p.setPen(QPen(QColor(90, 40, 110), std::max(0.5, radius * 0.01)));
    QLinearGradient faceGrad(project(centre, radius, cut.n * cut.d + V3{-0.6, -0.6, 0}),
                             project(centre, radius, cut.n * cut.d + V3{0.6, 0.6, 0}));
    faceGrad.setColorAt(0, colour::envelopeCut);
    faceGrad.setColorAt(1, mix(colour::envelopeCut, colour::envelope, 0.35));
    p.setBrush(faceGrad);
    p.drawPath(rim);
    QPainterPath opening = planeCircle(centre, radius, cut, std::sqrt(std::max(0.0, wallInner * wallInner - cut.d * cut.d)));
    if (liningInner < wallInner) {
        p.setBrush(colour::innerLayer);
        p.drawPath(opening);
        opening = planeCircle(centre, radius, cut, std::sqrt(std::max(0.0, liningInner * liningInner - cut.d * cut.d)));
    }
    // Inside: the far wall of the hollow, in shadow.
    const QRectF ob = opening.boundingRect();
    QRadialGradient hollow(ob.center() + QPointF(ob.width() * 0.18, ob.height() * 0.18), ob.width() * 0.7);
    hollow.setColorAt(0, cavity.lighter(125));
    hollow.setColorAt(1, cavity.darker(170));
    p.setBrush(hollow);
    p.drawPath(opening);
    return opening;
}

// The plates cut the virion from the upper right, towards the viewer.
const Cut kVirionCut{V3{0.50, -0.40, 0.77}.unit(), 0.36};
const Cut kCoreCut{V3{0.50, -0.40, 0.77}.unit(), 0.02};

constexpr double kCoreShare = 28.0 / 42.0;  // the core's diameter to the virion's
constexpr double kWallInner = 0.86;
constexpr double kLiningInner = 0.79;

void strokeCircleArc(QPainter& p, QPointF c, qreal r, double fromDeg, double spanDeg)
{
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(fromDeg * 16), int(spanDeg * 16));
}

QPointF polar(QPointF c, qreal r, double deg)
{
    const double a = deg * kPi / 180;
    return {c.x() + r * std::cos(a), c.y() - r * std::sin(a)};
}

// A closed smooth curve through points (Catmull-Rom turned into cubic Béziers).
QPainterPath smoothClosed(const std::vector<QPointF>& pts)
{
    QPainterPath path;
    const size_t n = pts.size();
    path.moveTo(pts[0]);
    for (size_t i = 0; i < n; ++i) {
        const QPointF& p0 = pts[(i + n - 1) % n];
        const QPointF& p1 = pts[i];
        const QPointF& p2 = pts[(i + 1) % n];
        const QPointF& p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPointF cubicAt(QPointF a, QPointF b, QPointF c, QPointF d, double t)
{
    const double u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// n + 1 points along a cubic curve, with the arc length from its start to each.
struct CurveSamples {
    std::vector<QPointF> pts;
    std::vector<double> len;
};

CurveSamples sampleCubic(QPointF from, QPointF c1, QPointF c2, QPointF to, int n)
{
    CurveSamples s;
    s.len.push_back(0);
    for (int i = 0; i <= n; ++i) {
        s.pts.push_back(cubicAt(from, c1, c2, to, double(i) / n));
        if (i > 0)
            s.len.push_back(s.len.back() + std::hypot(s.pts[i].x() - s.pts[i - 1].x(), s.pts[i].y() - s.pts[i - 1].y()));
    }
    return s;
}

QPointF unitOf(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF(1, 0);
}

// The blue coil of the HBV DNA: a helix seen from the side, bent along a
// shallow arc; the turns behind are drawn darker and thinner than those in front.
void dnaCoil(QPainter& p, const QRectF& area, const QColor& c)
{
    const int turns = std::max(3, int(area.width() / std::max(5.0, area.height() * 0.55)));
    const double amp = area.height() * 0.42;                       // the coil's half height
    const double lean = std::min(area.width() / turns * 0.32, amp);  // how far a turn leans
    const qreal w = std::clamp(area.height() * 0.1, 1.0, 2.6);
    const int steps = turns * 36;
    auto point = [&](int i) {
        const double t = 2 * kPi * turns * i / steps;
        const double x = area.left() + lean + (area.width() - 2 * lean) * i / steps + lean * std::sin(t);
        const double bow = std::sin(kPi * (x - area.left()) / area.width()) * area.height() * 0.12;
        return QPointF(x, area.center().y() - amp * std::cos(t) - bow);
    };
    p.setBrush(Qt::NoBrush);
    for (bool front : {false, true}) {
        for (int i = 0; i < steps; ++i) {
            const double t = 2 * kPi * turns * (i + 0.5) / steps;
            if ((std::cos(t - kPi / 2) > 0) != front)  // sin(t) > 0: the near side
                continue;
            const QColor col = front ? c.lighter(120) : c.darker(150);
            p.setPen(QPen(col, front ? w : w * 0.7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(point(i), point(i + 1));
        }
    }
}

}  // namespace

// ================================================================ text

QFont font(Face face, qreal pixelSize, bool bold, bool italic)
{
    QFont f(face == Face::Serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

qreal fittedText(QPainter& p, const QRectF& rect, const QString& text, QFont f, int flags, const QColor& c,
                 qreal minPixelSize)
{
    p.save();
    const int wrapFlags = flags | Qt::TextWordWrap;
    int px = f.pixelSize() > 0 ? f.pixelSize() : 12;
    // Shrink to the readable minimum, then further only if the text must fit.
    const int floor = std::max(4, std::min(int(minPixelSize), 5));
    for (; px > floor; --px) {
        f.setPixelSize(px);
        p.setFont(f);
        const QRectF need = p.boundingRect(rect, wrapFlags, text);
        if (need.height() <= rect.height() + 0.01 && need.width() <= rect.width() + 0.01)
            break;
    }
    f.setPixelSize(px);
    p.setFont(f);
    if (px < minPixelSize)  // tell whoever reruns the drawings that a box is too small
        qWarning("text set at %d px to fit %.0fx%.0f: \"%s...\"", px, rect.width(), rect.height(),
                 qPrintable(text.left(40)));
    p.setPen(c);
    p.setClipRect(rect, Qt::IntersectClip);
    p.drawText(rect, wrapFlags, text);
    p.restore();
    return px;
}

namespace {

QRectF noteInside(const QRectF& box, const NoteStyle& style)
{
    const qreal inset = style.borderWidth + style.padding;
    return box.adjusted(inset, inset * 0.8, -inset, -inset * 0.8);
}

// A note's paragraphs set at `px` across `width`: each one's height, and
// whether every line fits the width.
struct NoteSetting {
    std::vector<qreal> heights;
    qreal gap = 0;  // between two paragraphs
    qreal total = 0;
    bool fitsAcross = true;
};

NoteSetting setNote(const QString& text, const NoteStyle& style, int px, qreal width)
{
    const QFontMetricsF fm(font(style.face, px));
    NoteSetting n;
    // A blank of a third of a line or so, so the paragraphs stand apart.
    n.gap = std::round(px * 0.4);
    for (const QString& para : text.split(QLatin1Char('\n'))) {
        const QRectF need = fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, para);
        n.heights.push_back(need.height());
        n.fitsAcross = n.fitsAcross && need.width() <= width + 0.01;
        n.total += need.height();
    }
    n.total += n.gap * qreal(n.heights.size() - 1);
    return n;
}

}  // namespace

qreal noteFittingSize(const QRectF& box, const QString& text, const NoteStyle& style)
{
    const QRectF inside = noteInside(box, style);
    int px = std::max(1, int(std::lround(style.maxPixelSize)));
    for (; px > 5; --px) {
        const NoteSetting n = setNote(text, style, px, inside.width());
        if (n.fitsAcross && n.total <= inside.height() + 0.01)
            break;
    }
    return px;
}

std::vector<QStringList> noteLines(const QRectF& box, const QString& text, const NoteStyle& style)
{
    // Broken as QPainter::drawText breaks word-wrapped text: one layout a
    // paragraph, every line as wide as the inside of the box.
    const qreal width = noteInside(box, style).width();
    const QFont f = font(style.face, noteFittingSize(box, text, style));
    std::vector<QStringList> paragraphs;
    for (const QString& para : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(para, f);
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << para.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        paragraphs.push_back(lines);
    }
    return paragraphs;
}

qreal noteBox(QPainter& p, const QRectF& box, const QString& text, const NoteStyle& style)
{
    p.save();
    const qreal half = style.borderWidth / 2;
    p.setPen(style.borderWidth > 0 ? QPen(style.border, style.borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                   : QPen(Qt::NoPen));
    p.setBrush(style.fill);
    p.drawRect(box.adjusted(half, half, -half, -half));

    const QRectF inside = noteInside(box, style);
    const int px = int(noteFittingSize(box, text, style));
    if (px < 7)  // tell whoever reruns the drawings that a box is too small
        qWarning("note set at %d px to fit %.0fx%.0f: \"%s...\"", px, inside.width(), inside.height(),
                 qPrintable(text.left(40)));
    const NoteSetting n = setNote(text, style, px, inside.width());
    qreal y = inside.top();
    if (style.align & Qt::AlignVCenter)
        y += (inside.height() - n.total) / 2;
    else if (style.align & Qt::AlignBottom)
        y += inside.height() - n.total;
    p.setFont(font(style.face, px));
    p.setPen(style.text);
    p.setClipRect(inside, Qt::IntersectClip);
    const QStringList paras = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < paras.size(); ++i) {
        p.drawText(QRectF(inside.left(), y, inside.width(), std::max(0.0, inside.bottom() - y)),
                   (style.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap, paras[i]);
        y += n.heights[size_t(i)] + n.gap;
    }
    p.restore();
    return px;
}

QPointF leaderStart(const QRectF& text, QPointF target)
{
    if (target.x() > text.right())
        return {text.right() + 2, text.center().y()};
    if (target.x() < text.left())
        return {text.left() - 2, text.center().y()};
    if (target.y() > text.bottom())
        return {text.center().x(), text.bottom() + 1};
    return {text.center().x(), text.top() - 1};
}

QRectF labelRect(const QString& text, QPointF anchor, int align, const QFont& font)
{
    QRectF r = QFontMetricsF(font).boundingRect(QRectF(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, text);
    QPointF tl = anchor;
    if (align & Qt::AlignRight)
        tl.rx() -= r.width();
    else if (align & Qt::AlignHCenter)
        tl.rx() -= r.width() / 2;
    if (align & Qt::AlignBottom)
        tl.ry() -= r.height();
    else if (align & Qt::AlignVCenter)
        tl.ry() -= r.height() / 2;
    r.moveTopLeft(tl);
    return r;
}

QRectF label(QPainter& p, const QString& text, QPointF anchor, int align, QPointF target, const LabelStyle& style)
{
    p.save();
    p.setFont(style.font);
    const QRectF r = labelRect(text, anchor, align, style.font);
    if (target != anchor) {
        const QPointF from = leaderStart(r, target);
        p.setPen(QPen(style.line, style.lineWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, target);
        if (style.dot) {
            p.setPen(Qt::NoPen);
            p.setBrush(style.line);
            p.drawEllipse(target, style.lineWidth * 1.6, style.lineWidth * 1.6);
        }
    }
    p.setPen(style.text);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
    return r;
}

void dimension(QPainter& p, QPointF a, QPointF b, const QString& text, qreal offset, const QFont& f, const QColor& c)
{
    p.save();
    const QPointF dir = unitOf(b - a);
    const QPointF side(dir.y(), -dir.x());  // a quarter turn anticlockwise on the picture
    const QPointF a2 = a + side * offset, b2 = b + side * offset;
    const qreal tick = 4;
    p.setPen(QPen(c, 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a2, b2);
    p.drawLine(a2 - side * tick, a2 + side * tick * 0.3);
    p.drawLine(b2 - side * tick, b2 + side * tick * 0.3);
    p.setFont(f);
    const QRectF tr = p.boundingRect(QRectF(0, 0, 500, 200), Qt::AlignCenter, text);
    QPointF mid = (a2 + b2) / 2 + side * 3;
    // Put the text beyond the bracket on its side.
    QRectF r = tr;
    r.moveCenter(mid + QPointF(side.x() * (tr.width() / 2 + 1), side.y() * (tr.height() / 2 + 1)));
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

// ================================================================ arrows

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width, qreal head)
{
    p.save();
    const QPointF dir = unitOf(to - from);
    const QPointF side(-dir.y(), dir.x());
    const QPointF base = to - dir * head;
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, base + dir * (head * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{to, base + side * (head * 0.45), base - side * (head * 0.45)});
    p.restore();
}

void broadArrow(QPainter& p, QPointF from, QPointF c1, QPointF c2, QPointF to, qreal width, const QColor& fill)
{
    p.save();
    const int n = 80;
    auto [pts, len] = sampleCubic(from, c1, c2, to, n);
    const double headLen = std::min(width * 1.5, len.back() * 0.45);
    size_t end = 0;
    while (end < pts.size() - 1 && len[end] < len.back() - headLen)
        ++end;
    auto normalAt = [&](size_t i) {
        const QPointF d = unitOf(pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0]);
        return QPointF(-d.y(), d.x());
    };
    QPolygonF band;
    for (size_t i = 0; i <= end; ++i)
        band << pts[i] + normalAt(i) * (width / 2);
    const QPointF nEnd = normalAt(end);
    band << pts[end] + nEnd * (width * 0.95) << to << pts[end] - nEnd * (width * 0.95);
    for (size_t i = end + 1; i-- > 0;)
        band << pts[i] - normalAt(i) * (width / 2);
    QLinearGradient g(from, to);
    g.setColorAt(0, fill.lighter(112));
    g.setColorAt(1, fill);
    p.setPen(QPen(fill.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(band);
    p.restore();
}

// ================================================================ the virus

namespace {
ParticleLog* gParticleLog = nullptr;

// A length along the painter's axes, in pixels of the picture.
qreal drawnLength(const QPainter& p, qreal length)
{
    return length * std::sqrt(std::abs(p.worldTransform().determinant()));
}
}  // namespace

ParticleLog::ParticleLog()
{
    gParticleLog = this;
}

ParticleLog::~ParticleLog()
{
    if (gParticleLog == this)
        gParticleLog = nullptr;
}

void core(QPainter& p, QPointF centre, qreal radius)
{
    p.save();
    paintCore(p, centre, radius, nullptr, nullptr, false);
    p.restore();
}

VirionParts virion(QPainter& p, QPointF centre, qreal radius, const VirionOptions& o)
{
    if (gParticleLog)
        gParticleLog->virions.push_back(drawnLength(p, 2 * radius));
    p.save();
    VirionParts parts;
    parts.centre = centre;
    parts.radius = radius;
    parts.coreRadius = radius * kCoreShare;
    const qreal coreR = radius * kCoreShare;
    parts.envelope = polar(centre, radius, 215);
    parts.corePoint = polar(centre, coreR * 0.6, 300);

    switch (o.view) {
    case VirionView::Whole: {
        const KnobSet ks = knobsFor(radius);
        auto all = [](const V3&) { return true; };
        paintKnobs(p, centre, radius, ks, false, all);
        p.setPen(QPen(QColor(50, 14, 66), std::max(0.6, radius * 0.012)));
        p.setBrush(envelopeBrush(centre, radius));
        p.drawEllipse(centre, radius, radius);
        paintKnobs(p, centre, radius, ks, true, all);
        parts.corePoint = centre;
        break;
    }
    case VirionView::Transparent: {
        const KnobSet ks = knobsFor(radius);
        auto all = [](const V3&) { return true; };
        // The far side's knobs show faintly through the envelope.
        std::vector<V3> back;
        for (const V3& v : ks.points)
            if (v.z < 0)
                back.push_back(v);
        for (const V3& v : back)
            knob(p, project(centre, radius, v), ks.radius * 0.8, 0.5, 60);
        paintKnobs(p, centre, radius, ks, false, all, 200);
        QRadialGradient inner(centre, radius);
        inner.setColorAt(0, QColor(236, 222, 244, 200));
        inner.setColorAt(1, QColor(205, 175, 222, 220));
        p.setPen(Qt::NoPen);
        p.setBrush(inner);
        p.drawEllipse(centre, radius, radius);
        core(p, centre, coreR);
        // The envelope as a clear bubble: thin in the middle, dense at the rim.
        QRadialGradient glass(centre, radius);
        glass.setColorAt(0, withAlpha(colour::envelopeLight, 30));
        glass.setColorAt(0.7, withAlpha(colour::envelope, 55));
        glass.setColorAt(0.9, withAlpha(colour::envelope, 170));
        glass.setColorAt(1, withAlpha(QColor(60, 18, 80), 235));
        p.setBrush(glass);
        p.setPen(QPen(QColor(50, 14, 66), std::max(0.6, radius * 0.014)));
        p.drawEllipse(centre, radius, radius);
        QRadialGradient gloss(centre + QPointF(-radius * 0.45, -radius * 0.5), radius * 0.35);
        gloss.setColorAt(0, QColor(255, 255, 255, 120));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawEllipse(centre + QPointF(-radius * 0.45, -radius * 0.5), radius * 0.35, radius * 0.35);
        // Front knobs: clear at the rim, faint over the core so it stays legible.
        auto rim = [](const V3& v) { return v.z < 0.55; };
        auto middle = [](const V3& v) { return v.z >= 0.55; };
        paintKnobs(p, centre, radius, ks, true, middle, 55);
        paintKnobs(p, centre, radius, ks, true, rim, 170);
        parts.corePoint = polar(centre, coreR * 0.55, 300);
        break;
    }
    case VirionView::CutOpen:
    case VirionView::CutThrough: {
        const bool through = o.view == VirionView::CutThrough;
        const Cut& cut = through ? kCoreCut : kVirionCut;
        const QPainterPath opening = cutShell(p, centre, radius, cut, kWallInner,
                                              o.innerLayer ? kLiningInner : kWallInner, QColor(96, 44, 112));
        const Cut coreCut{cut.n, cut.d / kCoreShare};
        paintCore(p, centre, coreR, &coreCut, &opening, through);
        // Point at the envelope where its cut wall shows, on the left of the opening.
        {
            const QPainterPath rim = planeCircle(centre, radius, cut, std::sqrt(1 - cut.d * cut.d));
            const QPainterPath in = planeCircle(
                centre, radius, cut, std::sqrt(kWallInner * kWallInner - cut.d * cut.d));
            int best = 0;
            for (int i = 0; i < rim.elementCount(); ++i)
                if (rim.elementAt(i).x < rim.elementAt(best).x)
                    best = i;
            parts.envelope = (QPointF(rim.elementAt(best)) + QPointF(in.elementAt(best))) / 2;
        }
        if (through) {
            // The core's own section, with the DNA ring lying in it.
            const std::vector<V3> sec = coreSection(coreCut);
            QPolygonF poly = toScreen(sec, centre, coreR);
            p.setPen(QPen(colour::coreDark, std::max(0.8, radius * 0.02), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(colour::core);
            p.drawPolygon(poly);
            // Shrink the section toward its middle for the core's hollow.
            QPointF mid(0, 0);
            for (const QPointF& q : poly)
                mid += q;
            mid /= poly.size();
            QPolygonF hollow;
            for (const QPointF& q : poly)
                hollow << mid + (q - mid) * 0.8;
            p.setBrush(QColor(255, 236, 200));
            p.setPen(QPen(QColor(214, 120, 30), 0.8));
            p.drawPolygon(hollow);
            p.save();
            p.setTransform(planeTransform(centre, coreR, coreCut), true);
            const QPointF pol = dnaRing(p, QPointF(0, 0), 0.5, colour::dna, o.polymerase, 0.06);
            const QTransform t = p.transform();
            p.restore();
            parts.polymerase = (planeTransform(centre, coreR, coreCut)).map(pol);
            parts.dna = planeTransform(centre, coreR, coreCut).map(QPointF(0.0, -0.53));
            (void)t;
            parts.corePoint = mid + (poly[0] - mid) * 0.9;
        } else {
            parts.corePoint = polar(centre + QPointF(coreR * 0.15, -coreR * 0.1), coreR * 0.55, 40);
        }
        break;
    }
    case VirionView::CrossSection: {
        // Knobs stand out of the envelope like studs on a wheel.
        const int studs = std::clamp(int(2 * kPi * radius / std::max(5.0, radius * 0.16)), 16, 60);
        const qreal studR = std::max(1.6, radius * 0.07);
        p.setPen(QPen(QColor(58, 18, 74), std::max(0.5, radius * 0.01)));
        for (int i = 0; i < studs; ++i) {
            const double a = 360.0 * i / studs;
            const QPointF at = polar(centre, radius + studR * 0.55, a);
            knob(p, at, studR, 0.45 + 0.4 * std::cos((a - 130) * kPi / 180));
        }
        p.setPen(QPen(QColor(50, 14, 66), std::max(0.6, radius * 0.012)));
        p.setBrush(envelopeBrush(centre, radius));
        p.drawEllipse(centre, radius, radius);
        qreal in = radius * kWallInner;
        if (o.innerLayer) {
            p.setBrush(colour::innerLayer);
            p.drawEllipse(centre, in, in);
            in = radius * kLiningInner;
        }
        p.setBrush(QColor(246, 238, 248));
        p.drawEllipse(centre, in, in);
        // The core cut through its middle: a six-sided section of the twenty faces.
        QPolygonF hex, hexIn;
        for (int i = 0; i < 6; ++i) {
            hex << polar(centre, coreR * 0.98, 90 + 60 * i);
            hexIn << polar(centre, coreR * 0.80, 90 + 60 * i);
        }
        QRadialGradient cg(centre + QPointF(-coreR * 0.3, -coreR * 0.3), coreR * 1.4);
        cg.setColorAt(0, QColor(255, 190, 100));
        cg.setColorAt(1, colour::core.darker(115));
        p.setPen(QPen(colour::coreDark, std::max(0.8, radius * 0.018), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(cg);
        p.drawPolygon(hex);
        p.setPen(QPen(QColor(214, 120, 30), std::max(0.6, radius * 0.01)));
        p.setBrush(QColor(255, 240, 214));
        p.drawPolygon(hexIn);
        const qreal ringR = coreR * 0.52;
        parts.polymerase = dnaRing(p, centre, ringR, colour::dna, o.polymerase, std::max(1.2, radius * 0.036));
        parts.dna = polar(centre, ringR, 200);
        parts.corePoint = polar(centre, coreR * 0.9, 330);
        parts.envelope = polar(centre, radius * 0.93, 225);
        break;
    }
    }
    p.restore();
    return parts;
}

qreal studdedRadius(qreal radius)
{
    // A knob at the rim stands lifted by 0.45 of its size and is drawn at 0.8 of it.
    return radius + knobsFor(radius).radius * 1.25;
}

qreal studdedHalfWidth(qreal width)
{
    return width / 2 + filamentKnob(width) * 1.25;
}

void sphericalParticle(QPainter& p, QPointF centre, qreal radius, bool cutInHalf)
{
    if (gParticleLog)
        gParticleLog->spheres.push_back(drawnLength(p, 2 * radius));
    p.save();
    if (!cutInHalf) {
        const KnobSet ks = knobsFor(radius);
        auto all = [](const V3&) { return true; };
        paintKnobs(p, centre, radius, ks, false, all);
        p.setPen(QPen(QColor(50, 14, 66), std::max(0.5, radius * 0.02)));
        p.setBrush(envelopeBrush(centre, radius));
        p.drawEllipse(centre, radius, radius);
        paintKnobs(p, centre, radius, ks, true, all);
    } else {
        // Cut through the middle: an empty shell, no core.
        cutShell(p, centre, radius, Cut{V3{0.55, -0.35, 0.76}.unit(), 0.0}, 0.70, 0.70, QColor(150, 100, 168));
    }
    p.restore();
}

void filamentousParticle(QPainter& p, QPointF from, QPointF c1, QPointF c2, QPointF to, qreal width, bool cutOpen)
{
    if (gParticleLog)
        gParticleLog->filaments.push_back(drawnLength(p, width));
    p.save();
    const int n = 120;
    auto [pts, len] = sampleCubic(from, c1, c2, to, n);
    auto tangentAt = [&](size_t i) { return unitOf(pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0]); };
    auto normalAt = [&](size_t i) {
        QPointF t = tangentAt(i);
        QPointF nn(-t.y(), t.x());
        if (nn.y() > 0 || (nn.y() == 0 && nn.x() > 0))
            nn = -nn;  // the side towards the light (up)
        return nn;
    };
    // The open end: the last share of the length has its front wall cut away.
    const size_t cutFrom = cutOpen ? size_t(n * 0.62) : pts.size();

    QPainterPath centreLine;
    centreLine.moveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i)
        centreLine.lineTo(pts[i]);
    KnobSet ks = knobsFor(width / 2);
    ks.radius = filamentKnob(width);

    // Knobs seen edge-on along both rims stick out of the outline: draw them first.
    const qreal step = ks.radius * 2.3;
    const qreal r = width / 2;
    auto knobsAlong = [&](bool front) {
        int row = 0;
        for (double s = step * 0.5; s < len.back() - step * 0.3; s += step, ++row) {
            const size_t i = size_t(std::lower_bound(len.begin(), len.end(), s) - len.begin());
            const QPointF nn = normalAt(std::min(i, pts.size() - 1));
            const int around = std::max(3, int(kPi * r / step));
            for (int k = 0; k <= around; ++k) {
                const double phi = -kPi / 2 + kPi * (k + (row % 2) * 0.5) / around;
                if (phi > kPi / 2 + 1e-6)
                    continue;
                const double z = std::cos(phi);
                const bool rim = z < 0.3;
                if (front == rim)
                    continue;
                if (i >= cutFrom && std::sin(phi) > -0.3 && std::sin(phi) < 0.85)
                    continue;  // cut away with the upper front wall
                const double lit = 0.15 + 0.85 * std::max(0.0, V3{0, -std::sin(phi) * 1.0, z}.unit().dot(kLight));
                const QPointF at = pts[std::min(i, pts.size() - 1)] + nn * (r * std::sin(phi) * (1 + ks.radius / r * 0.45 * (1 - z)));
                knob(p, at, ks.radius * (0.8 + 0.2 * z), lit);
            }
        }
    };
    knobsAlong(false);

    // The tube, shaded across its width by bands from dark to light. A cut-open
    // tube ends flat, in the ring of its wall.
    auto tube = [&](qreal w) {
        QPainterPathStroker st;
        st.setJoinStyle(Qt::RoundJoin);
        st.setCapStyle(Qt::FlatCap);
        st.setWidth(w);
        QPainterPath band = st.createStroke(centreLine);
        QPainterPath caps;
        caps.addEllipse(pts.front(), w / 2, w / 2);
        if (!cutOpen)
            caps.addEllipse(pts.back(), w / 2, w / 2);
        return band.united(caps);
    };
    const QPainterPath outline = tube(width);
    p.setPen(QPen(QColor(50, 14, 66), std::max(0.5, width * 0.03)));
    p.setBrush(QColor(70, 24, 90));
    p.drawPath(outline);
    p.save();
    p.setClipPath(outline, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const int layers = 7;
    for (int k = 1; k < layers; ++k) {
        const double t = double(k) / (layers - 1);
        p.setBrush(mix(colour::envelope, colour::envelopeLight, (t - 0.15) / 0.85));
        p.drawPath(tube(width * (1.0 - 0.78 * t)).translated(0, -width * 0.22 * t));
    }
    p.restore();
    if (cutOpen) {
        // The upper front wall is cut away along the open part: inside, the far
        // wall in shadow; below it the lip of the remaining wall, its cut face lit.
        const qreal up = width * 0.40, lip = width * 0.10;
        QPolygonF hollow;
        QPolygonF lipLine, topLine;
        for (size_t i = cutFrom; i < pts.size(); ++i) {
            hollow << pts[i] + normalAt(i) * up;
            topLine << pts[i] + normalAt(i) * up;
        }
        for (size_t i = pts.size(); i-- > cutFrom;) {
            hollow << pts[i] - normalAt(i) * lip;
            lipLine.prepend(pts[i] - normalAt(i) * lip);
        }
        QLinearGradient inside(pts[cutFrom] + normalAt(cutFrom) * up, pts[cutFrom] - normalAt(cutFrom) * lip);
        inside.setColorAt(0, QColor(52, 16, 66));
        inside.setColorAt(1, QColor(122, 66, 142));
        p.setPen(Qt::NoPen);
        p.setBrush(inside);
        p.drawPolygon(hollow);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::envelopeCut, std::max(1.0, width * 0.1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(lipLine);
        p.setPen(QPen(mix(colour::envelopeCut, colour::envelope, 0.3), std::max(0.7, width * 0.06), Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(topLine);
        // Where the cut begins, the wall's edge curves down to the lip.
        p.setPen(QPen(colour::envelopeCut, std::max(1.0, width * 0.08), Qt::SolidLine, Qt::RoundCap));
        const QPointF t0 = tangentAt(cutFrom);
        QPainterPath start;
        start.moveTo(topLine.first());
        start.quadTo(pts[cutFrom] - t0 * (width * 0.12), lipLine.first());
        p.drawPath(start);
        p.setPen(QPen(colour::envelopeCut, std::max(0.5, width * 0.03)));
        p.setPen(QPen(QColor(90, 40, 110), std::max(0.5, width * 0.03)));
        p.setBrush(colour::envelopeCut);
        // The open end: the whole ring of the wall.
        const QPointF te = tangentAt(pts.size() - 1);
        p.save();
        p.translate(pts.back());
        p.rotate(std::atan2(te.y(), te.x()) * 180 / kPi);
        QPainterPath ring;
        ring.addEllipse(QRectF(-width * 0.18, -width * 0.5, width * 0.36, width));
        QPainterPath ringIn;
        ringIn.addEllipse(QRectF(-width * 0.13, -width * 0.39, width * 0.26, width * 0.78));
        p.drawPath(ring.subtracted(ringIn));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 20, 76));
        p.drawPath(ringIn);
        p.restore();
    }
    knobsAlong(true);
    // The rounded ends carry knobs round their rims too.
    auto capKnobs = [&](size_t i, bool atStart) {
        const QPointF t = tangentAt(i) * (atStart ? -1.0 : 1.0);
        const double base = std::atan2(-t.y(), t.x()) * 180 / kPi;
        const int count = std::max(3, int(kPi * r / (ks.radius * 2.3)));
        for (int k = 0; k <= count; ++k) {
            const double a = base - 80 + 160.0 * k / count;
            const double lit = 0.2 + 0.7 * std::max(0.0, -std::sin(a * kPi / 180));
            knob(p, polar(pts[i], r + ks.radius * 0.35, a), ks.radius, lit);
        }
    };
    capKnobs(0, true);
    if (!cutOpen)
        capKnobs(pts.size() - 1, false);
    p.restore();
}

// ================================================================ antibodies, antigens

namespace {

// The antibody's lines in its own frame (foot at the origin, arms up), each
// with the width of its outer (edge) pen, from which both the drawing and the
// shape follow. Small Ys are one line; larger ones add the light chains.
struct AntibodyLine {
    QPainterPath path;
    qreal edgeWidth;
    qreal width;  // the coloured line inside the edge
    bool light;   // a light chain (drawn lighter)
};

constexpr qreal kSmallAntibody = 14;
constexpr qreal kHinge = 0.46;    // the hinge's height, as a share of the Y's
constexpr qreal kArmSpread = 0.34;  // each arm tip's distance from the axis

std::vector<AntibodyLine> antibodyLines(qreal h)
{
    const QPointF hinge(0, -h * kHinge);
    const QPointF armL(-h * kArmSpread, -h), armR(h * kArmSpread, -h);
    QPainterPath y;
    y.moveTo(0, 0);
    y.lineTo(hinge);
    y.lineTo(armL);
    y.moveTo(hinge);
    y.lineTo(armR);
    if (h < kSmallAntibody) {
        // A darker edge keeps a pale colour (golden anti-HBs) legible on white.
        const qreal w = std::max(1.4, h * 0.16);
        return {{y, w + 1.6, w, false}};
    }
    const qreal w = h * 0.12;
    std::vector<AntibodyLine> lines{{y, w + 2, w, false}};  // the heavy chains
    // Light chains: shorter bars along the outside of each arm.
    for (const QPointF& tip : {armL, armR}) {
        const QPointF dir = unitOf(tip - hinge);
        QPointF out(-dir.y(), dir.x());
        if (QPointF::dotProduct(out, QPointF(tip.x(), 0)) < 0)
            out = -out;
        QPainterPath bar;
        bar.moveTo(hinge + (tip - hinge) * 0.42 + out * (w * 1.15));
        bar.lineTo(tip + out * (w * 1.15));
        lines.push_back({bar, w * 0.75 + 2, w * 0.75, true});
    }
    return lines;
}

QTransform antibodyFrame(QPointF foot, qreal angleDegrees)
{
    QTransform t;
    t.translate(foot.x(), foot.y());
    t.rotate(angleDegrees);
    return t;
}

}  // namespace

void antibody(QPainter& p, QPointF foot, qreal height, const QColor& c, qreal angleDegrees)
{
    p.save();
    p.translate(foot);
    p.rotate(angleDegrees);
    p.setBrush(Qt::NoBrush);
    const QColor edge = c.darker(height < kSmallAntibody ? 150 : 170);
    const std::vector<AntibodyLine> lines = antibodyLines(height);
    for (const AntibodyLine& l : lines) {
        p.setPen(QPen(edge, l.edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(l.path);
        p.setPen(QPen(l.light ? c.lighter(135) : c, l.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(l.path);
    }
    if (height >= kSmallAntibody) {
        // A glint along the stem, so the Y reads as a body, not a glyph.
        const qreal w = lines.front().width;
        p.setPen(QPen(QColor(255, 255, 255, 90), w * 0.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-w * 0.2, -height * 0.05), QPointF(-w * 0.2, -height * 0.4));
    }
    p.restore();
}

AntibodyPoints antibodyPoints(QPointF foot, qreal height, qreal angleDegrees)
{
    const QTransform t = antibodyFrame(foot, angleDegrees);
    return {foot, t.map(QPointF(0, -height * kHinge)), t.map(QPointF(-height * kArmSpread, -height)),
            t.map(QPointF(height * kArmSpread, -height))};
}

QPainterPath antibodyShape(QPointF foot, qreal height, qreal angleDegrees, qreal margin)
{
    QPainterPath shape;
    for (const AntibodyLine& l : antibodyLines(height)) {
        QPainterPathStroker st;
        st.setWidth(l.edgeWidth + 2 * margin);
        st.setCapStyle(Qt::RoundCap);
        st.setJoinStyle(Qt::RoundJoin);
        shape = shape.united(st.createStroke(l.path));
    }
    return antibodyFrame(foot, angleDegrees).map(shape);
}

void bead(QPainter& p, QPointF centre, qreal radius, const QColor& c)
{
    p.save();
    QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
    g.setColorAt(0, mix(c, Qt::white, 0.55));
    g.setColorAt(0.55, c);
    g.setColorAt(1, c.darker(170));
    p.setBrush(g);
    p.setPen(radius > 3 ? QPen(c.darker(200), 0.6) : QPen(Qt::NoPen));
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void triangle(QPainter& p, QPointF centre, qreal size, const QColor& c, qreal angleDegrees)
{
    p.save();
    p.translate(centre);
    p.rotate(angleDegrees);
    const qreal r = size / std::sqrt(3.0);
    QPolygonF t{polar({0, 0}, r, 90), polar({0, 0}, r, 210), polar({0, 0}, r, 330)};
    QLinearGradient g(t[0], (t[1] + t[2]) / 2);
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(115));
    p.setBrush(g);
    p.setPen(QPen(c.darker(170), std::max(0.5, size * 0.06), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(t);
    p.restore();
}

// ================================================================ cells

CellParts liverCell(QPainter& p, const QRectF& rect, const LiverCellOptions& o)
{
    p.save();
    CellParts parts;
    QRandomGenerator rng(o.seed);
    // A soft polygon: hepatocytes pack as many-sided cells.
    std::vector<QPointF> pts;
    const int corners = 7;
    const double turn = rng.bounded(60.0);
    for (int i = 0; i < corners; ++i) {
        const double a = (turn + 360.0 * i / corners + rng.bounded(16.0) - 8) * kPi / 180;
        const double k = 0.9 + rng.bounded(0.1);
        pts.push_back(rect.center() + QPointF(std::cos(a) * rect.width() / 2 * k, std::sin(a) * rect.height() / 2 * k));
    }
    // Round the corners: the curve runs through edge midpoints with the corners as guides.
    QPainterPath cell;
    const size_t n = pts.size();
    cell.moveTo((pts[n - 1] + pts[0]) / 2);
    for (size_t i = 0; i < n; ++i)
        cell.quadTo(pts[i], (pts[i] + pts[(i + 1) % n]) / 2);
    cell.closeSubpath();
    parts.outline = cell;
    QRadialGradient g(rect.center() + QPointF(-rect.width() * 0.15, -rect.height() * 0.18), std::max(rect.width(), rect.height()) * 0.7);
    g.setColorAt(0, QColor(246, 226, 192));
    g.setColorAt(0.7, colour::liverCell);
    g.setColorAt(1, QColor(204, 160, 110));
    p.setPen(QPen(colour::liverCellDark, std::clamp(rect.width() * 0.012, 1.0, 2.2)));
    p.setBrush(g);
    p.drawPath(cell);
    // A few organelles for texture.
    p.setPen(Qt::NoPen);
    const int dots = int(std::clamp(rect.width() * rect.height() / 900.0, 4.0, 30.0));
    for (int i = 0; i < dots; ++i) {
        const QPointF at(rect.left() + rect.width() * (0.15 + rng.bounded(0.7)),
                         rect.top() + rect.height() * (0.15 + rng.bounded(0.7)));
        const qreal rr = std::max(0.8, std::min(rect.width(), rect.height()) * (0.015 + rng.bounded(0.015)));
        if (!cell.contains(at))
            continue;
        p.setBrush(QColor(196, 150, 100, 120));
        p.drawEllipse(at, rr * 1.6, rr);
    }
    // The nucleus.
    const qreal nw = std::min(rect.width(), rect.height()) * o.nucleusSize * (rect.width() > rect.height() ? 1.25 : 1.0);
    const qreal nh = std::min(rect.width(), rect.height()) * o.nucleusSize * 0.85;
    const QPointF nc(rect.left() + rect.width() * o.nucleusAt.x(), rect.top() + rect.height() * o.nucleusAt.y());
    const QRectF nucleus(nc.x() - nw / 2, nc.y() - nh / 2, nw, nh);
    QRadialGradient ng(nc + QPointF(-nw * 0.18, -nh * 0.22), nw * 0.75);
    ng.setColorAt(0, QColor(184, 134, 206));
    ng.setColorAt(0.6, colour::nucleus);
    ng.setColorAt(1, QColor(84, 38, 104));
    p.setPen(QPen(QColor(70, 30, 86), std::clamp(nw * 0.025, 0.8, 1.8)));
    p.setBrush(ng);
    p.drawEllipse(nucleus);
    parts.nucleus = nucleus;
    parts.dna = nc;
    if (o.dnaCoil)
        dnaCoil(p, nucleus.adjusted(nw * 0.16, nh * 0.28, -nw * 0.16, -nh * 0.28), QColor(60, 120, 255));
    parts.surface = cell.pointAtPercent(0.0);
    // The point of the outline furthest right, for arrows that leave the cell.
    qreal best = -1e9;
    for (int i = 0; i <= 64; ++i) {
        const QPointF q = cell.pointAtPercent(i / 64.0);
        if (q.x() > best) {
            best = q.x();
            parts.surface = q;
        }
    }
    p.restore();
    return parts;
}

QPainterPath circulation(QPainter& p, const QRectF& rect, qreal wall, Qt::Orientation o)
{
    p.save();
    p.setClipRect(rect, Qt::IntersectClip);
    const QTransform before = p.transform();
    // Work as if horizontal; a vertical channel is the same turned a quarter.
    QRectF r = rect;
    if (o == Qt::Vertical) {
        p.translate(rect.topLeft());
        p.rotate(90);
        p.translate(0, -rect.width());
        r = QRectF(0, 0, rect.height(), rect.width());
    }
    const qreal cellW = std::max(wall * 1.15, 14.0);
    const qreal amp = wall * 0.16;
    auto wave = [&](qreal x, qreal phase) { return amp * std::sin((x - r.left()) / cellW * 2 * kPi + phase); };
    auto wallPath = [&](bool top) {
        QPainterPath w;
        const qreal base = top ? r.top() + wall : r.bottom() - wall;
        const qreal outer = top ? r.top() - 2 : r.bottom() + 2;
        w.moveTo(r.left() - 2, outer);
        for (qreal x = r.left() - 2; x <= r.right() + 2; x += 2)
            w.lineTo(x, base + wave(x, top ? 0.0 : 1.7));
        w.lineTo(r.right() + 2, outer);
        w.closeSubpath();
        return w;
    };
    for (bool top : {true, false}) {
        const QPainterPath w = wallPath(top);
        QLinearGradient g(0, top ? r.top() : r.bottom(), 0, top ? r.top() + wall : r.bottom() - wall);
        g.setColorAt(0, QColor(208, 166, 116));
        g.setColorAt(1, QColor(240, 212, 170));
        p.setPen(QPen(colour::liverCellDark, 1.4));
        p.setBrush(g);
        p.drawPath(w);
        // The walls are rows of cells: their borders and their nuclei.
        p.save();
        p.setClipPath(w, Qt::IntersectClip);
        int i = 0;
        for (qreal x = r.left() + cellW * 0.35; x < r.right() + cellW; x += cellW, ++i) {
            const qreal xs = x + (i % 2 ? cellW * 0.12 : -cellW * 0.08);
            p.setPen(QPen(QColor(170, 128, 80, 200), 1.0));
            p.drawLine(QPointF(xs, r.top() - 2), QPointF(xs + cellW * 0.1, r.bottom() + 2));
            const qreal ny = top ? r.top() + wall * 0.4 : r.bottom() - wall * 0.4;
            const qreal nr = std::min(wall * 0.2, cellW * 0.2);
            QRadialGradient ng(QPointF(xs + cellW * 0.5 - nr * 0.3, ny - nr * 0.3), nr * 1.4);
            ng.setColorAt(0, QColor(170, 120, 196));
            ng.setColorAt(1, QColor(96, 46, 118));
            p.setPen(QPen(QColor(80, 34, 96), 0.7));
            p.setBrush(ng);
            p.drawEllipse(QPointF(xs + cellW * 0.5, ny), nr * 1.2, nr);
        }
        p.restore();
    }
    QPainterPath channel;
    channel.moveTo(r.left(), r.top() + wall + wave(r.left(), 0));
    for (qreal x = r.left(); x <= r.right(); x += 2)
        channel.lineTo(x, r.top() + wall + wave(x, 0));
    for (qreal x = r.right(); x >= r.left(); x -= 2)
        channel.lineTo(x, r.bottom() - wall + wave(x, 1.7));
    channel.closeSubpath();
    // Back into the caller's coordinates.
    const QTransform local = p.transform() * before.inverted();
    p.restore();
    return local.map(channel);
}

CellParts macrophage(QPainter& p, QPointF centre, qreal radius, qreal presentAt)
{
    p.save();
    CellParts parts;
    // A ruffled outline with a few pseudopods.
    std::vector<QPointF> pts;
    const int n = 28;
    for (int i = 0; i < n; ++i) {
        const double a = 360.0 * i / n;
        const double rad = a * kPi / 180;
        double k = 1 + 0.07 * std::sin(3 * rad + 0.8) + 0.05 * std::sin(7 * rad);
        for (double pod : {40.0, 160.0, 250.0}) {
            const double dd = std::remainder(a - pod, 360.0);
            k += 0.22 * std::exp(-dd * dd / 200.0);
        }
        const double dp = std::remainder(a - presentAt, 360.0);
        k -= 0.08 * std::exp(-dp * dp / 300.0);  // flat where the MHC cup sits
        pts.push_back(polar(centre, radius * k, a));
    }
    const QPainterPath body = smoothClosed(pts);
    parts.outline = body;
    QRadialGradient g(centre + QPointF(-radius * 0.25, -radius * 0.3), radius * 1.3);
    g.setColorAt(0, QColor(255, 222, 230));
    g.setColorAt(0.6, colour::macrophage);
    g.setColorAt(1, QColor(214, 118, 146));
    p.setPen(QPen(QColor(176, 80, 110), std::clamp(radius * 0.025, 1.0, 2.0)));
    p.setBrush(g);
    p.drawPath(body);
    // A kidney-shaped nucleus.
    const QPointF nc = centre + QPointF(-radius * 0.18, radius * 0.1);
    std::vector<QPointF> bean;
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * kPi * i / 24;
        const double dent = std::remainder(a - 0.2, 2 * kPi);
        const double k = 1 - 0.32 * std::exp(-dent * dent / 0.25);  // the hilum on the right
        bean.push_back(nc + QPointF(std::cos(a) * radius * 0.36 * k, -std::sin(a) * radius * 0.27 * k));
    }
    const QPainterPath kidney = smoothClosed(bean);
    QRadialGradient ng(nc + QPointF(-radius * 0.1, -radius * 0.1), radius * 0.4);
    ng.setColorAt(0, QColor(200, 120, 170));
    ng.setColorAt(1, QColor(140, 50, 110));
    p.setPen(QPen(QColor(120, 40, 90), std::clamp(radius * 0.02, 0.8, 1.5)));
    p.setBrush(ng);
    p.drawPath(kidney);
    parts.nucleus = kidney.boundingRect();
    // Vesicles holding fragments of HBc Ag peptide.
    const std::array<std::pair<double, double>, 4> ves{{{20, 0.55}, {95, 0.6}, {300, 0.52}, {200, 0.62}}};
    int i = 0;
    for (auto [a, d] : ves) {
        const QPointF at = polar(centre, radius * d, a);
        p.setPen(QPen(QColor(200, 110, 140), 0.8));
        p.setBrush(QColor(255, 236, 240));
        p.drawEllipse(at, radius * 0.13, radius * 0.11);
        triangle(p, at + QPointF(-radius * 0.03, 0), radius * 0.1, colour::core, 20.0 * i);
        triangle(p, at + QPointF(radius * 0.05, radius * 0.02), radius * 0.07, colour::core, 70.0 + 30 * i);
        ++i;
    }
    // The MHC cup on the surface, holding one peptide out to be seen.
    parts.surface = presentedPeptide(p, polar(centre, radius * 0.92, presentAt), presentAt, radius * 0.22);
    p.restore();
    return parts;
}

QPointF presentedPeptide(QPainter& p, QPointF base, qreal outwardDegrees, qreal s)
{
    p.save();
    QTransform frame;  // local up points out of the cell
    frame.translate(base.x(), base.y());
    frame.rotate(-(outwardDegrees - 90));
    p.setTransform(frame, true);
    QPainterPath cup;
    cup.moveTo(-s * 0.55, -s * 1.0);
    cup.lineTo(-s * 0.55, -s * 0.25);
    cup.quadTo(-s * 0.55, s * 0.25, 0, s * 0.25);
    cup.quadTo(s * 0.55, s * 0.25, s * 0.55, -s * 0.25);
    cup.lineTo(s * 0.55, -s * 1.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 110, 120), s * 0.28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(cup);
    p.setPen(QPen(QColor(30, 110, 120), s * 0.22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, s * 0.25), QPointF(0, s * 0.9));
    triangle(p, QPointF(0, -s * 0.45), s * 0.75, colour::core, 0);
    p.restore();
    return frame.map(QPointF(0, -s * 0.5));
}

CellParts bCell(QPainter& p, QPointF centre, qreal radius)
{
    p.save();
    CellParts parts;
    parts.outline.addEllipse(centre, radius, radius);
    QRadialGradient g(centre + QPointF(-radius * 0.3, -radius * 0.35), radius * 1.4);
    g.setColorAt(0, QColor(232, 240, 252));
    g.setColorAt(1, QColor(158, 184, 228));
    p.setPen(QPen(QColor(70, 96, 160), std::clamp(radius * 0.06, 0.8, 1.6)));
    p.setBrush(g);
    p.drawPath(parts.outline);
    const QPointF nc = centre + QPointF(radius * 0.06, radius * 0.04);
    const qreal nr = radius * 0.72;
    QRadialGradient ng(nc + QPointF(-nr * 0.3, -nr * 0.3), nr * 1.3);
    ng.setColorAt(0, QColor(128, 120, 196));
    ng.setColorAt(1, QColor(52, 44, 120));
    p.setPen(QPen(QColor(40, 34, 96), std::clamp(radius * 0.04, 0.6, 1.2)));
    p.setBrush(ng);
    p.drawEllipse(nc, nr, nr);
    parts.nucleus = QRectF(nc.x() - nr, nc.y() - nr, 2 * nr, 2 * nr);
    parts.dna = nc;
    parts.surface = polar(centre, radius, 0);
    p.restore();
    return parts;
}

CellParts plasmaCell(QPainter& p, QPointF centre, qreal radius)
{
    p.save();
    CellParts parts;
    const qreal ry = radius * 0.72;
    parts.outline.addEllipse(centre, radius, ry);
    // Deep blue cytoplasm, full of the machinery that makes antibody.
    QRadialGradient g(centre + QPointF(-radius * 0.3, -ry * 0.4), radius * 1.3);
    g.setColorAt(0, QColor(206, 208, 246));
    g.setColorAt(1, QColor(120, 128, 206));
    p.setPen(QPen(QColor(64, 70, 150), std::clamp(radius * 0.05, 0.8, 1.6)));
    p.setBrush(g);
    p.drawPath(parts.outline);
    // The nucleus sits to one side; the pale zone beside it.
    const QPointF nc = centre + QPointF(-radius * 0.40, ry * 0.05);
    const qreal nr = ry * 0.62;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 236, 252, 210));
    p.drawEllipse(nc + QPointF(nr * 1.25, -nr * 0.1), nr * 0.55, nr * 0.5);
    QRadialGradient ng(nc + QPointF(-nr * 0.3, -nr * 0.3), nr * 1.3);
    ng.setColorAt(0, QColor(150, 120, 190));
    ng.setColorAt(1, QColor(70, 40, 120));
    p.setPen(QPen(QColor(50, 28, 96), std::clamp(radius * 0.035, 0.6, 1.2)));
    p.setBrush(ng);
    p.drawEllipse(nc, nr, nr);
    // Chromatin clumped round the rim like the numbers of a clock face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 76));
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(polar(nc, nr * 0.68, 22.5 + 45.0 * i), nr * 0.16, nr * 0.16);
    p.drawEllipse(nc, nr * 0.18, nr * 0.18);
    parts.nucleus = QRectF(nc.x() - nr, nc.y() - nr, 2 * nr, 2 * nr);
    parts.dna = nc;
    parts.surface = centre + QPointF(radius, 0);
    p.restore();
    return parts;
}

// ================================================================ DNA

QPointF dnaRing(QPainter& p, QPointF centre, qreal radius, const QColor& c, bool polymerase, qreal strand)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    const qreal gap = strand * 1.6;
    const qreal outer = radius + gap / 2, inner = radius - gap / 2;
    // The long strand: a whole circle but for a nick at the top.
    p.setPen(QPen(c.darker(115), strand, Qt::SolidLine, Qt::RoundCap));
    strokeCircleArc(p, centre, outer, 96, 348);
    // The short strand covers only part of the ring.
    const double from = 120, span = 230;
    p.setPen(QPen(c.lighter(130), strand, Qt::SolidLine, Qt::RoundCap));
    strokeCircleArc(p, centre, inner, from, span);
    // Base pairs where both strands run.
    p.setPen(QPen(withAlpha(c, 170), strand * 0.45));
    const double stepDeg = std::clamp(360.0 / (2 * kPi * radius / (strand * 2.6)), 4.0, 20.0);
    for (double a = from + stepDeg / 2; a < from + span; a += stepDeg)
        p.drawLine(polar(centre, inner, a), polar(centre, outer, a));
    QPointF result = polar(centre, radius, 200);
    if (polymerase) {
        const QPointF at = polar(centre, radius, from + span + stepDeg * 0.3);
        const qreal pr = std::max(strand * 2.2, radius * 0.22);
        QRadialGradient g(at + QPointF(-pr * 0.3, -pr * 0.3), pr * 1.3);
        g.setColorAt(0, QColor(170, 235, 150));
        g.setColorAt(1, colour::polymerase.darker(120));
        p.setBrush(g);
        p.setPen(QPen(colour::polymerase.darker(170), strand * 0.35));
        p.drawEllipse(at, pr, pr * 0.8);
        result = at;
    }
    p.restore();
    return result;
}

void lysisCloud(QPainter& p, QPointF centre, qreal radius, qreal density, unsigned seed)
{
    p.save();
    QRandomGenerator rng(seed);
    // A faint haze where the particle burst.
    QRadialGradient haze(centre, radius);
    haze.setColorAt(0, QColor(214, 190, 226, int(110 * std::min(1.0, density))));
    haze.setColorAt(1, QColor(214, 190, 226, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(haze);
    p.drawEllipse(centre, radius, radius);
    const int shards = int(std::lround(14 * density));
    const int tris = int(std::lround(12 * density));
    const qreal unit = radius / 10;
    for (int i = 0; i < shards; ++i) {
        // A curved shard of the envelope, studded on its outer side.
        const double a = rng.bounded(360.0);
        const double d = radius * (0.35 + rng.bounded(0.6));
        const QPointF at = polar(centre, d, a);
        const qreal rr = unit * (2.2 + rng.bounded(1.6));
        const double span = 50 + rng.bounded(50.0);
        const double mid = a + rng.bounded(60.0) - 30;
        QPainterPath shard;
        const QPointF cc = at - QPointF(std::cos(mid * kPi / 180), -std::sin(mid * kPi / 180)) * rr;
        QRectF outerR(cc.x() - rr, cc.y() - rr, 2 * rr, 2 * rr);
        QRectF innerR = outerR.adjusted(unit * 0.7, unit * 0.7, -unit * 0.7, -unit * 0.7);
        shard.arcMoveTo(outerR, mid - span / 2);
        shard.arcTo(outerR, mid - span / 2, span);
        shard.arcTo(innerR, mid + span / 2, -span);
        shard.closeSubpath();
        p.setPen(QPen(QColor(58, 18, 74), 0.7));
        p.setBrush(mix(colour::envelope, colour::envelopeLight, rng.bounded(0.5)));
        p.drawPath(shard);
        for (double s = mid - span / 2 + 12; s < mid + span / 2 - 6; s += 22)
            knob(p, polar(cc, rr + unit * 0.25, s), unit * 0.42, 0.6);
    }
    for (int i = 0; i < tris; ++i) {
        const double a = rng.bounded(360.0);
        const double d = radius * (0.2 + rng.bounded(0.75));
        triangle(p, polar(centre, d, a), unit * (1.4 + rng.bounded(1.0)), colour::core, rng.bounded(120.0));
    }
    // Short strokes thrown outward give the burst its motion.
    p.setPen(QPen(QColor(150, 110, 170, 150), std::max(0.6, unit * 0.2), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < int(10 * density); ++i) {
        const double a = 36.0 * i + rng.bounded(20.0);
        p.drawLine(polar(centre, radius * 0.88, a), polar(centre, radius * 1.0, a));
    }
    p.restore();
}

}  // namespace figures::draw
