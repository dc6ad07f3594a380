// Entry point of the label designer.
#include <QApplication>

#include "app/shell/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Etiqora");
    QApplication::setOrganizationName("Etiqora");
    etiqora::app::TQLedit window;
    window.show();
    return QApplication::exec();
}
