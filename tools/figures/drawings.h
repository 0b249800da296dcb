// The drawings shared by the figures: the virus and its particles, the cells,
// the antibodies, the DNA, arrows, labels and note boxes. Every function paints
// with the painter it is given into a place and size it is given (a centre and
// a radius, or a rectangle), so one drawing serves a large plate and a small
// panel alike. All sizes are in pixels of the picture. The functions save and
// restore the painter's state: pen, brush, font and clip come back unchanged.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace figures::draw {

// ---------------------------------------------------------------- colours
// The colours that make a drawing recognisable from figure to figure.
namespace colour {
inline const QColor envelope{118, 52, 142};      // the purple HBs Ag envelope
inline const QColor envelopeLight{196, 150, 214};
inline const QColor envelopeCut{222, 196, 232};  // the cut face of the envelope wall
inline const QColor core{240, 138, 28};          // the orange HBc Ag core
inline const QColor coreDark{176, 86, 10};
inline const QColor innerLayer{200, 40, 40};     // the red layer under the envelope
inline const QColor dna{36, 84, 200};            // HBV DNA drawn inside cells and cores
inline const QColor polymerase{70, 170, 60};
inline const QColor liverCell{226, 190, 140};    // tan
inline const QColor liverCellDark{170, 128, 80};
inline const QColor nucleus{128, 70, 150};
inline const QColor macrophage{240, 160, 180};   // pink
inline const QColor noteBorder{20, 40, 130};     // dark blue border of the plates' notes
inline const QColor noteText{25, 25, 35};
inline const QColor label{20, 20, 20};
}  // namespace colour

// ---------------------------------------------------------------- text
enum class Face { Sans, Serif };

// A font of the bundled faces at a pixel size (so a figure does not depend on
// the screen's resolution).
QFont font(Face face, qreal pixelSize, bool bold = false, bool italic = false);

// Draws `text` word-wrapped inside `rect` with `flags` (Qt::Align*), starting at
// `font`'s size and shrinking it, down to a readable minimum and then further
// if it must, until the whole text fits. Returns the pixel size used.
qreal fittedText(QPainter& p, const QRectF& rect, const QString& text, QFont font, int flags,
                 const QColor& colour, qreal minPixelSize = 7.0);

// The note box of the plates: a white box with a coloured border and a note
// inside that never runs out of it. A '\n' in the text starts a new paragraph,
// set a little apart from the one before.
struct NoteStyle {
    QColor border = colour::noteBorder;
    qreal borderWidth = 2.0;
    QColor fill = Qt::white;
    QColor text = colour::noteText;
    Face face = Face::Sans;
    qreal maxPixelSize = 13.0;  // the size the note starts from before shrinking
    qreal padding = 6.0;
    int align = Qt::AlignLeft | Qt::AlignVCenter;
};
// Returns the pixel size the note was set in.
qreal noteBox(QPainter& p, const QRectF& box, const QString& text, const NoteStyle& style = {});
// The pixel size noteBox sets `text` in: the largest whole size, up to
// style.maxPixelSize, at which it fits inside `box`.
qreal noteFittingSize(const QRectF& box, const QString& text, const NoteStyle& style = {});
// The lines noteBox breaks each paragraph of `text` into, so that a check can
// see where the breaks fall.
std::vector<QStringList> noteLines(const QRectF& box, const QString& text, const NoteStyle& style = {});

// A label with a leader line: the text is placed by `anchor` and `align` (for
// example Qt::AlignRight | Qt::AlignVCenter puts the text's right middle on the
// anchor), and a thin line runs from the text's nearest edge to `target`, ending
// in a small dot. With target == anchor no line is drawn. Returns the text's rect.
struct LabelStyle {
    QFont font = figures::draw::font(Face::Sans, 11);
    QColor text = colour::label;
    QColor line = QColor(40, 40, 40);
    qreal lineWidth = 1.0;
    bool dot = true;
};
QRectF label(QPainter& p, const QString& text, QPointF anchor, int align, QPointF target,
             const LabelStyle& style = {});
// Where label() puts the text, and where its leader to `target` starts, for
// drawings that keep other things clear of their labels.
QRectF labelRect(const QString& text, QPointF anchor, int align, const QFont& font);
QPointF leaderStart(const QRectF& text, QPointF target);

