// The communication box and the designer's printer UI.
#include "app/printer/comm_box.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/i18n/form_texts.h"
#include "app/shell/message_box.h"

namespace etiqora::app {

TCommBox::TCommBox(QWidget* parent) : QDialog(parent) {
    setObjectName("CommBox");
    setModal(false);
    // The caption and the step are the operation's, from the message table.
    keepUntranslated(this);
    auto* layout = new QVBoxLayout(this);
    textLb_ = new QLabel(this);
    textLb_->setObjectName("StepLb");
    keepUntranslated(textLb_);
    textLb_->setAlignment(Qt::AlignCenter);
    textLb_->setWordWrap(true);
    textLb_->setMinimumWidth(260);
    layout->addWidget(textLb_);
    okBt_ = new QPushButton(tr("OK"), this);
    okBt_->setObjectName("OkBt");
    layout->addWidget(okBt_, 0, Qt::AlignCenter);
    connect(okBt_, &QPushButton::clicked, this, &QDialog::accept);
}

void TCommBox::showStep(const QString& caption, const QString& text) {
    inError_ = false;
    setWindowTitle(caption);
    textLb_->setText(text);
    okBt_->hide();
    present();
}

void TCommBox::showError(const QString& caption, const QString& text) {
    inError_ = true;
    setWindowTitle(caption);
    textLb_->setText(text);
    okBt_->show();
    okBt_->setDefault(true);
    okBt_->setFocus();
    present();
    activateWindow();
}

void TCommBox::present() {
    if (!isVisible()) {
        show();
        PlaceDialog(this);
    }
    raise();
}

QString TCommBox::text() const {
    return textLb_->text();
}

GuiPrinterUi::GuiPrinterUi(QWidget* owner, QString stepCaption)
    : owner_(owner), stepCaption_(std::move(stepCaption)) {}

TCommBox* GuiPrinterUi::box() {
    if (!box_) box_ = new TCommBox(owner_);
    return box_;
}

void GuiPrinterUi::showStep(const std::string& text) {
    box()->showStep(stepCaption_, QString::fromStdString(text));
    // The box paints before the operation starts waiting.
    QApplication::processEvents();
}

void GuiPrinterUi::endStep() {
    if (box_ && !box_->inError()) box_->hide();
}

void GuiPrinterUi::reportNoResponse(const std::string& caption, const std::string& text) {
    box()->showError(QString::fromStdString(caption), QString::fromStdString(text));
}

void GuiPrinterUi::message(const std::string& caption, const std::string& text) {
    ShowMessageBox(QString::fromStdString(caption), QString::fromStdString(text), false, owner_);
}

bool GuiPrinterUi::ask(const std::string& caption, const std::string& text) {
    return ShowMessageBox(QString::fromStdString(caption), QString::fromStdString(text), true, owner_);
}

} // namespace etiqora::app
