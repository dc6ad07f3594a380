// The program's help window "HelpWindow": the pages of one help folder in a text browser, with back,
// forward, the index, a list of every page and a search over the pages' text.
#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

namespace etiqora::app {

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // The folder of "index.html" and "html/*.htm"; the page list is read from it.
    void setHelpFolder(const QString& folder);
    // Shows a page given relative to the help folder ("index.html", "html/IDH121_AlignDlg.htm").
    void showPage(const QString& relativePath);
    QUrl currentPage() const;
    // Lists the pages whose text holds every word of `words` (case-insensitive); returns their number.
    int search(const QString& words);

    // Opens a page in the system's browser (replaced by tests).
    std::function<bool(const QUrl&)> openExternal;

private:
    struct Page {
        QString path;  // relative to the help folder
        QString title; // of its <title>
        QString text;  // plain text, for the search
    };
    void readPages();
    void listPages(const std::vector<const Page*>& pages);
    void SearchBtClick();

    QString folder_;
    std::vector<Page> pages_;
    QTextBrowser* browser_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QToolButton* backBt_ = nullptr;
    QToolButton* forwardBt_ = nullptr;
};

} // namespace etiqora::app
