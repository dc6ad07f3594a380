// Help in every language the program ships: each translation has its own help folder with every page of
// the English help, written in that language, with the same pictures and working links, and a user manual
// made from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

#include "app/gui_support.h"
#include "render/data_dir.h"

using namespace etiqora;

namespace {

const QString DataDir = ETIQORA_SOURCE_DATA_DIR;
const QString HelpRoot = DataDir + "/help";
const QString EnglishHelp = HelpRoot + "/QL_English";

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString plainText(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText().simplified();
}

// index.html and every page of html/, relative to the help folder.
QStringList helpFiles(const QString& folder) {
    QStringList files{"index.html"};
    for (const QString& name : QDir(folder + "/html").entryList({"*.htm"}, QDir::Files, QDir::Name))
        files << "html/" + name;
    return files;
}

QStringList references(const QString& html, const char* attribute) {
    const QRegularExpression ref(QString(attribute) + "=\"([^\"]*)\"");
    QStringList found;
    for (auto it = ref.globalMatch(html); it.hasNext();) found << it.next().captured(1);
    return found;
}

QString metaContent(const QString& html, const QString& name) {
    const QRegularExpression re("<meta\\s+name=\"" + name + "\"\\s+content=\"([^\"]*)\"");
    return re.match(html).captured(1);
}

QStringList translatedHelpFolders() {
    QStringList folders;
    for (const QString& name : QDir(HelpRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (name != "QL_English") folders << HelpRoot + "/" + name;
    return folders;
}

} // namespace

TEST(HelpLanguages, EveryShippedTranslationHasAHelpFolder) {
    for (const QString& file : QDir(DataDir).entryList({"QL_*.lng"}, QDir::Files)) {
        const QString folder = HelpRoot + "/" + QFileInfo(file).completeBaseName();
        EXPECT_TRUE(QFileInfo::exists(folder + "/index.html")) << folder.toStdString();
    }
}

TEST(HelpLanguages, EveryPageIsTranslatedWithTheEnglishPagesPicturesAndLinks) {
    test::application();
    const QStringList english = helpFiles(EnglishHelp);
    const QStringList folders = translatedHelpFolders();
    ASSERT_FALSE(folders.isEmpty());
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(helpFiles(folder), english);
        EXPECT_TRUE(QFileInfo::exists(folder + "/html/help.css"));
        for (const QString& file : english) {
            SCOPED_TRACE(file.toStdString());
            const QString html = readText(folder + "/" + file);
            const QString englishHtml = readText(EnglishHelp + "/" + file);
            ASSERT_FALSE(html.isEmpty());
            EXPECT_TRUE(html.contains("<title>") && html.contains("<h1>"));
            const QString lang = QRegularExpression("<html lang=\"([a-z]+)\"").match(html).captured(1);
            EXPECT_FALSE(lang.isEmpty() || lang == "en") << lang.toStdString();
            // The same pictures in the same order, and links to the same pages.
            EXPECT_EQ(references(html, "src"), references(englishHtml, "src"));
            EXPECT_EQ(references(html, "href"), references(englishHtml, "href"));
            for (const QString& ref : references(html, "src") + references(html, "href")) {
                const QString target = ref.section('#', 0, 0);
                if (target.isEmpty() || target.contains("://")) continue;
                const QString path = QFileInfo(folder + "/" + file).dir().filePath(target);
                EXPECT_TRUE(QFileInfo::exists(path)) << target.toStdString();
            }
            // Written in the language: no sentence of the English page is left as it was.
            const QStringList sentences = plainText(englishHtml).split(QRegularExpression("(?<=[.!?:])\\s+"));
            const QString translated = plainText(html);
            for (const QString& sentence : sentences)
                if (sentence.count(' ') >= 4) EXPECT_FALSE(translated.contains(sentence)) << sentence.toStdString();
        }
    }
}

TEST(HelpLanguages, EachHelpLanguageHasItsOwnManualInTheDocFolder) {
    QSet<QString> expected{"Etiqora User Manual"};
    for (const QString& folder : translatedHelpFolders()) {
        const QString title = metaContent(readText(folder + "/index.html"), "manual-title");
        EXPECT_FALSE(title.isEmpty()) << folder.toStdString();
        expected << title;
    }
    QSet<QString> titles;
    const QDir doc(QString::fromStdString(generatedDataDirectory()) + "/Doc");
    for (const QString& pdf : doc.entryList({"*.pdf"}, QDir::Files)) {
        QProcess pdfinfo;
        pdfinfo.start("pdfinfo", {doc.filePath(pdf)});
        ASSERT_TRUE(pdfinfo.waitForFinished(30000));
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        titles << QRegularExpression("Title:\\s+([^\\n]*)").match(info).captured(1).trimmed();
    }
    EXPECT_EQ(titles, expected);
}
