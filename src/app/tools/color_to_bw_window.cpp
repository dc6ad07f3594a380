// The colour to black-and-white converter window: controls wired to the converter, live panes.
#include "app/tools/color_to_bw_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/i18n/form_texts.h"
#include "app/shell/message_box.h"
#include "app/tools/picture_views.h"
#include "app/tools/tool_errors.h"
#include "raster/png_writer.h"
#include "render/pictures/bmp_writer.h"

namespace etiqora::app {

namespace {

// A caption strip that reports double clicks (the reset strips above the sliders).
class ResetStrip : public QLabel {
public:
    ResetStrip(const char* name, const QString& text, std::function<void()> onDoubleClick, QWidget* parent)
        : QLabel(text, parent), onDoubleClick_(std::move(onDoubleClick)) {
        setObjectName(name);
        setFrameShape(QFrame::StyledPanel);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { onDoubleClick_(); }

private:
    std::function<void()> onDoubleClick_;
};

QScrollArea* scrolled(QWidget* pane) {
    auto* area = new QScrollArea;
    area->setWidget(pane);
    area->setWidgetResizable(false);
    area->setBackgroundRole(QPalette::Dark);
    return area;
}

} // namespace

TColorToBW::TColorToBW(QWidget* parent, const MessageTable& messages, QString& pictureFolder, PrintTest printTest)
    : QDialog(parent), messages_(messages), pictureFolder_(pictureFolder), printTest_(std::move(printTest)) {
    setObjectName("ColorToBW");
    // The caption is composed by the program.
    keepUntranslated(this);
    setWindowTitle(QString::fromStdString(messages_.text("ColorToBWLb")));
    setSizeGripEnabled(true);

    auto* controls = new QHBoxLayout;
    panels_[0] = buildButtons();
    panels_[1] = buildSizes();
    panels_[2] = buildSliders();
    controls->addWidget(panels_[0], 10);
    controls->addWidget(panels_[1], 6);
    controls->addWidget(panels_[2], 9);

    colourPane_ = new ColourPane;
    colourPane_->setObjectName("ColorBmp");
    bwPane_ = new PicturePane;
    bwPane_->setObjectName("BWBmp");
    splitter_ = new QSplitter(Qt::Horizontal);
    colourArea_ = scrolled(colourPane_);
    splitter_->addWidget(colourArea_);
    colourPane_->parentWidget()->installEventFilter(this); // the view around the picture
    splitter_->addWidget(scrolled(bwPane_));
    splitter_->setChildrenCollapsible(false);
    // The colour pane keeps between a quarter and three quarters of the width.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = splitter_->sizes();
        const int total = sizes[0] + sizes[1];
        const int colour = std::clamp(sizes[0], total / 4, total * 3 / 4);
        if (colour != sizes[0]) splitter_->setSizes({colour, total - colour});
    });
    connect(colourPane_, &PicturePane::doubleClicked, this, &TColorToBW::halvePanes);
    connect(bwPane_, &PicturePane::doubleClicked, this, &TColorToBW::halvePanes);
    connect(colourPane_, &ColourPane::selectionSizeChanged, this,
            [this](int w, int h) { selSize_->setText(QString::asprintf("%u x %u   ", w, h)); });
    connect(colourPane_, &ColourPane::selectionFinished, this, [this](bool exists) {
        cut_->setEnabled(exists);
        if (!exists) selSize_->clear();
    });

    auto* cancel = new QPushButton(this);
    cancel->setObjectName("CanBt");
    cancel->hide(); // Esc closes the converter
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(splitter_, 1);
    resize(900, 640);
    enableControls();
    showState();
}

QWidget* TColorToBW::buildButtons() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    auto button = [&](QPushButton*& b, const char* name, const char* text, int row, int column) {
        b = new QPushButton(tr(text), panel);
        b->setObjectName(name);
        b->setAutoDefault(false);
        grid->addWidget(b, row, column);
    };
    button(load_, "LoadBt", "Load", 0, 0);
    button(save_, "SaveBt", "Save", 0, 1);
    button(test_, "TestBt", "Test", 0, 2);
    button(convert_, "ConvertBt", "Convert", 1, 0);
    button(reset_, "ResetBt", "Reset", 1, 1);
    button(cut_, "CutBt", "Cut", 1, 2);
    if (!printTest_) test_->setToolTip(tr("Printing needs a connected printer"));
    // The result at the top left of a bitmap whose width is a multiple of 32.
    connect(test_, &QPushButton::clicked, this, [this] {
        if (printTest_ && bw_.resultReady()) printTest_(testPrintBitmap(bw_.bwImage()));
    });
    selSize_ = new QLabel(panel);
    selSize_->setObjectName("SelSize");
    grid->addWidget(selSize_, 2, 0, 1, 3);

    connect(load_, &QPushButton::clicked, this, &TColorToBW::pickAndLoad);
    connect(save_, &QPushButton::clicked, this, &TColorToBW::pickAndSave);
    connect(convert_, &QPushButton::clicked, this, [this] {
        setCursor(Qt::WaitCursor);
        bw_.convertToBW();
        unsetCursor();
        showState();
    });
    connect(reset_, &QPushButton::clicked, this, [this] {
        bw_.reset();
        showState();
        scrollToOrigin();
    });
    connect(cut_, &QPushButton::clicked, this, &TColorToBW::cut);
    return panel;
}

