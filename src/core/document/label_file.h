// The label file (.VLB): reading it into a document and writing a document to it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/label_document.h"

namespace etiqora {

// Program settings that change how fonts and texts of a label file are read and written.
struct LabelFileOptions {
    int highestResidentFont = 5; // 6 when an East Asian screen font is loaded
    int eastAsianFont = 0;       // 0 none, 1 GB 2312, 2 Big5, 3 Shift JIS, 4 Korean
};

struct LabelReadResult {
    // True when the document was replaced (the file was a label file). The caller then rebuilds
    // the font list, sizes the canvas and renders, also when messageLabel is set.
    bool replaced = false;
    // MessageTable label to show with the caption "ErrorLb", or empty: "CantOpenFileLb" when the
    // file cannot be read, "InvalidFileLb" for a wrong magic (document unchanged) or for a record
    // that breaks the format (the figures before it stay).
    std::string_view messageLabel;
};

struct LabelWriteResult {
    bool written = false;
    // "EmptyFormLb" for a label without figures (save only), "CantOpenFileLb" when the file cannot
    // be written; empty on success.
    std::string_view messageLabel;
};

inline constexpr std::string_view LabelFileMagic = "QM4000 FILE";
inline constexpr int LabelFileHeaderSize = 64;

// The whole file as bytes. Pictures that share a name are stored once, at their first use.
std::vector<std::uint8_t> writeLabelBytes(const LabelDocument& document,
                                          const LabelFileOptions& options = {});

// Reads a label file's bytes into the document (Load Label steps 2 to 7). A wrong magic leaves the
// document alone; otherwise the document is replaced and the records are read up to the end, an
// unknown letter (silently) or the first record that breaks the format ("InvalidFileLb").
LabelReadResult readLabelBytes(std::span<const std::uint8_t> bytes, LabelDocument& document,
                               const LabelFileOptions& options = {});

// Load Label from a path: "CantOpenFileLb" when the file cannot be read, then as readLabelBytes.
LabelReadResult loadLabelFile(const std::string& path, LabelDocument& document,
                              const LabelFileOptions& options = {});

// Preview of the Open Label dialog: the same read, silent; returns whether the document was replaced.
// A file that cannot be read or is not a label file leaves the document unchanged.
bool previewLabelFile(const std::string& path, LabelDocument& document, const LabelFileOptions& options = {});

// Save as Label: refuses an empty label ("EmptyFormLb"), then writes as writeLabelFile does.
LabelWriteResult saveLabelFile(const std::string& path, const LabelDocument& document,
                               const LabelFileOptions& options = {});

// Writes the file (also the backup copy): the bytes go to a temporary file beside the target, which
// is renamed over the target when complete, so a failed write leaves the previous file as it was.
LabelWriteResult writeLabelFile(const std::string& path, const LabelDocument& document,
                                const LabelFileOptions& options = {});

} // namespace etiqora
