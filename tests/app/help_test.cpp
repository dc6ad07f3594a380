// Help and manuals: F1 in every dialog opens the help window at the page that describes it, the pages
// and their links are all there, Etiqora Help opens the index, a language's help folder with the English
// one as fallback, the help window's history and search, and the Help menu's manuals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>

#include "app/figure_builders.h"
#include "app/figures/figure_dialogs.h"
#include "app/gui_support.h"
#include "app/help/help_system.h"
#include "app/help/help_topics.h"
#include "app/help/help_window.h"
#include "app/i18n/languages.h"
#include "app/shell/about_dlg.h"
#include "app/shell/message_box.h"
#include "app/tools/font_preview_dialog.h"
#include "app/tools/fonts_dialogs.h"
#include "app/driverprint/print_preview_dlg.h"
#include "app/printer/cont_print_dlg.h"
#include "app/printer/files_dlg.h"
#include "app/printer/obj_list_dlg.h"
#include "app/printer/printer_tree_dlg.h"
#include "app/printer/store_as_dlg.h"
#include "app/printer/setup_lan.h"
#include "app/printer/wprint_dlg.h"
#include "document/variable_table.h"
#include "render/data_dir.h"
#include "tools/font_face.h"

using namespace etiqora;
using test::Designer;

namespace {

const QString EnglishHelp = QString(ETIQORA_SOURCE_DATA_DIR) + "/help/QL_English";

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString plainText(const QString& path) {
    QTextDocument doc;
    doc.setHtml(readText(path));
    return doc.toPlainText();
}

// The page the help window shows, relative to its help folder ("" when it was never opened).
QString shownPage(app::HelpSystem& help) {
    if (!help.window() || !help.window()->isVisible()) return {};
    return QDir(help.helpFolder()).relativeFilePath(help.window()->currentPage().toLocalFile());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// With ETIQORA_HELP_SHOTS naming a folder, every dialog and the help window are saved there as "<form>.png" for the help pages
// (scripts/help_screenshots.sh): in 256 colours, which keeps the pictures small.
void saveHelpScreenshot(QWidget& dialog) {
    const QString folder = qEnvironmentVariable("ETIQORA_HELP_SHOTS");
    if (folder.isEmpty()) return;
    const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither);
    shot.save(QDir(folder).filePath(dialog.objectName() + ".png"));
}

// The designer takes its languages from a copy of the shipped language files, so that the settings dialog
// lists them by name, and applies `language`.
void startLanguages(Designer& d, const QString& language) {
    const QString folder = d.dir.filePath("languages");
    QDir().mkpath(folder);
    const QDir shipped(ETIQORA_SOURCE_DATA_DIR);
    for (const QString& name : shipped.entryList({"QL_*.lng"}, QDir::Files))
        QFile::copy(shipped.filePath(name), QDir(folder).filePath(name));
    d.window->settings().ProgramLanguage = language.toStdString();
    d.window->startLanguages(folder);
}

// The language of the help pictures: ETIQORA_HELP_LANGUAGE names a language file, English by default.
QString shotLanguage() {
    const QString language = qEnvironmentVariable("ETIQORA_HELP_LANGUAGE");
    return language.isEmpty() ? app::EnglishLanguageFile : language;
}

struct DialogCase {
    const char* form;
    std::function<void(Designer&)> open;
};

void editFigure(Designer& d, FigureKind kind) {
    Figure f{kind, 0, 0, d.window->templates().payload(kind)};
    app::editFigureDialog(kind, f, true, d.window.get());
}

// Two variables and a counter, so that the variables dialogs' pictures show what they are for.
void defineSampleVariables(Designer& d) {
    VariableTable& table = d.document().variables;
    const struct {
        VariableSlot& slot;
        const char* prompt;
        const char* value;
        int length;
    } samples[] = {{table.variables[0], "Batch", "B-2417", 8},
                   {table.variables[1], "Best before", "2027-06", 7},
                   {table.counters[0], "Serial", "000120", 6}};
    for (const auto& s : samples) {
        s.slot.defined = 1;
        s.slot.length = static_cast<std::uint8_t>(s.length);
        s.slot.setPrompt(s.prompt);
        s.slot.setValue(s.value);
        s.slot.setValueText(QString(s.value).toStdU16String());
    }
    table.counters[0].step = 1;
}

std::vector<DialogCase> dialogCases() {
    auto figureCase = [](const char* form, FigureKind kind) {
        return DialogCase{form, [kind](Designer& d) { editFigure(d, kind); }};
    };
    auto direct = [](const char* form, auto make) {
        return DialogCase{form, [make](Designer& d) { make(d)->exec(); }};
    };
    app::PrintCounts* counts = new app::PrintCounts; // lives as long as the cases may run
    return {
        {"SetupDlg", [](Designer& d) { d.window->showLabelSetup(true); }},
        {"AlignDlg", [](Designer& d) { d.trigger("AlignM"); }},
        {"FigListDlg", [](Designer& d) { d.window->showObjectList(); }},
        {"TestPrintDlg", [](Designer& d) { d.window->testPrint(); }},
        {"VarCntDlg",
         [](Designer& d) {
             defineSampleVariables(d);
             d.window->defineVariables();
         }},
        {"NewVarDlg",
         [](Designer& d) {
             defineSampleVariables(d);
             d.window->showValues(app::ValuesDialogMode::UpdateOnly);
         }},
        {"SettingsDlg", [](Designer& d) { d.window->showSettings(); }},
        {"ViaDrvDlg", [](Designer& d) { d.window->printViaDriver(); }},
        {"ColorToBW", [](Designer& d) { d.window->showColorToBw(); }},
        {"TtfDlg", [](Designer& d) { d.window->showFontConverter(); }},
        {"CharsDlg", [](Designer& d) { d.window->showCharSets(); }},
        {"FontFromDlg", [](Designer& d) { d.window->addNewFont(); }},
        {"AboutDlg", [](Designer& d) { d.window->showAbout(); }},
        {"TerminalDlg", [](Designer& d) { d.window->showTerminal(); }},
        figureCase("TextDlg", FigureKind::Text),
        figureCase("TextTTDlg", FigureKind::TrueTypeText),
        figureCase("BarcodeDlg", FigureKind::Barcode),
        figureCase("BarDlg", FigureKind::Bar),
        figureCase("LineDlg", FigureKind::Line),
        figureCase("BoxDlg", FigureKind::Box),
        figureCase("RoundBoxDlg", FigureKind::RoundBox),
        figureCase("EllipseDlg", FigureKind::Ellipse),
        figureCase("PictureDlg", FigureKind::Picture),
        figureCase("Pdf417Dlg", FigureKind::Pdf417),
        figureCase("QrDlg", FigureKind::QrCode),
        figureCase("AztecDlg", FigureKind::Aztec),
        figureCase("DataMatrixDlg", FigureKind::DataMatrix),
        // Windows that talk to a printer before they open are made here as their commands make them.
        direct("WPrintDlg", [counts](Designer& d) {
            return std::make_unique<app::TWPrintDlg>(*counts, "Print", app::TWPrintDlg::Actions{}, d.window.get());
        }),
        direct("ContPrintDlg", [](Designer& d) { return std::make_unique<app::TContPrintDlg>([] {}, d.window.get()); }),
        direct("SetupLAN", [](Designer& d) { return std::make_unique<app::TSetupLAN>("10.0.0.1", 9100, d.window.get()); }),
        direct("FilesDlg", [](Designer& d) { return std::make_unique<app::TFilesDlg>(app::TFilesDlg::Actions{}, d.window.get()); }),
        direct("PrinterTreeDlg",
               [](Designer& d) {
                   static unsigned expanded = 0;
                   return std::make_unique<app::TPrinterTreeDlg>(d.window->messages(), expanded,
                                                                 app::TPrinterTreeDlg::Actions{}, d.window.get());
               }),
        direct("StoreAsDlg",
               [](Designer& d) {
                   return std::make_unique<app::TStoreAsDlg>(app::TStoreAsDlg::Mode::CurrentLabel,
                                                             d.window->action("StoreLabelM")->text(),
                                                             d.window->messages(), app::TStoreAsDlg::Actions{},
                                                             d.window.get());
               }),
        direct("ObjListDlg",
               [](Designer& d) {
                   return std::make_unique<app::TObjListDlg>(app::TObjListDlg::Mode::Font, d.window->messages(),
                                                             app::TObjListDlg::Actions{}, d.window.get());
               }),
        direct("FontsDlg",
               [](Designer& d) { return std::make_unique<app::TFontsDlg>(d.window.get(), "Fonts", std::vector<std::string>{"A"}, false); }),
        direct("PrintPreviewDlg",
               [](Designer& d) {
                   return std::make_unique<app::TPrintPreviewDlg>(
                       d.window.get(), 1, [](int) { return Bitmap(8, 8); }, d.window->messages());
               }),
        direct("LicenseForm", [](Designer& d) { return std::make_unique<app::TLicenseForm>(d.window.get()); }),
        {"FPreviewDlg",
         [](Designer& d) {
             const std::unique_ptr<FontFace> face = FontFace::open(dataFile("fonts/OpenSans-Bold.ttf"));
             ASSERT_NE(face, nullptr);
             FontConverterSettings settings;
             QString folder;
             app::TFPreviewDlg(d.window.get(), *face, {{65, U'A'}}, settings, d.window->messages(), folder).exec();
         }},
    };
}

} // namespace

