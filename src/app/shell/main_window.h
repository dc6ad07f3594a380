// The main window of the label designer: the label view, menus and the remembered settings.
#pragma once

#include <QMainWindow>
#include <memory>

#include "app/shell/qsettings_store.h"
#include "document/label_document.h"
#include "messages/message_table.h"
#include "render/screen_fonts.h"
#include "settings/settings.h"

namespace etiqora {
class TrueTypeFonts;
}

namespace etiqora::app {

class LabelView;

class TQLedit : public QMainWindow {
    Q_OBJECT
public:
    // Loads the settings from the store (the program's own when none is given).
    explicit TQLedit(std::unique_ptr<SettingsStore> store = nullptr, QWidget* parent = nullptr);
    ~TQLedit() override;

    // Loads the screen fonts from the data folder; on a failure that ends the program, shows the
    // message and returns false.
    bool loadFonts();
    // Opens a label file; failures are shown in a message box.
    bool openLabel(const QString& path);

    LabelDocument& document() { return document_; }
    const Settings& settings() const { return settings_; }
    MessageTable& messages() { return messages_; }
    const LabelView* labelView() const { return labelView_; }

    // Redraws the label from the document.
    void renderLabel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void showError(const QString& text);

    std::unique_ptr<SettingsStore> store_;
    Settings settings_;
    LabelDocument document_;
    MessageTable messages_;
    ScreenFonts screenFonts_;
    std::unique_ptr<TrueTypeFonts> trueTypeFonts_;
    LabelView* labelView_ = nullptr;
    bool settingsSaved_ = false;
};

} // namespace etiqora::app
