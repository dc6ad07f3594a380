// The named fields of every kind's payload, for generic readers and writers (JSON, descriptions).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "document/figure_kind.h"
#include "document/figure_payload.h"

namespace etiqora {

enum class FieldType { I16, U16, U8, String };

struct FieldInfo {
    std::string_view name;
    FieldType type;
    std::uint16_t offset;
    std::uint16_t size; // bytes the field occupies
};

// The fields of the kind in payload order.
std::span<const FieldInfo> payloadFields(FigureKind kind);
// The kind's field of that name; null when it has none.
const FieldInfo* findPayloadField(FigureKind kind, std::string_view name);
// A numeric field's value as an int (strings read as 0), and writing one (strings are left alone).
int readNumber(const FigurePayload& payload, const FieldInfo& field);
void writeNumber(FigurePayload& payload, const FieldInfo& field, int value);

} // namespace etiqora
