// Length of the shortest Aztec Code data bit stream (ISO/IEC 24778 clause 7) for a message.
#pragma once

#include <string_view>

namespace etiqora {

// Bits of the shortest high-level encoding of `data` in the five character modes, punctuation pairs,
// shifts and binary shift, before bit stuffing. With `gs1` the data is in libzint's GS1 form ("[01]...");
// the brackets are dropped, the message starts with FNC1 (FLG(0)) and an FNC1 separates an element string of
// variable length from the next.
unsigned aztecBitCount(std::string_view data, bool gs1 = false);

} // namespace etiqora
