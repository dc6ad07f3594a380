// The application of the window benchmarks: drawn off screen, reading the source tree's data.
#pragma once

#include <QApplication>

namespace etiqora::bench {

inline QApplication& offscreenApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ETIQORA_DATA_DIR")) qputenv("ETIQORA_DATA_DIR", ETIQORA_SOURCE_DATA_DIR);
    static int argc = 1;
    static char name[] = "etiqora_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's input devices must not outlive it at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace etiqora::bench
