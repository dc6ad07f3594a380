// "LAN Settings": an address typed into four groups of up to three digits, and a port up to 65535.
#include "app/printer/setup_lan.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include "app/shell/message_box.h"

namespace etiqora::app {

TSetupLAN::TSetupLAN(const std::string& address, int port, QWidget* parent) : QDialog(parent) {
    setObjectName("SetupLAN");
    setWindowTitle(tr("LAN Settings"));
    auto* layout = new QFormLayout(this);
    address_ = new QLineEdit(QString::fromStdString(address), this);
    address_->setObjectName("AddressEd");
    // One digit required in each group, two more allowed; a typed dot moves on to the next group.
    address_->setInputMask("900.900.900.900; ");
    layout->addRow(tr("IP address:"), address_);
    port_ = new QLineEdit(QString::number(port), this);
    port_->setObjectName("PortEd");
    port_->setValidator(new QIntValidator(0, 65535, port_));
    layout->addRow(tr("Port:"), port_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OkBt");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CanBt");
    layout->addRow(buttons);
    // The address is taken as typed; only a port outside 0..65535 keeps the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (port_->hasAcceptableInput()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    PlaceDialog(this);
}

std::string TSetupLAN::address() const {
    std::string out;
    for (QChar c : address_->text())
        if (c.isDigit() || c == '.') out += static_cast<char>(c.unicode());
    return out;
}

int TSetupLAN::port() const {
    return port_->text().toInt();
}

} // namespace etiqora::app
