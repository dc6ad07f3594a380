// "Files in Printer": the tree of what the printer stores (the printer, its forms, pictures and fonts
// with their names), from which stored objects are deleted, saved to disk and forms opened.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/operations/printer_queries.h"
#include "messages/message_table.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace etiqora::app {

// A stored object by its kind and name.
struct PrinterObject {
    link::ObjectKind kind;
    std::string name;
};

class TPrinterTreeDlg : public QDialog {
    Q_OBJECT
public:
    struct Actions {
        // Opens the stored form in the editor; false when the user kept the label that was there.
        std::function<bool(const std::string&)> edit;
        std::function<void(const PrinterObject&)> saveOne;      // asks for a file and extracts
        std::function<void(const std::vector<PrinterObject>&)> saveMany; // asks for a folder
        // Deletes after asking; true when the printer's contents changed.
        std::function<bool(link::ObjectKind, const std::vector<std::string>&)> remove;
        std::function<std::optional<link::PrinterInfo>()> read; // the printer's contents again
    };
    // `expandedKinds` holds one bit per kind node (forms 1, pictures 2, fonts 4), kept between openings.
    TPrinterTreeDlg(const MessageTable& messages, unsigned& expandedKinds, Actions actions, QWidget* parent);

    // Fills the tree, expands the root and the kind nodes that were open, selects the root.
    void fill(const link::PrinterInfo& info);
    // Set when the dialog closed because a form was opened.
    bool closedByEdit() const { return closedByEdit_; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void TreeClick();
    void EditBtClick();
    void SaveBtClick();
    void DeleteBtClick();
    void TreeDblClick();
    // Notes which kind nodes are expanded.
    void noteExpanded();
    QTreeWidgetItem* kindNode(link::ObjectKind kind) const;

    const MessageTable& messages_;
    unsigned& expandedKinds_;
    Actions actions_;
    QTreeWidget* tree_;
    QPushButton* editBt_;
    QPushButton* saveBt_;
    QPushButton* deleteBt_;
    QLabel* statusLb_;
    bool closedByEdit_ = false;
};

} // namespace etiqora::app
