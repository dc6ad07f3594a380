// The main window of the label designer.
#pragma once

#include <QMainWindow>

namespace etiqora::app {

class TQLedit : public QMainWindow {
    Q_OBJECT
public:
    explicit TQLedit(QWidget* parent = nullptr);
};

} // namespace etiqora::app