// A dimension bracket from `a` to `b`: a line with end ticks, set `offset`
// pixels to the side of a->b that lies a quarter turn anticlockwise on the
// picture (top-to-bottom puts it to the right, left-to-right above), with the
// text beyond it on that side.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& text, qreal offset = 6.0,
               const QFont& font = figures::draw::font(Face::Sans, 10), const QColor& c = colour::label);

// ---------------------------------------------------------------- arrows
// A straight arrow from `from` to `to` with a filled head at `to`.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width = 1.5, qreal head = 8.0);

// A broad band arrow along the cubic curve from -> c1 -> c2 -> to, `width`
// wide, with a head at `to`; filled with `fill` and edged with a darker line.
void broadArrow(QPainter& p, QPointF from, QPointF c1, QPointF c2, QPointF to, qreal width,
                const QColor& fill);

// ---------------------------------------------------------------- the virus
// The HBV core: an orange icosahedron (twenty triangular faces) seen in
// perspective, lit from the upper left. `radius` is its circumradius.
void core(QPainter& p, QPointF centre, qreal radius);

// The views of the intact virion (the Dane particle, 42 nm): a purple sphere
// studded with knobs, around an orange icosahedral core of 28 nm.
enum class VirionView {
    Whole,        // the outer surface
    Transparent,  // the envelope see-through, the core inside it
    CutOpen,      // a cap of the envelope cut away; the core stands in the opening
    CutThrough,   // the cut goes through the core too: its section shows the DNA
    CrossSection  // a flat section through the middle: envelope, core, DNA ring
};
struct VirionOptions {
    VirionView view = VirionView::Whole;
    bool innerLayer = false;  // a red layer lining the envelope (cut and section views)
    bool polymerase = true;   // the polymerase on the DNA ring (section views)
};
// Where the parts of a drawn virion lie, for labels and leader lines.
struct VirionParts {
    QPointF centre;
    qreal radius = 0;      // the envelope, knobs not counted
    qreal coreRadius = 0;
    QPointF envelope;      // a point on the envelope
    QPointF corePoint;     // a point on the core
    QPointF dna;           // a point on the DNA (section views)
    QPointF polymerase;    // the polymerase (section views)
};
VirionParts virion(QPainter& p, QPointF centre, qreal radius, const VirionOptions& options = {});

// How far the knobs of a studded sphere of `radius` (a virion, a spherical
// particle) reach from its centre: where an antibody meets the HBs Ag.
qreal studdedRadius(qreal radius);
// The same for the knobs along the sides of a filamentous particle of `width`:
// their reach from the tube's middle line.
qreal studdedHalfWidth(qreal width);

// A spherical subviral particle (HBs Ag without core, 16-25 nm): a small
// studded purple sphere; cut in half it shows its hollow lipoprotein shell.
void sphericalParticle(QPainter& p, QPointF centre, qreal radius, bool cutInHalf = false);

// A filamentous subviral particle: a long studded purple tube of `width` along
// the gentle curve from -> c1 -> c2 -> to; cut open, its wall is cut away over
// the last part of its length to show that it is hollow.
void filamentousParticle(QPainter& p, QPointF from, QPointF c1, QPointF c2, QPointF to, qreal width,
                         bool cutOpen = false);

// While a ParticleLog exists, the size of every virion and subviral particle
// drawn is noted in it, in pixels of the picture (the painter's scale
// applied), in the order drawn: so the tests can hold the particles to one
// scale without repeating the pages' arithmetic.
class ParticleLog {
public:
    ParticleLog();
    ~ParticleLog();
    ParticleLog(const ParticleLog&) = delete;
    ParticleLog& operator=(const ParticleLog&) = delete;

    std::vector<qreal> virions;    // the envelope's diameter, knobs not counted
    std::vector<qreal> spheres;    // diameters, knobs not counted
    std::vector<qreal> filaments;  // the tube's width, knobs not counted
};

