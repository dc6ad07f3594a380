// The shape dialogs: number fields by table, the colour list, and the ellipse's quadrant boxes.
#include "app/figures/shape_dlgs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "app/figures/figure_dialog_rules.h"
#include "document/payload_fields.h"

namespace etiqora::app {

namespace {

// The plain box takes the full coordinate range, the rounded one the label's.
constexpr NumberRow barRows[] = {{"RectLeft", "Left:", "x", -607, 607},
                                 {"RectTop", "Top:", "y", -1999, 1999},
                                 {"RectWidth", "Width:", "width", 0, 608},
                                 {"RectHeight", "Height:", "height", 0, 2000}};
constexpr NumberRow lineRows[] = {{"StartX", "Start X:", "x", -607, 607},
                                  {"StartY", "Start Y:", "y", -1539, 1539},
                                  {"EndX", "End X:", "x2", -607, 607},
                                  {"EndY", "End Y:", "y2", -1539, 1539},
                                  {"LineThickness", "Thickness:", "thickness", 1, 40}};
constexpr NumberRow boxRows[] = {{"BoxLeft", "Left:", "left", -4096, 4096},
                                 {"BoxTop", "Top:", "top", -4096, 4096},
                                 {"BoxRight", "Right:", "right", -4096, 4096},
                                 {"BoxBottom", "Bottom:", "bottom", -4096, 4096},
                                 {"BoxThickness", "Thickness:", "thickness", 1, 40}};
constexpr NumberRow roundBoxRows[] = {{"BoxLeft", "Left:", "left", -607, 607},
                                      {"BoxTop", "Top:", "top", -1539, 1539},
                                      {"BoxRight", "Right:", "right", -607, 607},
                                      {"BoxBottom", "Bottom:", "bottom", -1539, 1539},
                                      {"BoxThickness", "Thickness:", "thickness", 1, 40},
                                      {"BoxRadius", "Radius:", "radius", 4, 80}};
constexpr NumberRow ellipseRows[] = {{"BoxX", "Center X:", "x", -607, 607},
                                     {"BoxY", "Center Y:", "y", -1539, 1539},
                                     {"BoxRadiusX", "Radius X:", "radiusX", 8, 512},
                                     {"BoxRadiusY", "Radius Y:", "radiusY", 8, 512},
                                     {"BoxThickness", "Thickness:", "thickness", 1, 40}};

} // namespace

TBarDlg::TBarDlg(const Figure& figure, bool isNew, const FigureDialogContext& context, QWidget* parent)
    : TFigureDlg("BarDlg", tr("Draw Rectangle"), figure, isNew, context, parent) {
    addNumbers(barRows);
    addList("RectColor", tr("Color:"), "colour", colourItems());
    finish();
}

TLineDlg::TLineDlg(const Figure& figure, bool isNew, const FigureDialogContext& context, QWidget* parent)
    : TFigureDlg("LineDlg", tr("Draw Diagonal Line"), figure, isNew, context, parent) {
    addNumbers(lineRows);
    addList("LineColor", tr("Color:"), "colour", colourItems());
    finish();
}

TBoxDlg::TBoxDlg(const Figure& figure, bool isNew, const FigureDialogContext& context, QWidget* parent)
    : TFigureDlg("BoxDlg", tr("Draw Box"), figure, isNew, context, parent) {
    addNumbers(boxRows);
    finish();
}

TRoundBoxDlg::TRoundBoxDlg(const Figure& figure, bool isNew, const FigureDialogContext& context,
                           QWidget* parent)
    : TFigureDlg("RoundBoxDlg", tr("Draw Rounded Box"), figure, isNew, context, parent) {
    addNumbers(roundBoxRows);
    finish();
}

TEllipseDlg::TEllipseDlg(const Figure& figure, bool isNew, const FigureDialogContext& context,
                         QWidget* parent)
    : TFigureDlg("EllipseDlg", tr("Draw Ellipse"), figure, isNew, context, parent) {
    addNumbers(ellipseRows);
    auto* group = new QGroupBox(tr(" Partial "), this);
    group->setObjectName("PartialGb");
    auto* grid = new QGridLayout(group);
    auto box = [&](const char* name, const QString& caption) {
        auto* b = new QCheckBox(caption, group);
        b->setObjectName(name);
        return b;
    };
    // Reading order: Disable, then upper left, upper right, lower left, lower right.
    maskDisable_ = box("MaskDisable", tr("Disable"));
    quadrants_[1] = box("Quadrant2", tr("Upper left"));
    quadrants_[0] = box("Quadrant1", tr("Upper right"));
    quadrants_[2] = box("Quadrant3", tr("Lower left"));
    quadrants_[3] = box("Quadrant4", tr("Lower right"));
    grid->addWidget(maskDisable_, 0, 0, 1, 2);
    grid->addWidget(quadrants_[1], 1, 0);
    grid->addWidget(quadrants_[0], 1, 1);
    grid->addWidget(quadrants_[2], 2, 0);
    grid->addWidget(quadrants_[3], 2, 1);
    addWide(group);
    QuadrantBoxes shown = quadrantBoxesOf(working_.payload.get(ellipse_fields::quadrants));
    maskDisable_->setChecked(shown.disable);
    for (int q = 0; q < 4; ++q)
        quadrants_[q]->setChecked(shown.quadrant[q]);
    MaskDisableClick();
    connect(maskDisable_, &QCheckBox::clicked, this, &TEllipseDlg::MaskDisableClick);
    finish();
}

void TEllipseDlg::MaskDisableClick() {
    for (QCheckBox* q : quadrants_)
        q->setEnabled(!maskDisable_->isChecked());
}

bool TEllipseDlg::commit(Figure& figure) {
    QuadrantBoxes boxes;
    boxes.disable = maskDisable_->isChecked();
    for (int q = 0; q < 4; ++q)
        boxes.quadrant[q] = quadrants_[q]->isChecked();
    figure.payload.set(ellipse_fields::quadrants, static_cast<std::uint8_t>(quadrantMask(boxes)));
    return true;
}

} // namespace etiqora::app
