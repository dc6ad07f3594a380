// The main window of the label designer.
#include "app/shell/main_window.h"

namespace etiqora::app {

TQLedit::TQLedit(QWidget* parent) : QMainWindow(parent) {
    setObjectName("QLedit");
    setWindowTitle("Etiqora");
    resize(1024, 720);
}

} // namespace etiqora::app
