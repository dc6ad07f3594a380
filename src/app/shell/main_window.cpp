// The main window: loads the settings when created, shows the label, saves the settings on close.
#include "app/shell/main_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>

#include "app/canvas/label_view.h"
#include "raster/bitmap.h"

namespace etiqora::app {

TQLedit::TQLedit(std::unique_ptr<SettingsStore> store, QWidget* parent)
    : QMainWindow(parent), store_(store ? std::move(store) : std::make_unique<QSettingsStore>()) {
    setObjectName("QLedit");
    setWindowTitle("Etiqora");
    loadSettings(*store_, settings_, defaultWorkFolder().toStdString());
    document_.setup = settings_.label;

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("Fr");
    scroll->setBackgroundRole(QPalette::Dark);
    labelView_ = new LabelView(scroll);
    labelView_->setZoom(settings_.DoubleSized ? 2 : 1);
    scroll->setWidget(labelView_);
    setCentralWidget(scroll);
    buildMenus();
    statusBar()->showMessage(QString("%1 x %2 dots").arg(document_.setup.Width).arg(document_.setup.Length));
    resize(1024, 720);
    renderLabel();
}

TQLedit::~TQLedit() = default;

void TQLedit::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setObjectName("ExitM");
    exit->setShortcut(QKeySequence::Quit);
}

void TQLedit::renderLabel() {
    Bitmap label(document_.setup.Width, document_.setup.Length);
    labelView_->setLabel(label);
}

void TQLedit::closeEvent(QCloseEvent* event) {
    if (!settingsSaved_) {
        settings_.label = document_.setup;
        saveSettings(*store_, settings_);
        settingsSaved_ = true;
    }
    event->accept();
}

} // namespace etiqora::app
