// The anti-HBs page: the marker layout around anti-HBs bound to a virion and
// to the subviral particles.
#include "tools/figures/chart.h"
#include "tools/figures/drawings.h"
#include "tools/figures/figures.h"
#include "tools/figures/markerlayout.h"
#include "tools/figures/markerpage.h"
#include "tools/figures/panels.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace figures;
using namespace figures::page;
namespace d = figures::draw;

// A no-break space (U+00A0) and a word joiner after a hyphen (U+2060) keep
// a marker's name on one line. Where a paragraph would end on a word alone,
// a no-break space ties it to the word before.
const QString kAntiHBsSide = QStringLiteral(
    "La comparsa degli anti-\u2060HBs segue la scomparsa dell\u2019HBs\u00a0Ag e indica la guarigione "
    "dall\u2019infezione acuta.\n"
    "Con il tempo la vigorosa risposta delle cellule\u00a0T elimina dal circolo la maggior parte "
    "dei virioni intatti e delle particelle subvirali, e gli anti-\u2060HBs liberi, non legati, "
    "diventano rilevabili a titoli\u00a0elevati.");
const QString kAntiHBsClosing = QStringLiteral(
    "Gli anti-\u2060HBs si legano all\u2019HBs\u00a0Ag sulla superficie dei virioni intatti e delle "
    "particelle lipoproteiche subvirali, sfere e filamenti. All\u2019inizio dell\u2019infezione "
    "gli anti-\u2060HBs sono legati e quindi non si possono rilevare nel sangue.");

// anti-HBs bound to the HBs Ag of a virion and of the subviral particles.
void antiHBsPanel(QPainter& p, const QRectF& r)
{
    const AntiHBsPanelLayout l = antiHBsPanelLayout(r);
    const QColor gold = markerColour(Marker::AntiHBs);
    antibodySymbol(p, l.legend, QStringLiteral("anti-HBs"), gold);
    divider(p, l.legend.right(), r);

    const auto& f = l.filament;
    d::virion(p, l.virion, l.virionRadius);
    d::filamentousParticle(p, f[0], f[1], f[2], f[3], l.filamentWidth);
    for (const QPointF& c : l.spheres)
        d::sphericalParticle(p, c, l.sphereRadius);
    for (const BoundAntibody& b : l.antibodies)
        d::antibody(p, b.antibody.foot, b.antibody.height, gold, b.antibody.angle);

    const d::LabelStyle lab = labelStyle(l.labelPixelSize);
    for (const PlacedLabel& t : l.labels) {
        d::label(p, t.text, t.rect.topLeft(), Qt::AlignLeft | Qt::AlignTop, t.targets.front(), lab);
        for (size_t i = 1; i < t.targets.size(); ++i)
            leader(p, t.rect, t.targets[i], lab);
    }
}

MarkerLayoutOptions antiHBsLayout()
{
    MarkerLayoutOptions o;
    o.emphasised = Marker::AntiHBs;
    o.rightNote = kAntiHBsSide;
    o.closingNote = kAntiHBsClosing;
    o.closingNoteBorder = markerColour(Marker::AntiHBs);
    o.clippedLeft = 8;  // the page shows the picture from its ninth column
    o.chartWidthShare = 0.665;
    o.chartHeightShare = 0.55;
    o.closingHeightShare = 0.14;
    o.panel = antiHBsPanel;
    return o;
}

}  // namespace

