// Language files on the real windows: the English file written from every window, a translation applied
// to open and later windows, the message table and the code-page names, the Language menu and LangBox,
// damaged files, and the shipped translations against the English file.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QToolButton>
#include <set>

#include "app/figure_builders.h"
#include "app/gui_support.h"
#include "app/i18n/language_designer.h"
#include "app/help/help_system.h"
#include "app/i18n/form_texts.h"
#include "app/i18n/languages.h"
#include "app/label/setup_dlg.h"
#include "app/printer/settings_dlg.h"
#include "app/printer/printer_session.h"
#include "app/printer/terminal_dlg.h"
#include "app/shell/about_dlg.h"
#include "app/shell/message_box.h"
#include "messages/language_file.h"
#include "messages/message_table.h"
#include "render/data_dir.h"
#include "support/test_paths.h"

using namespace etiqora;

TEST(LanguageFiles, EnglishFileIsWrittenFromEveryWindow) {
    LanguageDesigner d;
    d.start();
    const std::string bytes = readBytes(QDir(d.folder).filePath("QL_English.lng"));
    const std::vector<LanguageLine> lines = readLanguageLines(bytes);
    // Every line written is readable within the limits: written again, the lines give the very bytes, which
    // holds the mark, "LANG,English", CR LF and the total.
    ASSERT_GT(lines.size(), 400u);
    EXPECT_EQ(encodeLanguageFile(u"English", lines), bytes);
    const auto raw = decodeLanguageText(bytes);
    EXPECT_EQ(raw->front(), u"LANG,English");
    EXPECT_EQ(q(raw->back()), QString("! Total %1 controls").arg(lines.size()));

    // The windows in the order the program makes them, the message table among them, then the program's own
    // windows; the print preview, the object list and the store dialog have no text of their own (their
    // captions and texts are composed from the message table).
    const std::vector<std::u16string> forms = {
        u"QLedit",       u"AboutDlg",     u"FontFromDlg", u"AlignDlg",      u"BarcodeDlg",  u"BarDlg",
        u"BoxDlg",       u"CharsDlg",     u"ColorToBW",   u"MsgBoxDlg",     u"VarCntDlg",   u"LineDlg",
        u"EllipseDlg",   u"FigListDlg",   u"FilesDlg",    u"FontsDlg",      u"SetupDlg",    u"MF",
        u"Pdf417Dlg",    u"PictureDlg",   u"WPrintDlg",   u"PrinterTreeDlg", u"QrDlg",      u"RoundBoxDlg",
        u"SettingsDlg",  u"TerminalDlg",  u"TestPrintDlg", u"TextDlg",      u"TtfDlg",      u"NewVarDlg",
        u"ViaDrvDlg",    u"FPreviewDlg",  u"SetupLAN",    u"ContPrintDlg",  u"AztecDlg",    u"DataMatrixDlg",
        u"TextTTDlg",    u"LicenseForm",  u"CommBox",     u"HelpWindow"};
    std::vector<std::u16string> order;
    for (const LanguageLine& l : lines)
        if (order.empty() || order.back() != l.form) order.push_back(l.form);
    EXPECT_EQ(order, forms);

    std::set<Key> keys;
    for (const LanguageLine& l : lines)
        EXPECT_TRUE(keys.insert(key(l)).second) << q(l.form + u"," + l.control).toStdString();

    // The message table: every label with its English text.
    std::vector<LanguageLine> mf;
    for (const LanguageLine& l : lines)
        if (l.form == u"MF" && l.kind == u"LABEL") mf.push_back(l);
    ASSERT_EQ(mf.size(), englishMessages.size());
    for (std::size_t i = 0; i < mf.size(); ++i) {
        EXPECT_EQ(q(mf[i].control).toStdString(), englishMessages[i].label);
        EXPECT_EQ(q(mf[i].text).toStdString(), englishMessages[i].english);
    }

    // One line of each kind, by the control's class; the code-page box gives the code-page names.
    const std::u16string pages = joinComboItems([] {
        std::vector<std::u16string> v;
        for (const QString& s : app::Languages::englishCodePageNames())
            v.push_back(s.toStdU16String());
        return v;
    }());
    const LanguageLine expected[] = {
        {u"TITLE", u"SetupDlg", u"", u"Label Setup"},
        {u"BUTTON", u"QLedit", u"TextBt", u"Draw text"},
        {u"MMENU", u"QLedit", u"FileM", u"&File"},
        {u"MMENU", u"QLedit", u"NewLabelM", u"Start New Label"},
        {u"PMENU", u"QLedit", u"Pdf417PopM", u"PDF417"},
        {u"LABEL", u"SetupDlg", u"TmpLanguageLb", u"Code page:"},
        {u"CHCKBOX", u"AlignDlg", u"AdjustSizeBox", u"Adjust size"},
        {u"RBUTTON", u"VarCntDlg", u"VarBt", u"Variables"},
        {u"PANEL", u"ViaDrvDlg", u"ScaleType", u"Scale"},
        {u"BUTTON", u"SettingsDlg", u"CalibrationBt", u"Calibration"},
        {u"COMBOBOX", u"SetupDlg", u"TmpOrient", u"Top^Bottom"},
        {u"COMBOBOX", u"SetupDlg", u"TmpLanguage", pages},
        {u"PANEL", u"SettingsDlg", u"ClockGb", u"Clock"},
        {u"LABEL", u"ViaDrvDlg", u"StepXBoxLb", u"Step X:"},
        {u"MMENU", u"LicenseForm", u"FontsM", u"Fonts"},
        {u"TITLE", u"FilesDlg", u"", u"Files and Forms"},
        {u"BUTTON", u"PrinterTreeDlg", u"EditBt", u"Edit"},
        {u"BUTTON", u"CommBox", u"OkBt", u"OK"},
        {u"BUTTON", u"HelpWindow", u"IndexBt", u"Index"},
        // Every script by name, whichever of them the font shown covers.
        {u"COMBOBOX", u"TtfDlg", u"Scripts", u"Western^Cyrillic^Symbol^Greek^Central Europe^Turkish^Baltic^OEM Charset"},
        {u"LABEL", u"AboutDlg", u"DescriptionLb", u"Label designer for EPL2 thermal printers"},
    };
    for (const LanguageLine& e : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), e), lines.end())
            << q(e.form + u"," + e.control).toStdString();
    // Names, numbers and captions the program composes are left out.
    const Key absent[] = {{u"COMBOBOX", u"SettingsDlg", u"LangBox"},
                          {u"COMBOBOX", u"SettingsDlg", u"PrTypeBox"},
                          {u"COMBOBOX", u"TtfDlg", u"Fonts"},
                          {u"TITLE", u"MsgBoxDlg", u""},
                          {u"TITLE", u"QLedit", u""},
                          {u"TITLE", u"ObjListDlg", u""},
                          {u"TITLE", u"StoreAsDlg", u""},
                          {u"LABEL", u"StoreAsDlg", u"ExistLb"},
                          {u"TITLE", u"CommBox", u""},
                          {u"LABEL", u"FPreviewDlg", u"CharsMsg"},
                          {u"LABEL", u"AboutDlg", u"NameLb"},
                          {u"LABEL", u"AboutDlg", u"ProgramImg"}};
    for (const Key& k : absent)
        EXPECT_FALSE(keys.count(k)) << q(std::get<2>(k)).toStdString();
}

