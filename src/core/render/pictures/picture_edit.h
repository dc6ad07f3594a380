// What OK of the picture dialog does to the figure list: name checks, a new figure, or renaming and
// re-pointing every picture that shares the edited one's name and block.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/figure_list.h"
#include "render/pictures/picture_readers.h"

namespace etiqora {

namespace picture_message {
inline constexpr std::string_view NoPictName = "NoPictNameLb";
inline constexpr std::string_view InvalidPicName = "InvalidPicNameLb";
inline constexpr std::string_view NoPictLoaded = "NoPictLoadedLb";
inline constexpr std::string_view DuplicateName = "DuplicateNameLb";
} // namespace picture_message

struct PictureDialogInput {
    std::string name;                      // as typed (the edit types upper case)
    int x = 0, y = 0;                      // outside -607..607 and -1539..1539 the previous value stays
    std::optional<CurrentGraphic> graphic; // a graphic loaded while the dialog was open
};

struct PictureDialogResult {
    std::string_view error;   // message label shown with ErrorLb; the dialog then stays open
    Figure* figure = nullptr; // the appended or edited figure on success
    bool created = false;     // a new figure was appended: the picture number grows by one
};

// Empty when the name is 1..8 ASCII letters and digits, else the message label.
std::string_view checkPictureName(std::string_view name);

// OK for a new figure (`existing` null; `previous` holds the clicked position) or for `existing`.
PictureDialogResult commitPictureDialog(FigureList& figures, Figure* existing, const FigurePayload& previous,
                                        const PictureDialogInput& input);

} // namespace etiqora
