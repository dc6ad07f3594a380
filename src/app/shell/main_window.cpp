// The main window: loads the settings when created, shows the label, saves the settings on close.
#include "app/shell/main_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QStatusBar>

#include "app/canvas/label_view.h"
#include "document/label_file.h"
#include "raster/bitmap.h"
#include "render/data_dir.h"
#include "render/render_pass.h"
#include "render/truetype/truetype_fonts.h"

namespace etiqora::app {

TQLedit::TQLedit(std::unique_ptr<SettingsStore> store, QWidget* parent)
    : QMainWindow(parent), store_(store ? std::move(store) : std::make_unique<QSettingsStore>()),
      trueTypeFonts_(std::make_unique<TrueTypeFonts>(dataFile("fonts"))) {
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
    resize(1024, 720);
}

TQLedit::~TQLedit() = default;

void TQLedit::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setObjectName("ExitM");
    exit->setShortcut(QKeySequence::Quit);
}

void TQLedit::showError(const QString& text) {
    QMessageBox::critical(this, QString::fromStdString(messages_.text("ErrorLb")), text);
}

bool TQLedit::loadFonts() {
    FontLoadReport report = screenFonts_.loadAll(settings_.EastAsianFont, dataDirectory());
    settings_.EastAsianFont = report.eastAsianFont;
    if (!report.message.empty()) showError(QString::fromStdString(report.message));
    if (report.endProgram) return false;
    renderLabel();
    return true;
}

bool TQLedit::openLabel(const QString& path) {
    LabelFileOptions options;
    options.highestResidentFont = screenFonts_.highestResidentFont();
    options.eastAsianFont = screenFonts_.eastAsianFont();
    LabelReadResult result = loadLabelFile(path.toStdString(), document_, options);
    if (!result.messageLabel.empty())
        showError(QString::fromStdString(messages_.text(result.messageLabel)) + "\n" + path);
    if (result.replaced) {
        settings_.label = document_.setup;
        statusBar()->showMessage(QFileInfo(path).fileName());
        renderLabel();
    }
    return result.replaced && result.messageLabel.empty();
}

void TQLedit::renderLabel() {
    Bitmap label(document_.setup.Width, document_.setup.Length);
    RenderContext ctx(label, document_);
    ctx.screenFonts = &screenFonts_;
    ctx.trueTypeFonts = trueTypeFonts_.get();
    ctx.settings.eastAsianFont = screenFonts_.eastAsianFont();
    ctx.settings.highestResidentFont = screenFonts_.highestResidentFont();
    ctx.settings.printerType = settings_.PrinterType;
    etiqora::renderLabel(ctx);

    LabelOverlays overlays;
    overlays.errorCrosses = ctx.errorCrosses;
    overlays.gridStep = settings_.ShowGrid ? settings_.GridStep : 0;
    overlays.leftMargin = document_.setup.LeftMargin;
    overlays.topMargin = document_.setup.TopMargin;
    overlays.marginLines = settings_.Margins != 0;
    labelView_->setLabel(label, std::move(overlays));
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