TEST(LanguageFiles, FormWalkMapsClassesAndSkipsHiddenAndTaggedControls) {
    test::application();
    QDialog form;
    form.setObjectName("ProbeDlg");
    form.setWindowTitle("Probe");
    auto* label = new QLabel("  Caption  ", &form);
    label->setObjectName("CaptionLb");
    (new QLabel("secret", &form))->setObjectName("ValueHiddenLb");
    (new QLabel("", &form))->setObjectName("EmptyLb");
    auto* group = new QGroupBox(" Clock ", &form);
    group->setObjectName("ClockGroup");
    auto* combo = new QComboBox(group);
    combo->setObjectName("ModeBox");
    combo->addItems({"One", "Two", "Three"});
    combo->setCurrentIndex(2);
    auto* names = new QComboBox(&form);
    names->setObjectName("NamesBox");
    names->addItem("Arial");
    app::keepUntranslated(names);
    auto* pages = new QComboBox(&form);
    pages->setObjectName(app::CodePageBoxName);
    auto* menu = new QMenu(&form);
    menu->addAction("Copy")->setObjectName("CopyM");
    menu->addSeparator();
    QAction* closeEntry = menu->addAction("Close");
    closeEntry->setObjectName("CloseM");
    QAction* manual = menu->addAction("manual.pdf"); // a file name
    manual->setObjectName("ManualM0");
    app::keepUntranslated(manual);
    auto* picture = new QLabel(&form);
    picture->setObjectName("PictureImg");
    picture->setPixmap(QPixmap(4, 4));
    // Some of a fixed set of choices, each item knowing its choice.
    auto* choice = new QComboBox(&form);
    choice->setObjectName("ChoiceBox");
    choice->setProperty(app::ChoiceNamesProperty, QStringList({"Red", "Green", "Blue"}));
    choice->addItem("Blue", 2);
    choice->addItem("Red", 0);
    // A window the form keeps is a form of its own.
    auto* inner = new QDialog(&form);
    inner->setObjectName("InnerDlg");
    auto* innerLabel = new QLabel("Inner", inner);
    innerLabel->setObjectName("InnerLb");
    QStringList codePages{"English (437)", "Bulgarian (856)"};

    const std::vector<LanguageLine> lines = app::formTextLines(form, codePages);
    const std::vector<LanguageLine> expected = {
        {u"TITLE", u"ProbeDlg", u"", u"Probe"},
        {u"LABEL", u"ProbeDlg", u"CaptionLb", u"Caption"},
        {u"PANEL", u"ProbeDlg", u"ClockGroup", u"Clock"},
        {u"COMBOBOX", u"ProbeDlg", u"ModeBox", u"One^Two^Three"},
        {u"COMBOBOX", u"ProbeDlg", u"TmpLanguage", u"English (437)^Bulgarian (856)"},
        {u"PMENU", u"ProbeDlg", u"CopyM", u"Copy"},
        {u"PMENU", u"ProbeDlg", u"CloseM", u"Close"},
        {u"COMBOBOX", u"ProbeDlg", u"ChoiceBox", u"Red^Green^Blue"},
    };
    EXPECT_EQ(lines, expected);

    // Applying: a group box gets a blank either side, a short combo line replaces only the first items and
    // the selection stays, the code-page line goes to the list, lines of other forms and unknown or tagged
    // controls change nothing.
    const std::vector<LanguageLine> german = {
        {u"TITLE", u"ProbeDlg", u"", u"Probe DE"},
        {u"PANEL", u"ProbeDlg", u"ClockGroup", u"Uhr"},
        {u"COMBOBOX", u"ProbeDlg", u"ModeBox", u"Eins"},
        {u"COMBOBOX", u"ProbeDlg", u"NamesBox", u"Helvetica"},
        {u"COMBOBOX", u"ProbeDlg", u"TmpLanguage", u"Englisch (437)"},
        {u"LABEL", u"ProbeDlg", u"ValueHiddenLb", u"x"},
        {u"LABEL", u"OtherDlg", u"CaptionLb", u"Anderes"},
        {u"LABEL", u"ProbeDlg", u"CaptionLb", u""},
        {u"PMENU", u"ProbeDlg", u"CloseM", u"Schließen"},
        {u"BUTTON", u"ProbeDlg", u"NoSuchBt", u"x"},
        {u"PMENU", u"ProbeDlg", u"ManualM0", u"x"},
        {u"LABEL", u"ProbeDlg", u"PictureImg", u"x"},
        {u"LABEL", u"ProbeDlg", u"InnerLb", u"x"},
        {u"COMBOBOX", u"ProbeDlg", u"ChoiceBox", u"Rot^Grün"},
    };
    app::applyFormLines(form, german, codePages);
    EXPECT_EQ(form.windowTitle(), "Probe DE");
    EXPECT_EQ(group->title(), " Uhr ");
    EXPECT_EQ(items(combo), QStringList({"Eins", "Two", "Three"}));
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(items(names), QStringList{"Arial"});
    EXPECT_EQ(codePages, QStringList{"Englisch (437)"});
    EXPECT_EQ(label->text(), "  Caption  ");
    EXPECT_EQ(form.findChild<QLabel*>("ValueHiddenLb")->text(), "secret");
    EXPECT_EQ(closeEntry->text(), "Schließen");
    // Only what the writer lists changes: no tagged entry, no picture, nothing of another window.
    EXPECT_EQ(manual->text(), "manual.pdf");
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->text(), "");
    EXPECT_EQ(innerLabel->text(), "Inner");
    // A choice box renames the whole set; its items take the names of their choices.
    EXPECT_EQ(choice->property(app::ChoiceNamesProperty).toStringList(), QStringList({"Rot", "Grün", "Blue"}));
    EXPECT_EQ(items(choice), QStringList({"Blue", "Rot"}));
}

