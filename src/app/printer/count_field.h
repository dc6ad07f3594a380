// What the print dialogs share: the sets, copies and form name kept for the whole run, and the field
// that edits a count.
#pragma once

#include <QLineEdit>
#include <string>

namespace etiqora::app {

struct PrintCounts {
    int sets = 1;
    int copies = 1;
    std::string formName; // of the form loaded in the printer; empty when unknown
};

// A field of sets or copies over a count: leaving it keeps a valid number at once; anything else
// leaves the count as it was and the field shows it again.
class CountField : public QLineEdit {
    Q_OBJECT
public:
    CountField(const char* name, int& count, QWidget* parent);
    // Keeps what is typed when it is a valid count; the field then shows the count in force.
    void take();

private:
    int& count_;
};

} // namespace etiqora::app
