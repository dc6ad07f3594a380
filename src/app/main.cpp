// Entry point of the label designer: an optional label file to open.
#include <QApplication>

#include "app/shell/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Etiqora");
    QApplication::setOrganizationName("VARNEK");
    etiqora::app::TQLedit window;
    if (!window.loadFonts()) return 1;
    QStringList args = QApplication::arguments();
    if (args.size() > 1) window.openLabel(args.at(1));
    window.show();
    return QApplication::exec();
}