TEST(LanguageFiles, TranslationReachesOpenAndLaterWindowsMessagesAndCodePageNames) {
    LanguageDesigner d;
    d.addFile("QL_Test.lng", u"Test", GermanSample);
    d.start("QL_Test.lng");
    EXPECT_EQ(d.menuText("NewLabelM"), "Neues Etikett");
    EXPECT_EQ(d.window->findChild<QMenu*>("FileM")->title(), "&Datei");
    EXPECT_EQ(d.hint("TextBt"), "Text zeichnen");
    EXPECT_EQ(d.window->message("ErrorLb"), "Fehler");
    EXPECT_EQ(d.window->languages()->helpFile(), "QL_Test.chm");
    EXPECT_EQ(d.window->help().helpFile(), "QL_Test.chm"); // the help window follows
    // A message box made now takes its caption from the translated table; its own caption stays.
    app::TMsgBoxDlg box(d.window->message("ErrorLb"), "x", false, d.window.get());
    box.show();
    EXPECT_EQ(box.windowTitle(), "Fehler");
    box.hide();
    // The code-page names are the language's before any window shows them.
    EXPECT_EQ(d.window->languages()->codePageNames(), QStringList({"Englisch (437)", "Bulgarisch (856)"}));

    // A window made after the change is translated when it shows, and lists the translated code pages
    // from its first opening.
    app::TSetupDlg* setup = d.openSetup();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->windowTitle(), "Etikett einrichten");
    EXPECT_EQ(items(setup->findChild<QComboBox*>("TmpLanguage")).mid(0, 2),
              QStringList({"Englisch (437)", "Bulgarisch (856)"}));
    EXPECT_EQ(items(setup->findChild<QComboBox*>("TmpOrient")), QStringList({"Oben", "Bottom"}));
    EXPECT_EQ(d.window->languages()->codePageNames(), QStringList({"Englisch (437)", "Bulgarisch (856)"}));
    setup->hide();
    d.window->showLabelSetup(false);
    const QStringList shown = items(setup->findChild<QComboBox*>("TmpLanguage"));
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown.mid(0, 3), QStringList({"Englisch (437)", "Bulgarisch (856)", "Russian (866)"}));

    // The character-set viewer lists the same names.
    const QStringList viewer = d.viewerPages();
    ASSERT_GE(viewer.size(), 3);
    EXPECT_EQ(viewer.mid(0, 3), QStringList({"Englisch (437)", "Bulgarisch (856)", "Russian (866)"}));

    // Back to English: the open window, the menus and the message table follow at once.
    d.window->chooseLanguage("QL_English.lng");
    EXPECT_EQ(setup->windowTitle(), "Label Setup");
    EXPECT_EQ(items(setup->findChild<QComboBox*>("TmpOrient")), QStringList({"Top", "Bottom"}));
    EXPECT_EQ(d.menuText("NewLabelM"), "Start New Label");
    EXPECT_EQ(d.hint("TextBt"), "Draw text");
    EXPECT_EQ(d.window->message("ErrorLb"), "Error");
    EXPECT_EQ(d.window->languages()->codePageNames(), app::Languages::englishCodePageNames());
    EXPECT_EQ(d.window->settings().ProgramLanguage, "QL_English.lng");
    setup->hide();
}

