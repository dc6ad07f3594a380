// The printer's names of one kind laid out in sorted columns; a press outside the names clears the
// selection.
#pragma once

#include <QListWidget>

namespace etiqora::app {

class NameGrid : public QListWidget {
    Q_OBJECT
public:
    explicit NameGrid(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace etiqora::app
