// Result entry, reset and the DNA mode of the main window, driven as a user
// drives them.
#include "forms/design.h"
#include "interpreter/frmavvio.h"
#include "interpreter/interpretation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using quorvela::kDnaKnown;
using quorvela::kDnaUnknown;

namespace {

// Pure red, the WindowText colour the tests expect on a result label whose box is ticked.
const QColor kRed(255, 0, 0);

// Reads the colour a label paints its text with, from the WindowText role of its own palette, so a
// handler's palette change shows up here.
QColor textColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

// The main window with its message box answered by the test, and every run of
// stg recorded with the box captions seen at that moment.
struct Fixture {
    // The window under test. It is built first, so the constructor below can replace its msgBox
    // and connect to its stgRan before anything is clicked.
    FrmAvvio w;
    // Each code stgRan emitted, in emission order. Tests clear it before the step they check.
    QStringList codes;
    // The seven box captions joined, as they stood at each stgRan. Entry i belongs to codes entry
    // i.
    QStringList captionsDuringStg;
    // The number of times the replaced msgBox was called. Tests reset it to count only the press
    // under check.
    int dialogs = 0;
    // What the replaced msgBox returns. With the default kDnaKnown, a press of cmdNonso from seven
    // markers stays in seven markers.
    int answer = kDnaKnown;

    Fixture()
    {
        // No real box opens: each call is counted and returns answer as it is when the call
        // happens, so a test can change answer between two clicks.
        w.msgBox = [this](const QString& prompt, int style, const QString& title) {
            ++dialogs;
            Q_UNUSED(prompt);
            Q_UNUSED(style);
            Q_UNUSED(title);
            return answer;
        };
        // The captions are read when stgRan is emitted, inside the handler, not after it. That is
        // how clearedBoxShowsMinusWhileStgRuns sees a caption that is changed back before the
        // click returns.
        QObject::connect(&w, &FrmAvvio::stgRan, &w, [this](const QString& code) {
            codes << code;
            QString caps;
            for (QCheckBox* c : checks())
                caps += c->text();
            captionsDuringStg << caps;
        });
        // Shown, because the isVisible checks on Frame7, lblHBV and cmdNonso need a visible
        // window.
        w.show();
    }
    // Listed in marker order, so index i matches character i of a profile code.
    QList<QCheckBox*> checks() const
    {
        return {w.Check1, w.Check2, w.Check3, w.Check4, w.Check5, w.Check6, w.Check7};
    }
    QList<QLabel*> labels() const
    {
        return {w.Label1, w.Label2, w.Label3, w.Label4, w.Label5, w.Label6, w.Label7};
    }
    QString shownCode() const
    {
        QString code;
        for (QLabel* l : labels())
            code += l->text();
        return code;
    }
    // Only ticks, never clears. Boxes already ticked and positions holding anything but '+' are
    // left alone. Each click runs one handler and adds one code, so tick("+-+") from nothing adds
    // two codes.
    void tick(const QString& code)  // "+" where a box should be ticked, by mouse
    {
        for (int i = 0; i < code.size(); ++i)
            if (code.at(i) == u'+' && !checks().at(i)->isChecked())
                QTest::mouseClick(checks().at(i), Qt::LeftButton);
    }
};

}  // namespace

class TstEntry : public QObject {
    Q_OBJECT
private slots:
    // Uses the same widget style on every platform, so colours, focus and metrics are checked
    // against one style.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void tickThenClear();
    void keyboardToggle();
    void codeThatNoRowHolds();
    void clearedBoxShowsMinusWhileStgRuns();
    void resetWithNothingTicked();
    void resetRunsEachHandlerInOrder();
    void resetByAccessKey();
    void dnaTransitions_data();
    void dnaTransitions();
    void backToSevenMarkersKeepsResults();
    void resetInSixMarkerMode();
    void realMessageBox();
};

