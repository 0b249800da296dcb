// Drives a modal window from a test.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace testing {

enum class Activation { Wait, DontWait };

// Runs `press`, whose handler opens a modal window and waits in it, and runs
// `inside` on that window while it is open. The window is closed afterwards
// whatever `inside` did, so a failed check cannot leave the test waiting.
inline void whileOpen(const std::function<void()>& press, const std::function<void(QWidget*)>& inside,
                      Activation activation = Activation::Wait)
{
    QWidget* below = QApplication::activeModalWidget();
    bool opened = false;
    QTimer poll;  // destroyed on return: nothing fires after a press that opened nothing
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == below)
            return;
        poll.stop();
        opened = true;
        QPointer<QWidget> window(w);
        const auto closeIt = qScopeGuard([&] {
            if (window && window->isVisible())
                window->close();
        });
        // Not qWaitForWindowActive: a window counts as active there while its owner is.
        if (activation == Activation::Wait)
            QTRY_COMPARE(QApplication::activeWindow(), w);
        inside(w);
    });
    poll.start();
    press();
    QVERIFY2(opened, "no modal window opened");
}

}  // namespace testing
