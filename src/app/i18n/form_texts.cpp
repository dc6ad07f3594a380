// Reads and writes the translatable texts of a window by walking its widgets, menus and actions.
#include "app/i18n/form_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWidget>
#include <optional>

namespace etiqora::app {

namespace {

std::u16string u16(const QString& s) {
    return s.toStdU16String();
}
QString qs(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

bool untranslated(const QObject* o) {
    return o->property(LanguageTagProperty).toInt() == UntranslatedTag;
}

// A control's name in language files. A caption made by a form layout has no name of its own: it goes by
// the name of the field it captions, with "Lb" added.
QString controlName(const QObject* o) {
    if (!o->objectName().isEmpty()) return o->objectName();
    if (auto* l = qobject_cast<const QLabel*>(o))
        if (l->buddy() && !l->buddy()->objectName().isEmpty()) return l->buddy()->objectName() + "Lb";
    return {};
}

bool named(const QObject* o) {
    const QString name = controlName(o);
    return !name.isEmpty() && !name.startsWith("qt_") && !name.contains("Hidden") && !untranslated(o);
}

// A window among a form's children (a dialog it keeps, its help window) is a form of its own; pop-up
// menus are windows too but belong to the form.
bool ownWindow(const QObject* o) {
    return o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow() && !qobject_cast<const QMenu*>(o);
}

// Whether `o` belongs to `form` itself rather than to a window among its children.
bool ofForm(const QObject* o, const QObject& form) {
    for (; o && o != &form; o = o->parent())
        if (ownWindow(o)) return false;
    return o == &form;
}

QStringList comboItems(const QComboBox* box) {
    const QVariant choices = box->property(ChoiceNamesProperty);
    if (choices.isValid()) return choices.toStringList();
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The kind and text of a control's line by its class; nothing for classes that have none.
struct ControlText {
    const char16_t* kind;
    QString text;
};
std::optional<ControlText> controlText(const QObject* o) {
    if (auto* l = qobject_cast<const QLabel*>(o)) return ControlText{u"LABEL", l->text()};
    if (auto* b = qobject_cast<const QCheckBox*>(o)) return ControlText{u"CHCKBOX", b->text()};
    if (auto* b = qobject_cast<const QRadioButton*>(o)) return ControlText{u"RBUTTON", b->text()};
    if (auto* g = qobject_cast<const QGroupBox*>(o)) return ControlText{u"PANEL", g->title()};
    if (auto* b = qobject_cast<const QPushButton*>(o)) return ControlText{u"BUTTON", b->text()};
    // A tool button shows its picture: its hint is its text, as long as it has one.
    if (auto* b = qobject_cast<const QToolButton*>(o))
        return ControlText{u"BUTTON", b->toolTip().isEmpty() ? b->text() : b->toolTip()};
    return std::nullopt;
}

// Whether the writer lists the control: a named one of a listed class that shows a text.
bool listed(const QObject* o) {
    if (!named(o)) return false;
    if (auto* box = qobject_cast<const QComboBox*>(o))
        return box->objectName() == CodePageBoxName || !comboItems(box).isEmpty();
    const std::optional<ControlText> shown = controlText(o);
    return shown && !trimBlanks(u16(shown->text)).empty();
}

std::u16string joined(const QStringList& items) {
    std::vector<std::u16string> parts;
    for (const QString& s : items)
        parts.push_back(u16(s));
    return joinComboItems(parts);
}

class Collector {
public:
    Collector(const QString& form, const QStringList& codePageNames)
        : form_(u16(form)), pages_(codePageNames) {}

    void add(const char16_t* kind, const QObject* o, const QString& text, bool trim = true) {
        const std::u16string t = trim ? trimBlanks(u16(text)) : u16(text);
        if (!t.empty()) lines.push_back({kind, form_, u16(controlName(o)), t});
    }

    // Entries of a menu, depth first; separators and unnamed entries give no line.
    void menuEntries(const QMenu* menu, const char16_t* kind) {
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu()) {
                if (named(a->menu())) add(kind, a->menu(), a->text(), false);
                menuEntries(a->menu(), kind);
            } else if (named(a)) {
                add(kind, a, a->text(), false);
            }
        }
    }

    void walk(const QObject* parent) {
        for (const QObject* o : parent->children()) {
            if (auto* bar = qobject_cast<const QMenuBar*>(o)) {
                for (const QAction* a : bar->actions())
                    if (a->menu() && named(a->menu())) {
                        add(u"MMENU", a->menu(), a->text(), false);
                        menuEntries(a->menu(), u"MMENU");
                    }
                continue;
            }
            if (auto* menu = qobject_cast<const QMenu*>(o)) {
                // A menu of the menu bar has been listed with it; any other is a pop-up menu.
                if (!qobject_cast<const QMenuBar*>(menu->parent())) menuEntries(menu, u"PMENU");
                continue;
            }
            if (auto* box = qobject_cast<const QComboBox*>(o)) {
                if (!named(box)) continue;
                const QStringList items = box->objectName() == CodePageBoxName ? pages_ : comboItems(box);
                if (!items.isEmpty())
                    lines.push_back({u"COMBOBOX", form_, u16(box->objectName()), joined(items)});
                continue;
            }
            if (ownWindow(o)) continue;
            if (named(o))
                if (const std::optional<ControlText> t = controlText(o)) add(t->kind, o, t->text);
            walk(o);
        }
    }

    std::vector<LanguageLine> lines;

private:
    std::u16string form_;
    const QStringList& pages_;
};

void setCombo(QComboBox* box, const std::u16string& text, QStringList& codePageNames) {
    const std::vector<std::u16string> parts = splitComboItems(text);
    if (box->objectName() == CodePageBoxName) {
        codePageNames.clear();
        for (const std::u16string& p : parts)
            codePageNames << qs(p);
        return;
    }
    // Item by item until either runs out; the selection stays where it was.
    const QSignalBlocker block(box);
    const int selected = box->currentIndex();
    const QVariant choices = box->property(ChoiceNamesProperty);
    if (choices.isValid()) {
        // The names of the whole set are renamed; the items shown take theirs by their index.
        QStringList names = choices.toStringList();
        for (int j = 0; j < names.size() && j < static_cast<int>(parts.size()); ++j)
            names[j] = qs(parts[j]);
        box->setProperty(ChoiceNamesProperty, names);
        for (int i = 0; i < box->count(); ++i) {
            bool ok = false;
            const int choice = box->itemData(i).toInt(&ok);
            if (ok && choice >= 0 && choice < names.size()) box->setItemText(i, names[choice]);
        }
    } else {
        for (int j = 0; j < box->count() && j < static_cast<int>(parts.size()); ++j)
            box->setItemText(j, qs(parts[j]));
    }
    box->setCurrentIndex(selected);
    // A box keeps the sizes it worked out for its first items until its style changes: a style change
    // makes it measure the new items.
    QEvent restyle(QEvent::StyleChange);
    QCoreApplication::sendEvent(box, &restyle);
}

// The entry or submenu named `name` among the form's menus, when the writer lists it: not tagged, no
// separator, with a text.
QAction* menuAction(QWidget& form, const QString& name) {
    auto shown = [](QAction* a, const QObject* carrier) {
        return named(carrier) && !a->isSeparator() && !a->text().isEmpty() ? a : nullptr;
    };
    for (QMenu* m : form.findChildren<QMenu*>())
        if (m->objectName() == name && ofForm(m, form)) return shown(m->menuAction(), m);
    for (QAction* a : form.findChildren<QAction*>())
        if (a->objectName() == name && ofForm(a, form)) return shown(a, a);
    return nullptr;
}

void applyLine(QWidget& form, const LanguageLine& l, QStringList& codePageNames) {
    const QString text = qs(l.text);
    const QString name = qs(l.control);
    if (l.kind == u"MMENU" || l.kind == u"PMENU") {
        if (QAction* a = menuAction(form, name)) a->setText(text);
        return;
    }
    QObject* o = nullptr;
    for (QObject* c : form.findChildren<QObject*>())
        if (!qobject_cast<QAction*>(c) && !qobject_cast<QMenu*>(c) && controlName(c) == name &&
            ofForm(c, form)) {
            o = c;
            break;
        }
    if (!o || !listed(o)) return;
    if (l.kind == u"PANEL") {
        if (auto* g = qobject_cast<QGroupBox*>(o)) g->setTitle(' ' + text + ' ');
        return;
    }
    if (auto* lb = qobject_cast<QLabel*>(o)) {
        if (l.kind == u"LABEL") lb->setText(text);
        return;
    }
    if (l.kind == u"LABEL") {
        if (auto* g = qobject_cast<QGroupBox*>(o))
            g->setTitle(text);
        else if (auto* b = qobject_cast<QAbstractButton*>(o))
            b->setText(text);
        return;
    }
    if (auto* t = qobject_cast<QToolButton*>(o)) {
        if (!t->toolTip().isEmpty())
            t->setToolTip(text);
        else
            t->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->setText(text);
    } else if (auto* box = qobject_cast<QComboBox*>(o)) {
        setCombo(box, l.text, codePageNames);
    }
}

} // namespace

std::vector<LanguageLine> formTextLines(const QWidget& form, const QStringList& codePageNames) {
    Collector c(form.objectName(), codePageNames);
    // A window whose caption the program composes (a file name, a page number, a message) has no title line.
    if (!untranslated(&form))
        c.lines.push_back({u"TITLE", u16(form.objectName()), u"", u16(form.windowTitle())});
    c.walk(&form);
    return c.lines;
}

void applyFormLines(QWidget& form, const std::vector<LanguageLine>& lines, QStringList& codePageNames) {
    const std::u16string formName = u16(form.objectName());
    for (const LanguageLine& l : lines) {
        if (l.form != formName || l.text.empty()) continue;
        if (l.kind == u"TITLE") {
            if (!untranslated(&form)) form.setWindowTitle(qs(l.text));
        } else {
            applyLine(form, l, codePageNames);
        }
    }
}

} // namespace etiqora::app
