// A combo box whose items are made anew each time its list drops down.
#pragma once

#include <QComboBox>
#include <functional>
#include <utility>

namespace etiqora::app {

class DropDownBox : public QComboBox {
public:
    DropDownBox(std::function<void()> refill, QWidget* parent) : QComboBox(parent), refill_(std::move(refill)) {}

    void showPopup() override {
        refill_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> refill_;
};

} // namespace etiqora::app
