// A seeded random walk of user input over whichever window is on top: clicks on
// any control (and on the windows below), the keys, the access keys, the close
// box, the warning dialog answered Yes or No. A small model of the program
// follows every action, and the invariants are checked before the next one.
//
// QUORVELA_SEED repeats a run; QUORVELA_ACTIONS and QUORVELA_SECONDS change its
// bounds. A failure prints the seed and the last actions.
//
// The modal windows run their own event loops, so the walk is driven by one
// posted step at a time: a step that opens a window is still under way while
// the next steps run inside that window's loop, and a step that fires inside an
// action of its own level (QTest processes events) waits for that action to end.
#include "forms/design.h"
#include "iconography/figurepage.h"
#include "iconography/frmicon.h"
#include "interpreter/frmavvio.h"
#include "interpreter/interpretation.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <array>
#include <deque>
#include <map>
#include <random>

using iconography::FigurePage;
using iconography::FrmIcon;
using quorvela::kDnaKnown;
using quorvela::kDnaUnknown;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultSeconds = 90;  // the sanitizers make every action several times slower
#else
constexpr int kDefaultSeconds = 60;
#endif
constexpr int kDefaultActions = 3000;
constexpr quint64 kDefaultSeed = 20240808;

const QString kHbvText = QStringLiteral("HBV-DNA\r\nsconosciuto");

// Which page each topic button of the index opens.
const std::map<QString, QString> kTopics{
    {"cmdHBsAg", "frm01HBsAg"}, {"cmdHBeAg", "frm02HBeAg"},     {"cmdM", "frm03IgM"},
    {"cmdG", "frm04IgG"},       {"cmdAe", "frm05antiHBe"},      {"cmdAs", "frm06antiHBs"},
    {"cmdDNA", "frm07DNA"},     {"cmdStruttura", "frmStruttura"}, {"cmdVariante", "frmVariante"},
    {"cmdEPC", "frmEC"},
};

// Focus orders of the designs, each a round trip.
const QStringList kMainFocus{"Check1", "Check2", "Check3",  "Check4",   "Check5",   "Check6",
                             "Check7", "cmdNonso", "Command4", "cmdReset", "cmdIconog"};
const QStringList kIndexFocus{"cmdHBsAg", "cmdHBeAg", "cmdM",   "cmdStruttura", "cmdEPC",  "cmdG",
                              "cmdAe",    "cmdAs",    "cmdDNA", "cmdVariante",  "Command4"};
const std::map<QString, QStringList> kPageFocus{
    {"frm01HBsAg", {"Command4", "cmdFig2", "cmdFig1"}},
    {"frm02HBeAg", {"Command4", "cmdFig1", "cmdFig2"}},
    {"frm07DNA", {"cmdFig2", "cmdFig1", "Command4"}},
    {"frmEC", {"Command4", "cmdFig1", "cmdFig2"}},
};

enum class Win { Main, Index, Page, Box };

// One open window, bottom (the main window) to top.
struct Level {
    Level(Win k, const QString& n, QWidget* w = nullptr) : kind(k), name(n), window(w) {}
    Win kind;
    QString name;               // its objectName; the box has none
    QPointer<QWidget> window;   // bound at the first check after it opened
    int figure = 1;             // two-figure pages: the figure shown
    bool fresh = true;          // not checked since it opened
    QString below;              // how it looked when a window first covered it
};

enum class Colour { Design, Red, ButtonText };

struct Model {
    std::array<bool, 7> ticked{};
    std::array<Colour, 7> colour{};
    int mode = kDnaKnown;
    bool hbvWritten = false;  // lblHBV has had its text since the first DNA-mode click
    int questions = 0;        // warning dialogs shown by this main window
    bool mainClosed = false;
    std::vector<Level> stack;
};

enum class Act { ClickTop, ClickBelow, Space, Enter, Tab, Backtab, Escape, AltI, AltR, AltF, AltC, CloseBox };
constexpr int kActs = 12;
const char* const kActNames[kActs] = {"click",  "click below", "Space", "Enter", "Tab",   "Shift+Tab",
                                      "Escape", "Alt+I",       "Alt+R", "Alt+F", "Alt+C", "close box"};

// Weights by the window on top.
constexpr std::array<int, kActs> kWeights[] = {
    /* Main  */ {40, 0, 10, 6, 8, 4, 2, 2, 2, 1, 1, 1},
    /* Index */ {30, 8, 6, 5, 8, 4, 2, 1, 1, 1, 2, 2},
    /* Page  */ {24, 8, 6, 5, 6, 3, 2, 1, 1, 1, 2, 2},
    /* Box   */ {12, 6, 4, 4, 4, 2, 2, 1, 1, 1, 1, 2},
};

