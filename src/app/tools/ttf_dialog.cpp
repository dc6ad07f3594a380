// The TrueType converter window: font, style and script choice, the two grids and their commands.
#include "app/tools/ttf_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/i18n/form_texts.h"
#include "app/shell/message_box.h"
#include "app/tools/font_preview_dialog.h"
#include "app/tools/system_fonts.h"
#include "app/tools/tool_errors.h"

namespace etiqora::app {

namespace {

const char* const styleNames[] = {"Regular", "Italic", "Bold", "Bold Italic"};
constexpr FontStyle styleValues[] = {FontStyle::Regular, FontStyle::Italic, FontStyle::Bold, FontStyle::BoldItalic};

QTableWidget* grid(const char* name, const char* columnCaptions, const char* rowCaptions, QWidget* parent) {
    auto* table = new QTableWidget(AssignmentRows, AssignmentColumns, parent);
    table->setObjectName(name);
    QStringList columns;
    for (int c = 0; c < AssignmentColumns; ++c)
        columns << QString(".%1").arg(c % 16, 0, 16).toUpper();
    table->setHorizontalHeaderLabels(columns);
    table->setVerticalHeaderLabels({"20", "40", "60", "80", "A0", "C0", "E0"});
    table->horizontalHeader()->setObjectName(columnCaptions);
    table->verticalHeader()->setObjectName(rowCaptions);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setDefaultSectionSize(24);
    table->verticalHeader()->setDefaultSectionSize(26);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setMinimumHeight(26 * AssignmentRows + table->horizontalHeader()->sizeHint().height() + 24);
    return table;
}

} // namespace

TTtfDlg::TTtfDlg(QWidget* parent, const MessageTable& messages, TtfSession& session, QString& workFolder)
    : QDialog(parent), messages_(messages), session_(session), workFolder_(workFolder) {
    setObjectName("TtfDlg");
    setWindowTitle(tr("TrueType to Label Printer Font Converter"));
    setSizeGripEnabled(true);

    auto* choice = new QFormLayout;
    fonts_ = new QComboBox(this);
    fonts_->setObjectName("Fonts");
    keepUntranslated(fonts_);
    fonts_->addItems(trueTypeFamilies());
    styles_ = new QComboBox(this);
    styles_->setObjectName("Styles");
    for (const char* s : styleNames)
        styles_->addItem(tr(s));
    scripts_ = new QComboBox(this);
    scripts_->setObjectName("Scripts");
    // The box lists the scripts the font covers; a translation names all of them, by index.
    QStringList scriptNames;
    for (const FontScript& s : fontScripts())
        scriptNames << QString::fromUtf8(s.name.data(), static_cast<qsizetype>(s.name.size()));
    scripts_->setProperty(ChoiceNamesProperty, scriptNames);
    choice->addRow(tr("Font:"), fonts_);
    choice->addRow(tr("Style:"), styles_);
    choice->addRow(tr("Script:"), scripts_);
    previewFld_ = new QLabel(this);
    previewFld_->setObjectName("PreviewFld");
    previewFld_->setAlignment(Qt::AlignCenter);
    previewFld_->setMinimumSize(96, 96);
    previewFld_->setFrameShape(QFrame::StyledPanel);

    auto* buttons = new QVBoxLayout;
    auto button = [&](const char* name, const char* text, void (TTtfDlg::*slot)()) {
        auto* b = new QPushButton(tr(text), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    button("ClearBt", "Clear", &TTtfDlg::clearAll);
    button("ClrOneBt", "Clear Marked", &TTtfDlg::clearMarked);
    button("CopyBt", "Copy", &TTtfDlg::copySelection);
    button("UndoBt", "Undo", &TTtfDlg::undo);
    button("PreviewBt", "Preview", &TTtfDlg::preview);
    auto* cancel = new QPushButton(tr("Close"), this);
    cancel->setObjectName("CanBt");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);

    auto* top = new QHBoxLayout;
    top->addLayout(choice, 1);
    top->addWidget(previewFld_);
    top->addLayout(buttons);

    fontSel_ = grid("FontSel", "HCap1", "VCap1", this);
    fontSel_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    fontTo_ = grid("FontTo", "HCap2", "VCap2", this);
    fontTo_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fontSel_);
    layout->addWidget(fontTo_);
    resize(940, 640);

    connect(fontSel_, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { takeCell(r * AssignmentColumns + c); });
    connect(fontSel_, &QTableWidget::cellClicked, this,
            [this](int r, int c) { showCharacter(source_[r * AssignmentColumns + c]); });
    connect(fontTo_, &QTableWidget::cellClicked, this,
            [this](int r, int c) { showCharacter(target_[r * AssignmentColumns + c]); });
    connect(fonts_, &QComboBox::currentIndexChanged, this, [this] {
        fillScripts();
        applyStyleAndScript();
    });
    connect(styles_, &QComboBox::currentIndexChanged, this, &TTtfDlg::applyStyleAndScript);
    connect(scripts_, &QComboBox::currentIndexChanged, this, [this] {
        session_.script = currentScript();
        applyStyleAndScript();
        fillSourceGrid();
        takeSnapshot();
    });

    const QSignalBlocker block(scripts_);
    fillScripts();
    applyStyleAndScript();
    fillSourceGrid();
    fontSel_->clearSelection();
    fontTo_->clearSelection();
    showCharacter(source_[0]);
    history_.clear();
    takeSnapshot();
}

TTtfDlg::~TTtfDlg() = default;

void TTtfDlg::fillScripts() {
    const QSignalBlocker block(scripts_);
    scripts_->clear();
    // The scripts whose characters the font covers, judged by a letter typical of each.
    const std::unique_ptr<FontFace> face =
        FontFace::open(trueTypeFile(fonts_->currentText(), FontStyle::Regular).toStdString());
    const QStringList names = scripts_->property(ChoiceNamesProperty).toStringList();
    const std::vector<FontScript>& scripts = fontScripts();
    for (int i = 0; i < static_cast<int>(scripts.size()); ++i)
        if (face && face->hasGlyph(typicalLetter(scripts[i].charset))) scripts_->addItem(names.value(i), i);
    const int kept = scripts_->findData(session_.script);
    scripts_->setCurrentIndex(kept >= 0 ? kept : 0);
    session_.script = currentScript();
}

int TTtfDlg::currentScript() const {
    return scripts_->currentIndex() >= 0 ? scripts_->currentData().toInt() : -1;
}

void TTtfDlg::applyStyleAndScript() {
    const FontStyle style = styleValues[std::max(styles_->currentIndex(), 0)];
    face_ = FontFace::open(trueTypeFile(fonts_->currentText(), style).toStdString());
    if (face_) face_->setStyle(style);
    QFont font(fonts_->currentText(), 12);
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    fontSel_->setFont(font);
    fontTo_->setFont(font);
    QFont big = font;
    big.setPointSize(56);
    previewFld_->setFont(big);
}

void TTtfDlg::fillSourceGrid() {
    const int script = currentScript();
    // Without a script (a font with none of their letters) the default set's grid.
    source_ = sourceGrid(script >= 0 ? fontScripts()[static_cast<std::size_t>(script)].charset : 1);
    for (int k = 0; k < AssignmentCells; ++k) {
        auto* item = new QTableWidgetItem(source_[k] ? QString(QChar(source_[k])) : QString());
        item->setTextAlignment(Qt::AlignCenter);
        fontSel_->setItem(k / AssignmentColumns, k % AssignmentColumns, item);
    }
    target_.fill(0);
    showTarget();
    fontTo_->clearSelection();
}

void TTtfDlg::showTarget() {
    for (int k = 0; k < AssignmentCells; ++k) {
        auto* item = new QTableWidgetItem(target_[k] ? QString(QChar(target_[k])) : QString());
        item->setTextAlignment(Qt::AlignCenter);
        fontTo_->setItem(k / AssignmentColumns, k % AssignmentColumns, item);
    }
}

void TTtfDlg::showCharacter(char16_t c) {
    previewFld_->setText(c ? QString(QChar(c)) : QString());
}

GridBlock TTtfDlg::sourceSelection() const {
    const QList<QTableWidgetSelectionRange> ranges = fontSel_->selectedRanges();
    if (ranges.isEmpty()) return {-1, -1, -1, -1};
    const QTableWidgetSelectionRange& r = ranges.front();
    return {r.topRow(), r.leftColumn(), r.bottomRow(), r.rightColumn()};
}

int TTtfDlg::targetSelection() const {
    const QList<QTableWidgetSelectionRange> ranges = fontTo_->selectedRanges();
    if (ranges.isEmpty()) return 0;
    return ranges.front().topRow() * AssignmentColumns + ranges.front().leftColumn();
}

void TTtfDlg::takeSnapshot() {
    history_.take({target_, sourceSelection(), targetSelection()});
}

void TTtfDlg::restore(const AssignmentSnapshot& snapshot) {
    target_ = snapshot.target;
    showTarget();
    fontSel_->clearSelection();
    if (snapshot.sourceSelection.top >= 0)
        fontSel_->setRangeSelected({snapshot.sourceSelection.top, snapshot.sourceSelection.left,
                                    snapshot.sourceSelection.bottom, snapshot.sourceSelection.right},
                                   true);
    fontTo_->setCurrentCell(snapshot.targetSelection / AssignmentColumns, snapshot.targetSelection % AssignmentColumns);
}

void TTtfDlg::takeCell(int cell) {
    target_[cell] = source_[cell];
    showTarget();
    fontTo_->setCurrentCell(cell / AssignmentColumns, cell % AssignmentColumns);
    takeSnapshot();
}

void TTtfDlg::copySelection() {
    const GridBlock block = sourceSelection();
    if (block.top < 0) return;
    const int next = copyBlock(target_, source_, block, targetSelection());
    showTarget();
    fontTo_->setCurrentCell(next / AssignmentColumns, next % AssignmentColumns);
    takeSnapshot();
}

void TTtfDlg::clearMarked() {
    target_[targetSelection()] = 0;
    showTarget();
    takeSnapshot();
}

void TTtfDlg::clearAll() {
    target_.fill(0);
    showTarget();
    takeSnapshot();
}

void TTtfDlg::undo() {
    if (const AssignmentSnapshot* s = history_.undo()) restore(*s);
}

void TTtfDlg::preview() {
    std::vector<FontCharInput> chars;
    for (const AssignedChar& a : assignedCharacters(target_))
        chars.push_back({a.code, a.character});
    if (chars.empty() || !face_) {
        showToolError(this, messages_, std::string_view("NoPreviewLb"));
        return;
    }
    TFPreviewDlg dialog(this, *face_, std::move(chars), session_.settings, messages_, workFolder_);
    PlaceDialog(&dialog);
    dialog.exec();
}

void openTtfConverter(QWidget* parent, const MessageTable& messages, TtfSession& session, QString& workFolder) {
    TTtfDlg dialog(parent, messages, session, workFolder);
    PlaceDialog(&dialog);
    dialog.exec();
}

} // namespace etiqora::app
