// Where some page drawings put their parts in a panel of a given size, for
// the drawings that must keep rules a glance can miss (antibodies binding the
// right way round, no two shapes touching) whatever size the layout gives
// their panel. The pages paint from these layouts; the tests check them.
#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

namespace figures::page {

// A label of a drawing with its leader lines, as draw::label() sets it.
struct PlacedLabel {
    QString text;
    QRectF rect;
    std::vector<QPointF> targets;
};

// A Y-shaped antibody as draw::antibody() draws it.
struct PlacedAntibody {
    QPointF foot;
    qreal height = 0;
    qreal angle = 0;
};

// A Y of a legend and the box of its name.
struct AntibodyKey {
    PlacedAntibody y;
    QRectF name;
    qreal namePixelSize = 0;  // bold sans
};
// The legend of an antibody page (page::antibodySymbol): a large Y over its name.
AntibodyKey antibodySymbolLayout(const QRectF& box, const QString& name);

// The anti-HBs page: anti-HBs bound by their arm tips to the HBs Ag of an
// intact virion, a filamentous particle and two spherical particles.
struct BoundAntibody {
    PlacedAntibody antibody;
    int particle = 0;  // index into AntiHBsPanelLayout::particles
};
struct AntiHBsPanelLayout {
    QRectF legend;
    QPointF virion;
    qreal virionRadius = 0;
    std::array<QPointF, 2> spheres;
    qreal sphereRadius = 0;
    std::array<QPointF, 4> filament;  // the cubic along its middle: from, two guides, to
    qreal filamentWidth = 0;
    // The outlines of the virion, the filament and the two spheres, knobs
    // included: the HBs Ag that the antibodies bind.
    std::vector<QPainterPath> particles;
    std::vector<BoundAntibody> antibodies;
    std::vector<PlacedLabel> labels;  // no antibody touches a label or its leaders
    qreal labelPixelSize = 0;
};
AntiHBsPanelLayout antiHBsPanelLayout(const QRectF& panel);

// The anti-HBc IgM page: a legend of the two antibodies beside a field of
// them, nearly all IgG and a few IgM.
struct IgMPanelLayout {
    QRectF legend;
    std::array<AntibodyKey, 2> keys;  // IgM, IgG, each with its name at its right
    QRectF field;  // every Y of the field lies inside it
    std::vector<PlacedAntibody> igg, igm;
};
IgMPanelLayout igmPanelLayout(const QRectF& panel);

// The anti-HBe page: the anti-HBe symbol beside a field of free anti-HBe.
struct AntiHBePanelLayout {
    QRectF legend;
    AntibodyKey symbol;
    QRectF field;
    std::vector<PlacedAntibody> antibodies;
};
AntiHBePanelLayout antiHBePanelLayout(const QRectF& panel);

// The anti-HBc IgG page's figure: the plasma cell and the anti-HBc it
// secretes, between the B cell and the liver cell.
struct IgGSecretionLayout {
    QPointF plasmaCell;
    qreal plasmaCellRadius = 0;  // half its length; it lies across
    QLineF arrow;                // from the plasma cell to the anti-HBc
    qreal arrowHead = 0;
    std::vector<PlacedAntibody> antibodies;
    std::vector<PlacedLabel> labels;  // "Plasma cell", "anti-HBc"
    QRectF liverCell;
};
IgGSecretionLayout igGSecretionLayout(const QRectF& panel);

// The anti-HBc IgG page's background: the anti-HBc symbol, and the virion
// whole and cut open, each ringed by anti-HBc that stop at its envelope.
struct IgGVirionPanelLayout {
    AntibodyKey symbol;
    std::array<QPointF, 2> virions;  // whole, cut open
    qreal virionRadius = 0;
    std::array<std::vector<PlacedAntibody>, 2> rings;  // round each virion
    std::vector<PlacedLabel> labels;                   // the cut virion's core and envelope
    qreal labelPixelSize = 0;
};
IgGVirionPanelLayout igGVirionPanelLayout(const QRectF& panel);

}  // namespace figures::page
