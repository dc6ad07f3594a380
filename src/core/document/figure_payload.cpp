// Inline strings of the figure payload.
#include "document/figure_payload.h"

#include <algorithm>

namespace etiqora {

std::string FigurePayload::getString(InlineString f) const {
    const auto* begin = bytes_.data() + f.offset;
    const auto* end = std::find(begin, begin + f.size, std::uint8_t{0});
    return std::string(begin, end);
}

void FigurePayload::setString(InlineString f, std::string_view text) {
    std::size_t n = std::min<std::size_t>(text.size(), f.size - 1u);
    std::copy_n(text.data(), n, bytes_.data() + f.offset);
    bytes_[f.offset + n] = 0;
}

} // namespace etiqora