TEST(LanguageFiles, TheObjectListNamesTheKindsByTheTranslatedDrawMenu) {
    LanguageDesigner d;
    d.addFile("QL_Test.lng", u"Test",
              {{u"MMENU", u"QLedit", u"RectangleM", u"Rec&hteck"}, {u"MMENU", u"QLedit", u"EllipseM", u"Ellipse DE"}});
    d.start("QL_Test.lng");
    d.document().figures.AppendFigure(test::bar(10, 10, 20, 30));
    Figure ellipse{FigureKind::Ellipse, 0, 0, d.window->templates().payload(FigureKind::Ellipse)};
    d.document().figures.AppendFigure(ellipse);
    QStringList shown;
    test::whenModal("FigListDlg", [&](QWidget* w) {
        auto* grid = w->findChild<QTableWidget*>("Obj");
        for (int r = 0; r < grid->rowCount(); ++r) shown << grid->item(r, 2)->text().section("  ", 0, 0);
        static_cast<QDialog*>(w)->reject();
    });
    d.window->showObjectList();
    EXPECT_EQ(shown, QStringList({"Rechteck", "Ellipse DE"}));
}

TEST(LanguageFiles, DamagedFilesChangeNothingTheyShouldNot) {
    LanguageDesigner d;
    const std::u16string overlong(2048, u'x');
    std::vector<LanguageLine> hostile = {
        {u"LABEL", u"MF", u"ErrorLb", overlong},
        {u"LABEL", u"MF", u"WarningLb" + std::u16string(120, u'x'), u"too long a name"},
        {u"LABEL", u"NoSuchForm", u"ErrorLb", u"unknown form"},
        {u"LABEL", u"MF", u"NoSuchLb", u"unknown label"},
        {u"BUTTON", u"QLedit", u"Fr", u"a frame is no button"},
        {u"COMBOBOX", u"SetupDlg", u"TmpOrient", u"A^B^C^D^E"},
        {u"TITLE", u"QLedit", u"", u"a composed caption"},
        {std::u16string(64, u'K'), u"QLedit", u"NewLabelM", u"long kind"},
        // Controls no line is written for: a picture, texts composed or kept by the program, a control of
        // a window the main window keeps.
        {u"LABEL", u"AboutDlg", u"ProgramImg", u"removes the picture"},
        {u"LABEL", u"AboutDlg", u"NameLb", u"another version"},
        {u"PMENU", u"QLedit", u"ManualM0", u"renames a manual"},
        {u"COMBOBOX", u"TerminalDlg", u"InputBox", u"~HI^~HS"},
        {u"LABEL", u"QLedit", u"TmpLanguageLb", u"a control of the label setup"},
    };
    std::string bytes = encodeLanguageFile(u"Hostile", hostile);
    bytes += "\x41\x00,\x00\r"; // a line without commas and an odd byte at the end
    writeBytes(QDir(d.folder).filePath("QL_Hostile.lng"), bytes);
    // Without a byte-order mark: 8-bit text is no language file and is not offered.
    writeBytes(QDir(d.folder).filePath("QL_Plain.lng"), "LANG,Plain\r\nLABEL,MF,ErrorLb,Plain\r\n");
    writeBytes(QDir(d.folder).filePath("QL_NoLang.lng"),
               encodeLanguageFile(u"", {}).substr(0, 2) + std::string("\0", 1));
    const QAction* manual = d.window->findChild<QAction*>("ManualM0");
    ASSERT_NE(manual, nullptr); // the build's manual
    const QString manualName = manual->text();
    d.start("QL_Hostile.lng");
    EXPECT_EQ(d.window->languages()->displayNames(), QStringList({"English", "Hostile"}));
    EXPECT_EQ(manual->text(), manualName);

    const QString caption = d.window->windowTitle();
    EXPECT_EQ(d.window->message("ErrorLb"), "Error");
    EXPECT_EQ(d.window->message("WarningLb"), "Warning");
    EXPECT_EQ(d.menuText("NewLabelM"), "Start New Label");
    EXPECT_EQ(d.window->windowTitle(), caption);
    app::TSetupDlg* setup = d.openSetup();
    EXPECT_EQ(items(setup->findChild<QComboBox*>("TmpOrient")), QStringList({"A", "B"}));
    d.window->chooseLanguage("QL_Hostile.lng"); // now that the main window keeps the label setup
    const QWidget* pages = setup->findChild<QComboBox*>("TmpLanguage");
    QStringList pagesCaption;
    for (const QLabel* l : setup->findChildren<QLabel*>())
        if (l->buddy() == pages) pagesCaption << l->text();
    EXPECT_EQ(pagesCaption, QStringList{"Code page:"});
    setup->hide();

    app::TAboutDlg about(d.window.get());
    const QString name = about.findChild<QLabel*>("NameLb")->text();
    about.show();
    EXPECT_FALSE(about.findChild<QLabel*>("ProgramImg")->pixmap().isNull());
    EXPECT_EQ(about.findChild<QLabel*>("NameLb")->text(), name);
    about.hide();

    // The terminal's box holds the commands sent before: they are written to no file and stay.
    app::TTerminalDlg terminal(d.window->printer().context(d.window->settings()), d.window.get());
    auto* input = terminal.findChild<QComboBox*>("InputBox");
    input->addItem("~HS");
    for (const LanguageLine& l : app::formTextLines(terminal, {}))
        EXPECT_NE(l.control, u"InputBox");
    d.window->languages()->translate(terminal); // as when it shows
    EXPECT_EQ(items(input), QStringList{"~HS"});

    // Applying a file that is gone translates nothing and still switches the help file.
    d.window->chooseLanguage("QL_Gone.lng");
    EXPECT_EQ(d.window->languages()->helpFile(), "QL_Gone.chm");
    EXPECT_EQ(d.window->help().helpFile(), "QL_Gone.chm"); // switched although nothing was translated
    EXPECT_EQ(d.window->message("ErrorLb"), "Error");
}