TEST(Help, F1InEveryDialogOpensThePageThatDescribesIt) {
    Designer d;
    const QString language = shotLanguage();
    startLanguages(d, language);
    d.document().figures.AppendFigure(test::bar(10, 10, 20, 20));
    d.document().variables.variables[0].defined = 1;
    for (const DialogCase& c : dialogCases()) {
        const QString topic = app::helpTopicOf(c.form);
        ASSERT_FALSE(topic.isEmpty()) << c.form;
        if (d.window->help().window()) d.window->help().window()->hide();
        QString title;
        bool seen = false;
        test::whenModal(c.form, [&](QWidget* w) {
            seen = true;
            title = w->windowTitle();
            saveHelpScreenshot(*w);
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == w ? focus : w, Qt::Key_F1);
            static_cast<QDialog*>(w)->reject();
        });
        c.open(d);
        ASSERT_TRUE(seen) << c.form;
        const QString page = "html/" + topic + ".htm";
        EXPECT_EQ(shownPage(d.window->help()), page) << c.form;
        // The page names the window by its caption without what is added to it (a page number); the
        // English pages, the English captions.
        const QString caption = title.section(" - ", 0, 0).section(" (", 0, 0);
        if (language == app::EnglishLanguageFile)
            EXPECT_TRUE(plainText(QDir(EnglishHelp).filePath(page)).contains(caption, Qt::CaseInsensitive))
                << c.form << ": " << caption.toStdString();
    }
    // The help window's own picture: the index, then a page, so that Back is enabled.
    app::HelpSystem& help = d.window->help();
    help.showWholeHelp();
    help.ShowHelpTopic("IDH121_AlignDlg");
    help.window()->resize(760, 520);
    saveHelpScreenshot(*help.window());
}

