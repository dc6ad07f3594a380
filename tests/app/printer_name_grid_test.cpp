// The printer's names in the store and object list dialogs: sorted, laid out in rows, and a press beside
// the names clears the selection.
#include <QListWidget>

#include "app/printer/name_grid.h"
#include "gui_support.h"

namespace etiqora {
namespace {

TEST(NameGrid, ShowsTheNamesSortedInRowsAndAPressBesideThemClearsTheSelection) {
    test::application();
    app::NameGrid grid(nullptr);
    grid.addItems({"TAG", "BOX", "SHELF"});
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    ASSERT_EQ(grid.count(), 3);
    EXPECT_EQ(grid.item(0)->text(), "BOX");
    EXPECT_EQ(grid.item(2)->text(), "TAG");
    const QRect first = grid.visualItemRect(grid.item(0));
    const QRect second = grid.visualItemRect(grid.item(1));
    EXPECT_EQ(second.top(), first.top());
    EXPECT_GT(second.left(), first.left());

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_EQ(grid.selectedItems().size(), 1);
    EXPECT_EQ(grid.selectedItems().front()->text(), "SHELF");

    const QPoint beside(grid.viewport()->width() - 4, grid.viewport()->height() - 4);
    ASSERT_EQ(grid.itemAt(beside), nullptr);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, beside);
    EXPECT_TRUE(grid.selectedItems().isEmpty());
}

} // namespace
} // namespace etiqora
