// Finding, sorting and applying language files, and writing the English one.
#include "app/i18n/languages.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/i18n/form_texts.h"
#include "messages/message_table.h"
#include "text/code_pages.h"
#include "text/utf8.h"

namespace etiqora::app {

namespace {

constexpr char GenerationProperty[] = "etiqoraLanguageGeneration";
// Language files are small; anything larger is not read.
constexpr qint64 MaxLanguageFileBytes = 16 * 1024 * 1024;

// The help file that goes with a language file: "QL_German.lng" -> "QL_German.chm".
QString helpFileOf(const QString& languageFile) {
    return languageFile.left(languageFile.lastIndexOf('.')) + ".chm";
}

std::string readSmallFile(const QString& path, qint64 limit) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.read(limit);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The code-page names of a language: the parts of the label setup's code-page line, else the English
// names. The list is read from the lines themselves, whether or not the label setup has been made.
QStringList codePageNamesOf(const std::vector<LanguageLine>& lines) {
    QStringList names = Languages::englishCodePageNames();
    for (const LanguageLine& l : lines)
        if (l.kind == u"COMBOBOX" && l.form == u"SetupDlg" && !l.text.empty() &&
            QString::fromStdU16String(l.control) == CodePageBoxName) {
            names.clear();
            for (const std::u16string& part : splitComboItems(l.text))
                names << QString::fromStdU16String(part);
        }
    return names;
}

QString builtInName(int page) {
    const std::string_view name = codePageName(page);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Where `page` stands in Languages::englishCodePageNames().
int namePosition(int page) {
    if (page < codepage::SingleByteCount) return page;
    return page == codepage::AsciiAsian ? codepage::SingleByteCount : codepage::SingleByteCount + 1;
}

} // namespace

Languages::Languages(QString folder, MessageTable& messages,
                     std::function<std::vector<LanguageLine>()> englishLines, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), messages_(messages),
      englishLines_(std::move(englishLines)), codePageNames_(englishCodePageNames()),
      helpFile_(helpFileOf(EnglishLanguageFile)) {
    qApp->installEventFilter(this);
}

Languages::~Languages() {
    if (qApp) qApp->removeEventFilter(this);
}

QStringList Languages::englishCodePageNames() {
    QStringList names;
    for (int page = 0; page < codepage::SingleByteCount; ++page)
        names << builtInName(page);
    names << builtInName(codepage::AsciiAsian) << builtInName(codepage::Utf8);
    return names;
}

QString codePageDisplayName(const QStringList& names, int page) {
    const QString name = names.value(namePosition(page));
    return name.isEmpty() ? builtInName(page) : name;
}

int Languages::FindLanguageFiles(const QString& programLanguage, bool apply) {
    const QDir dir(folder_);
    if (!dir.exists(EnglishLanguageFile)) WriteEnglishFile();
    files_.clear();
    names_.clear();
    std::vector<std::pair<QString, QString>> found; // display name, file
    for (const QString& file : dir.entryList({"QL_*.lng"}, QDir::Files, QDir::Name)) {
        const auto name = languageDisplayName(readSmallFile(dir.filePath(file), qint64{LanguageHeaderBytes}));
        if (name) found.emplace_back(QString::fromStdU16String(*name), file);
    }
    // Ordinal order of the display names (QString's < compares UTF-16 units), files of equal names in
    // the order of their file names.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, file] : found) {
        names_ << name;
        files_ << file;
    }
    selected_ = files_.indexOf(programLanguage);
    if (selected_ < 0 && !files_.isEmpty()) selected_ = 0;
    if (apply && selected_ >= 0) ApplyLanguage(files_[selected_]);
    return static_cast<int>(files_.size());
}

void Languages::ApplyLanguage(const QString& fileName) {
    helpFile_ = helpFileOf(fileName);
    emit helpFileChanged(helpFile_);
    const int at = files_.indexOf(fileName);
    if (at >= 0) selected_ = at;
    const QString path = QDir(folder_).filePath(fileName);
    if (!QFile::exists(path)) return;
    lines_ = readLanguageLines(readSmallFile(path, MaxLanguageFileBytes));
    codePageNames_ = codePageNamesOf(lines_);
    for (const LanguageLine& l : lines_)
        if (l.kind == u"LABEL" && QString::fromStdU16String(l.form) == MessageFormName && !l.text.empty())
            messages_.setText(encodeUtf8(l.control), encodeUtf8(l.text));
    ++generation_;
    for (QWidget* w : QApplication::topLevelWidgets())
        translate(*w);
    emit applied();
}

void Languages::translate(QWidget& form) {
    form.setProperty(GenerationProperty, generation_);
    if (generation_ == 0 || form.objectName().isEmpty()) return;
    applyFormLines(form, lines_, codePageNames_);
}

bool Languages::eventFilter(QObject* watched, QEvent* event) {
    // A window shown for the first time since the last language change takes the language in force.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && w->property(GenerationProperty).toInt() != generation_) translate(*w);
    }
    return QObject::eventFilter(watched, event);
}

bool Languages::WriteEnglishFile() {
    std::vector<LanguageLine> lines = englishLines_();
    const std::string bytes = encodeLanguageFile(u"English", lines);
    QSaveFile out(QDir(folder_).filePath(EnglishLanguageFile));
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return out.commit();
}

} // namespace etiqora::app
