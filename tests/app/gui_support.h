// Helpers of the GUI suites: the application on the offscreen platform, a designer window with its own
// settings file, mouse gestures on the label, and answers to the modal dialogs a command opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/canvas/label_view.h"
#include "app/figures/figure_dlg.h"
#include "app/shell/main_window.h"

namespace etiqora::test {

inline QApplication& application() {
    // No display is needed: the windows are drawn off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's input devices of the test events must not outlive it at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The named child of a window; a missing one fails the test.
template <typename T>
T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A shown designer window with its settings in a temporary folder.
struct Designer {
    QTemporaryDir dir;
    std::unique_ptr<app::TQLedit> window;

    Designer() {
        application();
        window = std::make_unique<app::TQLedit>(std::make_unique<app::QSettingsStore>(dir.filePath("settings.ini")));
        window->loadFonts();
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
    }
    app::LabelView* view() const { return window->labelView(); }
    LabelDocument& document() const { return window->document(); }
    void trigger(const char* action) const { window->action(action)->trigger(); }
};

inline void mouseMove(QWidget* w, QPoint to, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(w, &move);
}

// Presses at `from`, moves in two steps to `to` and releases there (pixels of the label image).
inline void drag(QWidget* w, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {},
                 const std::function<void()>& beforeRelease = {}) {
    QTest::mousePress(w, Qt::LeftButton, modifiers, from);
    mouseMove(w, (from + to) / 2, Qt::LeftButton, modifiers);
    mouseMove(w, to, Qt::LeftButton, modifiers);
    if (beforeRelease) beforeRelease();
    // A drawing tool's release opens the figure's dialog: it is accepted as the drag made the figure.
    QTimer accept;
    QObject::connect(&accept, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<app::TFigureDlg*>(QApplication::activeModalWidget())) dialog->OkBtClick();
    });
    accept.start(5);
    QTest::mouseRelease(w, Qt::LeftButton, modifiers, to);
}

// Points the designer's printer at a closed port of this computer: a window that opens the link as it
// shows finds no printer at once, where the serial port could be held by another test and its error box
// would wait for an answer.
inline void pointAtNoPrinter(app::TQLedit& window) {
    window.settings().UseLAN = 1;
    window.settings().TCP_Address = "127.0.0.1";
    window.settings().TCP_Port = 1;
}

// Runs `answer` on the modal window named `name` as soon as it is shown.
inline void whenModal(const QString& name, std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, answer] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != name) return;
        timer->stop();
        timer->deleteLater();
        answer(w);
    });
    timer->start();
}

// Clicks a button of the next modal window named `name` (e.g. "YesBt" of "MsgBoxDlg").
inline void clickInModal(const QString& name, const QString& button) {
    whenModal(name, [button](QWidget* w) { w->findChild<QPushButton*>(button)->click(); });
}

} // namespace etiqora::test
