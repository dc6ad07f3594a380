// Picture dialog OK: checks in the order the user meets them, then append or rename and re-point.
#include "render/pictures/picture_edit.h"

#include <algorithm>

namespace etiqora {

namespace {

bool isAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void setPosition(FigurePayload& p, const FigurePayload& previous, int x, int y) {
    p.set(picture_fields::x,
          (x >= -607 && x <= 607) ? static_cast<std::int16_t>(x) : previous.get(picture_fields::x));
    p.set(picture_fields::y,
          (y >= -1539 && y <= 1539) ? static_cast<std::int16_t>(y) : previous.get(picture_fields::y));
}

void takeGraphic(Figure& f, const CurrentGraphic& g) {
    f.block = g.block;
    f.payload.set(picture_fields::width, static_cast<std::uint16_t>(g.width));
    f.payload.set(picture_fields::height, static_cast<std::uint16_t>(g.height));
    f.payload.set(picture_fields::dataSize, g.dataSize());
}

} // namespace

std::string_view checkPictureName(std::string_view name) {
    if (name.empty()) return picture_message::NoPictName;
    if (name.size() > 8) return picture_message::InvalidPicName;
    for (char c : name)
        if (!isAsciiAlnum(c)) return picture_message::InvalidPicName;
    return {};
}

PictureDialogResult commitPictureDialog(FigureList& figures, Figure* existing, const FigurePayload& previous,
                                        const PictureDialogInput& input) {
    if (std::string_view e = checkPictureName(input.name); !e.empty()) return {e};
    if (!existing && !(input.graphic && input.graphic->block)) return {picture_message::NoPictLoaded};
    std::string oldName = existing ? existing->payload.getString(picture_fields::name) : std::string();
    if (!existing || input.name != oldName) {
        for (const Figure& f : figures)
            if (f.kind == FigureKind::Picture && f.payload.getString(picture_fields::name) == input.name)
                return {picture_message::DuplicateName};
    }

    if (!existing) {
        Figure f;
        f.kind = FigureKind::Picture;
        f.payload = previous;
        setPosition(f.payload, previous, input.x, input.y);
        f.payload.setString(picture_fields::name, input.name);
        takeGraphic(f, *input.graphic);
        f.block->setShareCount(1);
        return {{}, &figures.AppendFigure(std::move(f)), true};
    }

    setPosition(existing->payload, existing->payload, input.x, input.y);
    std::shared_ptr<PictureBlock> oldBlock = existing->block;
    bool newGraphic = input.graphic && input.graphic->block && input.graphic->block != oldBlock;
    int sharing = 0;
    for (Figure& f : figures) {
        if (f.kind != FigureKind::Picture) continue;
        if (f.payload.getString(picture_fields::name) == oldName)
            f.payload.setString(picture_fields::name, input.name);
        if (newGraphic && (&f == existing || (oldBlock && f.block == oldBlock))) {
            takeGraphic(f, *input.graphic);
            ++sharing;
        }
    }
    // The old block goes with its last reference; the new one counts the figures moved to it.
    if (newGraphic) input.graphic->block->setShareCount(static_cast<std::uint8_t>(std::min(sharing, 255)));
    return {{}, existing, false};
}

} // namespace etiqora
