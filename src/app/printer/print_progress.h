// The printing progress in the status line: a sky-blue bar with "4 / 6 (66%)", and the 100 ms timer
// that counts the printer's acknowledgement bytes into it while a print runs.
#pragma once

#include <QLabel>
#include <QObject>
#include <QTimer>
#include <functional>

#include "link/operations/print_operations.h"

namespace etiqora::app {

// The status line's second field, painted as the progress bar; its text is the progress text.
class ProgressField : public QLabel {
    Q_OBJECT
public:
    explicit ProgressField(QWidget* parent);
    // Paints printed of total; a total of 0 clears the field.
    void showProgress(const link::PrintProgressCounter& progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int printed_ = 0, total_ = 0;
};

class PrintProgress : public QObject {
    Q_OBJECT
public:
    // `link` gives the printer link the acknowledgements arrive on.
    PrintProgress(ProgressField* field, std::function<link::PrinterLink&()> link, QObject* parent);

    // Timer off, the bar at printed of total.
    void show(int printed, int total);
    // The bar at printed of total and the timer on: every ACK byte from now on is one printed label.
    void run(int printed, int total);
    // Timer off; the bar and the counts stay.
    void stop();
    // Timer off and the bar cleared; the counts stay for a later Continue.
    void hide();
    const link::PrintProgressCounter& counts() const { return counter_; }
    bool running() const { return timer_.isActive(); }

private:
    void tick();

    ProgressField* field_;
    std::function<link::PrinterLink&()> link_;
    QTimer timer_;
    link::PrintProgressCounter counter_;
    bool polling_ = false;
};

} // namespace etiqora::app
