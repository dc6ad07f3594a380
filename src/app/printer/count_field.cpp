// The sets and copies fields of the print dialogs.
#include "app/printer/count_field.h"

namespace etiqora::app {

namespace {
constexpr int LeastCount = 1;
constexpr int MostCount = 999;

// The count typed: a number 1..999, or `previous` for anything else.
int keptCount(const QString& text, int previous) {
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    return number && value >= LeastCount && value <= MostCount ? value : previous;
}

} // namespace

CountField::CountField(const char* name, int& count, QWidget* parent) : QLineEdit(parent), count_(count) {
    setObjectName(name);
    setText(QString::number(count_));
    connect(this, &QLineEdit::editingFinished, this, &CountField::take);
}

void CountField::take() {
    count_ = keptCount(text(), count_);
    setText(QString::number(count_));
}

} // namespace etiqora::app
