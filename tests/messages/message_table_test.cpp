// The message table: every label with its text, lookup and translation.
#include <gtest/gtest.h>

#include <set>

#include "messages/message_table.h"

using namespace etiqora;

TEST(MessageTable, LabelsAreUniqueAndInTableOrder) {
    MessageTable table;
    auto labels = table.labels();
    ASSERT_EQ(labels.size(), 130u);
    EXPECT_EQ(labels.front(), "FilesCapLb");
    EXPECT_EQ(labels.back(), "LicenseHintLb");
    EXPECT_EQ(std::set<std::string_view>(labels.begin(), labels.end()).size(), labels.size());
    for (auto label : labels) EXPECT_TRUE(label.ends_with("Lb") || label.starts_with("CalTextLb")) << label;
}

TEST(MessageTable, TextsAsListed) {
    MessageTable table;
    const std::pair<const char*, const char*> cases[] = {
        {"ErrorLb", "Error"},
        {"EmptyFormLb", "Label is empty"},
        {"NameForLb", "Name for \""},
        {"NoSelectionLb", "Noting is selected"},
        {"CantWriteComLb", "Can't write to comm. port. Retry ?"},
        {"HelpTitleLb", "VARNEK Etiqora"},
        {"ContinueLb", "Continue interrupted print ..."},
        {"CantRotateLb", "Can't rotate. Label too long"},
    };
    for (auto [label, text] : cases) EXPECT_EQ(table.text(label), text);
}

TEST(MessageTable, TranslationReplacesOnlyKnownLabels) {
    MessageTable table;
    EXPECT_TRUE(table.setText("ErrorLb", "Fehler"));
    EXPECT_EQ(table.text("ErrorLb"), "Fehler");
    EXPECT_EQ(table.text("WarningLb"), "Warning");
    EXPECT_FALSE(table.setText("NoSuchLb", "x"));
    EXPECT_EQ(table.text("NoSuchLb"), "NoSuchLb");
}
