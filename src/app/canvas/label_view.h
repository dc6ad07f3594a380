// Shows the label bitmap as the printer prints it, one dot per pixel times the zoom.
#pragma once

#include <QImage>
#include <QWidget>

#include "raster/bitmap.h"

namespace etiqora::app {

// The label bitmap as a Qt image: black dots on white.
QImage toImage(const Bitmap& bitmap);

class LabelView : public QWidget {
    Q_OBJECT
public:
    explicit LabelView(QWidget* parent = nullptr);

    void setLabel(const Bitmap& bitmap);
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    int zoom_ = 1;
};

} // namespace etiqora::app
