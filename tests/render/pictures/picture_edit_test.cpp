// Picture dialog OK: name checks, separate blocks per load, renaming and re-pointing shared pictures.
#include <gtest/gtest.h>

#include "bmp_builder.h"
#include "render/pictures/picture_edit.h"

namespace etiqora {
namespace {

// A fresh graphic from a BMP file (at least 128 bytes, so at least 16 x 24 dots).
CurrentGraphic load(int width, int height) {
    std::vector<std::uint8_t> bmp = test::makeBmp(test::BmpSpec{.width = width, .height = height},
                                                  [](int x, int y) { return (x ^ y) & 4; });
    GraphicLoad l = readGraphic(bmp);
    EXPECT_TRUE(l.ok()) << l.error;
    std::optional<CurrentGraphic> g = makeCurrentGraphic(l.pcx);
    EXPECT_TRUE(g);
    return g.value_or(CurrentGraphic{});
}

FigurePayload clicked(int x, int y) {
    FigurePayload p;
    p.set(picture_fields::x, static_cast<std::int16_t>(x));
    p.set(picture_fields::y, static_cast<std::int16_t>(y));
    return p;
}

std::string nameOf(const Figure& f) {
    return f.payload.getString(picture_fields::name);
}

TEST(PictureDialog, ChecksComeInOrder) {
    FigureList figures;
    ASSERT_TRUE(commitPictureDialog(figures, nullptr, clicked(5, 5), {"LOGO", 10, 10, load(40, 20)}).figure);
    struct Case {
        const char* name;
        PictureDialogInput input;
        std::string_view error;
    } cases[] = {
        {"empty name", {"", 0, 0, load(40, 20)}, "NoPictNameLb"},
        {"empty name and no graphic", {"", 0, 0, std::nullopt}, "NoPictNameLb"},
        {"a dash", {"AB-1", 0, 0, load(40, 20)}, "InvalidPicNameLb"},
        {"a blank", {"AB 1", 0, 0, load(40, 20)}, "InvalidPicNameLb"},
        {"nine characters", {"ABCDEFGH9", 0, 0, load(40, 20)}, "InvalidPicNameLb"},
        {"no graphic", {"PICT0001", 0, 0, std::nullopt}, "NoPictLoadedLb"},
        {"name in use", {"LOGO", 0, 0, load(40, 20)}, "DuplicateNameLb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureDialogResult r = commitPictureDialog(figures, nullptr, clicked(0, 0), c.input);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.figure, nullptr);
    }
    EXPECT_EQ(figures.CountFigures(), 1);
}

TEST(PictureDialog, NewFiguresFromTheSameFileHoldSeparateBlocks) {
    FigureList figures;
    PictureDialogResult a =
        commitPictureDialog(figures, nullptr, clicked(1, 2), {"ONE", 30, 40, load(40, 20)});
    PictureDialogResult b =
        commitPictureDialog(figures, nullptr, clicked(1, 2), {"TWO", 9999, -9999, load(40, 20)});
    ASSERT_TRUE(a.figure && b.figure);
    EXPECT_TRUE(a.created && b.created);
    EXPECT_NE(a.figure->block, b.figure->block);
    EXPECT_EQ(a.figure->block->bytes, b.figure->block->bytes);
    EXPECT_EQ(a.figure->block->shareCount(), 1);
    EXPECT_EQ(a.figure->payload.get(picture_fields::x), 30);
    EXPECT_EQ(a.figure->payload.get(picture_fields::y), 40);
    // Out of range: the clicked position stays.
    EXPECT_EQ(b.figure->payload.get(picture_fields::x), 1);
    EXPECT_EQ(b.figure->payload.get(picture_fields::y), 2);
    EXPECT_EQ(b.figure->payload.get(picture_fields::width), 40);
    EXPECT_EQ(b.figure->payload.get(picture_fields::height), 20);
    EXPECT_EQ(b.figure->payload.get(picture_fields::dataSize), b.figure->block->bytes.size());
}

TEST(PictureDialog, EditingRenamesAndRepointsEverySharingFigure) {
    FigureList figures;
    Figure* first =
        commitPictureDialog(figures, nullptr, clicked(0, 0), {"LOGO", 10, 10, load(40, 20)}).figure;
    ASSERT_TRUE(first);
    // A pasted copy shares the block and the name.
    Figure& copy = figures.InsertCopyAtHead(*first);
    first->block->setShareCount(2);
    Figure* other =
        commitPictureDialog(figures, nullptr, clicked(0, 0), {"OTHER", 0, 0, load(16, 24)}).figure;
    ASSERT_TRUE(other);

    // Keeping its own name is allowed; taking another picture's name is not.
    EXPECT_TRUE(
        commitPictureDialog(figures, first, first->payload, {"LOGO", 20, 20, std::nullopt}).error.empty());
    EXPECT_EQ(commitPictureDialog(figures, first, first->payload, {"OTHER", 20, 20, std::nullopt}).error,
              "DuplicateNameLb");

    std::weak_ptr<PictureBlock> oldBlock = first->block;
    PictureDialogResult r =
        commitPictureDialog(figures, first, first->payload, {"BRAND", 20, 20, load(64, 30)});
    ASSERT_TRUE(r.error.empty());
    EXPECT_FALSE(r.created);
    EXPECT_EQ(nameOf(*first), "BRAND");
    EXPECT_EQ(nameOf(copy), "BRAND");
    EXPECT_EQ(nameOf(*other), "OTHER");
    EXPECT_EQ(first->block, copy.block);
    EXPECT_EQ(first->block->shareCount(), 2);
    EXPECT_EQ(copy.payload.get(picture_fields::width), 64);
    EXPECT_EQ(copy.payload.get(picture_fields::height), 30);
    EXPECT_EQ(copy.payload.get(picture_fields::dataSize), first->block->bytes.size());
    EXPECT_TRUE(oldBlock.expired());
    EXPECT_EQ(first->payload.get(picture_fields::x), 20);
    EXPECT_EQ(copy.payload.get(picture_fields::x), 10);
}

} // namespace
} // namespace etiqora