TEST(Help, TheHelpWindowTakesTheLanguageInForceWhenItShows) {
    Designer d;
    startLanguages(d, "QL_German.lng");
    ASSERT_EQ(d.window->help().window(), nullptr); // made when it is first opened
    auto texts = [&d] {
        app::THelpWindow* w = d.window->help().window();
        return QStringList{w->windowTitle(), w->findChild<QToolButton*>("IndexBt")->text(),
                           w->findChild<QToolButton*>("SearchBt")->text()};
    };
    d.trigger("HelpContentsM");
    EXPECT_EQ(texts(), QStringList({"Etiqora-Hilfe", "Inhalt", "Suchen"}));
    // Open or closed, the window follows a change of language.
    d.window->chooseLanguage("QL_English.lng");
    EXPECT_EQ(texts(), QStringList({"Etiqora Help", "Index", "Search"}));
    d.window->help().window()->hide();
    d.window->chooseLanguage("QL_Bulgarian.lng");
    d.window->help().showWholeHelp();
    EXPECT_EQ(texts(), QStringList({QString::fromUtf8("Помощ за Etiqora"), QString::fromUtf8("Съдържание"),
                                    QString::fromUtf8("Търсене")}));
}

TEST(Help, F1InAMessageBoxOverADialogOpensTheDialogsPageAndInTheMainWindowTheIndex) {
    Designer d;
    test::whenModal("AlignDlg", [](QWidget* w) {
        app::ShowMessageBox("Error", "text", false, w);
        static_cast<QDialog*>(w)->reject();
    });
    test::whenModal("MsgBoxDlg", [](QWidget* box) {
        QTest::keyClick(box, Qt::Key_F1);
        static_cast<QDialog*>(box)->accept();
    });
    d.trigger("AlignM");
    EXPECT_EQ(shownPage(d.window->help()), "html/IDH121_AlignDlg.htm");

    d.window->help().window()->hide();
    d.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.window.get()));
    QTest::keyClick(d.window.get(), Qt::Key_F1);
    EXPECT_EQ(shownPage(d.window->help()), "index.html");
    d.window->help().window()->hide();
    d.trigger("HelpContentsM");
    EXPECT_EQ(shownPage(d.window->help()), "index.html");
}

