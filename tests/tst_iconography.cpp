// The iconography driven through its real windows: the index over the main
// window, each page over the index, the two-figure switch and the way back.
#include "forms/design.h"
#include "forms/pictures.h"
#include "iconography/figurepage.h"
#include "iconography/frmicon.h"
#include "iconography/pages.h"
#include "interpreter/frmavvio.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

#include "modal.h"

#include <functional>
#include <map>

using iconography::FigurePage;
using iconography::FrmIcon;

// cleanup runs after each test function, and after each data row, to check that no iconography
// window is left.
class TstIconography : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void cleanup();
    void indexDesign();
    void indexTabRoundTrip();
    void indexTakesNoStrayInput();
    void pages_data();
    void pages();
    void switchFigures_data();
    void switchFigures();
    void dnaFocusOrder();
    void closingAPage_data();
    void closingAPage();
    void closingTheIndex_data();
    void closingTheIndex();
    void backgroundPictureShowsWhereNoFigureCovers();
};

namespace {

using testing::whileOpen;

// Sends the event straight to the widget, so it reaches the widget even under a modal window.
void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// A click as the window system delivers it, so that a modal window can block it
// (QTest's widget click goes straight to the widget).
void userClick(QWidget* target)
{
    // Clicks the widget's centre, mapped into its window's coordinates, through the QWindow. The
    // application can then block the click when another modal window is open.
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(window, target->rect().center()));
}

// Opens the index from the main window's "&Iconografia".
void withIndex(FrmAvvio& main, const std::function<void(FrmIcon*)>& check)
{
    // The main window is shown and activated only once per FrmAvvio. whileOpen's activation check
    // then compares against a window that was already active.
    if (!main.isVisible()) {
        // Centred on the screen, so that the pages centred on the index fit on it.
        main.move(main.screen()->availableGeometry().center() - main.rect().center());
        main.show();
        QTRY_COMPARE(QApplication::activeWindow(), &main);
    }
    // The index must be a FrmIcon. A failed check returns only from this lambda, and whileOpen
    // still closes the window.
    whileOpen([&] { click(main.cmdIconog); }, [&](QWidget* w) {
        auto* index = qobject_cast<FrmIcon*>(w);
        QVERIFY2(index, qPrintable(w->objectName()));
        check(index);
    });
}

// Opens a page from the index by its topic button.
void withPage(FrmIcon* index, const QString& button, const std::function<void(FigurePage*)>& check)
{
    // Looks up the topic button by object name. A missing name fails here, before any click.
    auto* b = index->findChild<QPushButton*>(button);
    QVERIFY2(b, qPrintable(button));
    whileOpen([&] { click(b); }, [&](QWidget* w) {
        auto* page = qobject_cast<FigurePage*>(w);
        QVERIFY2(page, qPrintable(w->objectName()));
        check(page);
    });
}

// The key goes to whatever has focus now. The widget returned is the one holding focus afterwards.
QWidget* focusAfterTab(Qt::Key key = Qt::Key_Tab)
{
    QTest::keyClick(QApplication::focusWidget(), key);
    return QApplication::focusWidget();
}

// Up to 2 pixels of Manhattan distance are allowed between the two centres. Offsets of (1, 1)
// pass, (2, 1) fail.
bool centredOn(const QRect& window, const QPoint& centre)
{
    return (window.center() - centre).manhattanLength() <= 2;
}

// A window whose minimum and maximum size both equal its size cannot be resized by the user.
bool fixedBorder(const QWidget* w)
{
    return w->minimumSize() == w->size() && w->maximumSize() == w->size();
}

// The title bar may carry a close button and no minimize, maximize or help button.
bool titleBarAsDesigned(const QWidget* w)
{
    const Qt::WindowFlags f = w->windowFlags();
    return (f & Qt::WindowCloseButtonHint) && !(f & Qt::WindowMinimizeButtonHint) &&
           !(f & Qt::WindowMaximizeButtonHint) && !(f & Qt::WindowContextHelpButtonHint);
}

}  // namespace

// qobject_cast also matches any class derived from ModalWindow. A window of that kind still alive
// at this point has outlived its show call.
void TstIconography::cleanup()
{
    // Every window of the iconography is gone once its show call has returned.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<iconography::ModalWindow*>(w), qPrintable(w->objectName()));
}

