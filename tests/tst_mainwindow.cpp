// The main window as built from its design: start state, places, focus order
// and the way out.
#include "forms/design.h"
#include "interpreter/frmavvio.h"
#include "interpreter/interpretation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Builds FrmAvvio from its design and checks text, colours, places, fonts, focus order and
// closing. initTestCase sets the Fusion style, so palettes and sizes do not follow the desktop's
// style.
class TstMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void startState();
    void geometry_data();
    void geometry();
    void stacking();
    void fontsResolveToBundledFaces();
    void tabOrderRoundTrip();
    void escapeAndEnter();
    void fineEndsTheProgram_data();
    void fineEndsTheProgram();
    void fixedWindow();
};

// Labels draw their text in the WindowText role, so this is the colour actually shown.
static QColor textColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

// The window opens with nothing checked. Every check reads "+" and every label reads "-". Label11
// shows the text of row 1, the all-negative code, and keyboard focus starts on Check1.
void TstMainWindow::startState()
{
    FrmAvvio w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Quorvela"));
    QCOMPARE(w.dnaMode(), quorvela::kDnaKnown);
    const QCheckBox* checks[] = {w.Check1, w.Check2, w.Check3, w.Check4, w.Check5, w.Check6, w.Check7};
    const QLabel* labels[] = {w.Label1, w.Label2, w.Label3, w.Label4, w.Label5, w.Label6, w.Label7};
    for (int i = 0; i < 7; ++i) {
        QVERIFY(!checks[i]->isChecked());
        QCOMPARE(checks[i]->text(), QStringLiteral("+"));
        QCOMPARE(labels[i]->text(), QStringLiteral("-"));
        // Only the first label takes the design's button-text colour; the other six are black.
        const QColor want = i == 0 ? forms::colour(forms::kButtonText) : QColor(Qt::black);
        QCOMPARE(textColour(labels[i]), want);
    }
    QCOMPARE(w.cmdNonso->text(), QStringLiteral("Non conosciuto"));
    // At start lblHBV is either hidden or empty; either state passes.
    QVERIFY(!w.lblHBV->isVisibleTo(&w) || w.lblHBV->text().isEmpty());
    QVERIFY(w.Frame7->isVisible());
    QCOMPARE(w.lblSiVerifica->text(), QStringLiteral("SI VERIFICA NELLE SEGUENTI SITUAZIONI"));
    QCOMPARE(w.Label11->text(),
             QStringLiteral("\r\n- Nessun contatto con HBV\r\n - Suscettibile ad infezione"));
    QCOMPARE(QApplication::focusWidget(), w.Check1);
    QCOMPARE(w.cmdIconog->text(), QStringLiteral("&Iconografia"));
    QCOMPARE(w.cmdReset->text(), QStringLiteral("&Reset"));
    QCOMPARE(w.Command4->text(), QStringLiteral("&Fine"));
    QCOMPARE(textColour(w.Label11), QColor(255, 0, 0));
    QCOMPARE(textColour(w.lblSiVerifica), QColor(0xC0, 0, 0));
    QCOMPARE(w.lblSiVerifica->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0xFF));
    QCOMPARE(w.Label11->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(textColour(w.Frame5), forms::colour(forms::kTooltipText));
    QVERIFY(w.lblSiVerifica->alignment() & Qt::AlignHCenter);
    QVERIFY(w.Label11->alignment() & Qt::AlignTop);
}

// Rectangles are relative to each widget's parent, so the three buttons are placed inside Frame8.
// For example, Frame8's left of 504 px comes from 7560 twips / 15.
void TstMainWindow::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Left, top, width, height in pixels of the design's twips / 15.
    QTest::newRow("Frame8") << "Frame8" << QRect(504, 200, 121, 281);
    QTest::newRow("cmdIconog in Frame8") << "cmdIconog" << QRect(16, 16, 89, 41);
    QTest::newRow("cmdReset in Frame8") << "cmdReset" << QRect(16, 120, 89, 41);
    QTest::newRow("Command4 in Frame8") << "Command4" << QRect(16, 224, 89, 41);
    QTest::newRow("cmdNonso") << "cmdNonso" << QRect(552, 72, 65, 33);
    QTest::newRow("Frame1") << "Frame1" << QRect(15, 0, 63, 73);
    QTest::newRow("Frame4") << "Frame4" << QRect(264, 0, 89, 73);
    QTest::newRow("Frame7") << "Frame7" << QRect(552, 0, 65, 73);
    QTest::newRow("Check1 in Frame1") << "Check1" << QRect(16, 48, 28, 20);
    QTest::newRow("Check6 is wider") << "Check6" << QRect(12, 47, 30, 20);
    QTest::newRow("Label1 is smaller") << "Label1" << QRect(22, 17, 23, 24);
    QTest::newRow("Label3") << "Label3" << QRect(32, 16, 25, 25);
    QTest::newRow("lblSiVerifica") << "lblSiVerifica" << QRect(16, 112, 610, 17);
    QTest::newRow("Label11") << "Label11" << QRect(16, 128, 610, 57);
    QTest::newRow("Image1") << "Image1" << QRect(24, 192, 453, 281);
    QTest::newRow("lblHBV") << "lblHBV" << QRect(552, 24, 65, 25);
    QTest::newRow("Label20 runs past the edge") << "Label20" << QRect(24, 480, 249, 25);
}