QString colourName(const QColor& c) { return c.name(QColor::HexArgb); }

// A caption on one line, for snapshots and messages.
QString escaped(QString text) { return text.replace(u'\r', QLatin1String("\\r")).replace(u'\n', QLatin1String("\\n")); }

// What a window shows: every control's place, state, text and colours.
QString snapshot(const QWidget* w)
{
    QString s;
    QTextStream out(&s);
    auto rect = [&out](const QRect& r) { out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height(); };
    out << w->metaObject()->className() << ' ' << w->objectName() << " \"" << w->windowTitle() << "\" ";
    rect(w->geometry());
    out << " focus " << (w->focusWidget() ? w->focusWidget()->objectName() : QStringLiteral("-"));
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (c->window() != w)  // a window it owns
            continue;
        out << '\n' << c->metaObject()->className() << ' ' << c->objectName() << ' ';
        rect(c->geometry());
        out << (c->isHidden() ? " hidden" : " shown") << (c->isEnabled() ? " enabled" : " disabled");
        const QPalette& p = c->palette();
        out << ' ' << colourName(p.color(QPalette::WindowText)) << ' ' << colourName(p.color(QPalette::Window))
            << ' ' << colourName(p.color(QPalette::ButtonText)) << ' ' << colourName(p.color(QPalette::Button));
        if (auto* l = qobject_cast<const QLabel*>(c)) {
            const QPixmap pix = l->pixmap();
            out << " \"" << escaped(l->text()) << "\" picture " << pix.width() << 'x' << pix.height();
        }
        if (auto* b = qobject_cast<const QAbstractButton*>(c))
            out << " \"" << b->text() << '"' << (b->isChecked() ? " ticked" : "") << (b->isDown() ? " down" : "");
        if (auto* g = qobject_cast<const QGroupBox*>(c))
            out << " \"" << g->title() << '"';
    }
    return s;
}

// The first line where two snapshots differ, for the failure message.
QString firstDifference(const QString& was, const QString& is)
{
    const QStringList a = was.split(u'\n'), b = is.split(u'\n');
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const QString x = a.value(i), y = b.value(i);
        if (x != y)
            return QStringLiteral("was: %1\n      is:  %2").arg(x, y);
    }
    return {};
}

// How many windows are shown: a press that opens one raises it.
int windowDepth()
{
    int n = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible();
    return n;
}

QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

struct Action {
    Act kind = Act::ClickTop;
    QPointer<QWidget> window;  // where the input goes
    QPoint point;              // clicks: window coordinates
    QPointer<QAbstractButton> pressed;  // the button the action presses, by the model
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString expectFocus;       // Tab and Shift+Tab: where the focus goes
};

class Walk {
public:
    Walk(quint64 seed, int maxActions, qint64 maxMs) : m_seed(seed), m_rng(seed), m_maxActions(maxActions), m_maxMs(maxMs)
    {
    }
    ~Walk() { delete m_main; }

    // Runs the walk to its end; false when an invariant failed or the walk stalled.
    bool run();

    QString failure;
    int actions = 0;
    qint64 elapsedMs = 0;
    std::array<int, kActs> actCounts{};
    std::map<QString, int> opened;  // windows opened, by name
    int realBoxes = 0, seamAnswers = 0, mainWindows = 0, maxWindows = 0, maxTicked = 0, sixMarkerActions = 0;

private:
    quint64 draw(quint64 n) { return m_rng() % n; }
    void post();
    void step();
    void check();
    void checkMain();
    void checkTop(Level& top, QWidget* w);
    void checkFocus(QWidget* w);
    Action choose(Level& top, QWidget* w);
    void predictPress(QAbstractButton* b);
    void perform(const Action& a);
    void windDown();
    void newMain();
    void finish();
    void fail(const QString& what);
    void log(const QString& line);
    int question(const QString& prompt, int style, const QString& title);

    void toggle(int i);
    void clearAll();
    void nonso();
    void answer(int a);
    void push(Win kind, const QString& name);
    void pop();

    const quint64 m_seed;
    std::mt19937_64 m_rng;
    const int m_maxActions;
    const qint64 m_maxMs;
    QElapsedTimer m_clock;
    QEventLoop m_loop;
    QTimer m_watchdog;
    qint64 m_lastProgress = 0;
    bool m_stalled = false;

