/*
 * Checks that ReadRowCount and ReadRowNumber refuse numbers that do not fit a table, and that the
 * error text gives the line and item of the refused word.
 */
#include "model/InputFileReading.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Returns an empty string when nothing was thrown; exceptions of other types pass through and fail
// the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const EInOutError& error) {
        return error.Message();
    }
    return "";
}

TEST(InputFileReading, CountsBeyondTheTableAreInvalidData) {
    TTempDir dir;
    const std::string path = dir.File("counts.txt");
    WriteFileBytesAtomically(path, "3 2501 -1 7\r\n");
    TGridTable table;
    table.SetCaption("Pile Sub-Groups");
    table.SetMaxRows(2500);
    TWordReader in(path);
    EXPECT_EQ(ReadRowCount(in, table), 3);
    EXPECT_EQ(ErrorOf([&] { ReadRowCount(in, table); }),
              "Error on Line 1 Item 2\rThe count 2501 of Pile Sub-Groups lies outside 0 to 2500.");
    // The refused 2501 has been consumed, so this call gets the -1.
    EXPECT_NE(ErrorOf([&] { ReadRowCount(in, table); }), "");
    // A maximum of 0 sets no upper limit, so 7 is accepted.
    table.SetMaxRows(0);
    EXPECT_EQ(ReadRowCount(in, table), 7);
}

TEST(InputFileReading, RowNumbersMustNameARow) {
    TTempDir dir;
    const std::string path = dir.File("rows.txt");
    WriteFileBytesAtomically(path, "1 4 0 0 5\r\n");
    TWordReader in(path);
    EXPECT_EQ(ReadRowNumber(in, 4), 1);
    EXPECT_EQ(ReadRowNumber(in, 4), 4);
    // The third argument permits 0, which the next call refuses without it.
    EXPECT_EQ(ReadRowNumber(in, 4, true), 0);
    EXPECT_NE(ErrorOf([&] { ReadRowNumber(in, 4); }), "");
    EXPECT_EQ(ErrorOf([&] { ReadRowNumber(in, 4); }),
              "Error on Line 1 Item 5\rThe number 5 names no row (1 to 4).");
}

} // namespace
