// The help window.
#include "app/help/help_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/help/index_pages.h"

namespace etiqora::app {

namespace {

QToolButton* toolButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle(tr("Etiqora Help"));
    openExternal = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    auto* bar = new QHBoxLayout;
    backBt_ = toolButton(this, "BackBt", tr("Back"));
    forwardBt_ = toolButton(this, "ForwardBt", tr("Forward"));
    QToolButton* indexBt = toolButton(this, "IndexBt", tr("Index"));
    QToolButton* browserBt = toolButton(this, "BrowserBt", tr("Open in Browser"));
    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName("SearchEdit");
    searchEdit_->setClearButtonEnabled(true);
    QToolButton* searchBt = toolButton(this, "SearchBt", tr("Search"));
    for (QWidget* w : {static_cast<QWidget*>(backBt_), static_cast<QWidget*>(forwardBt_),
                       static_cast<QWidget*>(indexBt), static_cast<QWidget*>(browserBt)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(searchEdit_, 1);
    bar->addWidget(searchBt);

    list_ = new QListWidget(this);
    list_->setObjectName("PageList");
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("Browser");
    browser_->setOpenExternalLinks(true);
    auto* split = new QSplitter(this);
    split->addWidget(list_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 3);
    split->setSizes({220, 660});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);
    resize(900, 640);

    backBt_->setEnabled(false);
    forwardBt_->setEnabled(false);
    connect(backBt_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardBt_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, backBt_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardBt_, &QToolButton::setEnabled);
    connect(indexBt, &QToolButton::clicked, this, [this] { showPage("index.html"); });
    connect(browserBt, &QToolButton::clicked, this, [this] { openExternal(currentPage()); });
    connect(searchBt, &QToolButton::clicked, this, &THelpWindow::SearchBtClick);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &THelpWindow::SearchBtClick);
    auto showItem = [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); };
    connect(list_, &QListWidget::itemActivated, this, showItem);
    connect(list_, &QListWidget::itemClicked, this, showItem);
}

void THelpWindow::setHelpFolder(const QString& folder) {
    if (folder == folder_) return;
    // A page on show is shown again from the new folder: the same page, or the index where it has none.
    const QString shown = currentPage().isLocalFile() && !folder_.isEmpty()
                              ? QDir(folder_).relativeFilePath(currentPage().toLocalFile())
                              : QString();
    folder_ = folder;
    readPages();
    browser_->setSearchPaths({folder_});
    if (!shown.isEmpty())
        showPage(QFile::exists(QDir(folder_).filePath(shown)) && !shown.startsWith("..") ? shown
                                                                                         : "index.html");
    browser_->clearHistory();
}

void THelpWindow::readPages() {
    pages_.clear();
    // The pages in the order the index links them, then any page it does not link.
    const QString index = readText(QDir(folder_).filePath("index.html"));
    QStringList paths = QStringList{"index.html"} + indexLinkedPages(index);
    for (const QString& name : QDir(QDir(folder_).filePath("html")).entryList({"*.htm"}, QDir::Files, QDir::Name))
        if (!paths.contains("html/" + name)) paths << "html/" + name;
    for (const QString& path : paths) {
        QTextDocument doc;
        doc.setHtml(readText(QDir(folder_).filePath(path)));
        const QString title = doc.metaInformation(QTextDocument::DocumentTitle).trimmed();
        pages_.push_back({path, title.isEmpty() ? path : title, doc.toPlainText()});
    }
    std::vector<const Page*> all;
    for (const Page& p : pages_) all.push_back(&p);
    listPages(all);
}

void THelpWindow::listPages(const std::vector<const Page*>& pages) {
    list_->clear();
    for (const Page* p : pages) {
        auto* item = new QListWidgetItem(p->title, list_);
        item->setData(Qt::UserRole, p->path);
    }
}

void THelpWindow::showPage(const QString& relativePath) {
    browser_->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(relativePath)));
}

QUrl THelpWindow::currentPage() const {
    return browser_->source();
}

int THelpWindow::search(const QString& words) {
    const QStringList wanted = words.split(' ', Qt::SkipEmptyParts);
    std::vector<const Page*> found;
    for (const Page& p : pages_) {
        auto holds = [&](const QString& w) { return p.text.contains(w, Qt::CaseInsensitive); };
        if (std::all_of(wanted.begin(), wanted.end(), holds)) found.push_back(&p);
    }
    listPages(found);
    return static_cast<int>(found.size());
}

void THelpWindow::SearchBtClick() {
    search(searchEdit_->text());
    // The first page found is shown at once, its first match marked.
    if (QListWidgetItem* first = list_->item(0)) {
        showPage(first->data(Qt::UserRole).toString());
        const QString word = searchEdit_->text().split(' ', Qt::SkipEmptyParts).value(0);
        if (!word.isEmpty()) browser_->find(word);
    }
}

} // namespace etiqora::app
