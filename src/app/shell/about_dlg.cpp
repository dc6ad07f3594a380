// The About box and the licence texts of what the program ships.
#include "app/shell/about_dlg.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <zint.h>

#include "app/i18n/form_texts.h"
#include "app/shell/shell_rules.h"
#include "app/shell/tool_panel.h"
#include "render/data_dir.h"

namespace etiqora::app {

namespace {

QString fontLicence(const char* name) {
    return QString::fromStdString(dataFile(std::string("fonts/LICENSES/") + name));
}

QString freeTypeVersion() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return {};
    FT_Int major = 0, minor = 0, patch = 0;
    FT_Library_Version(library, &major, &minor, &patch);
    FT_Done_FreeType(library);
    return QString("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

QString zintVersion() {
    int v = ZBarcode_Version(); // e.g. 21102 for 2.11.2
    return QString("%1.%2.%3").arg(v / 10000).arg(v / 100 % 100).arg(v % 100);
}

} // namespace

std::vector<LicenceEntry> shippedLicences() {
    const QString fonts = QObject::tr("Fonts"), libraries = QObject::tr("Libraries");
    return {
        {fonts, "Yanone Kaffeesatz (for Alumni Sans)", {fontLicence("YanoneKaffeesatz.txt")}, "SIL Open Font License 1.1"},
        {fonts, "Open Sans", {fontLicence("OpenSans.txt"), fontLicence("Apache-2.0.txt")}, "Apache License 2.0"},
        {fonts, "PT Serif (ParaType)", {fontLicence("PTSerif.txt")}, "ParaType Free Font License"},
        {fonts, "Lobster (for Magnolia Script)", {fontLicence("Lobster.txt")}, "SIL Open Font License 1.1"},
        {fonts, "Noto Sans Hebrew (Hebrew for Open Sans)", {fontLicence("NotoSansHebrew.txt")},
         "SIL Open Font License 1.1"},
        {libraries, "FreeType library " + freeTypeVersion(), {"/usr/share/doc/libfreetype6/copyright"},
         "FreeType License (FTL) or GNU GPL version 2"},
        {libraries, "Zint " + zintVersion(),
         {QString("/usr/share/doc/libzint%1/copyright").arg(zintVersion().section('.', 0, 1))}, "BSD 3-Clause License"},
        {libraries, QString("Qt ") + qVersion(),
         {"/usr/share/doc/libqt6core6/copyright", "/usr/share/doc/libqt6svg6/copyright"},
         "GNU Lesser General Public License version 3"},
    };
}

TLicenseForm::TLicenseForm(QWidget* parent) : QDialog(parent) {
    setObjectName("LicenseForm");
    setWindowTitle(tr("License Files"));
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    QMenu* fontsMenu = menus->addMenu(tr("Fonts"));
    fontsMenu->setObjectName("FontsM");
    QMenu* librariesMenu = menus->addMenu(tr("Libraries"));
    librariesMenu->setObjectName("LibrariesM");
    for (const LicenceEntry& e : shippedLicences()) {
        QMenu* menu = e.menu == tr("Fonts") ? fontsMenu : librariesMenu;
        QAction* entry = menu->addAction(e.caption);
        keepUntranslated(entry); // a font's or a library's name
        connect(entry, &QAction::triggered, this, [this, e] { showLicence(e); });
    }
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("LicenseText");
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(text_);
    resize(720, 520);
    showLicence(shippedLicences().front());
}

void TLicenseForm::showLicence(const LicenceEntry& entry) {
    QString all;
    for (const QString& path : entry.files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll()) + "\n";
    }
    text_->setPlainText(entry.caption + "\n\n" + (all.isEmpty() ? entry.summary : all));
}

QString TLicenseForm::text() const {
    return text_->toPlainText();
}

TAboutDlg::TAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutDlg");
    setWindowTitle(tr("About"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName("ProgramImg");
    picture->setPixmap(programIcon("program").pixmap(96, 96));
    top->addWidget(picture);
    // The program's name and version are no text to translate; the line under them is.
    auto* name = new QLabel(
        QString("<b>%1</b>").arg(QString::fromUtf8(ProgramCaption.data(), int(ProgramCaption.size()))), this);
    name->setObjectName("NameLb");
    keepUntranslated(name);
    auto* description = new QLabel(tr("Label designer for EPL2 thermal printers"), this);
    description->setObjectName("DescriptionLb");
    auto* naming = new QVBoxLayout;
    naming->addStretch();
    naming->addWidget(name);
    naming->addWidget(description);
    naming->addStretch();
    top->addLayout(naming, 1);
    layout->addLayout(top);
    auto* buttons = new QHBoxLayout;
    auto* licences = new QPushButton(tr("License files"), this);
    licences->setObjectName("LicenseBt");
    connect(licences, &QPushButton::clicked, this, [this] {
        TLicenseForm form(this);
        form.exec();
    });
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("OkBt");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addStretch();
    buttons->addWidget(licences);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
}

} // namespace etiqora::app
