// The TrueType to label printer font converter: an installed font, its style and script, the source
// grid of the script's characters and the target grid of the printer codes 20h-FFh, with undo.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

#include "messages/message_table.h"
#include "tools/font_assignment.h"
#include "tools/font_converter.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace etiqora::app {

// What the converter keeps for the whole run.
struct TtfSession {
    FontConverterSettings settings;
    // The script chosen last, its index in fontScripts(); -1 before any.
    int script = -1;
};

class TTtfDlg : public QDialog {
    Q_OBJECT
public:
    TTtfDlg(QWidget* parent, const MessageTable& messages, TtfSession& session, QString& workFolder);
    ~TTtfDlg() override;

    const AssignmentGrid& target() const { return target_; }
    FontFace* face() const { return face_.get(); }
    // Double click on a source cell: the same target cell takes its character.
    void takeCell(int cell);
    // Copy: the selected source block into the target from its selected cell.
    void copySelection();
    void clearMarked();
    void clearAll();
    void undo();
    // Preview: "Nothing to preview" without characters, else the preview dialog.
    void preview();

private:
    void fillScripts();
    // The index in fontScripts() of the script chosen; -1 when the font covers none.
    int currentScript() const;
    void applyStyleAndScript();
    void fillSourceGrid();
    void showTarget();
    void showCharacter(char16_t c);
    void takeSnapshot();
    GridBlock sourceSelection() const;
    int targetSelection() const;
    void restore(const AssignmentSnapshot& snapshot);

    const MessageTable& messages_;
    TtfSession& session_;
    QString& workFolder_;
    std::unique_ptr<FontFace> face_;
    AssignmentGrid source_{};
    AssignmentGrid target_{};
    AssignmentHistory history_;

    QComboBox *fonts_, *styles_, *scripts_;
    QTableWidget *fontSel_, *fontTo_;
    QLabel* previewFld_;
};

void openTtfConverter(QWidget* parent, const MessageTable& messages, TtfSession& session, QString& workFolder);

} // namespace etiqora::app