TEST(Help, TheHelpWindowStaysUsableBesideTheModalDialogItWasOpenedFrom) {
    // Opened for the dialog, or already open from the designer before the dialog.
    for (bool openBefore : {false, true}) {
        Designer d;
        if (openBefore) d.trigger("HelpContentsM");
        bool clicked = false;
        test::whenModal("AlignDlg", [&](QWidget* w) {
            QTest::keyClick(w, Qt::Key_F1);
            app::THelpWindow* help = d.window->help().window();
            ASSERT_NE(help, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
            ASSERT_EQ(shownPage(d.window->help()), "html/IDH121_AlignDlg.htm");
            // A click on the help window reaches it although the dialog is modal (sent to its window, as
            // the window system would, so that blocking applies).
            auto* index = help->findChild<QToolButton*>("IndexBt");
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, index->mapTo(help, index->rect().center()));
            clicked = shownPage(d.window->help()) == "index.html";
            static_cast<QDialog*>(w)->reject();
        });
        d.trigger("AlignM");
        EXPECT_TRUE(clicked) << openBefore;
    }
}

TEST(Help, EveryTopicHasAPageAndEveryLinkAndPictureOfThePagesResolves) {
    for (const QString& topic : app::helpTopicNames())
        EXPECT_TRUE(QFileInfo::exists(EnglishHelp + "/html/" + topic + ".htm")) << topic.toStdString();
    QStringList files{"index.html"};
    for (const QString& name : QDir(EnglishHelp + "/html").entryList({"*.htm"}, QDir::Files)) files << "html/" + name;
    const QString index = readText(EnglishHelp + "/index.html");
    static const QRegularExpression Ref("(?:href|src)=\"([^\"]*)\"");
    for (const QString& file : files) {
        const QString html = readText(QDir(EnglishHelp).filePath(file));
        EXPECT_TRUE(html.contains("<title>") && html.contains("<h1>")) << file.toStdString();
        // The index leads to every page, and so does the manual made from it.
        if (file != "index.html") EXPECT_TRUE(index.contains("href=\"" + file + "\"")) << file.toStdString();
        for (auto it = Ref.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1).section('#', 0, 0);
            if (target.isEmpty() || target.contains("://")) continue;
            const QString path = QFileInfo(QDir(EnglishHelp).filePath(file)).dir().filePath(target);
            EXPECT_TRUE(QFileInfo::exists(path)) << file.toStdString() << " -> " << target.toStdString();
        }
    }
}

TEST(Help, TheHelpFileSelectsItsLanguagesFolderAndFallsBackToEnglish) {
    test::application();
    QTemporaryDir user;
    writeFile(user.filePath("help/QL_German/index.html"), "<html><title>Hilfe</title><h1>Hilfe</h1></html>");
    writeFile(user.filePath("help/QL_German/html/IDH127_SettingsDlg.htm"), "<html><h1>Einstellungen</h1></html>");
    QWidget owner;
    app::HelpSystem help(&owner, {user.path(), ETIQORA_SOURCE_DATA_DIR}, {});
    EXPECT_EQ(help.helpFile(), "QL_English.chm");
    EXPECT_EQ(help.helpFolder(), EnglishHelp);

    help.SetHelpFile("QL_German.chm");
    EXPECT_EQ(help.helpFolder(), user.filePath("help/QL_German"));
    help.ShowHelpTopic("IDH127_SettingsDlg");
    EXPECT_EQ(help.window()->currentPage().toLocalFile(), user.filePath("help/QL_German/html/IDH127_SettingsDlg.htm"));

    // No pages for the language: the English ones, in the window already open.
    help.SetHelpFile("QL_Klingon.chm");
    EXPECT_EQ(help.helpFile(), "QL_Klingon.chm");
    EXPECT_EQ(help.helpFolder(), EnglishHelp);
    help.ShowHelpTopic("IDH127_SettingsDlg");
    EXPECT_EQ(shownPage(help), "html/IDH127_SettingsDlg.htm");
}