    FrmAvvio* m_main = nullptr;
    Model m_model;
    QString m_mainDesign;                  // a fresh main window, as the first one looked
    std::map<QString, QString> m_designs;  // each index and page as it first opened
    std::vector<QPointer<QWidget>> m_gone;  // windows closed by the last action
    QString m_expectFocus;
    bool m_failed = false;
    bool m_finished = false;
    bool m_pending = false;
    std::vector<int> m_running;  // window depth at the start of each step under way
    bool m_realBox = false;      // how the next warning dialog is answered
    int m_seamAnswer = kDnaKnown;
    int m_questionsAsked = 0;
    bool m_boxClosed = false;
    std::deque<QString> m_log;
};

bool Walk::run()
{
    m_clock.start();
    newMain();
    // A walk that stops moving is a failure too, never a hang: close what is open
    // and, if even that does not help, give up loudly.
    const qint64 stallMs = 20000;
    m_watchdog.setInterval(1000);
    QObject::connect(&m_watchdog, &QTimer::timeout, [this, stallMs] {
        const qint64 idle = m_clock.elapsed() - m_lastProgress;
        if (idle < stallMs)
            return;
        if (!m_stalled) {
            m_stalled = true;
            fail(QStringLiteral("no action for %1 s").arg(idle / 1000));
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != m_main)
                    w->hide();
            m_pending = false;
            m_running.clear();
            post();
        } else if (idle > 2 * stallMs) {
            qFatal("%s", qPrintable(failure));
        }
    });
    m_watchdog.start();
    post();
    m_loop.exec();
    m_watchdog.stop();
    elapsedMs = m_clock.elapsed();
    return !m_failed;
}

void Walk::post()
{
    if (m_pending || m_finished)
        return;
    m_pending = true;
    QTimer::singleShot(0, &m_loop, [this] { step(); });
}

void Walk::step()
{
    m_pending = false;
    if (m_finished)
        return;
    const int depth = windowDepth();
    // Fired inside an action that has not ended and opened no window: wait for it.
    if (!m_running.empty() && depth <= m_running.back()) {
        post();
        return;
    }
    m_running.push_back(depth);
    const auto done = qScopeGuard([this] { m_running.pop_back(); });
    m_lastProgress = m_clock.elapsed();

    if (m_failed) {
        windDown();
        return;
    }
    const bool budget = actions < m_maxActions && m_clock.elapsed() < m_maxMs;
    if (m_model.mainClosed) {
        if (m_main->isVisible()) {
            fail(QStringLiteral("the main window did not close"));
            post();
            return;
        }
        if (!budget)
            return finish();
        newMain();
    }
    check();
    if (m_failed) {
        post();
        return;
    }
    Level& top = m_model.stack.back();
    QWidget* w = top.window;
    if (!budget && top.kind == Win::Main)
        return finish();

    Action a;
    if (budget) {
        // Most actions that would end the main window are drawn again, so that
        // results pile up and the iconography is reached often.
        for (int tries = 0; tries < 8; ++tries) {
            a = choose(top, w);
            const bool ends = top.kind == Win::Main && (a.kind == Act::CloseBox || a.pressed == m_main->Command4);
            if (!ends || draw(4) == 0)
                break;
        }
    } else {  // out of time or actions: close what is open, from the top down
        a.kind = Act::CloseBox;
        a.window = w;
    }
    m_realBox = draw(2) == 0;
    m_seamAnswer = draw(2) == 0 ? kDnaUnknown : kDnaKnown;

    QString line = QStringLiteral("#%1 [%2] %3").arg(actions).arg(nameOf(w), QString::fromLatin1(kActNames[int(a.kind)]));
    if (a.kind == Act::ClickTop || a.kind == Act::ClickBelow) {
        QWidget* target = a.window->childAt(a.point);
        line += QStringLiteral(" %1 at %2,%3 (reaches %4)")
                    .arg(nameOf(a.window), QString::number(a.point.x()), QString::number(a.point.y()), nameOf(target));
    }
    if (a.pressed)
        line += QStringLiteral(", presses %1").arg(nameOf(a.pressed));
    m_expectFocus = a.expectFocus;
    if (a.pressed == m_main->cmdNonso && m_model.mode == kDnaKnown)
        line += m_realBox ? QStringLiteral(", the dialog shows") : QStringLiteral(", answered %1").arg(m_seamAnswer);

    // The model moves first: a press that opens a window returns only when the
    // window has closed, long after the steps that ran inside it.
    switch (a.kind) {
    case Act::Escape:
        if (top.kind == Win::Box)
            answer(kDnaKnown);  // the dialog's escape button is No
        break;
    case Act::CloseBox:
        if (top.kind == Win::Main)
            m_model.mainClosed = true;
        else if (top.kind == Win::Box)
            answer(kDnaKnown);
        else
            pop();
        break;
    default:
        if (a.pressed)
            predictPress(a.pressed);
        break;
    }
    log(line);
    ++actions;
    int ticked = 0;
    for (bool t : m_model.ticked)
        ticked += t;
    maxTicked = qMax(maxTicked, ticked);
    sixMarkerActions += m_model.mode == kDnaUnknown;
    ++actCounts[int(a.kind)];
    if (m_failed) {
        post();
        return;
    }
    m_running.back() = windowDepth();  // a new main window may have opened since the step began
    post();
    perform(a);
}