namespace figures::page {

AntiHBsPanelLayout antiHBsPanelLayout(const QRectF& r)
{
    AntiHBsPanelLayout l;
    l.legend = QRectF(r.left(), r.top(), r.width() * 0.19, r.height());
    const qreal ySize = std::clamp(r.height() * 0.09, 10.0, 13.5);

    // The intact virion, a filamentous particle arched over two spherical ones.
    l.virionRadius = r.height() * 0.22;
    l.virion = at(r, 0.31, 0.47);
    l.filament = {at(r, 0.46, 0.70), at(r, 0.55, 0.24), at(r, 0.80, 0.22), at(r, 0.95, 0.56)};
    // Both kinds of subviral particle are about 22 nm across, half the virion.
    l.filamentWidth = l.virionRadius * 2 * 22 / 42;
    l.sphereRadius = l.filamentWidth / 2;
    const auto& f = l.filament;

    // Their outlines out to the tops of the knobs, where the antibodies bind.
    const qreal virionReach = draw::studdedRadius(l.virionRadius);
    const qreal sphereReach = draw::studdedRadius(l.sphereRadius);

    // The spheres stand under the arch, just clear of their label below them.
    l.labelPixelSize = std::clamp(r.height() * 0.08, 10.5, 11.5);
    const QFont font = draw::font(draw::Face::Sans, l.labelPixelSize);
    const QString spheresName = QStringLiteral("Spherical particles");
    const QRectF spheresText = draw::labelRect(spheresName,
                                               at(r, 0.705, 0.98), Qt::AlignHCenter | Qt::AlignBottom, font);
    const qreal sphereY = std::min(r.top() + r.height() * 0.73, spheresText.top() - 3 - sphereReach);
    l.spheres = {QPointF(at(r, 0.625, 0).x(), sphereY), QPointF(at(r, 0.785, 0).x(), sphereY)};
    auto disc = [](QPointF c, qreal radius) {
        QPainterPath path;
        path.addEllipse(c, radius, radius);
        return path;
    };
    QPainterPath middle;
    middle.moveTo(f[0]);
    for (int i = 1; i <= 64; ++i)
        middle.lineTo(cubicAt(f[0], f[1], f[2], f[3], i / 64.0).pos);
    QPainterPathStroker tube;
    tube.setWidth(2 * draw::studdedHalfWidth(l.filamentWidth));
    tube.setCapStyle(Qt::RoundCap);
    tube.setJoinStyle(Qt::RoundJoin);
    l.particles = {disc(l.virion, virionReach), tube.createStroke(middle).simplified(),
                   disc(l.spheres[0], sphereReach), disc(l.spheres[1], sphereReach)};

    // The labels: under the virion, over the filament's end, and between the
    // spheres below them; each leader meets its particle in a gap left for it.
    const QPointF virionTarget = onCircle(l.virion, l.virionRadius * 0.95, 270);
    l.labels.push_back({QStringLiteral("Intact virion"),
                        draw::labelRect(QStringLiteral("Intact virion"), QPointF(l.virion.x(), r.bottom() - r.height() * 0.02),
                                        Qt::AlignHCenter | Qt::AlignBottom, font),
                        {virionTarget}});
    const CurvePoint onTop = cubicAt(f[0], f[1], f[2], f[3], 0.5);
    l.labels.push_back({QStringLiteral("Filamentous particle"),
                        draw::labelRect(QStringLiteral("Filamentous particle"), at(r, 0.99, 0.02),
                                        Qt::AlignRight | Qt::AlignTop, font),
                        {onTop.pos + onTop.normal * l.filamentWidth * 0.45}});
    std::array<qreal, 2> sphereGap{};  // the leader's way in, with room either side
    std::vector<QPointF> sphereTargets;
    for (int s = 0; s < 2; ++s) {
        const QPointF towards = draw::leaderStart(spheresText, l.spheres[s]) - l.spheres[s];
        sphereGap[s] = std::atan2(-towards.y(), towards.x()) * 180 / M_PI;
        sphereTargets.push_back(onCircle(l.spheres[s], l.sphereRadius, sphereGap[s]));
    }
    l.labels.push_back({spheresName, spheresText, sphereTargets});

    // What the antibodies must keep clear of: the labels and their leaders.
    std::vector<QPainterPath> keepClear;
    for (const PlacedLabel& t : l.labels) {
        QPainterPath box;
        box.addRect(t.rect.adjusted(-2, -1, 2, 1));
        keepClear.push_back(box);
        for (const QPointF& target : t.targets) {
            QPainterPath line;
            line.moveTo(draw::leaderStart(t.rect, target));
            line.lineTo(target);
            QPainterPathStroker st;
            st.setWidth(3);
            keepClear.push_back(st.createStroke(line));
        }
    }

    // Each antibody binds by the tips of both arms, its stem pointing away.
    // Places are tried in turn and one is left out if its Y would come within
    // the gap of an antibody already placed or of another particle, touch a
    // label or the panel's edge, so the drawing holds for any panel the layout
    // gives. Round the virion and the spheres the places lie close together,
    // so the Ys stand as densely as the gap allows whatever their sizes.
    struct Try {
        AntibodyPose pose;
        qreal height;
        int particle;
    };
    std::vector<Try> tries;
    const int aroundVirion = 36, aroundSphere = 15, alongFilament = 8;
    for (int i = 0; i < aroundVirion; ++i)
        tries.push_back({bindSphere(l.virion, virionReach, ySize, 270 + 360.0 * (i + 0.5) / aroundVirion), ySize, 0});
    for (int i = 0; i <= alongFilament; ++i) {
        const CurvePoint cp = cubicAt(f[0], f[1], f[2], f[3], 0.04 + 0.92 * i / alongFilament);
        const QPointF n = cp.normal * (i % 2 ? 1.0 : -1.0);  // alternate sides, the lower one at the middle
        tries.push_back({bindSurface(cp.pos + n * draw::studdedHalfWidth(l.filamentWidth), n, ySize), ySize, 1});
    }
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < aroundSphere; ++i)
            tries.push_back({bindSphere(l.spheres[s], sphereReach, ySize * 0.9,
                                        sphereGap[s] + 40 + 280.0 * i / (aroundSphere - 1)),
                             ySize * 0.9, 2 + s});
    const QRectF room = r.adjusted(l.legend.width() + 3, 2, -2, -2);
    std::vector<QPainterPath> placed;
    for (const Try& t : tries) {
        const QPainterPath shape = draw::antibodyShape(t.pose.foot, t.height, t.pose.angle, 1.0);
        const QPainterPath spaced = draw::antibodyShape(t.pose.foot, t.height, t.pose.angle, kAntibodyHalfGap);
        if (!room.contains(shape.boundingRect()))
            continue;
        auto touches = [&](const QPainterPath& o) { return o.intersects(shape); };
        bool clear = std::none_of(placed.begin(), placed.end(), [&](const QPainterPath& o) { return o.intersects(spaced); }) &&
                     std::none_of(keepClear.begin(), keepClear.end(), touches);
        for (int k = 0; clear && k < int(l.particles.size()); ++k)
            clear = k == t.particle || !l.particles[k].intersects(spaced);
        if (!clear)
            continue;
        placed.push_back(spaced);
        l.antibodies.push_back({{t.pose.foot, t.height, t.pose.angle}, t.particle});
    }
    return l;
}

}  // namespace figures::page

QUORVELA_MARKER_LAYOUT(pictures::kAntiHBsFig, antiHBsLayout);
