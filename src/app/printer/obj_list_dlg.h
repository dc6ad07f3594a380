// "Object List": the graphics or the fonts stored in the printer, to pick one (a picture for the Picture
// dialog, a font for the label) or to delete one with the Delete key.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "link/operations/printer_queries.h"
#include "messages/message_table.h"

class QLabel;

namespace etiqora::app {

class NameGrid;

class TObjListDlg : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Picture, Font };
    struct Actions {
        // The printer's memory and names of the mode's kind; nothing when they did not arrive.
        std::function<std::optional<link::KindListing>()> receive;
        // Deletes the stored object; true when the printer took the command.
        std::function<bool(const std::string&)> remove;
        // Picture mode: loads the chosen graphic into the Picture dialog.
        std::function<void(const std::string&)> pick;
    };
    TObjListDlg(Mode mode, const MessageTable& messages, Actions actions, QWidget* parent);

    // Receives the list; false when it did not arrive.
    bool fill();
    // Font mode: the chosen font, empty when none was chosen.
    const std::string& picked() const { return picked_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ExtractBtClick();
    void deleteSelected();
    QString text(const char* label) const;

    Mode mode_;
    const MessageTable& messages_;
    Actions actions_;
    QLabel* infoLb_;
    NameGrid* objList_;
    std::string picked_;
};

} // namespace etiqora::app
