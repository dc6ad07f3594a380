// Align to Grid: snapping positions, text baselines and, on request, sizes to the grid step.
#include "document/list_operations.h"

#include <cstdlib>

namespace etiqora {

namespace {

constexpr int MinBarcodeHeight = 24;
constexpr int UnknownBaseline = 16;

std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

// Snaps the baseline point of a text: e is the distance from the cell's top to the baseline, which
// lies on a different side of (x, y) for each rotation.
void alignText(FigurePayload& p, I16 xf, I16 yf, int rotation, int e, int g) {
    int x = p.get(xf), y = p.get(yf);
    switch (rotation & 3) {
    case 0:
        x = snapToGrid(x, g);
        y = snapToGrid(y + e, g) - e;
        break;
    case 1:
        x = snapToGrid(x - e, g) + e;
        y = snapToGrid(y, g);
        break;
    case 2:
        x = snapToGrid(x, g);
        y = snapToGrid(y - e, g) + e;
        break;
    default:
        x = snapToGrid(x + e, g) - e;
        y = snapToGrid(y, g);
        break;
    }
    p.set(xf, i16(x));
    p.set(yf, i16(y));
}

void snapPoint(FigurePayload& p, I16 xf, I16 yf, int g) {
    p.set(xf, i16(snapToGrid(p.get(xf), g)));
    p.set(yf, i16(snapToGrid(p.get(yf), g)));
}

// A span shorter than one step is widened to one step from its start.
void keepApart(FigurePayload& p, I16 from, I16 to, int g) {
    if (std::abs(p.get(to) - p.get(from)) < g) p.set(to, i16(p.get(from) + g));
}

void alignFigure(const LabelDocument& document, Figure& f, int g, bool adjust, int hrf) {
    FigurePayload& p = f.payload;
    switch (f.kind) {
    case FigureKind::Text: {
        namespace t = text_fields;
        int e = textBaseline(document, p.get(t::font), hrf) * p.get(t::yMul);
        alignText(p, t::x, t::y, p.get(t::rotation), e, g);
        break;
    }
    case FigureKind::TrueTypeText: {
        namespace t = true_type_text_fields;
        alignText(p, t::x, t::y, p.get(t::rotation), p.get(t::height), g);
        break;
    }
    case FigureKind::Barcode: {
        namespace b = barcode_fields;
        snapPoint(p, b::x, b::y, g);
        if (adjust) {
            int h = snapToGrid(p.get(b::height), g);
            if (h < MinBarcodeHeight) h = g >= MinBarcodeHeight ? g : snapToGrid(MinBarcodeHeight, g);
            p.set(b::height, i16(h));
        }
        break;
    }
    case FigureKind::Bar: {
        namespace b = bar_fields;
        snapPoint(p, b::x, b::y, g);
        if (adjust) {
            snapPoint(p, b::width, b::height, g);
            if (p.get(b::width) == 0) p.set(b::width, i16(g));
            if (p.get(b::height) == 0) p.set(b::height, i16(g));
        }
        break;
    }
    case FigureKind::Line: {
        namespace l = line_fields;
        if (adjust) {
            snapPoint(p, l::x, l::y, g);
            snapPoint(p, l::x2, l::y2, g);
            keepApart(p, l::x, l::x2, g);
            keepApart(p, l::y, l::y2, g);
        }
        break;
    }
    case FigureKind::Box:
    case FigureKind::RoundBox: {
        namespace b = box_fields; // RoundBox has the same edge offsets
        int left = p.get(b::left), top = p.get(b::top);
        snapPoint(p, b::left, b::top, g);
        p.set(b::right, i16(p.get(b::right) + p.get(b::left) - left));
        p.set(b::bottom, i16(p.get(b::bottom) + p.get(b::top) - top));
        if (adjust) {
            snapPoint(p, b::right, b::bottom, g);
            keepApart(p, b::left, b::right, g);
            keepApart(p, b::top, b::bottom, g);
        }
        break;
    }
    case FigureKind::Picture:
        snapPoint(p, picture_fields::x, picture_fields::y, g);
        break;
    case FigureKind::Ellipse:
    case FigureKind::Pdf417:
    case FigureKind::QrCode:
    case FigureKind::Aztec:
    case FigureKind::DataMatrix:
    case FigureKind::DownloadedFont:
        break;
    }
}

} // namespace

bool isValidGridStep(int gridStep) {
    return gridStep >= MinGridStep && gridStep <= MaxGridStep;
}

int snapToGrid(int v, int g) {
    if (g <= 0) return v;
    int magnitude = ((std::abs(v) + g / 2) / g) * g;
    return v < 0 ? -magnitude : magnitude;
}

int textBaseline(const LabelDocument& document, int font, int highestResidentFont) {
    static constexpr int residentBaselines[] = {UnknownBaseline, 11, 14, 18, 20, 41};
    if (font >= 1 && font <= 5) return residentBaselines[font];
    if (font <= highestResidentFont) return UnknownBaseline;
    // Downloaded fonts follow the resident ones in the font list, in figure-list order.
    int number = highestResidentFont;
    for (const Figure& f : document.figures) {
        if (f.kind != FigureKind::DownloadedFont) continue;
        if (++number == font) return f.payload.get(downloaded_font_fields::fontHeight);
    }
    return UnknownBaseline;
}

ListResult AlignToGrid(LabelDocument& document, int gridStep, bool adjustSize, int highestResidentFont) {
    ListResult result;
    if (!isValidGridStep(gridStep)) return result;
    for (Figure& f : document.figures) {
        if (!f.has(Selected) || f.kind == FigureKind::DownloadedFont) continue;
        alignFigure(document, f, gridStep, adjustSize, highestResidentFont);
        result.changed = true;
    }
    return result;
}

} // namespace etiqora
