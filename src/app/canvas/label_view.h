// Shows the label bitmap as the printer prints it, one dot per pixel times the zoom, with the
// overlays the editor lays over it: grid, margin lines and red error crosses.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "raster/bitmap.h"
#include "render/render_context.h"

namespace etiqora::app {

// The label bitmap as a Qt image: black dots on white.
QImage toImage(const Bitmap& bitmap);

struct LabelOverlays {
    std::vector<ErrorCross> errorCrosses;
    int gridStep = 0; // 0: no grid
    int leftMargin = 0;
    int topMargin = 0;
    bool marginLines = false;
};

class LabelView : public QWidget {
    Q_OBJECT
public:
    explicit LabelView(QWidget* parent = nullptr);

    void setLabel(const Bitmap& bitmap, LabelOverlays overlays = {});
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    QSize sizeHint() const override;
    // What the view shows: the label at the zoom with its overlays.
    QImage composed() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    LabelOverlays overlays_;
    int zoom_ = 1;
};

} // namespace etiqora::app