// Checks the index's design while it is open over the main window.
void TstIconography::indexDesign()
{
    FrmAvvio main;
    withIndex(main, [&](FrmIcon* index) {
        QCOMPARE(index->objectName(), QStringLiteral("frmIcon"));
        QCOMPARE(index->windowTitle(), QStringLiteral("Icononografia"));
        QCOMPARE(index->size(), QSize(455, 400));
        QVERIFY(fixedBorder(index));
        QVERIFY(titleBarAsDesigned(index));
        QCOMPARE(index->windowModality(), Qt::ApplicationModal);
        QVERIFY(!index->windowIcon().isNull());  // the program icon, as on the main window
        // QIcon has no equality operator, so the two icons are compared as 32-pixel images.
        QCOMPARE(index->windowIcon().pixmap(32).toImage(), main.windowIcon().pixmap(32).toImage());
        QVERIFY(centredOn(index->geometry(), main.geometry().center()));
        QCOMPARE(index->palette().color(QPalette::Window), forms::colour(forms::kInactiveBorder));
        // Focus starts on the first topic button.
        QCOMPARE(QApplication::focusWidget(), index->cmdHBsAg);

        // The source line: the sentence, CR LF and the address, each on one line.
        const QString sentence = QStringLiteral(" Documentazione ed iconografia sono stati tratti dal sito:");
        QCOMPARE(sentence.size(), 58);
        QCOMPARE(index->Label1->text(), sentence + QStringLiteral("\r\nhttps://quorvela.example/iconografia/"));
        QCOMPARE(index->Label1->parentWidget(), index->Frame1);
        QCOMPARE(index->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(index->Label1->palette().color(QPalette::Window), forms::colour(forms::kInactiveBorder));
        QVERIFY(index->Label1->alignment() & Qt::AlignHCenter);
        // Each line of the source text must fit the label's width, and the label must be tall
        // enough for both lines.
        const QFontMetrics fm(index->Label1->font());
        for (const QString& line : index->Label1->text().split(QStringLiteral("\r\n")))
            QVERIFY2(fm.horizontalAdvance(line) <= index->Label1->width(), qPrintable(line));
        QVERIFY(2 * fm.lineSpacing() <= index->Label1->height());
        QCOMPARE(index->Frame1->palette().color(QPalette::Window), forms::colour(forms::kButtonFace));

        // Places in pixels (twips / 15); buttons and thumbnails from Frame2's corner.
        const std::pair<const char*, QRect> places[] = {
            {"Frame1", {16, 344, 305, 49}},      {"Command4", {336, 352, 97, 33}},
            {"Frame2", {16, 0, 425, 337}},       {"Label1", {8, 8, 289, 33}},
            {"cmdHBsAg", {24, 72, 57, 25}},      {"cmdHBeAg", {136, 72, 57, 25}},
            {"cmdM", {232, 72, 73, 25}},         {"cmdG", {328, 72, 73, 25}},
            {"cmdAe", {88, 168, 49, 25}},        {"cmdAs", {192, 168, 49, 25}},
            {"cmdDNA", {304, 168, 33, 25}},      {"cmdStruttura", {32, 304, 81, 25}},
            {"cmdVariante", {184, 304, 73, 25}}, {"cmdEPC", {320, 304, 81, 25}},
            {"Image2", {8, 8, 97, 65}},          {"Image3", {112, 8, 97, 65}},
            {"Image4", {216, 8, 97, 65}},        {"Image5", {320, 8, 97, 65}},
            {"Image6", {64, 104, 97, 65}},       {"Image7", {168, 104, 97, 65}},
            {"Image8", {272, 104, 97, 65}},      {"Image1", {16, 200, 113, 103}},
            {"Image9", {160, 200, 113, 103}},    {"Image10", {304, 200, 113, 103}},
        };
        for (const auto& [name, rect] : places) {
            auto* c = index->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(c, name);
            QCOMPARE(c->geometry(), rect);
        }

        // Captions and colours: cyan for the seven markers, yellow for row 3.
        const QColor cyan(0xC0, 0xFF, 0xFF), yellow(0xFF, 0xFF, 0xC0);
        // The caption and the Button colour of each button. The caption must leave more than 4
        // pixels of the button's width free.
        const std::tuple<QPushButton*, const char*, QColor> buttons[] = {
            {index->cmdHBsAg, "HBs Ag", cyan},         {index->cmdHBeAg, "HBe Ag", cyan},
            {index->cmdM, "anti-HBc IgM", cyan},        {index->cmdG, "anti-HBc IgG", cyan},
            {index->cmdAe, "anti-HBe", cyan},           {index->cmdAs, "anti-HBs", cyan},
            {index->cmdDNA, "DNA", cyan},               {index->cmdStruttura, "Struttura HBV", yellow},
            {index->cmdVariante, "Variante HBV", yellow}, {index->cmdEPC, "Epatite cronica", yellow},
            {index->Command4, "Chiudi", forms::colour(forms::kActiveBorder)},
        };
        for (const auto& [b, caption, back] : buttons) {
            QCOMPARE(b->text(), QString::fromLatin1(caption));
            QCOMPARE(b->palette().color(QPalette::Button), back);
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) < b->width() - 4, caption);
        }

        // Stacking in Frame2, front to back; a later child is drawn in front.
        const QStringList frontToBack{"cmdVariante", "cmdDNA", "cmdAs",   "cmdAe",   "cmdG",   "cmdEPC", "cmdStruttura",
                                      "cmdM",        "cmdHBeAg", "cmdHBsAg", "Image9", "Image6", "Image7", "Image8",
                                      "Image5",      "Image10", "Image1", "Image3", "Image4", "Image2"};
        // Children are listed from back to front. Prepending the widgets, and skipping non-widget
        // children, gives front to back.
        QStringList drawn;
        for (QObject* o : index->Frame2->children())
            if (o->isWidgetType())
                drawn.prepend(o->objectName());
        QCOMPARE(drawn, frontToBack);
        // The thumbnails stretch their pictures to the label size. Page figures, checked in
        // pages(), do not.
        for (QLabel* thumb : {index->Image1, index->Image9, index->Image2})
            QVERIFY(thumb->hasScaledContents());
    });
}