Action Walk::choose(Level& top, QWidget* w)
{
    Action a;
    const auto& weights = kWeights[int(top.kind)];
    int total = 0;
    for (int i = 0; i < kActs; ++i)
        total += (Act(i) == Act::ClickBelow && m_model.stack.size() < 2) ? 0 : weights[i];
    int pick = int(draw(quint64(total)));
    for (int i = 0; i < kActs; ++i) {
        const int weight = (Act(i) == Act::ClickBelow && m_model.stack.size() < 2) ? 0 : weights[i];
        if (pick < weight) {
            a.kind = Act(i);
            break;
        }
        pick -= weight;
    }
    a.window = w;
    QWidget* focus = QApplication::focusWidget();
    auto enabledButton = [](QWidget* x) -> QAbstractButton* {
        auto* b = qobject_cast<QAbstractButton*>(x);
        return b && b->isEnabled() && b->isVisible() ? b : nullptr;
    };
    switch (a.kind) {
    case Act::ClickTop:
    case Act::ClickBelow: {
        if (a.kind == Act::ClickBelow)
            a.window = m_model.stack.at(draw(m_model.stack.size() - 1)).window;
        // Any control, shown or hidden, enabled or not, at its centre: the
        // window system hands the click to whatever is shown there. Half the
        // clicks aim at a button or a check box, so that more of them press something.
        const bool buttons = draw(2) == 0;
        QList<QWidget*> controls = a.window->findChildren<QWidget*>();
        controls.removeIf([&a, buttons](QWidget* c) {
            return c->window() != a.window || (buttons && !qobject_cast<QAbstractButton*>(c));
        });
        QWidget* target = controls.at(qsizetype(draw(quint64(controls.size()))));
        const QRect inside = a.window->rect().adjusted(0, 0, -1, -1);
        const QPoint c = target->mapTo(a.window, target->rect().center());
        a.point = QPoint(qBound(inside.left(), c.x(), inside.right()), qBound(inside.top(), c.y(), inside.bottom()));
        if (a.kind == Act::ClickTop)
            a.pressed = enabledButton(w->childAt(a.point));
        break;
    }
    case Act::Space:
        a.key = Qt::Key_Space;
        a.pressed = enabledButton(focus);
        break;
    case Act::Enter: {
        a.key = draw(2) ? Qt::Key_Return : Qt::Key_Enter;
        auto* button = qobject_cast<QPushButton*>(focus);
        if (button && button->isEnabled() && (button->autoDefault() || button->isDefault()))
            a.pressed = button;
        else if (qobject_cast<QMessageBox*>(w))  // a dialog: its default button, if it has one
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isDefault() && b->isVisible()) {
                    a.pressed = b->isEnabled() ? b : nullptr;
                    break;
                }
        break;
    }
    case Act::Tab:
    case Act::Backtab: {
        const bool forward = a.kind == Act::Tab;
        a.key = forward ? Qt::Key_Tab : Qt::Key_Backtab;
        if (!forward)
            a.modifiers = Qt::ShiftModifier;
        QStringList order;
        if (top.kind == Win::Main)
            order = kMainFocus;
        else if (top.kind == Win::Index)
            order = kIndexFocus;
        else if (top.kind == Win::Page)
            order = kPageFocus.count(top.name) ? kPageFocus.at(top.name) : QStringList{"Command4"};
        const qsizetype at = focus ? order.indexOf(focus->objectName()) : -1;
        for (qsizetype k = 1; at >= 0 && k <= order.size(); ++k) {
            const QString& name = order.at((at + (forward ? k : order.size() - k)) % order.size());
            auto* next = w->findChild<QWidget*>(name);
            if (next && next->isVisibleTo(w) && next->isEnabled()) {
                a.expectFocus = name;
                break;
            }
        }
        break;
    }
    case Act::Escape:
        a.key = Qt::Key_Escape;
        break;
    case Act::AltI:
    case Act::AltR:
    case Act::AltF:
    case Act::AltC: {
        const char* keys = "IRFC";
        const int k = int(a.kind) - int(Act::AltI);
        a.key = Qt::Key(Qt::Key_A + (keys[k] - 'A'));
        a.modifiers = Qt::AltModifier;
        // The access keys of the designs: "&Iconografia", "&Reset" and "&Fine"
        // on the main window, "&Chiudi" on the pages.
        if (top.kind == Win::Main)
            a.pressed = a.kind == Act::AltI ? m_main->cmdIconog
                      : a.kind == Act::AltR ? m_main->cmdReset
                      : a.kind == Act::AltF ? m_main->Command4
                                            : nullptr;
        else if (top.kind == Win::Page && a.kind == Act::AltC)
            a.pressed = static_cast<FigurePage*>(w)->Command4;
        break;
    }
    case Act::CloseBox:
        break;
    }
    return a;
}

