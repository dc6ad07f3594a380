// The name grid of the store and object list dialogs.
#include "app/printer/name_grid.h"

#include <QMouseEvent>

namespace etiqora::app {
namespace {

constexpr int Columns = 4, RowHeight = 20, ColumnWidth = 90;

} // namespace

NameGrid::NameGrid(QWidget* parent) : QListWidget(parent) {
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setGridSize(QSize(ColumnWidth, RowHeight));
    setSortingEnabled(true);
    setFixedWidth(Columns * ColumnWidth + 2 * frameWidth() + 4);
    setMinimumHeight(8 * RowHeight);
}

void NameGrid::mousePressEvent(QMouseEvent* event) {
    if (!itemAt(event->position().toPoint())) clearSelection();
    QListWidget::mousePressEvent(event);
}

} // namespace etiqora::app
