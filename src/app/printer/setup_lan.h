// "LAN Settings": the printer's TCP address and port.
#pragma once

#include <QDialog>
#include <string>

class QLineEdit;

namespace etiqora::app {

class TSetupLAN : public QDialog {
    Q_OBJECT
public:
    TSetupLAN(const std::string& address, int port, QWidget* parent);

    // The address as typed, digits and dots only (the mask's blanks dropped, nothing else checked).
    std::string address() const;
    int port() const;

private:
    QLineEdit* address_;
    QLineEdit* port_;
};

} // namespace etiqora::app