// Ticking Check1 alone gives "+------", a row with one situation and the singular heading.
// Clearing it gives "-------", which is interpreted under the plural heading. The box caption
// stays "+" either way.
void TstEntry::tickThenClear()
{
    Fixture f;
    QTest::mouseClick(f.w.Check1, Qt::LeftButton);
    QVERIFY(f.w.Check1->isChecked());
    QCOMPARE(f.w.Label1->text(), QStringLiteral("+"));
    QCOMPARE(textColour(f.w.Label1), kRed);
    QCOMPARE(f.w.Check1->text(), QStringLiteral("+"));
    QCOMPARE(f.w.lblSiVerifica->text(), quorvela::kHeadingSingular);
    QCOMPARE(f.w.Label11->text(), QStringLiteral("\r\n - Incubazione."));

    QTest::mouseClick(f.w.Check1, Qt::LeftButton);
    QCOMPARE(f.w.Label1->text(), QStringLiteral("-"));
    QCOMPARE(textColour(f.w.Label1), forms::colour(forms::kButtonText));
    QCOMPARE(f.w.Check1->text(), QStringLiteral("+"));
    QCOMPARE(f.w.lblSiVerifica->text(), quorvela::kHeadingPlural);
    QCOMPARE(f.codes, (QStringList{"+------", "-------"}));

    // Label2's design colour is black; once cleared by its handler it is button text.
    QTest::mouseClick(f.w.Check2, Qt::LeftButton);
    QTest::mouseClick(f.w.Check2, Qt::LeftButton);
    QCOMPARE(textColour(f.w.Label2), forms::colour(forms::kButtonText));
    // Label3 was never touched and keeps its design colour.
    QCOMPARE(textColour(f.w.Label3), QColor(Qt::black));

    // Clicking a result label or a frame changes nothing.
    f.codes.clear();
    // Neither a label nor a frame toggles a result: no stg runs and the shown code stays all
    // minus.
    QTest::mouseClick(f.w.Label4, Qt::LeftButton);
    // Clicked at (5, 5), a point inside the frame near its corner.
    QTest::mouseClick(f.w.Frame4, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(f.codes.isEmpty());
    QCOMPARE(f.shownCode(), QStringLiteral("-------"));
}

// Tab and Space need keyboard focus, so the window must be active first.
void TstEntry::keyboardToggle()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.w));
    // Focus starts on Check1. Two Tabs reach Check3, and each Space toggles it and runs stg once.
    QTest::keyClick(f.w.Check1, Qt::Key_Tab);
    QTest::keyClick(f.w.Check2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.w.Check3);
    QTest::keyClick(f.w.Check3, Qt::Key_Space);
    QVERIFY(f.w.Check3->isChecked());
    QCOMPARE(f.w.Label3->text(), QStringLiteral("+"));
    QTest::keyClick(f.w.Check3, Qt::Key_Space);
    QCOMPARE(f.w.Label3->text(), QStringLiteral("-"));
    QCOMPARE(f.codes, (QStringList{"--+----", "-------"}));
}

// tick clicks boxes 3, 4, 5 and 7, one stg each, and ends on "--+++-+" (row 10). Adding Check1
// gives "+-+++-+" (row 7, plural). Ticking the rest gives "+++++++", which no row holds.
void TstEntry::codeThatNoRowHolds()
{
    Fixture f;
    f.tick(QStringLiteral("--+++-+"));  // row 10
    QCOMPARE(f.w.Label11->text(), QStringLiteral("\r\n - Inizio convalescenza."));
    QTest::mouseClick(f.w.Check1, Qt::LeftButton);  // "+-+++-+" is row 7
    QCOMPARE(f.w.lblSiVerifica->text(), quorvela::kHeadingPlural);
    f.tick(QStringLiteral("+++++++"));
    QCOMPARE(f.w.lblSiVerifica->text(), QStringLiteral("Caso non contemplato."));
    // A code that no row holds must also empty Label11, not only change the heading.
    QCOMPARE(f.w.Label11->text(), QString());  // the previous situations are gone
}

// While stg runs for a cleared Check5, its caption reads "-". Afterwards it is "+" again.
void TstEntry::clearedBoxShowsMinusWhileStgRuns()
{
    Fixture f;
    QTest::mouseClick(f.w.Check5, Qt::LeftButton);
    QCOMPARE(f.captionsDuringStg.last(), QStringLiteral("+++++++"));
    QTest::mouseClick(f.w.Check5, Qt::LeftButton);
    QCOMPARE(f.captionsDuringStg.last(), QStringLiteral("++++-++"));
    QCOMPARE(f.w.Check5->text(), QStringLiteral("+"));
}

// Reset with nothing ticked runs stg once on "-------". It leaves the heading as it was and keeps
// each label's design colour.
void TstEntry::resetWithNothingTicked()
{
    Fixture f;
    const QString heading = f.w.lblSiVerifica->text();
    QTest::mouseClick(f.w.cmdReset, Qt::LeftButton);
    QCOMPARE(f.codes, QStringList{"-------"});
    QCOMPARE(f.w.lblSiVerifica->text(), heading);
    QCOMPARE(textColour(f.w.Label2), QColor(Qt::black));  // design colours kept
    QCOMPARE(textColour(f.w.Label1), forms::colour(forms::kButtonText));
}

