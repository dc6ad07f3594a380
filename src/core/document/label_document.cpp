// The label document: new label and downloaded fonts by letter.
#include "document/label_document.h"

namespace etiqora {

void LabelDocument::NewLabel() {
    figures.ClearFigures();
    variables.ClearVariableTable();
}

Figure* LabelDocument::findDownloadedFont(char letter) {
    for (Figure& f : figures)
        if (f.kind == FigureKind::DownloadedFont && f.payload.getString(downloaded_font_fields::name) == std::string(1, letter))
            return &f;
    return nullptr;
}

Figure& LabelDocument::addDownloadedFont(char letter, std::vector<std::uint8_t> fontData) {
    namespace f = downloaded_font_fields;
    Figure* font = findDownloadedFont(letter);
    if (!font) {
        Figure fresh;
        fresh.kind = FigureKind::DownloadedFont;
        fresh.payload.setString(f::name, std::string(1, letter));
        font = &figures.AppendFigure(std::move(fresh));
    }
    // Byte 0 is the character count and byte 2 the height in the soft-font layout.
    font->payload.set(f::fontByte0, static_cast<std::uint16_t>(fontData.size() > 0 ? fontData[0] : 0));
    font->payload.set(f::fontHeight, static_cast<std::uint16_t>(fontData.size() > 2 ? fontData[2] : 0));
    font->payload.set(f::dataSize, static_cast<std::uint16_t>(fontData.size()));
    font->fontData = std::move(fontData);
    return *font;
}

} // namespace etiqora
