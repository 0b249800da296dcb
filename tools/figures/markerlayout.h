// The layout shared by the figures of the seven marker pages (figure 1 on a
// two-figure page) and by both pictures of the anti-HBc IgG page:
//
//   +-- grey-blue surround ---------------------------------------+
//   | +-- dark grey-blue panel, curved corners -----------------+ |
//   | | +-- acute chart ------------+ +-- right note -------+    | |
//   | | | Italian title, page's     | | white box, Italian  |    | |
//   | | | marker emphasised         | | note                |    | |
//   | | +---------------------------+ +---------------------+    | |
//   | | +-- wide white panel, border in the curve's colour ---+  | |
//   | | |   drawing (the page's own, through a callback)      |  | |
//   | | +-----------------------------------------------------+  | |
//   | | +-- closing note ------------------------------------+   | |
//   | +---------------------------------------------------------+ |
//   +-------------------------------------------------------------+
//
// The pages' variants are options: no right note (the chart spans the panel),
// a second note beside the wide panel instead of a closing note (the notes then
// stand on the surround and the dark panel holds only chart and wide panel),
// a right note that runs down beside a narrower wide panel, the sliver of a
// further box along the right edge, a blue-green strip down the
// left edge, and a left margin that a page clips off (it holds only surround).
//
// Usage: a page gives its picture's options from a function and registers it,
// which draws the figure from them and lets the tests read where its parts go:
//
//   MarkerLayoutOptions hbsAgLayout()
//   {
//       MarkerLayoutOptions o;
//       o.emphasised = Marker::HBsAg;
//       o.rightNote = QStringLiteral("L'HBs Ag ...");
//       o.closingNote = QStringLiteral("...");
//       o.panel = [](QPainter& p, const QRectF& r) { /* draw inside r */ };
//       return o;
//   }
//   QUORVELA_MARKER_LAYOUT(pictures::kHBsAgFig1, hbsAgLayout);
#pragma once

#include "tools/figures/chart.h"
#include "tools/figures/figures.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace figures {

namespace layoutpalette {
inline const QColor kSurround{0x8e, 0x9c, 0xb4};    // grey-blue surround
inline const QColor kPanel{0x3b, 0x4a, 0x63};       // dark grey-blue panel
inline const QColor kNoteBorder{0x2a, 0x35, 0x48};  // default border of the note boxes
inline const QColor kNoteText{0x1c, 0x1c, 0x24};    // the notes' dark type
inline const QColor kStrip{0x1f, 0x8f, 0x8a};       // blue-green strip (anti-HBe page)
}  // namespace layoutpalette

struct MarkerLayoutOptions {
    // ---- the chart
    Marker emphasised = Marker::HBsAg;
    QColor titleBand = palette::kDarkGrey;         // black on the anti-HBe page
    Fade fade = Fade::Tint;                        // Grey: the other curves pale grey
    Language weekAxisLanguage = Language::English; // "Titre" is always English
    // Passed on to the chart engine. The page charts are about three quarters of
    // the main chart's size; this keeps their type at 9 pixels and up.
    double chartTextScale = 1.25;

    // ---- the notes (Italian; '\n' starts a paragraph). Each is set in a dark
    // sans-serif type starting from notePixelSize and shrunk until it fits.
    QString rightNote;    // at the chart's right; empty: none, the chart spans the panel
    QString secondNote;   // beside the wide panel; non-empty: the two-note variant
    QString closingNote;  // at the bottom; empty: none, the wide panel takes the room
    double notePixelSize = 13.0;  // the type of every marker page's notes, where the boxes allow
    // All the picture's notes in one size: the largest, up to notePixelSize, at
    // which every note fits its box. Off: each note is shrunk on its own.
    bool sameNoteSize = true;

    // ---- borders; an invalid colour means the default
    QColor rightNoteBorder;    // default layoutpalette::kNoteBorder
    QColor secondNoteBorder;   // default: as rightNoteBorder
    QColor panelBorder;        // default markerColour(emphasised)
    QColor closingNoteBorder;  // default layoutpalette::kNoteBorder
    double borderWidth = 2.0;

    // Draws the wide panel's content; `inside` is the white field within its border.
    // The painter's state is saved around the call and clipped to `inside`.
    std::function<void(QPainter& p, const QRectF& inside)> panel;

    // ---- proportions (shares of the dark panel's inner area)
    double chartWidthShare = 0.62;   // chart width, when there is a right note
    double chartHeightShare = 0.50;  // chart (top row) height
    double closingHeightShare = 0.15;

    // ---- page variants
    QColor surround = layoutpalette::kSurround;
    int clippedLeft = 0;         // leftmost columns the page clips (8): surround only
    bool rightSliver = false;    // a further white box's left edge along the right edge
    bool leftStrip = false;      // a blue-green strip down the left edge
    // The right note runs down beside the wide panel too, which then takes the
    // chart's width: room for a long note beside a wide chart in a small picture.
    bool tallRightNote = false;
    // How far the right note reaches past the dark panel's right edge onto the
    // surround; the panel narrows so that the note still ends 4 pixels inside the
    // picture (the anti-HBc IgG background shows that edge in its last columns).
    double rightNoteOverhang = 0.0;
};

// Where the layout puts its parts, in picture pixels. Empty rects for parts a
// variant leaves out.
struct MarkerLayoutGeometry {
    QRectF darkPanel;
    QRectF chart;
    QRectF rightNote;
    QRectF secondNote;
    QRectF widePanel;        // outer rect, border included
    QRectF widePanelInside;  // what the callback gets
    QRectF closingNote;
    QRectF sliver;
    QRectF strip;
    AcuteChartGeometry inChart;  // where the chart puts its plot and weeks
    double notePixelSize = 0;    // the largest, up to notePixelSize, at which every note fits
};

MarkerLayoutGeometry markerLayoutGeometry(const QSize& size, const MarkerLayoutOptions& o);

// Paints the whole picture of `size` and returns where its parts went.
MarkerLayoutGeometry drawMarkerLayout(QPainter& p, const QSize& size, const MarkerLayoutOptions& o);

// Every paragraph of the picture's notes, as the lines it is set in.
std::vector<QStringList> markerLayoutNoteLines(const QSize& size, const MarkerLayoutOptions& o);

// ---- the pages' layouts, by picture: QUORVELA_MARKER_LAYOUT fills the list,
// the tests read a page's options from it.
using MarkerLayoutFn = MarkerLayoutOptions (*)();
struct MarkerLayoutEntry {
    const pictures::Picture* picture;
    MarkerLayoutFn options;
};
std::vector<MarkerLayoutEntry>& markerLayouts();
std::optional<MarkerLayoutOptions> markerLayoutOf(const pictures::Picture& picture);

struct MarkerLayoutRegistrar {
    MarkerLayoutRegistrar(const pictures::Picture& picture, MarkerLayoutFn options)
    {
        markerLayouts().push_back({&picture, options});
    }
};

template <MarkerLayoutFn options>
void drawRegisteredLayout(QPainter& p, const QSize& size)
{
    drawMarkerLayout(p, size, options());
}

}  // namespace figures

#define QUORVELA_MARKER_LAYOUT(picture, options)                                  \
    QUORVELA_FIGURE_DRAWER(picture, figures::drawRegisteredLayout<options>);       \
    static const figures::MarkerLayoutRegistrar QUORVELA_FIGURE_CONCAT(layout_, __LINE__)(picture, options)
