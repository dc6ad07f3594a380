// "Terminal": polls the link on a timer so the window stays responsive; the display's length is bounded.
#include "app/printer/terminal_dlg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <vector>

#include "app/i18n/form_texts.h"
#include "app/shell/message_box.h"
#include "link/operations/settings_commands.h"
#include "link/operations/terminal.h"
#include "text/code_pages.h"

namespace etiqora::app {

namespace {

// The display mode and the lines sent last last for the whole run.
bool hexDisplay = false;
std::vector<std::u16string>& history() {
    static std::vector<std::u16string> lines;
    return lines;
}

QString qstring(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

const QColor SentColour = Qt::red;
const QColor TextColour = Qt::blue;
const QColor ControlColour = Qt::darkGreen;

} // namespace

TTerminalDlg::TTerminalDlg(const link::PrinterContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("TerminalDlg");
    setWindowTitle(tr("Terminal"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    inputBox_ = new QComboBox(this);
    inputBox_->setObjectName("InputBox");
    keepUntranslated(inputBox_); // the commands sent before
    inputBox_->setEditable(true);
    inputBox_->setInsertPolicy(QComboBox::NoInsert);
    inputBox_->lineEdit()->setMaxLength(511);
    inputBox_->setMinimumWidth(320);
    for (const std::u16string& line : history()) inputBox_->addItem(qstring(line));
    inputBox_->setCurrentText({});
    auto* sendBt = new QPushButton(tr("Send"), this);
    sendBt->setObjectName("SendBt");
    sendBt->setDefault(true);
    auto* clearBt = new QPushButton(tr("Clear"), this);
    clearBt->setObjectName("Clear");
    clearBt->setAutoDefault(false);
    modeBt_ = new QPushButton(tr("HEX/TEXT"), this);
    modeBt_->setObjectName("ModeBt");
    modeBt_->setAutoDefault(false);
    row->addWidget(inputBox_, 1);
    row->addWidget(sendBt);
    row->addWidget(clearBt);
    row->addWidget(modeBt_);
    layout->addLayout(row);
    trmField_ = new QTextEdit(this);
    trmField_->setObjectName("TrmField");
    trmField_->setReadOnly(true);
    trmField_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    trmField_->document()->setMaximumBlockCount(DisplayLines);
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    trmField_->setFont(font);
    trmField_->setMinimumSize(560, 320);
    // A menu of its own, so that the copy entry has its line in the language files.
    auto* menu = new QMenu(this);
    menu->setObjectName("TrmMenu");
    QAction* copy = menu->addAction(tr("Copy"));
    copy->setObjectName("CopyM");
    trmField_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(trmField_, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& at) { menu->popup(trmField_->viewport()->mapToGlobal(at)); });
    trmField_->installEventFilter(this);
    layout->addWidget(trmField_);

    connect(sendBt, &QPushButton::clicked, this, &TTerminalDlg::send);
    connect(clearBt, &QPushButton::clicked, this, [this] {
        trmField_->clear();
        inputBox_->setFocus();
    });
    connect(modeBt_, &QPushButton::clicked, this, &TTerminalDlg::toggleMode);
    connect(copy, &QAction::triggered, this, [this] {
        QString selected = trmField_->textCursor().selectedText();
        QApplication::clipboard()->setText(selected.isEmpty() ? trmField_->toPlainText() : selected);
    });
    modeBt_->setToolTip(hexDisplay ? "F2: ASCII" : "F2: HEX");
    rsTimer_.setInterval(20);
    connect(&rsTimer_, &QTimer::timeout, this, &TTerminalDlg::poll);
}

bool TTerminalDlg::hexMode() const {
    return hexDisplay;
}

void TTerminalDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceThirdOfSpareOverMainWindow(this);
    if (!rsTimer_.isActive()) {
        trmField_->clear();
        buffer_.clear();
        context_.link.OpenLink();
        rsTimer_.start();
    }
    inputBox_->setFocus();
}

void TTerminalDlg::done(int result) {
    // The polling ends before the link is let go.
    rsTimer_.stop();
    context_.link.CloseLink();
    QDialog::done(result);
}

void TTerminalDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F2) {
        toggleMode();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Esc empties the line; the window closes with its close button.
        inputBox_->setCurrentText({});
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TTerminalDlg::eventFilter(QObject* watched, QEvent* event) {
    // Typing in the display types into the line.
    if (watched == trmField_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F2 && key->key() != Qt::Key_Escape && !key->text().isEmpty() &&
            !(key->modifiers() & Qt::ControlModifier)) {
            inputBox_->setFocus();
            QApplication::sendEvent(inputBox_->lineEdit(), event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TTerminalDlg::toggleMode() {
    hexDisplay = !hexDisplay;
    modeBt_->setToolTip(hexDisplay ? "F2: ASCII" : "F2: HEX");
    inputBox_->setFocus();
}

void TTerminalDlg::send() {
    const QString text = inputBox_->currentText();
    const std::u16string line(reinterpret_cast<const char16_t*>(text.utf16()),
                              static_cast<std::size_t>(text.size()));
    link::addToHistory(history(), line);
    inputBox_->clear();
    for (const std::u16string& entry : history()) inputBox_->addItem(qstring(entry));
    if (!link::TerminalSend(context_, unicodeToBytes(codepage::English437, line))) {
        inputBox_->setCurrentText(text);
        return;
    }
    inputBox_->setCurrentText({});
    append(text + "\n", SentColour);
    inputBox_->setFocus();
}

void TTerminalDlg::poll() {
    link::PrinterLink& link = context_.link;
    qint64 waiting = link.BytesAvailable();
    if (waiting > 0) {
        const qint64 room = BufferSize - static_cast<qint64>(buffer_.size());
        const qint64 count = std::min(waiting, room);
        std::string block(static_cast<std::size_t>(count), '\0');
        qint64 got = link.ReadBlock(block.data(), count);
        buffer_.append(block.data(), static_cast<std::size_t>(std::max<qint64>(0, got)));
        sinceLastByte_.start();
    }
    const bool quiet = sinceLastByte_.isValid() && sinceLastByte_.elapsed() >= 250;
    if (!buffer_.empty() && (quiet || static_cast<int>(buffer_.size()) >= BufferSize)) showBuffer();
}

void TTerminalDlg::showBuffer() {
    for (const link::TerminalSegment& segment : link::terminalSegments(buffer_, hexDisplay))
        append(qstring(segment.text),
               segment.kind == link::TerminalSegment::Kind::Text ? TextColour : ControlColour);
    buffer_.clear();
    sinceLastByte_.start();
}

void TTerminalDlg::append(const QString& text, const QColor& colour) {
    QTextCursor cursor(trmField_->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(QFont::Bold);
    // Line ends of every kind start a new line of the display.
    QString lines = text;
    lines.replace("\r\n", "\n").replace('\r', '\n');
    cursor.insertText(lines, format);
    trmField_->setTextCursor(cursor);
    trmField_->verticalScrollBar()->setValue(trmField_->verticalScrollBar()->maximum());
}

} // namespace etiqora::app