void Walk::predictPress(QAbstractButton* b)
{
    Level& top = m_model.stack.back();
    const QString name = b->objectName();
    switch (top.kind) {
    case Win::Main:
        for (int i = 0; i < 7; ++i)
            if (b == m_main->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i + 1)))
                return toggle(i);
        if (b == m_main->cmdReset)
            return clearAll();
        if (b == m_main->cmdNonso)
            return nonso();
        if (b == m_main->cmdIconog)
            return push(Win::Index, QStringLiteral("frmIcon"));
        if (b == m_main->Command4) {
            m_model.mainClosed = true;
            return;
        }
        break;
    case Win::Index:
        if (kTopics.count(name))
            return push(Win::Page, kTopics.at(name));
        if (name == QLatin1String("Command4"))
            return pop();
        break;
    case Win::Page:
        if (name == QLatin1String("Command4"))
            return pop();
        if (name == QLatin1String("cmdFig1") || name == QLatin1String("cmdFig2")) {
            top.figure = name == QLatin1String("cmdFig1") ? 1 : 2;
            return;
        }
        break;
    case Win::Box: {
        auto* box = static_cast<QMessageBox*>(top.window.data());
        if (b == box->button(QMessageBox::Yes))
            return answer(kDnaUnknown);
        if (b == box->button(QMessageBox::No))
            return answer(kDnaKnown);
        break;
    }
    }
    fail(QStringLiteral("the model knows no button %1 on %2").arg(nameOf(b), nameOf(top.window)));
}

void Walk::toggle(int i)
{
    m_model.ticked[i] = !m_model.ticked[i];
    m_model.colour[i] = m_model.ticked[i] ? Colour::Red : Colour::ButtonText;
}

void Walk::clearAll()
{
    for (int i = 0; i < 7; ++i)
        if (m_model.ticked[i])
            toggle(i);
}

void Walk::nonso()
{
    m_model.hbvWritten = true;
    if (m_model.mode == kDnaUnknown) {  // back to seven markers, no question
        m_model.mode = kDnaKnown;
        return;
    }
    ++m_model.questions;
    if (m_realBox) {
        push(Win::Box, QString());
        ++realBoxes;
    } else {
        answer(m_seamAnswer);
        ++seamAnswers;
    }
}

void Walk::answer(int a)
{
    if (m_model.stack.back().kind == Win::Box) {
        pop();
        m_boxClosed = true;
        // The handler goes on changing the main window once the dialog is answered.
        m_model.stack.back().below.clear();
    }
    m_model.mode = a;
    clearAll();
}

void Walk::push(Win kind, const QString& name)
{
    m_model.stack.push_back(Level{kind, name});
    ++opened[kind == Win::Box ? QStringLiteral("warning dialog") : name];
}

void Walk::pop()
{
    m_gone.push_back(m_model.stack.back().window);
    m_model.stack.pop_back();
}

int Walk::question(const QString& prompt, int style, const QString& title)
{
    if (prompt != FrmAvvio::kDnaPrompt || style != 52 || title != FrmAvvio::kDnaTitle)
        fail(QStringLiteral("the warning dialog is asked with style %1, title \"%2\"").arg(style).arg(title));
    ++m_questionsAsked;
    if (m_realBox)
        return FrmAvvio::showMessageBox(m_main, prompt, style, title);
    return m_seamAnswer;
}

void Walk::perform(const Action& a)
{
    QWindow* window = a.window ? a.window->windowHandle() : nullptr;
    if (!window)
        return fail(QStringLiteral("no window to act on"));
    switch (a.kind) {
    case Act::ClickTop:
    case Act::ClickBelow:
        QTest::mouseClick(window, Qt::LeftButton, {}, a.point);
        break;
    case Act::CloseBox:
        window->close();
        break;
    default:
        QTest::keyClick(window, a.key, a.modifiers);
        break;
    }
    // An access key presses its button a moment later, as an animated click.
    if (a.modifiers & Qt::AltModifier) {
        QPointer<QAbstractButton> b = a.pressed;
        QElapsedTimer t;
        t.start();
        while (b && b->isDown() && t.elapsed() < 5000)
            QTest::qWait(5);
    }
}

