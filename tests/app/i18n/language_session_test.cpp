// A language in force from the start through a session: the windows made later, the lists they keep
// beside their widgets, and the English file written again meanwhile.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTableWidget>

#include "app/i18n/language_designer.h"
#include "app/i18n/languages.h"
#include "app/tools/system_fonts.h"
#include "app/tools/ttf_dialog.h"
#include "render/data_dir.h"

using namespace etiqora;

TEST(LanguageSession, CodePageNamesAreTranslatedBeforeTheLabelSetupIsMade) {
    LanguageDesigner d;
    d.addFile("QL_Test.lng", u"Test", GermanSample);
    d.start("QL_Test.lng");
    const QStringList german = {"Englisch (437)", "Bulgarisch (856)", "Russian (866)"};

    // The character-set viewer first, before any label setup exists.
    const QStringList viewer = d.viewerPages();
    ASSERT_GE(viewer.size(), 3);
    EXPECT_EQ(viewer.mid(0, 3), german);

    // The label setup's first opening already lists them.
    app::TSetupDlg* setup = d.openSetup();
    ASSERT_NE(setup, nullptr);
    const QStringList shown = items(setup->findChild<QComboBox*>("TmpLanguage"));
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown.mid(0, 3), german);
    setup->hide();
}

TEST(LanguageSession, EnglishFileWrittenAgainHoldsTheEnglishTextsOnce) {
    LanguageDesigner d;
    // The whole German translation, the message table among it.
    QFile::copy(QString::fromStdString(dataFile("QL_German.lng")), QDir(d.folder).filePath("QL_German.lng"));
    d.start("QL_German.lng");
    const QString path = QDir(d.folder).filePath("QL_English.lng");
    const std::string atStart = readBytes(path);
    ASSERT_FALSE(atStart.empty());

    // The main window translated and keeping a translated label setup; the settings dialog finds the
    // English file gone and writes it again.
    d.openSetup()->hide();
    ASSERT_NE(d.menuText("NewLabelM"), "Start New Label");
    ASSERT_TRUE(QFile::remove(path));
    test::whenModal("SettingsDlg", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    d.window->showSettings();
    const std::string again = readBytes(path);
    const std::vector<LanguageLine> lines = readLanguageLines(again), expected = readLanguageLines(atStart);
    EXPECT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < std::min(lines.size(), expected.size()); ++i)
        if (lines[i] != expected[i]) {
            ADD_FAILURE() << "line " << i << ": " << q(formatLanguageLine(lines[i])).toStdString()
                          << " instead of " << q(formatLanguageLine(expected[i])).toStdString();
            break;
        }
    EXPECT_TRUE(again == atStart);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        LanguageLine{u"MMENU", u"QLedit", u"NewLabelM", u"Start New Label"}),
              lines.end());
}

// The converter lists only the scripts its font covers; a translation names them by script, not by
// their place in the box.
TEST(LanguageSession, ConverterScriptsAreNamedAndChosenByScript) {
    LanguageDesigner d;
    if (!app::trueTypeFamilies().contains("DejaVu Sans") || !app::trueTypeFamilies().contains("DejaVu Serif"))
        GTEST_SKIP() << "DejaVu Sans and Serif are not installed";
    QFile::copy(QString::fromStdString(dataFile("QL_German.lng")), QDir(d.folder).filePath("QL_German.lng"));
    d.start("QL_German.lng");
    std::vector<std::u16string> german;
    for (const LanguageLine& l : readLanguageLines(readBytes(QDir(d.folder).filePath("QL_German.lng"))))
        if (l.form == u"TtfDlg" && l.control == u"Scripts") german = splitComboItems(l.text);
    ASSERT_EQ(german.size(), fontScripts().size());
    const auto greekScript =
        static_cast<std::size_t>(std::find_if(fontScripts().begin(), fontScripts().end(),
                                              [](const FontScript& s) { return s.name == "Greek"; }) -
                                 fontScripts().begin());
    ASSERT_LT(greekScript, german.size());

    app::TtfSession session;
    QString folder;
    app::TTtfDlg dialog(d.window.get(), d.window->messages(), session, folder);
    dialog.show();
    auto* fonts = dialog.findChild<QComboBox*>("Fonts");
    auto* scripts = dialog.findChild<QComboBox*>("Scripts");
    auto* grid = dialog.findChild<QTableWidget*>("FontSel");
    auto expectGermanNames = [&] {
        ASSERT_GE(scripts->count(), 3);
        for (int i = 0; i < scripts->count(); ++i)
            EXPECT_EQ(scripts->itemText(i), q(german[scripts->itemData(i).toUInt()])) << i;
    };
    fonts->setCurrentText("DejaVu Sans");
    expectGermanNames();

    const int greek = scripts->findText(q(german[greekScript]));
    ASSERT_GE(greek, 0);
    scripts->setCurrentIndex(greek);
    EXPECT_EQ(grid->item(5, 1)->text(), QString(QChar(0x0391))); // C1h of the Greek page
    EXPECT_EQ(session.script, static_cast<int>(greekScript));

    for (const char* font : {"DejaVu Serif", "DejaVu Sans"}) {
        SCOPED_TRACE(font);
        fonts->setCurrentText(font);
        expectGermanNames();
        EXPECT_EQ(scripts->currentText(), q(german[greekScript]));
        EXPECT_EQ(grid->item(5, 1)->text(), QString(QChar(0x0391)));
    }
    dialog.hide();
}