// The window is never shown: geometry must already be final once the constructor returns.
void TstMainWindow::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    FrmAvvio w;
    QWidget* c = w.findChild<QWidget*>(name);
    QVERIFY(c);
    QCOMPARE(c->geometry(), pixels);
}

// Among siblings, a later entry in children() paints over an earlier one, so each comparison fixes
// which control covers which. The check box must lie above its label inside Frame3.
void TstMainWindow::stacking()
{
    FrmAvvio w;
    // cmdNonso in front of Frame7, lblSiVerifica in front of Label11, lblHBV behind Frame7.
    const QObjectList& kids = w.children();
    auto at = [&](QWidget* x) { return kids.indexOf(x); };  // later = more in front
    QVERIFY(at(w.cmdNonso) > at(w.Frame7));
    QVERIFY(at(w.lblSiVerifica) > at(w.Label11));
    QVERIFY(at(w.Frame7) > at(w.lblHBV));
    QVERIFY(at(w.Frame8) > at(w.Image1));
    QCOMPARE(w.Check3->parentWidget(), w.Frame3);
    QVERIFY(w.Frame3->children().indexOf(w.Check3) > w.Frame3->children().indexOf(w.Label3));
    QCOMPARE(w.size(), QSize(644, 500));
}

// QFontInfo reports the face actually resolved, so the family checks fail if a substitute replaces
// the bundled Liberation fonts. Pixel sizes are read from the requested font.
void TstMainWindow::fontsResolveToBundledFaces()
{
    FrmAvvio w;
    QCOMPARE(QFontInfo(w.Label1->font()).family(), QStringLiteral("Liberation Sans"));
    QVERIFY(QFontInfo(w.Label1->font()).bold());
    QCOMPARE(w.Label1->font().pixelSize(), 19);
    QCOMPARE(QFontInfo(w.lblHBV->font()).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(QFontInfo(w.cmdReset->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(w.cmdReset->font().pixelSize(), 11);
    QCOMPARE(w.Check1->font().pixelSize(), 16);
    QCOMPARE(w.Check1->layoutDirection(), Qt::RightToLeft);  // the box at the right of the "+"
    // Every caption fits its control, apart from the wrapping DNA-mode button.
    for (QWidget* c : {static_cast<QWidget*>(w.cmdIconog), static_cast<QWidget*>(w.cmdReset),
                       static_cast<QWidget*>(w.Command4)}) {
        auto* b = static_cast<QPushButton*>(c);
        // The '&' is removed because the mnemonic marker is not drawn. The 8 px leaves room for
        // the button's frame.
        QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text().remove(u'&')) < b->width() - 8,
                 qPrintable(b->objectName()));
    }
    for (QGroupBox* f : w.findChildren<QGroupBox*>())
        QVERIFY2(QFontMetrics(f->font()).horizontalAdvance(f->title()) <= f->width(), qPrintable(f->title()));
    QVERIFY(QFontMetrics(w.Label20->font()).horizontalAdvance(w.Label20->text()) < w.Label20->width());
}

// The list ends on Check1 again, so Tab must wrap from cmdIconog back to the first check box. The
// backward loop then walks the same chain in reverse, from cmdIconog down to Check1.
void TstMainWindow::tabOrderRoundTrip()
{
    FrmAvvio w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QList<QWidget*> order{w.Check1, w.Check2, w.Check3, w.Check4,   w.Check5,   w.Check6,
                                w.Check7, w.cmdNonso, w.Command4, w.cmdReset, w.cmdIconog, w.Check1};
    QCOMPARE(QApplication::focusWidget(), order.first());
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order.at(i));
    }
    for (int i = order.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), order.at(i == 0 ? 0 : i));
    }
}

// Escape must not close the main window. Return activates the focused cmdReset, which clears
// Check1 and leaves the window open.
void TstMainWindow::escapeAndEnter()
{
    FrmAvvio w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    w.Check1->setChecked(true);
    w.cmdReset->setFocus();
    QTest::keyClick(w.cmdReset, Qt::Key_Return);  // Enter presses the focused button
    QVERIFY(!w.Check1->isChecked());
    QVERIFY(w.isVisible());
}

// The three ways out are a mouse click on Fine, its Alt+F mnemonic, and the title bar's close box.
void TstMainWindow::fineEndsTheProgram_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("click") << 0;
    QTest::newRow("Alt+F") << 1;
    QTest::newRow("close box") << 2;
}

void TstMainWindow::fineEndsTheProgram()
{
    QFETCH(int, how);
    FrmAvvio w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A checked result is set so that closing with entered results is also covered; the loop must
    // still end with no question asked.
    w.Check2->setChecked(true);  // results entered: still no question
    // Run the real event loop: closing the main window must end it.
    QTimer::singleShot(0, &w, [&] {
        if (how == 0)
            QTest::mouseClick(w.Command4, Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(w.windowHandle(), Qt::Key_F, Qt::AltModifier);
        else
            w.windowHandle()->close();
    });
    // If the window fails to quit, this timer ends the loop after 5 s with code 99. The comparison
    // then fails instead of the test hanging.
    QTimer guard;  // never hang
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!w.isVisible());
}

// Equal minimum and maximum sizes make the window non-resizable. Its flags keep only the close
// button, with no minimize or maximize.
void TstMainWindow::fixedWindow()
{
    FrmAvvio w;
    const Qt::WindowFlags f = w.windowFlags();
    QVERIFY(f & Qt::WindowCloseButtonHint);
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.minimumSize(), QSize(644, 500));
    QCOMPARE(w.maximumSize(), QSize(644, 500));
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