void Walk::check()
{
    std::vector<Level>& stack = m_model.stack;
    Level& top = stack.back();
    QWidget* real = QApplication::activeModalWidget();
    if (!real)
        real = m_main;

    // The window on top is the one the model expects.
    if (!top.window) {
        bool right = false;
        switch (top.kind) {
        case Win::Main: right = real == m_main; break;
        case Win::Index: right = qobject_cast<FrmIcon*>(real) && real->objectName() == top.name; break;
        case Win::Page: right = qobject_cast<FigurePage*>(real) && real->objectName() == top.name; break;
        case Win::Box: right = qobject_cast<QMessageBox*>(real) != nullptr; break;
        }
        if (!right)
            return fail(QStringLiteral("%1 should be on top, but %2 is").arg(top.kind == Win::Box ? QStringLiteral("the warning dialog") : top.name, nameOf(real)));
        top.window = real;
    } else if (real != top.window) {
        return fail(QStringLiteral("%1 should be on top, but %2 is").arg(nameOf(top.window), nameOf(real)));
    }

    // Closed windows are gone, and only the model's windows exist.
    for (const QPointer<QWidget>& w : m_gone)
        if (w)
            return fail(QStringLiteral("%1 outlived its closing").arg(nameOf(w)));
    m_gone.clear();
    QList<QWidget*> visible;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            visible << w;
    if (visible.size() > 3)
        return fail(QStringLiteral("%1 windows are open").arg(visible.size()));
    if (visible.size() != qsizetype(stack.size()) || QApplication::topLevelWidgets().size() != qsizetype(stack.size()))
        return fail(QStringLiteral("%1 windows shown and %2 in all, where %3 are open")
                        .arg(visible.size()).arg(QApplication::topLevelWidgets().size()).arg(stack.size()));
    for (const Level& l : stack)
        if (!l.window || !l.window->isVisible())
            return fail(QStringLiteral("%1 should be open").arg(l.name));
    maxWindows = qMax(maxWindows, int(stack.size()));

    // The window on top takes the input, and nothing is left half pressed.
    if (m_boxClosed && !QApplication::activeWindow()) {
        // A window manager gives the activation back to the owner of a closed
        // dialog; the offscreen platform has none, and QMessageBox does not ask.
        real->activateWindow();
    }
    m_boxClosed = false;
    if (QApplication::activeWindow() != real) {
        QElapsedTimer t;
        t.start();
        while (QApplication::activeWindow() != real && t.elapsed() < 2000)
            QTest::qWait(2);
        if (QApplication::activeWindow() != real)
            return fail(QStringLiteral("%1 is on top but %2 is active").arg(nameOf(real), nameOf(QApplication::activeWindow())));
    }
    for (const Level& l : stack)
        for (const QAbstractButton* b : l.window->findChildren<QAbstractButton*>())
            if (b->window() == l.window && b->isDown())
                return fail(QStringLiteral("%1 is still down").arg(nameOf(b)));

    checkMain();
    if (m_failed)
        return;
    checkTop(top, real);
    if (m_failed)
        return;
    checkFocus(real);
    if (m_failed)
        return;

    // Nothing below the top window changes; a window uncovered again is as it was.
    if (!top.below.isEmpty()) {
        const QString now = snapshot(real);
        if (now != top.below)
            return fail(QStringLiteral("%1 changed while covered:\n      %2").arg(nameOf(real), firstDifference(top.below, now)));
        top.below.clear();
    }
    for (std::size_t i = 0; i + 1 < stack.size(); ++i) {
        Level& l = stack[i];
        const QString now = snapshot(l.window);
        if (l.below.isEmpty())
            l.below = now;
        else if (now != l.below)
            return fail(QStringLiteral("%1 changed below %2:\n      %3").arg(nameOf(l.window), nameOf(real), firstDifference(l.below, now)));
    }
}

