// The printing progress bar of the status line and the timer that feeds it from the printer's ACKs.
#include "app/printer/print_progress.h"

#include <QApplication>
#include <QPainter>

namespace etiqora::app {

namespace {

constexpr int ProgressInset = 4;
constexpr int ProgressPointSize = 11;
constexpr int ProgressTick = 100;
const QColor SkyBlue(166, 202, 240);

QFont progressFont(QFont font) {
    font.setBold(true);
    font.setPointSize(ProgressPointSize);
    return font;
}

} // namespace

ProgressField::ProgressField(QWidget* parent) : QLabel(parent) {
    // The status line grows to the bold progress text with the inset around it.
    setMinimumHeight(QFontMetrics(progressFont(font())).height() + 2 * ProgressInset);
}

void ProgressField::showProgress(const link::PrintProgressCounter& progress) {
    total_ = std::max(progress.total, 0);
    printed_ = std::clamp(progress.printed, 0, total_);
    setText(QString::fromStdString(progress.text()));
    update();
}

void ProgressField::paintEvent(QPaintEvent* event) {
    // The frame only: the text is drawn over the bar below.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = rect().adjusted(ProgressInset, ProgressInset, -ProgressInset, -ProgressInset);
    painter.fillRect(area, palette().button());
    if (total_ == 0) return;
    QRect done = area;
    done.setWidth(static_cast<int>(static_cast<long long>(area.width()) * printed_ / total_));
    painter.fillRect(done, SkyBlue);
    painter.setFont(progressFont(font()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignCenter, text());
}

PrintProgress::PrintProgress(ProgressField* field, std::function<link::PrinterLink&()> link, QObject* parent)
    : QObject(parent), field_(field), link_(std::move(link)) {
    timer_.setInterval(ProgressTick);
    connect(&timer_, &QTimer::timeout, this, &PrintProgress::tick);
}

void PrintProgress::show(int printed, int total) {
    stop();
    counter_ = {printed, total};
    field_->showProgress(counter_);
}

void PrintProgress::run(int printed, int total) {
    show(printed, total);
    timer_.start();
}

void PrintProgress::hide() {
    stop();
    field_->showProgress({});
}

void PrintProgress::stop() {
    timer_.stop();
}

void PrintProgress::tick() {
    // What arrives while an operation holds the link or waits on it is that operation's reply. Reading
    // here pumps events too, which may bring the next tick: one reader at a time.
    if (polling_ || link_().busy()) return;
    polling_ = true;
    if (counter_.poll(link_()) > 0) {
        field_->showProgress(counter_);
        QApplication::processEvents();
    }
    polling_ = false;
}

} // namespace etiqora::app
