// The label view: the label bitmap scaled by whole factors, without smoothing.
#include "app/canvas/label_view.h"

#include <QPainter>

namespace etiqora::app {

QImage toImage(const Bitmap& bitmap) {
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < bitmap.height(); ++y) {
        auto row = bitmap.packedRow(y);
        std::copy(row.begin(), row.end(), image.scanLine(y));
    }
    return image;
}

LabelView::LabelView(QWidget* parent) : QWidget(parent) {
    setObjectName("Label");
    setFocusPolicy(Qt::StrongFocus);
}

void LabelView::setLabel(const Bitmap& bitmap) {
    image_ = toImage(bitmap);
    setFixedSize(sizeHint());
    update();
}

void LabelView::setZoom(int zoom) {
    zoom_ = zoom < 1 ? 1 : zoom;
    setFixedSize(sizeHint());
    update();
}

QSize LabelView::sizeHint() const { return image_.size() * zoom_; }

void LabelView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(QPoint(0, 0), image_.size() * zoom_), image_);
}

} // namespace etiqora::app