TEST(LanguageFiles, LanguageMenuAndLangBoxOfferTheFilesByDisplayName) {
    LanguageDesigner d;
    d.addFile("QL_Test.lng", u"Deutsch (Test)", GermanSample);
    d.addFile("QL_Aaa.lng", u"Zulu", {});
    d.start("QL_Test.lng");
    QMenu* menu = nullptr;
    for (QAction* a : d.window->menuBar()->actions())
        if (a->text().startsWith("Language / ")) menu = a->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QString::fromUtf8("Language / Език"));
    QStringList entries, checked;
    for (QAction* a : menu->actions()) {
        entries << a->text();
        if (a->isChecked()) checked << a->text();
    }
    EXPECT_EQ(entries, QStringList({"Deutsch (Test)", "English", "Zulu"}));
    EXPECT_EQ(checked, QStringList{"Deutsch (Test)"});

    menu->actions().at(1)->trigger();
    EXPECT_EQ(d.window->settings().ProgramLanguage, "QL_English.lng");
    EXPECT_EQ(d.menuText("NewLabelM"), "Start New Label");
    EXPECT_TRUE(menu->actions().at(1)->isChecked());
    EXPECT_FALSE(menu->actions().at(0)->isChecked());

    // The settings dialog lists the files anew (one added meanwhile) and applies a choice at once.
    d.addFile("QL_Late.lng", u"Bulgarian", {{u"LABEL", u"MF", u"ErrorLb", u"Грешка"}});
    QStringList offered;
    bool enabled = false;
    test::whenModal("SettingsDlg", [&](QWidget* w) {
        auto* langBox = w->findChild<QComboBox*>("LangBox");
        offered = items(langBox);
        enabled = langBox->isEnabled();
        EXPECT_EQ(langBox->currentText(), "English");
        static_cast<app::TSettingsDlg*>(w)->LangBoxChange(0);
        EXPECT_EQ(items(langBox), offered);
        static_cast<QDialog*>(w)->reject();
    });
    d.window->showSettings();
    EXPECT_EQ(offered, QStringList({"Bulgarian", "Deutsch (Test)", "English", "Zulu"}));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(d.window->message("ErrorLb"), QString::fromUtf8("Грешка"));
    EXPECT_EQ(d.window->settings().ProgramLanguage, "QL_Late.lng");
}

