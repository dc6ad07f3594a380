// The Character Set Viewer: every byte 20h-FFh of a printer font under a code page, the byte and Unicode
// code point under the pointer, and the lead byte of the East Asian font.
#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>

#include "render/render_context.h"
#include "tools/character_sheet.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace etiqora {
class ScreenFonts;
}

namespace etiqora::app {

// What the viewer keeps between openings for the whole run.
struct CharsViewState {
    int table = -1; // -1: the label's code page on the first opening
    int font = 4;
    LeadByteEntry lead{0x81, true};
    bool leadSet = false; // false: the configured language's default lead byte
    // The code-page names of the program's language, in code-page order; the built-in names stand in for
    // missing ones.
    QStringList codePageNames;
};

// The East Asian language of the settings changed: the East Asian page starts again at that language's
// first lead byte (81h Japanese, A1h the others), shown in the form last entered.
void restartLeadByte(CharsViewState& state, int eastAsianFont);

class SheetView;

class TCharsDlg : public QDialog {
    Q_OBJECT
public:
    TCharsDlg(QWidget* parent, LabelDocument& document, const ScreenFonts& fonts, const RenderSettings& settings,
              CharsViewState& state);

    const QImage& picture() const { return picture_; }
    // The description for a point of the picture (what moving the pointer there shows).
    void pointAt(QPoint at);

private:
    void fillBoxes();
    bool eastAsianSelected() const;
    void fontChanged();
    void applyLeadByte();
    void draw();
    void showLeadByte();

    LabelDocument& document_;
    const ScreenFonts& fonts_;
    RenderSettings settings_;
    CharsViewState& state_;
    CharacterSheet sheet_;
    QImage picture_;

    QComboBox *fontBox_, *tableBox_;
    QLabel *hbLabel_, *ascii_;
    QLineEdit* hb_;
    QPushButton* ok_;
    QWidget* filter_;
    SheetView* view_;
};

void openCharsViewer(QWidget* parent, LabelDocument& document, const ScreenFonts& fonts,
                     const RenderSettings& settings, CharsViewState& state);

} // namespace etiqora::app
