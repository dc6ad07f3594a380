// The Character Set Viewer: the sheet drawn from the core, headers and grid around it, the pointer line.
#include "app/tools/chars_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/i18n/form_texts.h"
#include "app/i18n/languages.h"
#include "app/shell/message_box.h"
#include "app/tools/picture_views.h"
#include "render/screen_fonts.h"
#include "render/text_draw.h"
#include "text/code_pages.h"

namespace etiqora::app {

void restartLeadByte(CharsViewState& state, int eastAsianFont) {
    state.lead.value = defaultLeadByte(eastAsianFont);
    state.leadSet = true;
}

// The picture at full size; reports where the pointer is.
class SheetView : public QWidget {
public:
    SheetView(TCharsDlg* owner) : QWidget(owner), owner_(owner) {
        setObjectName("FontImg");
        setFixedSize(SheetWidth, SheetHeight);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, owner_->picture());
    }
    void mouseMoveEvent(QMouseEvent* event) override { owner_->pointAt(event->position().toPoint()); }

private:
    TCharsDlg* owner_;
};

TCharsDlg::TCharsDlg(QWidget* parent, LabelDocument& document, const ScreenFonts& fonts,
                     const RenderSettings& settings, CharsViewState& state)
    : QDialog(parent), document_(document), fonts_(fonts), settings_(settings), state_(state) {
    setObjectName("CharsDlg");
    setWindowTitle(tr("Character Set Viewer"));
    setSizeGripEnabled(true);

    filter_ = new QWidget(this);
    auto* filter = new QHBoxLayout(filter_);
    auto* fontLabel = new QLabel("Font:", filter_);
    fontBox_ = new QComboBox(filter_);
    fontBox_->setObjectName("FontBox");
    fontLabel->setBuddy(fontBox_);
    auto* tableLabel = new QLabel(tr("Language:"), filter_);
    tableBox_ = new QComboBox(filter_);
    tableBox_->setObjectName("TableBox");
    // Its items are the code-page names, translated with them.
    keepUntranslated(tableBox_);
    tableLabel->setBuddy(tableBox_);
    hbLabel_ = new QLabel(tr("First byte:"), filter_);
    hb_ = new QLineEdit(filter_);
    hb_->setObjectName("HB");
    hb_->setMaxLength(3);
    hb_->setFixedWidth(hb_->fontMetrics().horizontalAdvance("FFFh") + 12);
    hbLabel_->setBuddy(hb_);
    ok_ = new QPushButton(tr("OK"), filter_);
    ok_->setObjectName("OkBt");
    ok_->setDefault(true);
    for (QWidget* w : std::initializer_list<QWidget*>{fontLabel, fontBox_, tableLabel, tableBox_, hbLabel_, hb_, ok_})
        filter->addWidget(w);

    ascii_ = new QLabel(this);
    ascii_->setObjectName("AsciiLb");
    ascii_->setAlignment(Qt::AlignCenter);

    view_ = new SheetView(this);
    auto* box = new QScrollArea(this);
    box->setObjectName("ViewBox");
    box->setWidget(view_);
    box->setAlignment(Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter_, 0, Qt::AlignHCenter);
    layout->addWidget(ascii_);
    layout->addWidget(box, 1);

    auto* menu = new QMenu(this);
    menu->setObjectName("CharsMenu");
    QAction* copy = menu->addAction(tr("Copy"), this, [this] { QApplication::clipboard()->setImage(picture_); });
    copy->setObjectName("CopyM");
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* close = menu->addAction(tr("Close"), this, &QDialog::reject);
    close->setObjectName("CloseM");
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    addActions({copy, close});
    for (QWidget* w : std::initializer_list<QWidget*>{fontBox_, tableBox_, view_}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [menu, w](const QPoint& at) { menu->popup(w->mapToGlobal(at)); });
    }

    fillBoxes();
    connect(tableBox_, &QComboBox::currentIndexChanged, this, [this](int i) {
        state_.table = i;
        draw();
    });
    connect(fontBox_, &QComboBox::currentIndexChanged, this, &TCharsDlg::fontChanged);
    connect(ok_, &QPushButton::clicked, this, &TCharsDlg::applyLeadByte);
    connect(hb_, &QLineEdit::returnPressed, this, &TCharsDlg::applyLeadByte);
    draw();

    // Never narrower than the filter panel, nor lower than three times its height.
    const QSize filterSize = filter_->sizeHint();
    setMinimumSize(filterSize.width() + 24, filterSize.height() * 3);
    resize(SheetWidth + 90, 700);
}