TEST(LanguageFiles, ShippedTranslationsHaveEveryLineOfTheEnglishFile) {
    LanguageDesigner d;
    d.start();
    const std::vector<LanguageLine> english = d.english();
    const std::pair<const char*, std::u16string> shipped[] = {{"QL_German.lng", u"Deutsch"},
                                                              {"QL_Bulgarian.lng", u"Български"}};
    for (const auto& [file, name] : shipped) {
        SCOPED_TRACE(file);
        const std::string bytes = readBytes(QString::fromStdString(dataFile(file)));
        ASSERT_TRUE(bytes.starts_with("\xFF\xFE"));
        EXPECT_EQ(languageDisplayName(bytes), name);
        const std::vector<LanguageLine> lines = readLanguageLines(bytes);
        ASSERT_EQ(lines.size(), english.size());
        EXPECT_EQ(q(decodeLanguageText(bytes)->back()), QString("! Total %1 controls").arg(english.size()));
        int same = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(key(lines[i]), key(english[i])) << i;
            EXPECT_FALSE(lines[i].text.empty()) << i;
            // Combo lines keep their number of items, so no item is left in English or shifted.
            EXPECT_EQ(splitComboItems(lines[i].text).size(), splitComboItems(english[i].text).size()) << i;
            if (lines[i].text == english[i].text) ++same;
        }
        // Only names, numbers and the like read the same in every language.
        EXPECT_LT(same, static_cast<int>(lines.size()) / 8);
    }
}