TEST(Help, AnOpenHelpWindowShowsItsPageInTheNewLanguage) {
    test::application();
    QTemporaryDir user;
    for (const char* language : {"QL_German", "QL_Bulgarian"}) {
        const QString folder = user.filePath(QString("help/%1/").arg(language));
        writeFile(folder + "index.html", QByteArray("<html><title>") + language + "</title></html>");
        writeFile(folder + "html/IDH127_SettingsDlg.htm", QByteArray("<html><h1>") + language + "</h1></html>");
    }
    writeFile(user.filePath("help/QL_German/html/IDH121_AlignDlg.htm"), "<html><h1>Raster</h1></html>");
    // The page shown in German, and the page shown after the change: the same one, or the index where the
    // new language lacks it.
    const std::pair<const char*, const char*> cases[] = {{"IDH127_SettingsDlg", "html/IDH127_SettingsDlg.htm"},
                                                         {"IDH121_AlignDlg", "index.html"}};
    for (const auto& [topic, after] : cases) {
        SCOPED_TRACE(topic);
        QWidget owner;
        app::HelpSystem help(&owner, {user.path(), ETIQORA_SOURCE_DATA_DIR}, {});
        help.SetHelpFile("QL_German.chm");
        help.ShowHelpTopic(topic);
        ASSERT_EQ(shownPage(help), QString("html/%1.htm").arg(topic));
        help.SetHelpFile("QL_Bulgarian.chm");
        EXPECT_EQ(help.helpFolder(), user.filePath("help/QL_Bulgarian"));
        EXPECT_EQ(shownPage(help), after);
        EXPECT_TRUE(help.window()->currentPage().toLocalFile().startsWith(help.helpFolder()));
        // The pages of the old language are gone from the history.
        EXPECT_FALSE(help.window()->findChild<QToolButton*>("BackBt")->isEnabled());
    }
}

TEST(Help, TheHelpWindowGoesBackAndForwardAndSearchesThePages) {
    test::application();
    QWidget owner;
    app::HelpSystem help(&owner, {ETIQORA_SOURCE_DATA_DIR}, {});
    help.showWholeHelp();
    help.ShowHelpTopic("IDH121_AlignDlg");
    app::THelpWindow* w = help.window();
    auto* back = w->findChild<QToolButton*>("BackBt");
    auto* forward = w->findChild<QToolButton*>("ForwardBt");
    ASSERT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    back->click();
    EXPECT_EQ(shownPage(help), "index.html");
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(shownPage(help), "html/IDH121_AlignDlg.htm");

    // The page list follows the index and shows the pages' titles as text.
    auto* list = w->findChild<QListWidget*>("PageList");
    ASSERT_EQ(list->count(), static_cast<int>(QDir(EnglishHelp + "/html").entryList({"*.htm"}).size()) + 1);
    EXPECT_EQ(list->item(0)->text(), "Etiqora Help");
    EXPECT_EQ(list->item(1)->text(), "The designer window");
    EXPECT_EQ(list->findItems("Color to B & W Converter", Qt::MatchExactly).size(), 1);
    list->item(2)->setSelected(true);
    emit list->itemActivated(list->item(2));
    EXPECT_EQ(shownPage(help), list->item(2)->data(Qt::UserRole).toString());

    // Every word must be on a page; the search is not case-sensitive.
    const int qr = w->search("QR");
    EXPECT_GE(qr, 1);
    const int both = w->search("QR version");
    EXPECT_GE(both, 1);
    EXPECT_LE(both, qr);
    EXPECT_EQ(w->search("nosuchwordanywhere"), 0);
    w->findChild<QLineEdit*>("SearchEdit")->setText("grid step");
    w->findChild<QToolButton*>("SearchBt")->click();
    EXPECT_TRUE(plainText(w->currentPage().toLocalFile()).contains("grid step", Qt::CaseInsensitive));

    QUrl opened;
    w->openExternal = [&](const QUrl& url) { opened = url; return true; };
    w->findChild<QToolButton*>("BrowserBt")->click();
    EXPECT_EQ(opened, w->currentPage());
}

