/*
 * Drives TLoadGridEditor through its button handlers on a small four-column grid and checks the
 * grid's rows, the message texts and the model's changed mark. Answers to questions are queued
 * before the click that asks them. The clipboard is a callback when copying and a string argument
 * when pasting, so the system clipboard takes no part.
 */
#include "loads/LoadGridEditor.h"

#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/UserNumberFormat.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using E = TCellEditor;
using Texts = std::vector<std::string>;

std::string Lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

// A grid of direction, designator and factor, with the model's messages and
// changed mark recorded.
class LoadGridEditor : public ::testing::Test {
protected:
    void SetUp() override {
        Editor.Grid().SetColumns({{"N", E::RowNumber, 45, "", {}},
                                  {"Direction", E::Choice, 60, "0", {"Local", "Global"}},
                                  {"Pile/Set", E::Text, 60, "0", {}},
                                  {"Factor", E::Real, 70, "1", {}}});
        Editor.Grid().SetRowLimit(100);
    }

    // In a fresh grid the other cells keep their column defaults, so row 2 reads 0, P2, 1. The
    // numbered designators show which row a deletion removed.
    void Rows(int rows) {
        Editor.Grid().SetRows(rows);
        for (int row = 1; row <= rows; ++row)
            Editor.Grid().SetCell(2, row, "P" + std::to_string(row));
        Editor.Grid().SetFocusRow(1);
    }

    bool Changed() const { return Services.DataChanged(); }

    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
    TUserNumberFormat Format{'.'};
    // Declared last, so it is destroyed before the recorders and the number format.
    TLoadGridEditor Editor{"Do you want to delete distributed load case in row "};
};

TEST_F(LoadGridEditor, AddAndInsertMarkTheModelChanged) {
    ASSERT_TRUE(Editor.AddButtonClick());
    EXPECT_TRUE(Changed());
    // Cleared so that only the insert can set the mark again.
    Services.SetDataChanged(false);
    ASSERT_TRUE(Editor.InsertButtonClick());
    EXPECT_TRUE(Changed());
    EXPECT_EQ(Editor.Grid().Rows(), 2);
}

TEST_F(LoadGridEditor, DeleteAsksForTheFocusRow) {
    Rows(3);
    Editor.Grid().SetFocusRow(2);
    Messages.QueueAnswer(TMessageAnswer::No);
    EXPECT_FALSE(Editor.DeleteButtonClick(true));
    // The focus row's number is appended to the prompt given to the constructor.
    EXPECT_EQ(Messages.Texts(), Texts{"Do you want to delete distributed load case in row 2"});
    EXPECT_EQ(Editor.Grid().Rows(), 3);
    EXPECT_FALSE(Changed());

    Messages.QueueAnswer(TMessageAnswer::Yes);
    EXPECT_TRUE(Editor.DeleteButtonClick(true));
    EXPECT_EQ(Editor.Grid().Rows(), 2);
    // P3 has moved up from row 3, which shows that the focus row went and not the last one.
    EXPECT_EQ(Editor.Grid().Cell(2, 2), "P3");
    EXPECT_TRUE(Changed());

    // Unconfirmed: at once.
    Messages.Clear();
    EXPECT_TRUE(Editor.DeleteButtonClick(false));
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_EQ(Editor.Grid().Rows(), 1);
}

TEST_F(LoadGridEditor, CopyHandsEveryRowToTheClipboard) {
    std::optional<std::string> clipboard;
    auto set = [&](const std::string& text) { clipboard = text; };
    Editor.ToClipButtonClick(set);
    // An empty grid does not call the callback at all; the optional tells this from an empty text
    // handed over.
    EXPECT_FALSE(clipboard);
    EXPECT_EQ(Messages.Texts(), Texts{"No data was copied to Clipboard"});

    Rows(2);
    Messages.Clear();
    Editor.ToClipButtonClick(set);
    // The row number column is left out of the copied text.
    EXPECT_EQ(clipboard, "0,P1,1\r\n0,P2,1\r\n");
    EXPECT_EQ(Messages.Texts(), Texts{"2 row(s) were copied to Clipboard"});
    EXPECT_FALSE(Changed());
}

TEST_F(LoadGridEditor, PastedLinesReplaceEveryRow) {
    struct TCase {
        int RowsBefore;
        int Lines;
        int RowsAfter;
        const char* Message;
    };
    for (const TCase& c : std::vector<TCase>{
             {5, 2, 2, "2 row(s) were copied from Clipboard"},
             {5, 7, 7, "7 row(s) were copied from Clipboard"},
             {0, 7, 7, "7 row(s) were copied from Clipboard"},
             {0, 150, 100, "100 row(s) were copied from Clipboard"},
         }) {
        // All cases share one editor, so the mark and the messages of the previous case must be
        // cleared before the paste.
        Rows(c.RowsBefore);
        Services.SetDataChanged(false);
        Messages.Clear();
        // The returned count is that of the rows kept: 150 lines give 100, the row limit set in
        // SetUp.
        EXPECT_EQ(Editor.ClipButtonClick(Lines(c.Lines, "1,NEW,2.5\r\n")), c.RowsAfter);
        EXPECT_EQ(Editor.Grid().Rows(), c.RowsAfter);
        EXPECT_EQ(Editor.Grid().RowValues(c.RowsAfter), (Texts{"1", "NEW", "2.5"}));
        EXPECT_EQ(Editor.Grid().FocusRow(), 1);
        EXPECT_EQ(Messages.Texts(), Texts{c.Message});
        EXPECT_TRUE(Changed());
    }
}

TEST_F(LoadGridEditor, APasteWithoutAcceptedLinesKeepsTheRows) {
    Rows(3);
    EXPECT_EQ(Editor.ClipButtonClick(std::nullopt), 0);
    // Neither line fits: the heading has a word where the direction number belongs, and "1,A" has
    // two of the three values.
    EXPECT_EQ(Editor.ClipButtonClick("Direction,Pile,Factor\r\n1,A\r\n"), 0);
    EXPECT_EQ(Messages.Texts(),
              (Texts{"There is no text on the Clipboard", "No data was copied from Clipboard"}));
    EXPECT_EQ(Editor.Grid().Rows(), 3);
    EXPECT_FALSE(Changed());
}

TEST_F(LoadGridEditor, PastingTheSameRowsChangesNothing) {
    Rows(2);
    // The two lines are accepted and counted, but they equal the cells that Rows wrote, so the
    // mark stays off.
    EXPECT_EQ(Editor.ClipButtonClick("0,P1,1\r\n0,P2,1\r\n"), 2);
    EXPECT_FALSE(Changed());
}

} // namespace
