// The help pages an index links to, in the order it links them, each once. Qt Core only, so that the
// manual maker reads the index as the help window does.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace etiqora::app {

inline QStringList indexLinkedPages(const QString& indexHtml) {
    static const QRegularExpression Link("href=\"(html/[^\"#]+\\.htm)");
    QStringList pages;
    for (auto it = Link.globalMatch(indexHtml); it.hasNext();) {
        const QString page = it.next().captured(1);
        if (!pages.contains(page)) pages << page;
    }
    return pages;
}

} // namespace etiqora::app