QWidget* TColorToBW::buildSizes() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    auto field = [&](QLineEdit*& edit, const char* name, const char* caption, int row) {
        auto* label = new QLabel(tr(caption), panel);
        edit = new QLineEdit(panel);
        edit->setObjectName(name);
        edit->setMaxLength(4);
        edit->setValidator(new QIntValidator(0, MaxBwSize, edit));
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
    };
    field(sizeX_, "SizeX", "Width:", 0);
    field(sizeY_, "SizeY", "Height:", 1);
    proportions_ = new QCheckBox(tr("Constrain proportions"), panel);
    proportions_->setObjectName("Proportions");
    proportions_->setChecked(true);
    grid->addWidget(proportions_, 2, 0, 1, 2);
    auto* rotationLabel = new QLabel(tr("Rotation:"), panel);
    rotation_ = new QComboBox(panel);
    rotation_->setObjectName("Rotation");
    rotation_->addItems({tr("None"), tr("90 deg"), tr("180 deg"), tr("270 deg")});
    rotationLabel->setBuddy(rotation_);
    grid->addWidget(rotationLabel, 3, 0);
    grid->addWidget(rotation_, 3, 1);
    threshold_ = new QCheckBox(tr("50 % Threshold"), panel);
    threshold_->setObjectName("Threshold");
    grid->addWidget(threshold_, 4, 0, 1, 2);

    connect(sizeX_, &QLineEdit::textEdited, this, [this] { sizeTyped(true); });
    connect(sizeY_, &QLineEdit::textEdited, this, [this] { sizeTyped(false); });
    for (QLineEdit* edit : {sizeX_, sizeY_})
        connect(edit, &QLineEdit::editingFinished, this, [this] { change([this] { bw_.commitSize(); }); });
    connect(proportions_, &QCheckBox::toggled, this, [this](bool on) { change([&] { bw_.setProportions(on); }); });
    connect(rotation_, &QComboBox::currentIndexChanged, this, [this](int r) { change([&] { bw_.setRotation(r); }); });
    connect(threshold_, &QCheckBox::toggled, this, [this](bool on) { change([&] { bw_.setThreshold(on); }); });
    return panel;
}

QSlider* TColorToBW::addSlider(QGridLayout* grid, int row, const char* name, const char* caption, int min, int max) {
    auto* label = new QLabel(tr(caption));
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(name);
    slider->setRange(min, max);
    label->setBuddy(slider);
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    return slider;
}

QWidget* TColorToBW::buildSliders() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->addWidget(new ResetStrip("WeightsLb", tr("Colour weights"), [this] {
        bw_.setWeights({});
        showState();
    }, panel), 0, 0, 1, 2);
    red_ = addSlider(grid, 1, "Red", "Red:", 0, 32);
    green_ = addSlider(grid, 2, "Green", "Green:", 0, 32);
    blue_ = addSlider(grid, 3, "Blue", "Blue:", 0, 32);
    grid->addWidget(new ResetStrip("BrightContrastLb", tr("Brightness and contrast"), [this] {
        updating_ = true;
        bw_.setBrightness(0);
        bw_.setContrast(125);
        updating_ = false;
        showState();
    }, panel), 4, 0, 1, 2);
    brightness_ = addSlider(grid, 5, "Brightness", "Brightness:", -100, 100);
    contrast_ = addSlider(grid, 6, "Contrast", "Contrast:", 0, 250);

    for (QSlider* s : {red_, green_, blue_})
        connect(s, &QSlider::valueChanged, this, [this] {
            change([this] { bw_.setWeights({red_->value(), green_->value(), blue_->value()}); });
        });
    connect(brightness_, &QSlider::valueChanged, this, [this](int v) { change([&] { bw_.setBrightness(v); }); });
    connect(contrast_, &QSlider::valueChanged, this, [this](int v) { change([&] { bw_.setContrast(v); }); });
    return panel;
}

void TColorToBW::change(const std::function<void()>& apply) {
    if (updating_) return; // the controls are being set from the converter
    apply();
    showState();
}

void TColorToBW::showError(std::string_view label) {
    showToolError(this, messages_, label);
}

void TColorToBW::enableControls() {
    const bool loaded = bw_.loaded();
    for (QWidget* w : std::initializer_list<QWidget*>{convert_, reset_, sizeX_, sizeY_, proportions_, rotation_,
                                                      threshold_, red_, green_, blue_, brightness_, contrast_})
        w->setEnabled(loaded);
    cut_->setEnabled(loaded && colourPane_->selection().has_value());
    colourPane_->setSelecting(loaded);
}

