// Opening and closing the index and every page many times leaves nothing
// behind: no window, no widget, no object below the main window, no growing
// heap, and in the sanitizer build no leak.
#include "iconography/figurepage.h"
#include "iconography/frmicon.h"
#include "interpreter/frmavvio.h"

#include <QPixmapCache>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include "modal.h"

#include <functional>
#include <map>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using iconography::FigurePage;
using iconography::FrmIcon;

namespace {

constexpr int kRounds = 300;

std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;  // large blocks, pictures among them, are mapped apart
#endif
}

// No wait for activation: this test measures objects, and waits would only slow it.
void whileOpen(const std::function<void()>& press, const std::function<void(QWidget*)>& inside)
{
    testing::whileOpen(press, inside, testing::Activation::DontWait);
}

// Closes a window as the user does: its own close button, or the title bar's close box.
void closeBy(QWidget* w, QPushButton* closeButton, bool closeBox)
{
    if (closeBox)
        w->windowHandle()->close();
    else
        QTest::mouseClick(closeButton, Qt::LeftButton);
}

}  // namespace

class TstLifecycle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStringLiteral("Fusion"));
        // The style caches what it drew under names that hold each new window's
        // palette, and forgets the names only every half minute: Qt's memory,
        // bounded, and not what this test counts.
        QPixmapCache::setCacheLimit(0);
    }
    void openAndCloseManyTimes();
};

void TstLifecycle::openAndCloseManyTimes()
{
    FrmAvvio main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    auto topLevels = [] { return QApplication::topLevelWidgets().size(); };
    auto widgets = [] { return QApplication::allWidgets().size(); };
    auto objects = [&main] { return main.findChildren<QObject*>().size(); };
    const qsizetype startTopLevels = topLevels(), startWidgets = widgets(), startObjects = objects();

    const QStringList topics{"cmdHBsAg", "cmdHBeAg", "cmdM",         "cmdG",        "cmdAe",
                             "cmdAs",    "cmdDNA",   "cmdStruttura", "cmdVariante", "cmdEPC"};
    std::map<QString, qsizetype> descendants;  // of each window, as it first opened
    auto sameAsFirstTime = [&](QWidget* w) {
        const qsizetype n = w->findChildren<QObject*>().size();
        const auto [it, first] = descendants.emplace(w->objectName(), n);
        QVERIFY2(first || it->second == n, qPrintable(QStringLiteral("%1 opened with %2 objects, first %3")
                                                          .arg(w->objectName()).arg(n).arg(it->second)));
    };

    // Each round opens the index and three pages, each page once in turn, and
    // closes them by their buttons or their close boxes, on either figure.
    std::size_t heapAtHalf = 0;
    int pagesOpened = 0;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < kRounds; ++round) {
        bool indexClosed = false;
        whileOpen([&] { QTest::mouseClick(main.cmdIconog, Qt::LeftButton); }, [&](QWidget* w) {
            auto* index = qobject_cast<FrmIcon*>(w);
            QVERIFY(index);
            sameAsFirstTime(index);
            for (int k = 0; k < 3; ++k) {
                const int n = round * 3 + k;
                auto* topic = index->findChild<QPushButton*>(topics.at(n % topics.size()));
                QPointer<QWidget> opened;
                whileOpen([&] { QTest::mouseClick(topic, Qt::LeftButton); }, [&](QWidget* p) {
                    auto* page = qobject_cast<FigurePage*>(p);
                    QVERIFY(page);
                    opened = page;
                    sameAsFirstTime(page);
                    if (page->cmdFig2 && (n / topics.size()) % 2)
                        QTest::mouseClick(page->cmdFig2, Qt::LeftButton);
                    closeBy(page, page->Command4, (n / 2) % 2);
                    QVERIFY(!page->isVisible());
                });
                QVERIFY2(opened.isNull(), "a page outlived its closing");
                ++pagesOpened;
            }
            closeBy(index, index->Command4, round % 2);
            indexClosed = !index->isVisible();
        });
        QVERIFY(indexClosed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(topLevels(), startTopLevels);
        QCOMPARE(widgets(), startWidgets);
        QCOMPARE(objects(), startObjects);
        if (round == kRounds / 2)
            heapAtHalf = heapInUse();
    }
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(int(descendants.size()), 11);

    // Caches fill in the first rounds; after that the heap stays put. A page
    // kept alive anywhere would hold its pictures, hundreds of KiB each.
    const std::ptrdiff_t growth = std::ptrdiff_t(heapInUse()) - std::ptrdiff_t(heapAtHalf);
    qInfo("%d index and %d page openings in %.1f s; heap growth over the second half: %td bytes", kRounds,
          pagesOpened, clock.elapsed() / 1000.0, growth);
    QVERIFY2(growth < 64 * 1024, qPrintable(QString::number(growth)));

#if defined(__SANITIZE_ADDRESS__)
    QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#endif
}

QTEST_MAIN(TstLifecycle)
#include "tst_lifecycle.moc"
