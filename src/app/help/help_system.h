// Help and manuals of the designer: the help file in force, F1 in every window of the main window
// opening that window's page in the help window, the whole help, and the Help menu's manuals.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "app/help/help_files.h"
#include "app/help/help_window.h"

class QMenu;
class QUrl;

namespace etiqora::app {

class HelpSystem : public QObject {
    Q_OBJECT
public:
    // Handles F1 in the windows that belong to `mainWindow` (not in the main window itself, whose
    // "Etiqora Help" entry answers F1). Help is read from `dataFolders`, manuals from `docFolders`.
    HelpSystem(QWidget* mainWindow, QStringList dataFolders, QStringList docFolders);
    ~HelpSystem() override;

    // The help file becomes `fileName` ("QL_English.chm"); its folder is looked up again.
    void SetHelpFile(const QString& fileName);
    const QString& helpFile() const { return helpFile_; }
    // The folder the help window shows: the help file's, or the English one when it has none.
    const QString& helpFolder() const { return helpFolder_; }

    // Shows the help window at the page of `topic`.
    void ShowHelpTopic(const QString& topic);
    // Shows the help window at the index.
    void showWholeHelp();
    // The help of the window named `formName`: its topic's page, or the index when it has none.
    void showHelpFor(const QString& formName);
    // The help window, once it has been opened.
    THelpWindow* window() const { return window_; }

    // Lists the manuals under `menu`, one entry per file, disabling it when there is none; returns
    // their number.
    int FindManuals(QMenu* menu);
    // Opens a manual with the system's PDF viewer when the file still exists.
    void openManual(const QString& path);
    // Opens a file in the system's viewer (replaced by tests).
    std::function<bool(const QUrl&)> openExternal;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THelpWindow& helpWindow();
    void showPage(const QString& relativePath);
    // The topic's page, or the index for no topic.
    void showTopicOrIndex(const QString& topic);

    QWidget* mainWindow_;
    QStringList dataFolders_;
    QStringList docFolders_;
    QString helpFile_;
    QString helpFolder_;
    QPointer<THelpWindow> window_;
};

} // namespace etiqora::app
