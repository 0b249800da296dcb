#include "forms/design.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QResource>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWidget>

#include <cmath>
#include <mutex>
#include <vector>

namespace forms {
namespace {

// A button caption too long for its button breaks onto further lines, as the
// designs expect ("Non conosciuto"); Qt's own button keeps one line.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString caption = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
        p.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, opt.palette,
                       isEnabled(), caption, QPalette::ButtonText);
    }
};

// A frame drawn the classic way: an etched line with the caption set into its
// top edge. Fusion's group box puts the caption above the line instead, and
// draws its frame from pixmap fragments, which costs more than the whole rest
// of a panel.
class EtchedFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        const QString caption = title();
        const int top = caption.isEmpty() ? 0 : fm.height() / 2;
        const QRect r = rect().adjusted(0, top, -1, -1);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        if (caption.isEmpty())
            return;
        const QRect text(6, 0, fm.horizontalAdvance(caption) + 4, fm.height());
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
};

}  // namespace

QRect rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

QSize size(int width, int height) { return {px(width), px(height)}; }

QColor colour(VbColour value)
{
    if ((value & 0xFF000000u) == 0x80000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (value & 0xFFu) {
        case 0x0A:  // active border: Qt has no such role; the classic grey
        case 0x0B:  // inactive border
            return QColor(0xD4, 0xD0, 0xC8);
        case 0x0F: return pal.color(QPalette::Button);
        case 0x10: return pal.color(QPalette::Dark);
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x17: return pal.color(QPalette::ToolTipText);
        case 0x18: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Window);
        }
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void installFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                                 ":/fonts/LiberationSerif-Regular.ttf", ":/fonts/LiberationSerif-Bold.ttf"}) {
            const QResource font(QString::fromLatin1(file));
            // Stored uncompressed: the font engine reads it in place, without a copy.
            const QByteArray data =
                font.compressionAlgorithm() == QResource::NoCompression
                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size()))
                    : font.uncompressedData();
            QFontDatabase::addApplicationFontFromData(data);
        }
        // Metric-close stand-ins for the faces the designs name: the usual free
        // fallback is wider and would cut captions in these fixed-size controls.
        const QString sans = QStringLiteral("Liberation Sans");
        const QString serif = QStringLiteral("Liberation Serif");
        for (const char* face : {"MS Sans Serif", "Tahoma", "Arial", "System"})
            QFont::insertSubstitution(QString::fromLatin1(face), sans);
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
    });
}

QFont font(const FontSpec& wanted)
{
    installFonts();
    QFont f(QString::fromLatin1(wanted.face ? wanted.face : kDialogFont.face));
    const double points = wanted.face ? wanted.points : kDialogFont.points;
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(wanted.face ? wanted.bold : kDialogFont.bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void setBackground(QWidget* widget, VbColour back)
{
    QPalette pal = widget->palette();
    const QColor c = colour(back == kNoColour ? kButtonFace : back);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

static void setForeground(QWidget* widget, VbColour fore)
{
    QPalette pal = widget->palette();
    const QColor c = colour(fore == kNoColour ? kButtonText : fore);
    // Not the disabled group: a disabled control, and a disabled button inside a
    // frame (it inherits the frame's colours), keeps the toolkit's greyed text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            pal.setColor(group, role, c);
    widget->setPalette(pal);
}

static Qt::Alignment alignment(Align a)
{
    switch (a) {
    case Align::Centre: return Qt::AlignTop | Qt::AlignHCenter;
    case Align::Right: return Qt::AlignTop | Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignTop | Qt::AlignLeft;
}

QWidget* build(const Control& row, QWidget* container)
{
    const QString caption = QString::fromUtf8(row.caption);
    QWidget* w = nullptr;
    switch (row.kind) {
    case Kind::Frame: {
        auto* g = new EtchedFrame(caption, container);
        setBackground(g, row.back);
        w = g;
        break;
    }
    case Kind::Label: {
        auto* l = new QLabel(container);
        l->setTextFormat(Qt::PlainText);
        l->setText(caption);
        // Labels draw their text from the top and wrap within their width.
        l->setAlignment(alignment(row.align));
        l->setWordWrap(true);
        if (row.border) {
            l->setFrameShape(QFrame::WinPanel);
            l->setFrameShadow(QFrame::Sunken);
        }
        setBackground(l, row.back);
        w = l;
        break;
    }
    case Kind::CheckBox: {
        auto* c = new QCheckBox(caption, container);
        if (row.boxRight)
            c->setLayoutDirection(Qt::RightToLeft);
        setBackground(c, row.back);
        w = c;
        break;
    }
    case Kind::Button:
    case Kind::GraphicalButton: {
        auto* b = new WrappingButton(caption, container);
        // No window has a default button: Enter presses the focused one only.
        b->setAutoDefault(true);
        if (row.kind == Kind::GraphicalButton) {
            QPalette pal = b->palette();
            pal.setColor(QPalette::Button, colour(row.back == kNoColour ? kButtonFace : row.back));
            b->setPalette(pal);
        }
        w = b;
        break;
    }
    case Kind::Picture:
    case Kind::StretchedPicture: {
        auto* p = new QLabel(container);
        const bool stretched = row.kind == Kind::StretchedPicture;
        if (row.picture)
            p->setPixmap(picture(row.picture, stretched ? size(row.width, row.height) : QSize()));
        p->setScaledContents(stretched);
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        p->setFocusPolicy(Qt::NoFocus);
        w = p;
        break;
    }
    }
    w->setObjectName(QString::fromLatin1(row.name));
    w->setGeometry(rect(row.left, row.top, row.width, row.height));
    if (row.kind != Kind::Picture && row.kind != Kind::StretchedPicture) {
        w->setFont(font(row.font));
        if (row.kind != Kind::GraphicalButton && row.kind != Kind::Button)
            setForeground(w, row.fore);
    }
    return w;
}

QPixmap picture(const char* path, QSize fill)
{
    // Read afresh, not through QPixmapCache: a picture lives and dies with its window.
    QImageReader reader(QString::fromLatin1(path));
    reader.setQuality(100);
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    const QSize target = fill * dpr;
    // A stretched picture is decoded straight to its control's size, once,
    // instead of decoded whole and scaled again at every paint.
    if (fill.isValid() && reader.size() != target)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (fill.isValid())
        image.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(std::move(image));
}

void buildAll(std::span<const Control> rows, QWidget* window)
{
    std::vector<QWidget*> built;
    built.reserve(rows.size());
    for (const Control& row : rows) {
        QWidget* container = window;
        if (row.container)
            container = window->findChild<QWidget*>(QString::fromLatin1(row.container));
        built.push_back(build(row, container ? container : window));
    }
    // Rows are listed front to back: raise from the back so the first ends in front.
    for (auto it = built.rbegin(); it != built.rend(); ++it)
        (*it)->raise();
}

void setClientSize(QWidget* window, int width, int height, bool fixed)
{
    if (fixed)
        window->setFixedSize(size(width, height));
    else
        window->resize(size(width, height));
}

}  // namespace forms
