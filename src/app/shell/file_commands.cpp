// The File menu's label commands: new, open (with backup and preview), save, save as, and the
// question before unsaved changes are dropped; and the save dialog of the commands that write files.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QScrollArea>

#include "app/canvas/label_view.h"
#include "app/label/label_preview.h"
#include "app/shell/main_window.h"
#include "app/shell/message_box.h"
#include "app/shell/app_paths.h"

namespace etiqora::app {

namespace {

QString labelFilter(const QString& filesText) {
    return filesText + " (*.vlb *.VLB)";
}

} // namespace

bool TQLedit::maySaveChanges() {
    if (!history_.modified()) return true;
    if (!ShowMessageBox(message("WarningLb"), tr("Save changes?"), true, this)) return true;
    return saveLabel();
}

void TQLedit::replaceDocument(const QString& path) {
    labelView_->abortGesture();
    pendingBefore_.reset();
    history_.reset();
    settings_.label = document_.setup;
    frame_->ensureVisible(0, 0);
    renderLabel();
    layoutToolBar();
    setFileName(path);
}

void TQLedit::newLabel() {
    if (!maySaveChanges()) return;
    document_.NewLabel();
    replaceDocument({});
}

bool TQLedit::openLabel(const QString& path) {
    LabelReadResult result = loadLabelFile(path.toStdString(), document_, fileOptions());
    if (!result.messageLabel.empty())
        ShowMessageBox(message("ErrorLb"), message(result.messageLabel) + "\n" + path, false, this);
    if (!result.replaced) return false;
    replaceDocument(path);
    return result.messageLabel.empty();
}

void TQLedit::handOver(const QString& path) {
    if (!path.isEmpty() && QFileInfo(path).isFile() && maySaveChanges()) openLabel(path);
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void TQLedit::openLabelDialog() {
    if (!maySaveChanges()) return;
    // The label is kept in the backup file while the dialog is open.
    writeLabelFile(backupFilePath().toStdString(), document_, fileOptions());
    QFileDialog dialog(this, message("SelectLabelLb"), QString::fromStdString(settings_.WorkDirectory),
                       labelFilter(message("LEFilesLb")));
    dialog.setObjectName("OpenLabelDlg");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    auto* pane = new LabelPreviewPane(screenFonts_.screenFontLoaded() ? &screenFonts_ : nullptr,
                                      trueTypeFonts_.get(), fileOptions(), settings_.PrinterType, &dialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(pane, 0, grid->columnCount(), grid->rowCount(), 1);
    connect(&dialog, &QFileDialog::currentChanged, pane, [pane](const QString& path) {
        if (QFileInfo(path).isFile()) pane->showFile(path);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().first();
    settings_.WorkDirectory = QFileInfo(path).absolutePath().toStdString();
    openLabel(path);
}

bool TQLedit::saveLabel() {
    if (labelPath_.isEmpty()) return saveAsLabel();
    LabelWriteResult result = saveLabelFile(labelPath_.toStdString(), document_, fileOptions());
    if (!result.written) {
        showMessage("ErrorLb", result.messageLabel);
        return false;
    }
    history_.markSaved();
    updateCaption();
    return true;
}

bool TQLedit::saveAsLabel() {
    if (document_.figures.CountFigures() == 0) {
        showMessage("ErrorLb", "EmptyFormLb");
        return false;
    }
    const QString path =
        askSavePath(message("SaveAsLabelLb"), labelFilter(message("LEFilesLb")), "SaveLabelDlg", "VLB");
    if (path.isEmpty()) return false;
    if (QFileInfo::exists(path) && !showMessage("WarningLb", "FileExistsLb", true)) return false;
    LabelWriteResult result = saveLabelFile(path.toStdString(), document_, fileOptions());
    if (!result.written) {
        showMessage("ErrorLb", result.messageLabel);
        return false;
    }
    settings_.WorkDirectory = QFileInfo(path).absolutePath().toStdString();
    history_.markSaved();
    setFileName(path);
    return true;
}

QString TQLedit::askSavePath(const QString& title, const QString& filter, const char* objectName,
                             const char* suffix) {
    QFileDialog dialog(this, title, QString::fromStdString(settings_.WorkDirectory), filter);
    dialog.setObjectName(objectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

} // namespace etiqora::app