// order ends where it starts, so the forward walk checks the wrap from Command4 to cmdHBsAg.
// Backtab then walks the same stops back from Command4 to cmdHBsAg.
void TstIconography::indexTabRoundTrip()
{
    FrmAvvio main;
    withIndex(main, [&](FrmIcon* w) {
        const QList<QWidget*> order{w->cmdHBsAg, w->cmdHBeAg, w->cmdM,   w->cmdStruttura, w->cmdEPC,   w->cmdG,
                                    w->cmdAe,    w->cmdAs,    w->cmdDNA, w->cmdVariante,  w->Command4, w->cmdHBsAg};
        QCOMPARE(QApplication::focusWidget(), order.first());
        for (int i = 1; i < order.size(); ++i)
            QCOMPARE(focusAfterTab(), order.at(i));
        for (int i = order.size() - 2; i >= 0; --i)
            QCOMPARE(focusAfterTab(Qt::Key_Backtab), order.at(i));
    });
}

// Neither Escape nor Alt+C closes the index, and stray clicks elsewhere leave it the modal window.
void TstIconography::indexTakesNoStrayInput()
{
    FrmAvvio main;
    withIndex(main, [&](FrmIcon* index) {
        // Escape and Alt+C close nothing: "Chiudi" has no access key.
        QTest::keyClick(index->windowHandle(), Qt::Key_Escape);
        QTest::keyClick(index->windowHandle(), Qt::Key_C, Qt::AltModifier);
        QVERIFY(index->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), index);
        // The main window waits below.
        userClick(main.Check1);
        QVERIFY(!main.Check1->isChecked());
        // A click on a thumbnail or the source line does nothing.
        userClick(index->Image2);
        userClick(index->Label1);
        QCOMPARE(QApplication::activeModalWidget(), index);
    });
}

