// The language files of the data folder and the language in force: found, applied to every window (open
// ones at once, later ones when they first show), to the message table and to the code-page names.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

#include "messages/language_file.h"

namespace etiqora {
class MessageTable;
}

namespace etiqora::app {

inline constexpr char EnglishLanguageFile[] = "QL_English.lng";
// The form name of the message table in language files.
inline constexpr char MessageFormName[] = "MF";

class Languages : public QObject {
    Q_OBJECT
public:
    // `folder` holds the "QL_*.lng" files; `englishLines` gives the lines of every form with its English
    // texts.
    Languages(QString folder, MessageTable& messages, std::function<std::vector<LanguageLine>()> englishLines,
              QObject* parent = nullptr);
    ~Languages() override;

    // Writes the English file when missing, then lists the language files sorted by display name and
    // selects `programLanguage` (else the first); with `apply` the selected one is applied. The count found.
    int FindLanguageFiles(const QString& programLanguage, bool apply);
    const QStringList& fileNames() const { return files_; }
    const QStringList& displayNames() const { return names_; }
    int selected() const { return selected_; }

    // Translates every window, the message table and the code-page names with `fileName` and selects its
    // help file; a missing file translates nothing.
    void ApplyLanguage(const QString& fileName);

    // The help file of the language in force ("QL_German.chm" for "QL_German.lng").
    const QString& helpFile() const { return helpFile_; }
    // The code-page names the label setup and the character-set viewer show, in code-page order.
    const QStringList& codePageNames() const { return codePageNames_; }
    // Applies the language in force to one window now.
    void translate(QWidget& form);

    // The built-in names: the single-byte pages in order, then ASCII+Asian, then UTF-8.
    static QStringList englishCodePageNames();

signals:
    void applied();
    // The language in force changed its help file, also when its language file is missing.
    void helpFileChanged(const QString& helpFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes "QL_English.lng"; false when it cannot be written.
    bool WriteEnglishFile();

    QString folder_;
    MessageTable& messages_;
    std::function<std::vector<LanguageLine>()> englishLines_;
    QStringList files_;
    QStringList names_;
    int selected_ = -1;
    std::vector<LanguageLine> lines_;
    QStringList codePageNames_;
    QString helpFile_;
    // Raised by every language applied; a window keeps the number it was translated at.
    int generation_ = 0;
};

// The name code page `page` shows under: its entry in `names` (ordered as englishCodePageNames), else its
// built-in name.
QString codePageDisplayName(const QStringList& names, int page);

} // namespace etiqora::app
