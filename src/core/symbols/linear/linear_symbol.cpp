// Linear barcode type table, data preparation and dispatch to the symbology encoders.
#include "symbols/linear/linear_symbol.h"

#include "symbols/linear/encoders.h"

namespace etiqora {

namespace {

constexpr LinearTypeInfo typeTable[LinearTypeCount] = {
    {"Code 39", "3"},
    {"Code 39 with check digit", "3C"},
    {"Code 93", "9"},
    {"Code 128 auto A, B, C modes", "1"},
    {"Codabar", "K"},
    {"EAN 8", "E80"},
    {"EAN 8 (2 digits add-on)", "E82"},
    {"EAN 8 (5 digits add-on)", "E85"},
    {"EAN 13", "E30"},
    {"EAN 13 (2 digits add-on)", "E32"},
    {"EAN 13 (5 digits add-on)", "E35"},
    {"EAN 13 with internal check digit", "A30"},
    {"EAN 128 (GS1-128)", "1E"},
    {"German Postal Code", "2G"},
    {"Interleaved 2 of 5", "2"},
    {"ITF with check digit", "2C"},
    {"ITF - human readable check digit", "2D"},
    {"MSI-3 (Modified Plessey)", "M"},
    {"Postnet", "P"},
    {"SSCC-18", "0"},
    {"UPC-A", "UA0"},
    {"UPC-A (2 digits add-on)", "UA2"},
    {"UPC-A (5 digits add-on)", "UA5"},
    {"UPC-E", "UE0"},
    {"UPC-E (2 digits add-on)", "UE2"},
    {"UPC-E (5 digits add-on)", "UE5"},
    {"UPC Interleaved 2 of 5", "2U"},
    {"EAN 13 with int. check digit (2 add-on's)", "A32"},
    {"EAN 13 with int. check digit (5 add-on's)", "A35"},
    {"Planet", "PL"},
    {"Code 128 (Deutsche Post)", "1D"},
    {"Plessey", "L"},
    {"Japanese Postnet", "J"},
    {"", "1A"},
    {"", "1B"},
    {"", "1C"},
};

constexpr LinearTypeInfo noType = {"", ""};

} // namespace

const LinearTypeInfo& linearTypeInfo(int type) {
    if (type < 0 || type >= LinearTypeCount) return noType;
    return typeTable[type];
}

int linearTypeFromCode(std::string_view code, int count) {
    for (int t = 0; t < count && t < LinearTypeCount; ++t)
        if (code == typeTable[t].code) return t;
    return -1;
}

namespace linear {

void requireDigits(std::string& data, LinearSymbol& symbol) {
    for (char& c : data) {
        if (c < '0' || c > '9') {
            c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
            symbol.invalid = true;
        }
    }
}

bool requireLength(std::string& data, bool accepted, std::string_view sample, LinearSymbol& symbol) {
    if (accepted) return true;
    data.assign(sample);
    symbol.invalid = true;
    return false;
}

} // namespace linear

LinearSymbol encodeLinear(int type, std::string_view input, int narrow, int wide,
                          const LinearOptions& options) {
    LinearSymbol symbol;
    symbol.type = type;
    std::string data(input);
    for (char& c : data) {
        if (static_cast<unsigned char>(c) >= 128) {
            c = '0';
            symbol.invalid = true;
        }
    }
    if (data.empty()) {
        data.assign(1, ' ');
        symbol.invalid = true;
    }
    linear::Geometry g{narrow < 1 ? 1 : narrow, wide < 1 ? 1 : wide};
    switch (type) {
    case 0:
    case 1:
        linear::encodeCode39(std::move(data), g, type == 1, symbol);
        break;
    case 2:
        linear::encodeCode93(std::move(data), g, symbol);
        break;
    case 3:
        linear::encodeCode128(std::move(data), g, options, symbol);
        break;
    case 4:
        linear::encodeCodabar(std::move(data), g, symbol);
        break;
    case 12:
        linear::encodeGs1_128(std::move(data), g, options, symbol);
        break;
    case 13:
        linear::encodeGermanPostal(std::move(data), g, symbol);
        break;
    case 14:
    case 15:
    case 16:
    case 26:
        linear::encodeInterleaved(type, std::move(data), g, symbol);
        break;
    case 17:
        linear::encodeMsi(std::move(data), g, symbol);
        break;
    case 18:
    case 29:
        linear::encodePostnet(type, std::move(data), symbol);
        break;
    case 19:
        linear::encodeSscc18(std::move(data), g, symbol);
        break;
    case 30:
        linear::encodeDeutschePost(std::move(data), g, options, symbol);
        break;
    case 31:
        linear::encodePlessey(std::move(data), g, symbol);
        break;
    case 32:
        linear::encodeJapanPost(std::move(data), symbol);
        break;
    case 33:
    case 34:
    case 35:
        // Code 128 with a forced subset: the printer draws it, the preview shows only the text.
        symbol.text = data;
        break;
    default:
        if ((type >= 5 && type <= 11) || (type >= 20 && type <= 25) || type == 27 || type == 28) {
            linear::encodeEanUpc(type, std::move(data), g, symbol);
        } else {
            symbol.text = data;
            symbol.invalid = true;
        }
        break;
    }
    if (symbol.bars.truncated() || symbol.addOn.truncated()) symbol.invalid = true;
    return symbol;
}

} // namespace etiqora
