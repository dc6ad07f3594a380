// make-manual HELP_FOLDER OUTPUT.pdf: the user manual, printed from the help pages in the order the
// index links them: a title page with the index's introduction and the contents, then one page or more
// per help page. The index of a translated help names the manual's title and contents heading in
// <meta name="manual-title" content="..."> and <meta name="manual-contents" content="...">.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

#include "app/help/index_pages.h"

namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QString captured(const QString& html, const char* pattern) {
    QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption |
                                       QRegularExpression::DotMatchesEverythingOption);
    return re.match(html).captured(1).trimmed();
}

QString metaContent(const QString& html, const QString& name, const QString& fallback) {
    const QRegularExpression re("<meta\\s+name=\"" + QRegularExpression::escape(name) + "\"\\s+content=\"([^\"]*)\"",
                                QRegularExpression::CaseInsensitiveOption);
    const QString value = re.match(html).captured(1).trimmed();
    return value.isEmpty() ? fallback : value;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-manual HELP_FOLDER OUTPUT.pdf\n");
        return 2;
    }
    const QDir help(QString::fromLocal8Bit(argv[1]));
    const QString index = readText(help.filePath("index.html"));
    if (index.isEmpty()) {
        std::fprintf(stderr, "make-manual: no index.html in %s\n", argv[1]);
        return 1;
    }
    // The pages in the order of the index, each once.
    const QStringList pages = etiqora::app::indexLinkedPages(index);

    QString contents, body;
    for (const QString& page : pages) {
        const QString html = readText(help.filePath(page));
        if (html.isEmpty()) {
            std::fprintf(stderr, "make-manual: missing page %s\n", qPrintable(page));
            return 1;
        }
        contents += "<li>" + captured(html, "<title>(.*)</title>") + "</li>";
        // Links between pages mean nothing on paper; their text stays. The way back to the index goes.
        QString pageBody = captured(html, "<body[^>]*>(.*)</body>");
        pageBody.remove(QRegularExpression("<p class=\"nav\">.*?</p>"));
        pageBody.replace(QRegularExpression("<a href=\"[^\"]*\\.htm[^\"]*\">(.*?)</a>"), "\\1");
        body += "<div style=\"page-break-before: always\">" + pageBody + "</div>";
    }
    const QString title = metaContent(index, "manual-title", "Etiqora User Manual");
    const QString contentsHeading = metaContent(index, "manual-contents", "Contents");
    const QString intro = captured(index, "<!-- intro -->(.*)<!-- /intro -->");
    QTextDocument doc;
    // Every page lives in html/, so their image paths resolve from a page there.
    doc.setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(help.filePath("html/manual.htm")).toString());
    doc.setDefaultStyleSheet(readText(help.filePath("html/help.css")));
    doc.setHtml("<html><body><h1>" + title + "</h1>" + intro + "<h2>" + contentsHeading + "</h2><ol>" + contents + "</ol>" +
                body + "</body></html>");

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setTitle(title);
    writer.setCreator("Etiqora make-manual");
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)));
    doc.print(&writer);
    std::printf("make-manual: %lld pages of help in %s\n", static_cast<long long>(pages.size()), argv[2]);
    return 0;
}