void TCharsDlg::fillBoxes() {
    const QSignalBlocker blockTable(tableBox_), blockFont(fontBox_);
    tableBox_->clear();
    const int count = sheetLanguageCount(settings_.printerType, codepage::SingleByteCount);
    for (int i = 0; i < count; ++i)
        tableBox_->addItem(codePageDisplayName(state_.codePageNames, i));
    if (state_.table < 0) state_.table = document_.setup.Language;
    if (state_.table >= count) state_.table = 0;
    tableBox_->setCurrentIndex(state_.table);

    fontBox_->clear();
    for (const std::string& entry : fontList(document_, settings_.eastAsianFont))
        fontBox_->addItem(QString::fromStdString(entry));
    if (state_.font >= fontBox_->count()) state_.font = 3;
    fontBox_->setCurrentIndex(state_.font);

    if (!state_.leadSet) state_.lead = {defaultLeadByte(settings_.eastAsianFont), true};
    showLeadByte();
    ascii_->clear();
}

bool TCharsDlg::eastAsianSelected() const {
    return settings_.eastAsianFont != 0 && fontBox_->currentText().startsWith('6');
}

void TCharsDlg::showLeadByte() {
    const bool shown = fontBox_->currentText().startsWith('6');
    hb_->setText(QString::fromStdString(formatLeadByte(state_.lead)));
    for (QWidget* w : std::initializer_list<QWidget*>{hbLabel_, hb_, ok_})
        w->setVisible(shown);
}

void TCharsDlg::fontChanged() {
    state_.font = fontBox_->currentIndex();
    state_.lead = {defaultLeadByte(settings_.eastAsianFont), true}; // "81h" or "A1h"
    showLeadByte();
    draw();
    applyLeadByte();
}

void TCharsDlg::applyLeadByte() {
    if (const auto entry = parseLeadByte(hb_->text().toStdString())) {
        state_.lead = *entry;
        state_.leadSet = true;
    }
    hb_->setText(QString::fromStdString(formatLeadByte(state_.lead)));
    draw();
}

void TCharsDlg::draw() {
    sheet_ = drawCharacterSheet(document_, fonts_, settings_, std::max(fontBox_->currentIndex(), 0),
                                std::max(tableBox_->currentIndex(), 0));
    picture_ = toQImage(sheet_.glyphs).convertToFormat(QImage::Format_RGB32);
    QPainter p(&picture_);
    p.setPen(Qt::black);

    auto centred = [&p](int x, int y, const QString& text) {
        const QRect r = p.fontMetrics().boundingRect(text);
        p.drawText(x - r.width() / 2, y + p.fontMetrics().ascent() / 2, text);
    };
    if (eastAsianSelected()) centred(28, 25, QString::asprintf("%02X", state_.lead.value));
    p.setPen(Qt::blue);
    for (int c = 0; c < SheetColumns; ++c)
        centred(69 + SheetCellWidth * c, 25, QString::asprintf("_%01X", c));
    for (int r = 0; r < SheetRows; ++r)
        centred(28, 74 + SheetCellHeight * r, QString::asprintf("%01X_", r + 2));

    p.setPen(Qt::red);
    p.drawLine(8, 8, 721, 8);
    for (int i = 0; i <= SheetRows; ++i)
        p.drawLine(8, SheetTop + SheetCellHeight * i, 721, SheetTop + SheetCellHeight * i);
    p.drawLine(8, 8, 8, 882);
    for (int i = 0; i <= SheetColumns; ++i)
        p.drawLine(SheetLeft + SheetCellWidth * i, 8, SheetLeft + SheetCellWidth * i, 882);
    p.end();
    view_->update();
}

void TCharsDlg::pointAt(QPoint at) {
    SheetFont font;
    font.eastAsian = eastAsianSelected();
    font.eastAsianFont = settings_.eastAsianFont;
    font.leadByte = state_.lead.value;
    font.codePage = std::max(tableBox_->currentIndex(), 0);
    ascii_->setText(QString::fromStdString(describeSheetPoint(at.x(), at.y(), sheet_, font)));
}

void openCharsViewer(QWidget* parent, LabelDocument& document, const ScreenFonts& fonts,
                     const RenderSettings& settings, CharsViewState& state) {
    TCharsDlg viewer(parent, document, fonts, settings, state);
    PlaceDialog(&viewer);
    viewer.exec();
}

} // namespace etiqora::app