TEST(Help, ManualsAreListedSortedCaseSensitivelyAndTheEntryIsDisabledWithoutAny) {
    test::application();
    QTemporaryDir user, program;
    for (const char* name : {"b.pdf", "B.pdf", "a.pdf", "Z.pdf", "notes.txt"}) writeFile(user.filePath(name), "%PDF");
    writeFile(program.filePath("a.pdf"), "%PDF");   // the user's copy of the name is listed
    writeFile(program.filePath("Guide.pdf"), "%PDF");
    QWidget owner;
    app::HelpSystem help(&owner, {}, {user.path(), program.path(), user.filePath("missing")});
    QMenu menu;
    ASSERT_EQ(help.FindManuals(&menu), 5);
    QStringList names, paths;
    for (QAction* a : menu.actions()) {
        names << a->text();
        paths << a->data().toString();
    }
    EXPECT_EQ(names, QStringList({"B.pdf", "Guide.pdf", "Z.pdf", "a.pdf", "b.pdf"}));
    EXPECT_EQ(paths.at(3), user.filePath("a.pdf"));
    EXPECT_EQ(paths.at(1), program.filePath("Guide.pdf"));
    EXPECT_TRUE(menu.menuAction()->isEnabled());

    QList<QUrl> opened;
    help.openExternal = [&](const QUrl& url) { opened << url; return true; };
    menu.actions().at(1)->trigger();
    ASSERT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(program.filePath("Guide.pdf"))});
    // A manual deleted after the list was made does nothing.
    QFile::remove(user.filePath("Z.pdf"));
    menu.actions().at(2)->trigger();
    EXPECT_EQ(opened.size(), 1);

    app::HelpSystem none(&owner, {}, {program.filePath("empty")});
    QMenu empty;
    EXPECT_EQ(none.FindManuals(&empty), 0);
    EXPECT_FALSE(empty.menuAction()->isEnabled());
}

TEST(Help, TheBuiltUserManualIsListedUnderManualsAndHasAPagePerHelpPage) {
    Designer d;
    const QString manual = QString::fromStdString(generatedDataDirectory()) + "/Doc/Etiqora-Manual.pdf";
    ASSERT_TRUE(QFileInfo::exists(manual)) << manual.toStdString();
    auto* manuals = d.window->findChild<QMenu*>("ManualsM");
    ASSERT_NE(manuals, nullptr);
    EXPECT_TRUE(manuals->menuAction()->isEnabled());
    QStringList names;
    for (QAction* a : manuals->actions()) names << a->text();
    EXPECT_TRUE(names.contains("Etiqora-Manual.pdf"));

    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {manual});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    ASSERT_EQ(pdfinfo.exitCode(), 0) << pdfinfo.readAllStandardError().toStdString();
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    // A title page, then every help page beginning a page of its own.
    const int helpPages = static_cast<int>(QDir(EnglishHelp + "/html").entryList({"*.htm"}, QDir::Files).size());
    EXPECT_GE(pages, helpPages + 1) << info.toStdString();
    EXPECT_TRUE(info.contains("Etiqora User Manual")) << info.toStdString();

    // The pages' pictures are in it: pdfimages lists one line per image after two heading lines.
    QProcess pdfimages;
    pdfimages.start("pdfimages", {"-list", manual});
    ASSERT_TRUE(pdfimages.waitForFinished(30000));
    const int images = static_cast<int>(QString::fromUtf8(pdfimages.readAllStandardOutput()).trimmed().count('\n')) - 1;
    int pictures = 0;
    for (const QString& name : QDir(EnglishHelp + "/html").entryList({"*.htm"}, QDir::Files))
        pictures += static_cast<int>(readText(EnglishHelp + "/html/" + name).count("<img "));
    EXPECT_GE(images, pictures);
}