// client is the window size. onOwner says whether the page is centred on the index or on the
// screen. focus is the starting focus widget and afterTab the widget after one Tab.
void TstIconography::pages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("sizable");
    QTest::addColumn<bool>("onOwner");  // else centred on the screen
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("afterTab");

    QTest::newRow("HBs Ag") << "cmdHBsAg" << "frm01HBsAg" << "Antigene HBs" << QSize(500, 478) << false << true
                            << "Command4" << "cmdFig2";
    QTest::newRow("HBe Ag, Tab skips the disabled Fig. 1")
        << "cmdHBeAg" << "frm02HBeAg" << "HBe Ag" << QSize(577, 550) << false << true << "Command4" << "cmdFig2";
    // A page with one figure has no figure buttons, so Tab from Command4 comes back to Command4.
    QTest::newRow("anti-HBc IgM") << "cmdM" << "frm03IgM" << "anti-HBc IgM" << QSize(606, 558) << false << true
                                  << "Command4" << "Command4";
    QTest::newRow("anti-HBc IgG") << "cmdG" << "frm04IgG" << "anti-HBc IgG" << QSize(608, 567) << false << true
                                  << "Command4" << "Command4";
    QTest::newRow("anti-HBe") << "cmdAe" << "frm05antiHBe" << "anti-HBe" << QSize(556, 448) << false << false
                              << "Command4" << "Command4";
    QTest::newRow("anti-HBs") << "cmdAs" << "frm06antiHBs" << "anti-HBS" << QSize(545, 519) << false << false
                              << "Command4" << "Command4";
    QTest::newRow("DNA starts on Fig. 2") << "cmdDNA" << "frm07DNA" << "HBV DNA" << QSize(445, 512) << false
                                          << false << "cmdFig2" << "Command4";
    QTest::newRow("chronic hepatitis, sizable") << "cmdEPC" << "frmEC" << "Epatite cronica" << QSize(503, 418)
                                                << true << false << "Command4" << "cmdFig2";
    QTest::newRow("structure") << "cmdStruttura" << "frmStruttura" << "HBV" << QSize(401, 490) << false << false
                               << "Command4" << "Command4";
    QTest::newRow("variant") << "cmdVariante" << "frmVariante" << "Variante HBV 'e-minus'" << QSize(529, 452)
                             << false << false << "Command4" << "Command4";
}

void TstIconography::pages()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(bool, sizable);
    QFETCH(bool, onOwner);
    QFETCH(QString, focus);
    QFETCH(QString, afterTab);

    // The pictures each page shows at their own size, from the catalogue.
    using pictures::Picture;
    // For each page, the pictures shown in Image1 and Image2. nullptr marks a page that has no
    // such label.
    const std::map<QString, std::pair<const Picture*, const Picture*>> figures{
        {"frm01HBsAg", {&pictures::kHBsAgFig1, &pictures::kHBsAgFig2}},
        {"frm02HBeAg", {&pictures::kHBeAgFig1, &pictures::kHBeAgFig2}},
        {"frm03IgM", {&pictures::kIgMFig, nullptr}},
        {"frm04IgG", {&pictures::kIgGFig, nullptr}},
        {"frm05antiHBe", {&pictures::kAntiHBeFig, nullptr}},
        {"frm06antiHBs", {&pictures::kAntiHBsFig, nullptr}},
        {"frm07DNA", {&pictures::kDnaFig1, &pictures::kDnaFig2}},
        {"frmEC", {&pictures::kChronicFig1, &pictures::kChronicFig2}},
        {"frmStruttura", {nullptr, nullptr}},
        {"frmVariante", {&pictures::kVarianteFig, nullptr}},
    };

    FrmAvvio main;
    withIndex(main, [&](FrmIcon* index) {
        withPage(index, button, [&](FigurePage* page) {
            QCOMPARE(page->objectName(), name);
            QCOMPARE(page->windowTitle(), caption);
            QCOMPARE(page->size(), client);
            QCOMPARE(fixedBorder(page), !sizable);
            QVERIFY(titleBarAsDesigned(page));
            QVERIFY(page->windowIcon().isNull());
            // The index is the page's parent.
            QCOMPARE(page->parentWidget(), index);
            // The expected centre is the index's centre for pages shown over it, otherwise the
            // centre of the available screen area.
            const QPoint centre = onOwner ? index->geometry().center()
                                          : page->screen()->availableGeometry().center();
            QVERIFY2(centredOn(page->geometry(), centre), qPrintable(QDebug::toString(page->geometry())));

            QCOMPARE(page->Command4->text(), QStringLiteral("&Chiudi"));
            QCOMPARE(page->Command4->size(), QSize(89, 41));
            QCOMPARE(page->Command4->palette().color(QPalette::Button), forms::colour(forms::kActiveBorder));
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
            QCOMPARE(focusAfterTab()->objectName(), afterTab);

            // For each of the two figure slots, label and picture must both be there or both be
            // missing.
            const auto [first, second] = figures.at(name);
            for (const auto& [label, picture] : {std::pair{page->Image1, first}, std::pair{page->Image2, second}}) {
                QCOMPARE(label != nullptr, picture != nullptr);
                if (!label)
                    continue;
                QVERIFY(!label->hasScaledContents());
                QCOMPARE(label->size(), QSize(picture->width, picture->height));
                // Drawn in front of the background, behind the close button.
                const QObjectList& kids = page->children();
                // An earlier child is drawn behind a later one. A figure listed before Command4
                // therefore lies behind the close button.
                QVERIFY(kids.indexOf(label) < kids.indexOf(page->Command4));
                // The picture's file is checked only where it exists on the path the catalogue
                // gives.
                if (QFile::exists(QString::fromLatin1(picture->path)))
                    QCOMPARE(label->pixmap().size(), QSize(picture->width, picture->height));
            }
            // Growing the sizable page by 60 by 40 pixels must leave Command4 and Image1 where
            // they were.
            if (sizable) {  // a larger window moves nothing
                const QRect chiudi = page->Command4->geometry();
                page->resize(client + QSize(60, 40));
                QCOMPARE(page->Command4->geometry(), chiudi);
                QCOMPARE(page->Image1->pos(), QPoint(0, 0));
            }
        });
        // Once the page has closed, the index is the modal window again.
        QCOMPARE(QApplication::activeModalWidget(), index);
    });
}

