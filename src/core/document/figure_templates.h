// The per-kind templates new figures are made from, and the editing text shared by the 2-D dialogs.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "document/figure.h"

namespace etiqora {

class FigureTemplates {
public:
    // pictureNumber: the stored running number that names the first new picture.
    explicit FigureTemplates(unsigned pictureNumber = 1);

    // The template payload of a kind (DownloadedFont has none and gives an all-zero payload).
    FigurePayload& payload(FigureKind kind) { return payloads_[static_cast<int>(kind)]; }
    const FigurePayload& payload(FigureKind kind) const { return payloads_[static_cast<int>(kind)]; }

    // Text last entered for a new or edited Text / TrueTypeText figure; empty before any.
    std::optional<std::u16string> rememberedText;
    std::optional<std::u16string> rememberedTrueTypeText;
    // What a dialog offers for a new text figure.
    std::u16string offeredText(FigureKind kind) const;

    // The editing text of the PDF417, QR Code, Aztec and Data Matrix dialogs, in printer encoding.
    std::string twoDEditingText = "\"2D-Barcode\"";

    // Sets the QrCode, Aztec or DataMatrix template afresh for a new figure at (x, y).
    void resetTwoDTemplate(FigureKind kind, int x, int y);
    // Gives the Picture template no block and the default name made from the picture number.
    void resetPictureTemplate(unsigned pictureNumber);

private:
    std::array<FigurePayload, FigureKindCount> payloads_;
};

// "PICT%04u" with the number modulo 10000.
std::string defaultPictureName(unsigned pictureNumber);

} // namespace etiqora
