// "Update Variables and Counters": the values of every defined variable and counter typed before
// printing, kept, sent to a stored form, or printed at once depending on the opener.
#pragma once

#include <QDialog>
#include <functional>

#include "document/variable_table.h"

class QPushButton;
class QTableWidget;

namespace etiqora::app {

enum class ValuesDialogMode { UpdateOnly, StoredForm, LabelJob, WindowsDriver };

class TNewVarDlg : public QDialog {
    Q_OBJECT
public:
    // What the opener does with the stored table: `send` after OK (StoredForm), `print` on Print; each
    // returns whether the printer took it, after which the value column shows the table again.
    struct Actions {
        std::function<void(VariableTable&)> send;
        std::function<bool(VariableTable&)> print;
    };
    // `encode` turns a typed value of a variable (first argument false) or a counter (true) into
    // printer bytes; `decodePrompt` shows a prompt.
    struct Conversions {
        std::function<std::string(const QString&, bool)> encode;
        std::function<QString(const std::string&)> decodePrompt;
    };
    TNewVarDlg(VariableTable& table, ValuesDialogMode mode, Conversions conversions, Actions actions,
               QWidget* parent);

    ValuesDialogMode mode() const { return mode_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeButtons();
    void fillValues();
    void storeGrid();
    void print();

    VariableTable& table_;
    ValuesDialogMode mode_;
    Conversions conversions_;
    Actions actions_;
    QTableWidget* grid_;
    QPushButton* okBt_;
    QPushButton* printBt_;
};

// The grid's height for n rows: ten rows and a scroll bar from ten rows on.
int valuesGridHeight(int rows);

} // namespace etiqora::app
