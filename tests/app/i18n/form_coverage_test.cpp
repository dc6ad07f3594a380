// Every text a window shows reaches the English language file: each window of the form list is walked for
// captions, buttons, group boxes, fixed combo box items and menu entries, and each one with a text needs a
// line of its own, unless it is marked as a text the program composes or a list of names.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <set>

#include "app/gui_support.h"
#include "app/i18n/form_texts.h"
#include "app/i18n/languages.h"

using namespace etiqora;

namespace {

bool excluded(const QObject* o) {
    return o->property(app::LanguageTagProperty).toInt() == app::UntranslatedTag ||
           o->objectName().contains("Hidden");
}

// The text a control shows in the classes the language files translate; empty for any other control.
QString shownText(const QObject* o) {
    if (auto* l = qobject_cast<const QLabel*>(o)) return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(o)) return g->title();
    if (auto* t = qobject_cast<const QToolButton*>(o)) return t->toolTip().isEmpty() ? t->text() : t->toolTip();
    if (auto* b = qobject_cast<const QAbstractButton*>(o)) return b->text();
    if (auto* c = qobject_cast<const QComboBox*>(o)) return c->count() ? c->itemText(0) : QString();
    return {};
}

// The grey hint of an empty entry or list, which no language file line can carry.
QString placeholderOf(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->placeholderText();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->placeholderText();
    return {};
}

// The name a control goes by in language files (a form layout's caption by its field's).
QString lineName(const QObject* o) {
    if (!o->objectName().isEmpty()) return o->objectName();
    if (auto* l = qobject_cast<const QLabel*>(o))
        if (l->buddy() && !l->buddy()->objectName().isEmpty()) return l->buddy()->objectName() + "Lb";
    return {};
}

// What `form` shows but its lines leave out, one entry per control: "<form> <class> '<text>'".
QStringList missingTexts(const QWidget& form, const std::vector<LanguageLine>& lines) {
    std::set<QString> written;
    for (const LanguageLine& l : lines)
        if (l.kind != u"TITLE") written.insert(QString::fromStdU16String(l.control));
    QStringList missing;
    const QString formName = form.objectName();
    auto check = [&](const QObject* o, const QString& text, const char* what) {
        if (text.trimmed().isEmpty() || excluded(o) || o->objectName().startsWith("qt_")) return;
        const QString name = lineName(o);
        if (name.isEmpty() || !written.count(name))
            missing << QString("%1 %2 %3 '%4'").arg(formName, what, name, text.trimmed());
    };
    if (formName.isEmpty()) missing << "a window without a name: '" + form.windowTitle() + "'";
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        check(w, shownText(w), w->metaObject()->className());
        const QString placeholder = placeholderOf(w);
        if (!placeholder.isEmpty() && !excluded(w))
            missing << QString("%1 placeholder %2 '%3'").arg(formName, w->objectName(), placeholder);
    }
    auto entries = [&](const QWidget* menu) {
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            check(a->menu() ? static_cast<const QObject*>(a->menu()) : a, a->text(), "menu entry");
        }
    };
    for (const QMenuBar* bar : form.findChildren<QMenuBar*>()) entries(bar);
    for (const QMenu* menu : form.findChildren<QMenu*>()) entries(menu);
    // A control's own actions make its context menu too.
    for (const QWidget* w : form.findChildren<QWidget*>())
        if (w->contextMenuPolicy() == Qt::ActionsContextMenu) entries(w);
    return missing;
}

} // namespace

TEST(FormTexts, EveryShownTextOfEveryWindowHasALineInTheEnglishFile) {
    test::Designer d;
    test::pointAtNoPrinter(*d.window);
    QTemporaryDir folder;
    d.window->startLanguages(folder.path()); // the Language menu joins the main window
    const QStringList pages = app::Languages::englishCodePageNames();
    QStringList missing;
    std::set<QString> forms;
    d.window->forEachForm([&](QWidget& form) {
        forms.insert(form.objectName());
        const std::vector<LanguageLine> lines = app::formTextLines(form, pages);
        missing << missingTexts(form, lines);
        // What a window fills in as it opens needs its line as much as what it is made with.
        if (&form == d.window.get() || form.objectName() == app::MessageFormName) return;
        form.show();
        QApplication::processEvents();
        for (const QString& m : missingTexts(form, lines))
            if (!missing.contains(m)) missing << m + " (when shown)";
        form.hide();
    });
    EXPECT_EQ(missing.join('\n').toStdString(), "");
    // The windows the program opens beside the form list's own.
    for (const char* form : {"FilesDlg", "PrinterTreeDlg", "StoreAsDlg", "ObjListDlg", "CommBox", "HelpWindow"})
        EXPECT_TRUE(forms.count(form)) << form;
}

TEST(FormTexts, TheAuditFindsUnnamedAndUnreachedTextsAndPassesMarkedOnes) {
    test::application();
    QWidget form;
    form.setObjectName("ProbeDlg");
    auto* named = new QLabel("Named", &form);
    named->setObjectName("NamedLb");
    new QGroupBox(" Clock ", &form);
    auto* composed = new QLabel("3 objects", &form);
    app::keepUntranslated(composed);
    (new QLabel("secret", &form))->setObjectName("ValueHiddenLb");
    auto* fixed = new QComboBox(&form);
    fixed->addItems({"Top", "Bottom"});
    (new QLineEdit(&form))->setPlaceholderText("Search");
    auto* names = new QComboBox(&form);
    names->addItem("Arial");
    app::keepUntranslated(names);
    auto* menu = new QMenu(&form);
    menu->addAction("Copy")->setObjectName("CopyM");
    menu->addAction("Paste");
    auto* shown = new QLabel("Shown", &form);
    shown->setObjectName("ShownLb");
    shown->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* selectAll = new QAction("Select All", shown);
    selectAll->setObjectName("SelectM");
    shown->addAction(selectAll);
    // A named control the walk does not reach: its lines are left out below.
    auto* late = new QLabel("Late", &form);
    late->setObjectName("LateLb");

    std::vector<LanguageLine> lines = app::formTextLines(form, {});
    std::erase_if(lines, [](const LanguageLine& l) { return l.control == u"LateLb"; });
    EXPECT_EQ(missingTexts(form, lines), QStringList({"ProbeDlg QGroupBox  'Clock'", "ProbeDlg QComboBox  'Top'",
                                                      "ProbeDlg placeholder  'Search'",
                                                      "ProbeDlg QLabel LateLb 'Late'",
                                                      "ProbeDlg menu entry  'Paste'",
                                                      "ProbeDlg menu entry SelectM 'Select All'"}));
}