TEST(LanguageFiles, EveryWindowHoldsTheTranslatedTextsWithoutClipping) {
    LanguageDesigner d;
    test::pointAtNoPrinter(*d.window);
    for (const char* file : {"QL_German.lng", "QL_Bulgarian.lng"})
        QFile::copy(QString::fromStdString(dataFile(file)), QDir(d.folder).filePath(file));
    for (const char* file : {"QL_German.lng", "QL_Bulgarian.lng"}) {
        SCOPED_TRACE(file);
        if (!d.window->languages())
            d.start(file);
        else
            d.window->chooseLanguage(file);
        EXPECT_NE(d.menuText("NewLabelM"), "Start New Label");
        int checked = 0;
        QString calibration;
        d.window->forEachForm([&](QWidget& form) {
            if (form.objectName() == app::MessageFormName || &form == d.window.get()) return;
            form.show();
            QApplication::processEvents();
            if (form.objectName() == "SettingsDlg")
                calibration = form.findChild<QPushButton*>("CalibrationBt")->text();
            for (QWidget* w : form.findChildren<QWidget*>()) {
                if (!w->isVisible()) continue;
                if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) &&
                    !qobject_cast<QGroupBox*>(w))
                    continue;
                ++checked;
                EXPECT_GE(w->width(), w->minimumSizeHint().width())
                    << form.objectName().toStdString() << " " << w->objectName().toStdString();
            }
            // A list of translated items shows its chosen item whole.
            for (QComboBox* box : form.findChildren<QComboBox*>()) {
                if (!box->isVisible() || box->isEditable() || box->property(app::LanguageTagProperty).isValid())
                    continue;
                QStyleOptionComboBox option;
                option.initFrom(box);
                option.frame = box->hasFrame();
                const QRect field =
                    box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
                EXPECT_GE(field.width(), box->fontMetrics().horizontalAdvance(box->currentText()))
                    << form.objectName().toStdString() << " " << box->objectName().toStdString() << " '"
                    << box->currentText().toStdString() << "'";
            }
            form.hide();
        });
        EXPECT_GT(checked, 300);
        EXPECT_EQ(calibration,
                  QString::fromUtf8(file == std::string("QL_German.lng") ? "Kalibrierung" : "Калибриране"));
    }
}
