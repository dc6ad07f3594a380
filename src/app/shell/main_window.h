// The main window of the label designer: the label view, menus and the remembered settings.
#pragma once

#include <QMainWindow>
#include <memory>

#include "app/shell/qsettings_store.h"
#include "document/label_document.h"
#include "messages/message_table.h"
#include "settings/settings.h"

namespace etiqora::app {

class LabelView;

class TQLedit : public QMainWindow {
    Q_OBJECT
public:
    // Loads the settings from the store (the program's own when none is given).
    explicit TQLedit(std::unique_ptr<SettingsStore> store = nullptr, QWidget* parent = nullptr);
    ~TQLedit() override;

    LabelDocument& document() { return document_; }
    const Settings& settings() const { return settings_; }
    MessageTable& messages() { return messages_; }

    // Redraws the label from the document.
    void renderLabel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();

    std::unique_ptr<SettingsStore> store_;
    Settings settings_;
    LabelDocument document_;
    MessageTable messages_;
    LabelView* labelView_ = nullptr;
    bool settingsSaved_ = false;
};

} // namespace etiqora::app
