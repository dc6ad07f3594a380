// Fuzz target of the label file reader: any bytes read without a crash, what was read writes back
// as a well-formed file, and the list operations and descriptions run on whatever was read.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "document/label_file.h"
#include "document/list_operations.h"
#include "document/object_description.h"

using namespace etiqora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LabelDocument doc;
    LabelFileOptions options;
    if (size > 0) options.highestResidentFont = 5 + (data[0] & 1);
    LabelReadResult r = readLabelBytes(std::span(data, size), doc, options);
    if (!r.replaced) return 0;

    // What the writer makes of any document reads back whole.
    std::vector<std::uint8_t> once = writeLabelBytes(doc, options);
    LabelDocument again;
    LabelReadResult back = readLabelBytes(once, again, options);
    if (!back.replaced || !back.messageLabel.empty() ||
        again.figures.CountFigures() != doc.figures.CountFigures())
        std::abort();

    buildObjectRows(doc);
    SelectAll(doc);
    AlignToGrid(doc, 8, true);
    CopySelection(doc);
    if (doc.figures.CountFigures() < 64) Paste(doc);
    RotateClockwise(doc);
    return 0;
}
