// The label view: the label bitmap scaled by whole factors without smoothing, and its overlays.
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

void LabelView::setLabel(const Bitmap& bitmap, LabelOverlays overlays) {
    image_ = toImage(bitmap);
    overlays_ = std::move(overlays);
    setFixedSize(sizeHint());
    update();
}

void LabelView::setZoom(int zoom) {
    zoom_ = zoom < 1 ? 1 : zoom;
    setFixedSize(sizeHint());
    update();
}

QSize LabelView::sizeHint() const { return image_.size() * zoom_; }

QImage LabelView::composed() const {
    QImage out(sizeHint(), QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(QPoint(0, 0), image_.size() * zoom_), image_);

    // Grid dots at every step from the print origin, in label dots times the zoom.
    if (overlays_.gridStep > 0) {
        p.setPen(Qt::red);
        for (int x = overlays_.leftMargin % overlays_.gridStep; x < image_.width(); x += overlays_.gridStep)
            for (int y = overlays_.topMargin % overlays_.gridStep; y < image_.height(); y += overlays_.gridStep)
                p.drawPoint(x * zoom_, y * zoom_);
    }
    if (overlays_.marginLines) {
        p.setPen(Qt::green);
        if (overlays_.topMargin > 0) p.drawLine(0, overlays_.topMargin * zoom_, out.width(), overlays_.topMargin * zoom_);
        if (overlays_.leftMargin > 0)
            p.drawLine(overlays_.leftMargin * zoom_, 0, overlays_.leftMargin * zoom_, out.height());
    }
    for (const ErrorCross& c : overlays_.errorCrosses) {
        p.setPen(QPen(Qt::red, c.penWidth));
        p.drawLine(c.left * zoom_, c.top * zoom_, c.right * zoom_, c.bottom * zoom_);
        p.drawLine(c.left * zoom_, c.bottom * zoom_, c.right * zoom_, c.top * zoom_);
    }
    return out;
}

void LabelView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, composed());
}

} // namespace etiqora::app