void TstIconography::switchFigures_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("frm01HBsAg") << "cmdHBsAg";
    QTest::newRow("frm02HBeAg") << "cmdHBeAg";
    QTest::newRow("frm07DNA") << "cmdDNA";
    QTest::newRow("frmEC") << "cmdEPC";
}

void TstIconography::switchFigures()
{
    QFETCH(QString, button);
    // Figure n is shown when only Image n is visible and only the button for the other figure is
    // enabled.
    auto showsFigure = [](FigurePage* p, int n) {
        return p->Image1->isVisible() == (n == 1) && p->Image2->isVisible() == (n == 2) &&
               p->cmdFig1->isEnabled() == (n == 2) && p->cmdFig2->isEnabled() == (n == 1);
    };
    FrmAvvio main;
    withIndex(main, [&](FrmIcon* index) {
        withPage(index, button, [&](FigurePage* page) {
            QCOMPARE(page->cmdFig1->text(), QStringLiteral("Fig. 1"));
            QCOMPARE(page->cmdFig2->text(), QStringLiteral("Fig. 2"));
            QCOMPARE(page->cmdFig1->parentWidget(), page->Frame1);
            QVERIFY(showsFigure(page, 1));
            // The disabled button looks disabled, though its frame sets a text colour.
            QVERIFY(page->cmdFig1->palette().color(QPalette::ButtonText) !=
                    page->cmdFig2->palette().color(QPalette::ButtonText));
            click(page->cmdFig2);
            QVERIFY(showsFigure(page, 2));
            click(page->cmdFig1);
            QVERIFY(showsFigure(page, 1));
            // The disabled button looks disabled, though its frame sets a text colour.
            QVERIFY(page->cmdFig1->palette().color(QPalette::ButtonText) !=
                    page->cmdFig2->palette().color(QPalette::ButtonText));
            // The page closes while on figure 2. The page opened next must still start on figure
            // 1.
            click(page->cmdFig2);  // and closed on figure 2
        });
        withPage(index, button, [&](FigurePage* page) { QVERIFY(showsFigure(page, 1)); });
    });
}

// On the DNA page Fig. 1 starts disabled, so focus begins on Fig. 2.
void TstIconography::dnaFocusOrder()
{
    FrmAvvio main;
    withIndex(main, [&](FrmIcon* index) {
        withPage(index, QStringLiteral("cmdDNA"), [&](FigurePage* p) {
            // Fig. 1 is disabled: the round trip is Fig. 2, Chiudi.
            QCOMPARE(QApplication::focusWidget(), p->cmdFig2);
            QCOMPARE(focusAfterTab(), p->Command4);
            QCOMPARE(focusAfterTab(), p->cmdFig2);
            QCOMPARE(focusAfterTab(Qt::Key_Backtab), p->Command4);
            QCOMPARE(focusAfterTab(Qt::Key_Backtab), p->cmdFig2);
            // Enter presses the focused Fig. 2; then the trip is Fig. 1, Chiudi.
            QTest::keyClick(p->cmdFig2, Qt::Key_Return);
            QVERIFY(p->Image2->isVisible());
            QVERIFY(p->isVisible());
            p->cmdFig1->setFocus();
            QCOMPARE(focusAfterTab(), p->Command4);
            QCOMPARE(focusAfterTab(), p->cmdFig1);
        });
    });
}

void TstIconography::closingAPage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("how");
    // Values 0 to 3, sent as int through the data table and matched by the switch in closingAPage.
    enum { Click, AltC, Enter, CloseBox };
    QTest::newRow("one figure, Chiudi") << "cmdM" << int(Click);
    QTest::newRow("one figure, Alt+C") << "cmdVariante" << int(AltC);
    QTest::newRow("one figure, Enter on the focused Chiudi") << "cmdStruttura" << int(Enter);
    QTest::newRow("one figure, close box") << "cmdG" << int(CloseBox);
    QTest::newRow("two figures, Alt+C") << "cmdDNA" << int(AltC);
    QTest::newRow("two figures, close box") << "cmdEPC" << int(CloseBox);
}