void Walk::checkMain()
{
    const Model& m = m_model;
    FrmAvvio& w = *m_main;
    const QCheckBox* checks[] = {w.Check1, w.Check2, w.Check3, w.Check4, w.Check5, w.Check6, w.Check7};
    const QLabel* labels[] = {w.Label1, w.Label2, w.Label3, w.Label4, w.Label5, w.Label6, w.Label7};
    QStringList shown;
    for (int i = 0; i < 7; ++i) {
        const QString result = m.ticked[i] ? QStringLiteral("+") : QStringLiteral("-");
        const QColor design = i == 0 ? forms::colour(forms::kButtonText) : QColor(Qt::black);
        const QColor colour = m.colour[i] == Colour::Red          ? QColor(255, 0, 0)
                              : m.colour[i] == Colour::ButtonText ? forms::colour(forms::kButtonText)
                                                                  : design;
        if (checks[i]->isChecked() != m.ticked[i] || checks[i]->text() != QLatin1String("+") ||
            labels[i]->text() != result || labels[i]->palette().color(QPalette::WindowText) != colour)
            return fail(QStringLiteral("panel %1: box %2 \"%3\", label \"%4\" in %5; the model has %6 in %7")
                            .arg(i + 1)
                            .arg(checks[i]->isChecked() ? "ticked" : "clear", checks[i]->text(), labels[i]->text(),
                                 colourName(labels[i]->palette().color(QPalette::WindowText)), result, colourName(colour)));
        shown << labels[i]->text();
    }
    const bool six = m.mode == kDnaUnknown;
    if (w.dnaMode() != m.mode)
        return fail(QStringLiteral("DNA mode %1, the model has %2").arg(w.dnaMode()).arg(m.mode));
    if (w.Frame7->isHidden() != six || w.lblHBV->isHidden() ||
        w.cmdNonso->text() != (six ? QLatin1String("Conosciuto") : QLatin1String("Non conosciuto")) ||
        w.lblHBV->text() != (m.hbvWritten ? kHbvText : QString()) || w.cmdNonso->isHidden() || !w.cmdNonso->isEnabled())
        return fail(QStringLiteral("mode %1: Frame7 %2, lblHBV \"%3\", cmdNonso \"%4\"")
                        .arg(m.mode)
                        .arg(w.Frame7->isHidden() ? "hidden" : "shown", escaped(w.lblHBV->text()), w.cmdNonso->text()));
    const QString code = quorvela::profileCode(shown, m.mode);
    const quorvela::Interpretation want = quorvela::interpret(code);
    if (w.lblSiVerifica->text() != want.heading || w.Label11->text() != want.situations)
        return fail(QStringLiteral("code %1 shows \"%2\" / \"%3\"").arg(code, w.lblSiVerifica->text(), escaped(w.Label11->text())));
    if (m_questionsAsked != m.questions)
        return fail(QStringLiteral("%1 warning dialogs asked, the model expects %2").arg(m_questionsAsked).arg(m.questions));
}

void Walk::checkTop(Level& top, QWidget* w)
{
    if (top.kind == Win::Page) {
        auto* page = static_cast<FigurePage*>(w);
        if (page->cmdFig1) {
            const int f = top.figure;
            if (page->Image1->isHidden() != (f != 1) || page->Image2->isHidden() != (f != 2) ||
                page->cmdFig1->isEnabled() != (f == 2) || page->cmdFig2->isEnabled() != (f == 1))
                return fail(QStringLiteral("%1 should show figure %2 alone").arg(top.name).arg(f));
        } else if (page->Image1 && page->Image1->isHidden()) {
            return fail(QStringLiteral("%1 hides its figure").arg(top.name));
        }
    }
    if (top.kind == Win::Box) {
        auto* box = static_cast<QMessageBox*>(w);
        if (box->windowTitle() != FrmAvvio::kDnaTitle || box->text() != FrmAvvio::kDnaPrompt ||
            box->icon() != QMessageBox::Warning || !box->button(QMessageBox::Yes) || !box->button(QMessageBox::No))
            return fail(QStringLiteral("the warning dialog is not as designed"));
    }
    if (!top.fresh)
        return;
    top.fresh = false;
    // A window opened again starts from its design: as it was the first time.
    const QString now = snapshot(w);
    if (top.kind == Win::Main) {
        if (m_mainDesign.isEmpty())
            m_mainDesign = now;
        else if (now != m_mainDesign)
            return fail(QStringLiteral("a new main window differs from the first:\n      %1").arg(firstDifference(m_mainDesign, now)));
    } else if (top.kind != Win::Box) {
        auto [it, first] = m_designs.emplace(top.name, now);
        if (!first && it->second != now)
            return fail(QStringLiteral("%1 opened again differs:\n      %2").arg(top.name, firstDifference(it->second, now)));
    }
    QString focus;
    switch (top.kind) {
    case Win::Main: focus = QStringLiteral("Check1"); break;
    case Win::Index: focus = QStringLiteral("cmdHBsAg"); break;
    case Win::Page: focus = top.name == QLatin1String("frm07DNA") ? QStringLiteral("cmdFig2") : QStringLiteral("Command4"); break;
    case Win::Box: break;
    }
    if (!focus.isEmpty() && nameOf(QApplication::focusWidget()) != focus)
        return fail(QStringLiteral("%1 opens with the focus on %2").arg(top.name, nameOf(QApplication::focusWidget())));
}

