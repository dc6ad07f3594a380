// The texts of one window as a language file lists them, read from its widgets and written back to them.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "messages/language_file.h"

class QWidget;

namespace etiqora::app {

// The dynamic property that marks what is not translated: a combo box whose items are names or numbers,
// a control or a window caption whose text the program composes at run time.
inline constexpr char LanguageTagProperty[] = "tag";
inline constexpr int UntranslatedTag = 9999;
inline void keepUntranslated(QObject* o) {
    o->setProperty(LanguageTagProperty, UntranslatedTag);
}
// The combo box whose line holds the code-page names instead of its own items.
inline constexpr char CodePageBoxName[] = "TmpLanguage";
// A combo box that shows some of a fixed set of choices keeps the names of all of them in this property
// (a QStringList) and the index of its choice as each item's data: its line holds every name, and a
// translation renames the set and the items by their index, whichever items the box shows at the time.
inline constexpr char ChoiceNamesProperty[] = "choiceNames";

// The "TITLE" line and one line per named control of `form` in creation order: labels, buttons, check
// boxes, group boxes, radio buttons, combo boxes, the main menu's and pop-up menus' entries. Controls whose
// name contains "Hidden", controls and menu entries tagged 9999 and empty texts (a label showing a picture)
// give no line; windows among the children are forms of their own and are passed over. The code-page box
// gives `codePageNames`. A label without a name that captions a named field goes by the field's name
// plus "Lb".
std::vector<LanguageLine> formTextLines(const QWidget& form, const QStringList& codePageNames);

// Applies the lines of `form` (other forms' lines are passed over). A "COMBOBOX" line for the code-page box
// replaces `codePageNames`. A line changes only a control that formTextLines would list: lines naming
// unknown, hidden or tagged controls, controls of other classes or ones showing no text change nothing.
void applyFormLines(QWidget& form, const std::vector<LanguageLine>& lines, QStringList& codePageNames);

} // namespace etiqora::app
