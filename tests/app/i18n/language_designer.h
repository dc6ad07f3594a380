// A designer window with its language files in a folder of its own, and helpers for reading the files.
#pragma once

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

#include "app/gui_support.h"
#include "app/label/setup_dlg.h"
#include "messages/language_file.h"

namespace etiqora {

inline std::string readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

inline void writeBytes(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

inline QString q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

using Key = std::tuple<std::u16string, std::u16string, std::u16string>;
inline Key key(const LanguageLine& l) {
    return {l.kind, l.form, l.control};
}

inline QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// A designer window whose language files live in its own folder.
struct LanguageDesigner : test::Designer {
    QString folder = dir.filePath("lang");
    LanguageDesigner() { QDir().mkpath(folder); }
    void start(const char* programLanguage = "QL_English.lng") {
        window->settings().ProgramLanguage = programLanguage;
        window->startLanguages(folder);
    }
    void addFile(const char* name, std::u16string_view displayName, const std::vector<LanguageLine>& lines) {
        writeBytes(QDir(folder).filePath(name), encodeLanguageFile(displayName, lines));
    }
    std::vector<LanguageLine> english() const {
        return readLanguageLines(readBytes(QDir(folder).filePath("QL_English.lng")));
    }
    QString menuText(const char* name) const { return window->action(name)->text(); }
    QString hint(const char* name) const { return window->findChild<QToolButton*>(name)->toolTip(); }
    // The code-page names the character-set viewer lists.
    QStringList viewerPages() const {
        QStringList pages;
        test::whenModal("CharsDlg", [&pages](QWidget* w) {
            pages = items(w->findChild<QComboBox*>("TableBox"));
            static_cast<QDialog*>(w)->reject();
        });
        window->showCharSets();
        return pages;
    }
    app::TSetupDlg* openSetup() const {
        window->showLabelSetup(false);
        return window->findChild<app::TSetupDlg*>("SetupDlg");
    }
};

// A few lines of a translation: menus, a tool hint, a message, a caption and combo boxes of the label
// setup, the code-page names among them.
inline const std::vector<LanguageLine> GermanSample = {
    {u"TITLE", u"SetupDlg", u"", u"Etikett einrichten"},
    {u"MMENU", u"QLedit", u"NewLabelM", u"Neues Etikett"},
    {u"MMENU", u"QLedit", u"FileM", u"&Datei"},
    {u"PMENU", u"QLedit", u"QrCodePopM", u"QR-Code"},
    {u"BUTTON", u"QLedit", u"TextBt", u"Text zeichnen"},
    {u"LABEL", u"MF", u"ErrorLb", u"Fehler"},
    {u"LABEL", u"SetupDlg", u"TmpLanguageLb", u"Codepage:"},
    {u"COMBOBOX", u"SetupDlg", u"TmpOrient", u"Oben"},
    {u"COMBOBOX", u"SetupDlg", u"TmpLanguage", u"Englisch (437)^Bulgarisch (856)"},
    {u"TITLE", u"MsgBoxDlg", u"", u"Meldung"},
};

} // namespace etiqora
