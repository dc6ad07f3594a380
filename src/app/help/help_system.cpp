// Help files, F1 and the manuals.
#include "app/help/help_system.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QUrl>
#include <QWindow>

#include "app/help/help_topics.h"
#include "app/i18n/form_texts.h"

namespace etiqora::app {

HelpSystem::HelpSystem(QWidget* mainWindow, QStringList dataFolders, QStringList docFolders)
    : QObject(mainWindow), mainWindow_(mainWindow), dataFolders_(std::move(dataFolders)),
      docFolders_(std::move(docFolders)) {
    openExternal = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    SetHelpFile(DefaultHelpFile);
    qApp->installEventFilter(this);
}

HelpSystem::~HelpSystem() {
    delete window_;
}

void HelpSystem::SetHelpFile(const QString& fileName) {
    helpFile_ = fileName;
    helpFolder_ = helpFolderFor(fileName, dataFolders_);
    if (window_) window_->setHelpFolder(helpFolder_);
}

THelpWindow& HelpSystem::helpWindow() {
    // A window of its own, not a child of the main window.
    if (!window_) {
        window_ = new THelpWindow;
        window_->setHelpFolder(helpFolder_);
    }
    return *window_;
}

void HelpSystem::showPage(const QString& relativePath) {
    THelpWindow& w = helpWindow();
    w.showPage(relativePath);
    // Over a modal dialog the window belongs to the dialog, so that both stay usable. Whether a window
    // is blocked is decided when it is shown: a window already open elsewhere is shown again.
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* owner = modal && modal != &w ? modal->windowHandle() : nullptr;
    w.winId();
    if (w.windowHandle()->transientParent() != owner) {
        w.hide();
        w.windowHandle()->setTransientParent(owner);
    }
    w.show();
    w.raise();
    w.activateWindow();
}

void HelpSystem::ShowHelpTopic(const QString& topic) {
    showPage("html/" + topic + ".htm");
}

void HelpSystem::showWholeHelp() {
    showPage("index.html");
}

void HelpSystem::showHelpFor(const QString& formName) {
    showTopicOrIndex(helpTopicOf(formName));
}

void HelpSystem::showTopicOrIndex(const QString& topic) {
    if (topic.isEmpty())
        showWholeHelp();
    else
        ShowHelpTopic(topic);
}

bool HelpSystem::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() == mainWindow_ || widget->window() == window_) return false;
    // The page of the nearest window with a topic, from the one holding the key up to the main window:
    // a message box over a dialog opens the dialog's page.
    QString topic;
    for (QWidget* w = widget->window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (w == mainWindow_) {
            showTopicOrIndex(topic);
            return true;
        }
        if (topic.isEmpty()) topic = helpTopicOf(w->objectName());
    }
    return false; // a window of another main window, or of none
}

int HelpSystem::FindManuals(QMenu* menu) {
    menu->clear();
    const std::vector<Manual> manuals = app::FindManuals(docFolders_);
    for (std::size_t i = 0; i < manuals.size(); ++i) {
        QAction* a = menu->addAction(manuals[i].name);
        a->setObjectName("ManualM" + QString::number(i));
        keepUntranslated(a); // a file name
        a->setData(manuals[i].path);
        connect(a, &QAction::triggered, this, [this, path = manuals[i].path] { openManual(path); });
    }
    menu->menuAction()->setEnabled(!manuals.empty());
    return static_cast<int>(manuals.size());
}

void HelpSystem::openManual(const QString& path) {
    if (QFileInfo::exists(path)) openExternal(QUrl::fromLocalFile(path));
}

} // namespace etiqora::app