void Walk::checkFocus(QWidget* w)
{
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != w || !f->isVisible() || !f->isEnabled())
        return fail(QStringLiteral("the focus is on %1 of %2").arg(nameOf(f), f ? nameOf(f->window()) : QString()));
    if (!m_expectFocus.isEmpty() && f->objectName() != m_expectFocus)
        return fail(QStringLiteral("Tab moved the focus to %1, not %2").arg(nameOf(f), m_expectFocus));
    m_expectFocus.clear();
}

void Walk::windDown()
{
    // After a failure: close every window from the top, then stop.
    QWidget* top = QApplication::activeModalWidget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!top && w != m_main && w->isVisible())
            top = w;
    if (!top)
        return finish();
    post();
    if (auto* box = qobject_cast<QMessageBox*>(top))
        box->done(QMessageBox::No);
    else
        top->close();
    if (top->isVisible())
        top->hide();
}

void Walk::newMain()
{
    delete m_main;
    m_main = new FrmAvvio;
    m_main->msgBox = [this](const QString& prompt, int style, const QString& title) {
        return question(prompt, style, title);
    };
    m_model = Model{};
    m_questionsAsked = 0;
    m_model.stack.push_back(Level{Win::Main, QStringLiteral("frmAvvio"), m_main});
    m_main->show();
    m_main->activateWindow();
    if (!QTest::qWaitForWindowActive(m_main))
        fail(QStringLiteral("a new main window does not become active"));
    ++mainWindows;
}

void Walk::finish()
{
    m_finished = true;
    m_loop.quit();
}

void Walk::fail(const QString& what)
{
    if (m_failed)
        return;
    m_failed = true;
    failure = QStringLiteral("random walk failed after %1 actions, seed %2 (QUORVELA_SEED=%2 repeats it): %3\n"
                             "the last actions:")
                  .arg(actions)
                  .arg(m_seed)
                  .arg(what);
    for (const QString& line : m_log)
        failure += QStringLiteral("\n  ") + line;
}

void Walk::log(const QString& line)
{
    m_log.push_back(line);
    if (m_log.size() > 20)
        m_log.pop_front();
}

quint64 envNumber(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

}  // namespace

QtMessageHandler s_previousHandler = nullptr;

class TstRandom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStringLiteral("Fusion"));
        // The offscreen platform says so at every message box.
        s_previousHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains(QLatin1String("does not support propagateSizeHints")))
                s_previousHandler(type, context, text);
        });
        // The walk closes the main window now and then and opens a new one.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void randomWalk();
};

void TstRandom::randomWalk()
{
    const quint64 seed = envNumber("QUORVELA_SEED", kDefaultSeed);
    const int maxActions = int(envNumber("QUORVELA_ACTIONS", kDefaultActions));
    const int maxSeconds = int(envNumber("QUORVELA_SECONDS", kDefaultSeconds));
    qInfo("seed %llu (QUORVELA_SEED repeats it), at most %d actions or %d s", seed, maxActions, maxSeconds);

    Walk walk(seed, maxActions, qint64(maxSeconds) * 1000);
    const bool ok = walk.run();

    QStringList counts, windows;
    for (int i = 0; i < kActs; ++i)
        counts << QStringLiteral("%1 %2").arg(QString::fromLatin1(kActNames[i])).arg(walk.actCounts[i]);
    for (const auto& [name, n] : walk.opened)
        windows << QStringLiteral("%1 %2").arg(name).arg(n);
    qInfo("%d actions in %.1f s: %s", walk.actions, walk.elapsedMs / 1000.0, qPrintable(counts.join(u", ")));
    qInfo("opened: %s; %d main windows; %d dialogs answered on the real message box, %d through the seam; "
          "at most %d windows at once and %d results positive; %d actions in the six-marker mode",
          qPrintable(windows.join(u", ")), walk.mainWindows, walk.realBoxes, walk.seamAnswers, walk.maxWindows,
          walk.maxTicked, walk.sixMarkerActions);
    if (!ok)
        qWarning().noquote() << walk.failure;  // whole: a test message is cut short
    QVERIFY2(ok, qPrintable(walk.failure.section(u'\n', 0, 0)));
}

QTEST_MAIN(TstRandom)
#include "tst_random.moc"
