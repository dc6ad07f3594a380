// The Picture dialog.
#include "app/figures/picture_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/canvas/label_view.h"
#include "app/figures/picture_preview_pane.h"
#include "app/shell/message_box.h"
#include "document/payload_fields.h"
#include "render/pictures/picture_draw.h"

namespace etiqora::app {

namespace {

constexpr NumberRow pictureRows[] = {{"StartX", "Start X:", "x", -607, 607},
                                     {"StartY", "Start Y:", "y", -1539, 1539}};
constexpr int PaneWidth = 200, PaneHeight = 150;

// The label's picture that `figure` is a copy of: same fields, same graphic.
Figure* originalOf(LabelDocument& document, const Figure& figure) {
    for (Figure& f : document.figures)
        if (f.kind == FigureKind::Picture && f.payload == figure.payload && f.block == figure.block)
            return &f;
    return nullptr;
}

} // namespace

TPictureDlg::TPictureDlg(const Figure& figure, bool isNew, const FigureDialogContext& context,
                         QWidget* parent)
    : TFigureDlg("PictureDlg", tr("Draw Picture"), figure, isNew, context, parent) {
    addNumbers(pictureRows);
    pictName_ = addEdit("PictName", tr("Store as:"), 8);
    pictName_->setText(QString::fromStdString(working_.payload.getString(picture_fields::name)));
    connect(pictName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        int caret = pictName_->cursorPosition();
        pictName_->setText(text.toUpper());
        pictName_->setCursorPosition(caret);
    });
    auto* loaders = new QWidget(this);
    loaders->setObjectName("LoadPanel"); // its caption goes by "LoadPanelLb"
    auto* row = new QHBoxLayout(loaders);
    row->setContentsMargins(0, 0, 0, 0);
    auto* fromPrinter = new QPushButton(tr(" From Printer"), loaders);
    fromPrinter->setObjectName("FromPrBt");
    fromPrinter->setEnabled(static_cast<bool>(context_.fetchPrinterPicture));
    auto* fromDisk = new QPushButton(tr(" From Disk"), loaders);
    fromDisk->setObjectName("LoadBt");
    // Enter stays with OK when one of the load buttons has the focus.
    for (QPushButton* button : {fromPrinter, fromDisk}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    addRow(tr("Load:"), loaders);
    preview_ = new QLabel(this);
    preview_->setObjectName("PictPreview");
    preview_->setFixedSize(PaneWidth, PaneHeight);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    addWide(preview_);
    connect(fromDisk, &QPushButton::clicked, this, &TPictureDlg::LoadBtClick);
    connect(fromPrinter, &QPushButton::clicked, this, &TPictureDlg::FromPrBtClick);
    showPreview();
    finish();
}

void TPictureDlg::LoadBtClick() {
    const QString path = pickPictureFile(this, context_.text("PictFilesLb"), QString());
    if (!path.isEmpty()) loadFile(path);
}

void TPictureDlg::FromPrBtClick() {
    const std::optional<PrinterGraphic> stored = context_.fetchPrinterPicture();
    if (!stored) return;
    std::optional<CurrentGraphic> graphic = makeCurrentGraphic(stored->pcx);
    if (!graphic) {
        ShowMessageBox(context_.text("ErrorLb"), context_.text(picture_message::InvalidFile), false, this);
        return;
    }
    graphic_ = std::move(graphic);
    pictName_->setText(QString::fromStdString(stored->name));
    showPreview();
}

bool TPictureDlg::loadFile(const QString& path) {
    GraphicLoad load = loadGraphicFile(path.toStdString());
    std::optional<CurrentGraphic> graphic;
    if (load.ok()) graphic = makeCurrentGraphic(load.pcx);
    if (!graphic) {
        std::string_view error = load.ok() ? picture_message::InvalidFile : load.error;
        ShowMessageBox(context_.text("ErrorLb"), context_.text(error), false, this);
        return false;
    }
    graphic_ = std::move(graphic);
    showPreview();
    return true;
}

void TPictureDlg::showPreview() {
    const PictureBlock* block = graphic_ ? graphic_->block.get() : working_.block.get();
    int width = graphic_ ? graphic_->width : working_.payload.get(picture_fields::width);
    int height = graphic_ ? graphic_->height : working_.payload.get(picture_fields::height);
    if (!block || width <= 0 || height <= 0) {
        preview_->clear();
        return;
    }
    Bitmap bitmap(width, height);
    drawPicture(bitmap, *block, 0, 0, width, height);
    PreviewSize size = fitPreview(width, height, PaneWidth, PaneHeight);
    preview_->setPixmap(
        QPixmap::fromImage(toImage(bitmap).scaled(size.width, size.height, Qt::KeepAspectRatio)));
}

bool TPictureDlg::commit(Figure& figure) {
    input_.name = pictName_->text().toStdString();
    input_.x = figure.payload.get(picture_fields::x);
    input_.y = figure.payload.get(picture_fields::y);
    input_.graphic = graphic_;
    // The checks run on a list of the label's pictures without their graphics, so nothing shared
    // changes before the label itself is changed.
    FigureList scratch;
    Figure* counterpart = nullptr;
    if (context_.document) {
        Figure* original = isNew_ ? nullptr : originalOf(*context_.document, working_);
        for (const Figure& f : context_.document->figures) {
            if (f.kind != FigureKind::Picture) continue;
            Figure copy = f;
            copy.block.reset();
            Figure& added = scratch.AppendFigure(std::move(copy));
            if (&f == original) counterpart = &added;
        }
    }
    if (!isNew_ && !counterpart) counterpart = &scratch.AppendFigure(Figure(working_));
    PictureDialogResult result = commitPictureDialog(scratch, counterpart, working_.payload, input_);
    if (!result.error.empty()) {
        ShowMessageBox(context_.text("ErrorLb"), context_.text(result.error), false, this);
        return false;
    }
    if (isNew_) figure = *result.figure;
    return true;
}

bool applyPictureEdit(LabelDocument& document, Figure& figure, const PictureDialogInput& input) {
    Figure* original = originalOf(document, figure);
    if (!original) return false;
    if (!commitPictureDialog(document.figures, original, original->payload, input).error.empty())
        return false;
    figure = *original;
    return true;
}

} // namespace etiqora::app