// Boxes 1, 4, 5 and 7 are ticked. Reset clears them in panel order, and each handler runs stg:
// "---++-+", "----+-+", "------+", "-------". One final stg gives a second "-------".
void TstEntry::resetRunsEachHandlerInOrder()
{
    Fixture f;
    f.tick(QStringLiteral("+--++-+"));
    f.codes.clear();
    QTest::mouseClick(f.w.cmdReset, Qt::LeftButton);
    // One stg inside the handler of each ticked box, in panel order, then one more.
    QCOMPARE(f.codes, (QStringList{"---++-+", "----+-+", "------+", "-------", "-------"}));
    QCOMPARE(f.shownCode(), QStringLiteral("-------"));
    for (QCheckBox* c : f.checks()) {
        QVERIFY(!c->isChecked());
        QCOMPARE(c->text(), QStringLiteral("+"));
    }
    QCOMPARE(textColour(f.w.Label1), forms::colour(forms::kButtonText));
    QCOMPARE(textColour(f.w.Label4), forms::colour(forms::kButtonText));
    // Only the handler of a box that was ticked resets its label's colour.
    QCOMPARE(textColour(f.w.Label2), QColor(Qt::black));  // never ticked
    QCOMPARE(textColour(f.w.Label6), QColor(Qt::black));
    QCOMPARE(f.w.lblSiVerifica->text(), quorvela::kHeadingPlural);
    QCOMPARE(f.w.Label11->text(), quorvela::interpret(QStringLiteral("-------")).situations);
}

// Alt+R is sent to the window, so it goes through the window's shortcut handling. The access key's
// animated click lands later, hence QTRY.
void TstEntry::resetByAccessKey()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.w));
    f.tick(QStringLiteral("---+---"));
    // The access key presses the button as a short animated click.
    QTest::keyClick(f.w.windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(f.shownCode(), QStringLiteral("-------"));
}

