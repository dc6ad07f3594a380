// Length of the shortest Aztec Code data bit stream (ISO/IEC 24778 clause 7) for a message.
#pragma once

#include <string_view>

namespace etiqora {

// Bits of the shortest high-level encoding of `data` in the five character modes, punctuation pairs,
// shifts and binary shift, before bit stuffing. With `gs1` the data is in libzint's GS1 form ("[01]...");
// the brackets are dropped and each AI after the first is counted with an FNC1 (FLG(0)) before it, as is
// the leading FNC1 of a GS1 message. An upper bound there, since fixed-length AIs need no separator.
unsigned aztecBitCount(std::string_view data, bool gs1 = false);

} // namespace etiqora