void TstIconography::closingAPage()
{
    QFETCH(QString, button);
    QFETCH(int, how);
    FrmAvvio main;
    withIndex(main, [&](FrmIcon* index) {
        // Focus is set on the topic button before the page opens, so its return to that button can
        // be checked after the page closes.
        QWidget* topic = index->findChild<QWidget*>(button);
        topic->setFocus();
        QPointer<QWidget> opened;
        bool closed = false;
        withPage(index, button, [&](FigurePage* page) {
            opened = page;
            // Escape closes nothing, and a click through the window system on the index below is
            // blocked.
            QTest::keyClick(page->windowHandle(), Qt::Key_Escape);  // closes nothing
            QVERIFY(page->isVisible());
            userClick(index->cmdHBsAg);  // the index waits below
            QCOMPARE(QApplication::activeModalWidget(), page);
            switch (how) {
            case 0: click(page->Command4); break;
            case 1: QTest::keyClick(page->windowHandle(), Qt::Key_C, Qt::AltModifier); break;
            case 2: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
            // Closes through the QWindow, as the window's close box does.
            case 3: page->windowHandle()->close(); break;
            }
            QTRY_VERIFY(!page->isVisible());  // an access key clicks a moment later
            closed = true;
        });
        QVERIFY(closed);
        // The QPointer is null only if the page was destroyed before withPage returned.
        QVERIFY2(opened.isNull(), "the page outlived its show call");
        QCOMPARE(QApplication::activeModalWidget(), index);
        QTRY_COMPARE(QApplication::activeWindow(), index);
        QCOMPARE(QApplication::focusWidget(), topic);
    });
}

void TstIconography::closingTheIndex_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Chiudi") << false;
    QTest::newRow("close box") << true;
}

// Closing the index, even with a page already opened and closed, must leave the main window
// unchanged and taking input.
void TstIconography::closingTheIndex()
{
    QFETCH(bool, closeBox);
    FrmAvvio main;
    // Set from code, so Label11 shows that profile's situations before the index opens.
    main.Check2->setChecked(true);
    const QString situations = main.Label11->text();
    bool closed = false;
    withIndex(main, [&](FrmIcon* index) {
        withPage(index, QStringLiteral("cmdHBeAg"), [&](FigurePage* page) { click(page->cmdFig2); });
        if (closeBox)
            index->windowHandle()->close();
        else
            click(index->Command4);
        closed = !index->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Any top-level widget whose name starts with "frm", other than the main window, would be an
    // iconography window still alive.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(w == &main || !w->objectName().startsWith(QStringLiteral("frm")), qPrintable(w->objectName()));
    // Back to the main window, unchanged and taking input again.
    QVERIFY(main.Check2->isChecked());
    QCOMPARE(main.Label11->text(), situations);
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    // Through the window system: with no modal window left, the click reaches Check3.
    userClick(main.Check3);
    QVERIFY(main.Check3->isChecked());
}

// QTEST_MAIN only defines main. The slot defined below is declared in the class, so it still runs
// as a test.
QTEST_MAIN(TstIconography)
void TstIconography::backgroundPictureShowsWhereNoFigureCovers()
{
    // frm04IgG: the figure covers its background picture but for a strip 6 pixels
    // wide at the picture's right edge; right of that, the window's own colour.
    iconography::FigurePage page(iconography::pages::frm04IgG, nullptr);
    // The page is built and grabbed without being shown, so no modal loop runs.
    const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage background =
        QImage(QString::fromLatin1(pictures::kIgGBackground.path)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(background.size(), QSize(596, 500));
    // Every seventh row of the 6-pixel strip at x 590 to 595 must show the background picture's
    // own pixels.
    for (int y = 0; y < 500; y += 7)
        for (int x = 590; x < 596; ++x)
            QCOMPARE(shown.pixel(x, y), background.pixel(x, y));
    const QRgb face = forms::colour(forms::kButtonFace).rgb();
    // Right of the 596-pixel picture, and below its 500 rows, the window shows its button-face
    // colour.
    QCOMPARE(shown.pixel(600, 100), face);
    QCOMPARE(shown.pixel(300, 505), face);  // below the figure
}

#include "tst_iconography.moc"