// Each row gives the starting mode, the answer the replaced box returns, and the state expected
// after one press of cmdNonso.
void TstEntry::dnaTransitions_data()
{
    QTest::addColumn<bool>("startSix");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("frame7Shown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QString>("results");  // results shown afterwards
    QTest::addColumn<QString>("code");     // code interpreted last

    // From seven markers with "+-+++-+" ticked.
    QTest::newRow("Yes: six markers, all cleared")
        << false << kDnaUnknown << false << "Conosciuto" << kDnaUnknown << 1 << "-------" << "------";
    // Answering No keeps seven markers but clears every result all the same, so the last code is
    // "-------".
    QTest::newRow("No: seven markers, all cleared all the same")
        << false << kDnaKnown << true << "Non conosciuto" << kDnaKnown << 1 << "-------" << "-------";
    // From six markers with "+-++--" ticked: back at once, results kept.
    QTest::newRow("back without a dialog")
        << true << kDnaKnown << true << "Non conosciuto" << kDnaKnown << 0 << "+-++---" << "+-++---";
}

void TstEntry::dnaTransitions()
{
    QFETCH(bool, startSix);
    QFETCH(int, answer);
    QFETCH(bool, frame7Shown);
    QFETCH(QString, caption);
    QFETCH(int, mode);
    QFETCH(int, dialogs);
    QFETCH(QString, results);
    QFETCH(QString, code);

    Fixture f;
    if (startSix) {
        f.answer = kDnaUnknown;
        QTest::mouseClick(f.w.cmdNonso, Qt::LeftButton);
        f.tick(QStringLiteral("+-++--"));
        // Reset after entering six markers, so dialogs counts only the press under test.
        f.dialogs = 0;
    } else {
        f.tick(QStringLiteral("+-+++-+"));
    }
    f.answer = answer;
    f.codes.clear();
    // The press under test.
    QTest::mouseClick(f.w.cmdNonso, Qt::LeftButton);

    QCOMPARE(f.dialogs, dialogs);
    QCOMPARE(f.w.Frame7->isVisible(), frame7Shown);
    QCOMPARE(f.w.lblHBV->text(), QStringLiteral("HBV-DNA\r\nsconosciuto"));
    // lblHBV is expected visible in every row.
    QCOMPARE(f.w.lblHBV->isVisible(), true);  // under Frame7 when that is shown
    QCOMPARE(f.w.cmdNonso->text(), caption);
    QVERIFY(f.w.cmdNonso->isVisible() && f.w.cmdNonso->isEnabled());
    QCOMPARE(f.w.dnaMode(), mode);
    QCOMPARE(f.shownCode(), results);
    QCOMPARE(f.codes.last(), code);
    const quorvela::Interpretation want = quorvela::interpret(code);
    QCOMPARE(f.w.lblSiVerifica->text(), want.heading);
    QCOMPARE(f.w.Label11->text(), want.situations);
    if (!startSix) {
        // stg interprets the results before the reset, under the new mode.
        QCOMPARE(f.codes.first(), answer == kDnaUnknown ? QStringLiteral("+-+++-") : QStringLiteral("+-+++-+"));
    }
}

// In six markers "+-----" gives the situation without the final full stop. Back in seven markers
// "+------" gives it with the stop, and Check1 stays ticked.
void TstEntry::backToSevenMarkersKeepsResults()
{
    Fixture f;
    f.answer = kDnaUnknown;
    QTest::mouseClick(f.w.cmdNonso, Qt::LeftButton);
    QTest::mouseClick(f.w.Check1, Qt::LeftButton);
    QCOMPARE(f.codes.last(), QStringLiteral("+-----"));
    QCOMPARE(f.w.Label11->text(), QStringLiteral("\r\n - Incubazione"));
    QTest::mouseClick(f.w.cmdNonso, Qt::LeftButton);
    QCOMPARE(f.codes.last(), QStringLiteral("+------"));
    QCOMPARE(f.w.Label11->text(), QStringLiteral("\r\n - Incubazione."));
    QVERIFY(f.w.Check1->isChecked());
    QCOMPARE(f.w.Label7->text(), QStringLiteral("-"));
    QVERIFY(!f.w.Check7->isChecked());
    // The next click asks again: six markers are never entered without a Yes.
    f.dialogs = 0;
    f.answer = kDnaKnown;
    QTest::mouseClick(f.w.cmdNonso, Qt::LeftButton);
    QCOMPARE(f.dialogs, 1);
    QVERIFY(f.w.Frame7->isVisible());
}

// tick clicks boxes 4 and 5, giving "---++-", which no row holds. Reset then clears 4 ("----+-")
// and 5 ("------") and runs stg once more, and the mode stays six markers.
void TstEntry::resetInSixMarkerMode()
{
    Fixture f;
    f.answer = kDnaUnknown;
    QTest::mouseClick(f.w.cmdNonso, Qt::LeftButton);
    f.tick(QStringLiteral("---++-"));
    QCOMPARE(f.w.lblSiVerifica->text(), QStringLiteral("Caso non contemplato."));
    f.codes.clear();
    QTest::mouseClick(f.w.cmdReset, Qt::LeftButton);
    QCOMPARE(f.codes, (QStringList{"----+-", "------", "------"}));
    QCOMPARE(f.w.dnaMode(), kDnaUnknown);
    QVERIFY(!f.w.Frame7->isVisible());
    QCOMPARE(f.w.cmdNonso->text(), QStringLiteral("Conosciuto"));
    QCOMPARE(f.w.Label11->text(), quorvela::interpret(QStringLiteral("------")).situations);
}

// No Fixture here: msgBox keeps its real behaviour, so a real QMessageBox opens modally.
void TstEntry::realMessageBox()
{
    FrmAvvio w;  // the real message box, through the GUI
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool seen = false;
    // The zero-time timer fires once the box's own event loop runs. The box is then the active
    // modal widget.
    QTimer::singleShot(0, &w, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;  // the check below fails; nothing to close
        seen = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (yes)
            QTest::mouseClick(yes, Qt::LeftButton);
        else
            box->reject();
    });
    QTest::mouseClick(w.cmdNonso, Qt::LeftButton);
    QVERIFY(seen);
    QCOMPARE(title, QStringLiteral("Profili senza HBV-DNA"));
    QCOMPARE(text, FrmAvvio::kDnaPrompt);
    QCOMPARE(text.size(), 343);
    QCOMPARE(text.count(QStringLiteral("\r\n")), 15);
    QVERIFY(text.endsWith(QStringLiteral("\r\n          Continuare? ")));
    QVERIFY(text.contains(QStringLiteral("\r\n - Portatore cronico ad alta o bassa infettività\r\n")));
    QCOMPARE(icon, QMessageBox::Warning);
    // Sorted, so the check does not depend on the order in which the box lays out its buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"No", "Sì"}));
    QCOMPARE(w.dnaMode(), kDnaUnknown);
    QVERIFY(!w.Frame7->isVisible());

    // Escape answers No: back from six markers first, then ask again.
    QTest::mouseClick(w.cmdNonso, Qt::LeftButton);
    QTimer::singleShot(0, &w, [&] {
        if (QWidget* box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(w.cmdNonso, Qt::LeftButton);
    // Escape on the Yes/No box answers No, and No gives seven markers with Frame7 shown.
    QCOMPARE(w.dnaMode(), kDnaKnown);
    QVERIFY(w.Frame7->isVisible());
}

QTEST_MAIN(TstEntry)
#include "tst_entry.moc"
