// The small layer between a window design and Qt. Designs keep their own units:
// places and sizes in twips, colours as &H values, fonts by face and points.
// Everything is turned into pixels, QColors and QFonts here and nowhere else.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <span>

namespace forms {

// 15 twips to a pixel, always: the designs are laid out for it, whatever the screen.
inline constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }
QRect rect(int left, int top, int width, int height);
QSize size(int width, int height);

// &H00BBGGRR& for a plain colour, &H800000nn& for system colour nn.
using VbColour = std::uint32_t;
inline constexpr VbColour kNoColour = 0xFFFFFFFFu;  // "not given": the toolkit's default
inline constexpr VbColour kActiveBorder = 0x8000000Au;
inline constexpr VbColour kInactiveBorder = 0x8000000Bu;
inline constexpr VbColour kButtonFace = 0x8000000Fu;
inline constexpr VbColour kButtonShadow = 0x80000010u;
inline constexpr VbColour kButtonText = 0x80000012u;
inline constexpr VbColour kTooltipText = 0x80000017u;
inline constexpr VbColour kTooltipBack = 0x80000018u;
QColor colour(VbColour value);

struct FontSpec {
    const char* face = nullptr;  // nullptr: the window's font
    double points = 0;
    bool bold = false;
};
// Pixel size from points at 96 dots an inch, the resolution the designs assume,
// so text keeps its place in the fixed-size controls on any screen.
QFont font(const FontSpec& wanted);
// The platform's default dialog font, for controls that name none.
inline constexpr FontSpec kDialogFont{"MS Sans Serif", 8.25, false};

// Makes the bundled faces that stand in for the design's named faces known to
// Qt. Idempotent; font() calls it.
void installFonts();

enum class Kind { Frame, Label, CheckBox, Button, GraphicalButton, Picture, StretchedPicture };
enum class Align { Left, Centre, Right };

// One row of a window design.
struct Control {
    const char* name;
    Kind kind;
    const char* container;  // nullptr: the window's client area
    int left, top, width, height;  // twips
    const char* caption = "";
    VbColour back = kNoColour;
    VbColour fore = kNoColour;
    FontSpec font{};
    Align align = Align::Left;
    bool border = false;        // labels: fixed single
    bool boxRight = false;      // check boxes: the box at the right of the caption
    const char* picture = nullptr;  // resource path of a picture control's picture
};

// Builds one control from its row, inside `container`, named by its design name.
// Rows come front to back; build the rows of one container with buildAll(),
// which stacks them as listed.
QWidget* build(const Control& row, QWidget* container);
void buildAll(std::span<const Control> rows, QWidget* window);

// A picture from the resources: at its own size, or filling `fill` pixels
// (stretched to it, proportions not kept).
QPixmap picture(const char* path, QSize fill = {});

// Points a window's member at the control built under its design name.
template <class Control>
void bind(QWidget* window, Control*& member, const char* name)
{
    member = window->findChild<Control*>(QString::fromLatin1(name));
    Q_ASSERT(member);
}

// Window-level properties that every window shares.
void setClientSize(QWidget* window, int width, int height, bool fixed);
void setBackground(QWidget* widget, VbColour back);

}  // namespace forms