void TColorToBW::showState() {
    updating_ = true;
    if (!sizeX_->hasFocus()) sizeX_->setText(QString::number(bw_.width()));
    if (!sizeY_->hasFocus()) sizeY_->setText(QString::number(bw_.height()));
    rotation_->setCurrentIndex(bw_.rotation());
    threshold_->setChecked(bw_.tone().threshold);
    proportions_->setChecked(bw_.proportions());
    red_->setValue(bw_.weights().red);
    green_->setValue(bw_.weights().green);
    blue_->setValue(bw_.weights().blue);
    brightness_->setValue(bw_.tone().brightness);
    contrast_->setValue(bw_.tone().contrast);
    updating_ = false;

    colourPane_->setImage(bw_.loaded() ? toQImage(bw_.colourImage()) : QImage());
    bwPane_->setImage(bw_.loaded() ? toQImage(bw_.bwImage()) : QImage());
    save_->setEnabled(bw_.loaded() && bw_.resultReady());
    test_->setEnabled(printTest_ && bw_.loaded() && bw_.resultReady());
    dropSelection();
}

void TColorToBW::dropSelection() {
    colourPane_->dropSelection();
    selSize_->clear();
    cut_->setEnabled(false);
}

void TColorToBW::scrollToOrigin() {
    colourArea_->horizontalScrollBar()->setValue(0);
    colourArea_->verticalScrollBar()->setValue(0);
}

void TColorToBW::sizeTyped(bool width) {
    QLineEdit* edit = width ? sizeX_ : sizeY_;
    const int value = edit->text().toInt();
    const bool follow = proportions_->isChecked() && edit->hasFocus();
    if (width)
        bw_.typeWidth(value, follow);
    else
        bw_.typeHeight(value, follow);
    edit->setText(QString::number(width ? bw_.width() : bw_.height()));
    QLineEdit* other = width ? sizeY_ : sizeX_;
    other->setText(QString::number(width ? bw_.height() : bw_.width()));
}

void TColorToBW::halvePanes() {
    const int total = splitter_->width();
    splitter_->setSizes({total / 2, total - total / 2});
}

void TColorToBW::resizeEvent(QResizeEvent* event) {
    const QList<int> before = splitter_->sizes();
    QDialog::resizeEvent(event);
    const int oldTotal = before.value(0) + before.value(1);
    if (oldTotal > 0) {
        const int total = splitter_->width();
        const int colour = before[0] * total / oldTotal;
        splitter_->setSizes({colour, total - colour}); // the colour pane keeps its share
    }
}

bool TColorToBW::eventFilter(QObject* watched, QEvent* event) {
    if (watched == colourPane_->parentWidget() && event->type() == QEvent::MouseButtonPress && bw_.loaded())
        dropSelection();
    return QDialog::eventFilter(watched, event);
}

void TColorToBW::cut() {
    const std::optional<QRect> sel = colourPane_->selection();
    std::optional<BwSelection> selection;
    if (sel) selection = BwSelection{sel->left(), sel->top(), sel->left() + sel->width(), sel->top() + sel->height()};
    const std::string_view error = bw_.cut(selection);
    if (!error.empty()) {
        showError(error);
        return;
    }
    showState();
    scrollToOrigin();
}

bool TColorToBW::loadFile(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toUpper();
    if (ext != "BMP" && ext != "JPG" && ext != "JPEG" && ext != "PNG") {
        showError("UnknownExtLb");
        return false;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull() || !bw_.load(fromQImage(image)).empty()) {
        showError("CantReadPictLb");
        return false;
    }
    setWindowTitle(QString::fromStdString(messages_.text("ColorToBWLb")) + " - " + QFileInfo(path).fileName());
    enableControls();
    showState();
    scrollToOrigin();
    return true;
}

void TColorToBW::pickAndLoad() {
    const QString path = QFileDialog::getOpenFileName(this, QString(), pictureFolder_,
                                                      tr("Pictures (*.bmp *.jpg *.jpeg *.png);;All files (*)"));
    if (!path.isEmpty()) loadFile(path);
}

bool TColorToBW::saveTo(const QString& path) {
    if (!bw_.resultReady()) return false;
    if (!writeFileReplacing(encodeMonochromeBmp(bw_.bwImage()), path.toStdString())) {
        showError("CantOpenFileLb");
        return false;
    }
    pictureFolder_ = QFileInfo(path).absolutePath();
    accept();
    return true;
}

void TColorToBW::pickAndSave() {
    QFileDialog dialog(this, QString::fromStdString(messages_.text("SavePictLb")), pictureFolder_,
                       QString::fromStdString(messages_.text("BitmapLb")) + " (*.bmp)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("BMP");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) saveTo(dialog.selectedFiles().front());
}

void openColorToBw(QWidget* parent, const MessageTable& messages, QString& pictureFolder,
                   TColorToBW::PrintTest printTest) {
    TColorToBW window(parent, messages, pictureFolder, std::move(printTest));
    PlaceDialog(&window);
    window.exec();
}

} // namespace etiqora::app