// ---------------------------------------------------------------- antibodies, antigens
// An antibody: a Y of two chains in `c`, its stem's foot at `foot`, `height`
// tall, turned by `angleDegrees` (0: arms up). Below about 14 px it is drawn
// as a plain Y with a darker edge, fit for binding to a particle.
void antibody(QPainter& p, QPointF foot, qreal height, const QColor& c, qreal angleDegrees = 0);

// Where the parts of that antibody lie: an antibody binds antigen with the
// tips of its two arms.
struct AntibodyPoints {
    QPointF foot, hinge, tipLeft, tipRight;
};
AntibodyPoints antibodyPoints(QPointF foot, qreal height, qreal angleDegrees = 0);

// The area the drawn antibody covers, grown by `margin` all round.
QPainterPath antibodyShape(QPointF foot, qreal height, qreal angleDegrees = 0, qreal margin = 0);

// A shaded bead (HBe Ag is drawn as green beads).
void bead(QPainter& p, QPointF centre, qreal radius, const QColor& c);

// A small triangular fragment (HBc Ag, core pieces), turned by angleDegrees.
void triangle(QPainter& p, QPointF centre, qreal size, const QColor& c, qreal angleDegrees = 0);

// ---------------------------------------------------------------- cells
struct CellParts {
    QPainterPath outline;  // the cell's membrane
    QRectF nucleus;        // the nucleus's bounding box
    QPointF dna;           // the middle of the DNA coil
    QPointF surface;       // a point on the membrane (right side for the liver cell)
};

// A liver cell (hepatocyte): a tan, softly polygonal cell in `rect` with its
// purple nucleus (centred at the given fractions of the rect) holding the HBV
// DNA as a blue coil.
struct LiverCellOptions {
    QPointF nucleusAt{0.5, 0.5};  // the nucleus's centre as fractions of the rect
    qreal nucleusSize = 0.42;     // its width as a share of the rect's smaller side
    bool dnaCoil = true;
    unsigned seed = 1;            // varies the outline from cell to cell
};
CellParts liverCell(QPainter& p, const QRectF& rect, const LiverCellOptions& options = {});

// The blood circulation as a white channel running across `rect` between two
// wavy walls of liver cells (`wall` pixels thick). Horizontal runs left to
// right; vertical top to bottom. Returns the channel's outline.
QPainterPath circulation(QPainter& p, const QRectF& rect, qreal wall, Qt::Orientation o = Qt::Horizontal);

// A macrophage: a pink cell with pseudopods and its nucleus, holding fragments
// of HBc Ag peptide and presenting one in an MHC cup on its surface at the
// angle `presentAtDegrees` (0: right, counter-clockwise). `surface` in the
// result is the presented peptide.
CellParts macrophage(QPainter& p, QPointF centre, qreal radius, qreal presentAtDegrees = 0);

// A peptide of HBc Ag held out in an MHC cup standing on a cell's membrane at
// `base`, pointing out of the cell at `outwardDegrees` (0: right,
// counter-clockwise); `size` is the cup's height. Returns the peptide's centre.
QPointF presentedPeptide(QPainter& p, QPointF base, qreal outwardDegrees, qreal size);

// A B lymphocyte: a small round cell nearly filled by its round nucleus.
CellParts bCell(QPainter& p, QPointF centre, qreal radius);

// A plasma cell, the B cell grown into a maker of antibody: an oval cell, its
// round nucleus to one side with the chromatin clumped like a clock face, a
// pale zone beside the nucleus. `radius` is its half length; it lies across.
CellParts plasmaCell(QPainter& p, QPointF centre, qreal radius);

// ---------------------------------------------------------------- DNA
// The HBV DNA: a circle of two strands, the outer one whole, the inner one
// covering only part of the ring (partly double-stranded), with rungs where
// both run; optionally the polymerase at the end of the short strand.
// Returns the polymerase's centre (or a point on the ring without it).
QPointF dnaRing(QPainter& p, QPointF centre, qreal radius, const QColor& c, bool polymerase = false,
                qreal strand = 2.0);

// The burst of a lysis: purple envelope shards (some studded) and orange core
// triangles thrown out around `centre` within `radius`. `density` 1 is a full
// burst; less thins it (as after purification).
void lysisCloud(QPainter& p, QPointF centre, qreal radius, qreal density = 1.0, unsigned seed = 7);

}  // namespace figures::draw
