/*
 * Loads a shared library at run time, calls a function found in it by name and closes it again.
 * The first test takes one object through two such cycles; the others check which exception a
 * failure raises, what its message says and that a failed load leaves the object closed.
 */
#include "run/DynamicLibrary.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using TAdd = std::int32_t(std::int32_t, std::int32_t);

TEST(DynamicLibrary, OpensFindsAndCloses) {
    TDynamicLibrary library(TORVI_TEST_LIBRARY);
    EXPECT_FALSE(library.IsOpen());
    library.Open();
    ASSERT_TRUE(library.IsOpen());
    EXPECT_EQ(library.FindFunction<TAdd>("TestAdd")(2, 40), 42);
    library.Close();
    EXPECT_FALSE(library.IsOpen());
    // Closing a library that is already closed does nothing and raises nothing.
    library.Close();
    // Open again after closing.
    library.Open();
    EXPECT_EQ(library.FindFunction<TAdd>("TestAdd")(-1, 1), 0);
}

TEST(DynamicLibrary, EachFailureRaisesItsOwnError) {
    TTempDir dir;
    TDynamicLibrary missing(dir.File("nothing.so"));
    EXPECT_THROW(missing.Open(), EFileNotFoundError);
    // The failed Open left nothing loaded, so the lookup reports a library that is not open, not
    // an unknown function.
    EXPECT_THROW(missing.FindProcedure("TestAdd"), EDLLNotOpenError);
    EXPECT_THROW(TDynamicLibrary().Open(), EFileNotFoundError);

    // A file that is no library.
    WriteFileBytesAtomically(dir.File("text.so"), "not a library\n");
    TDynamicLibrary text(dir.File("text.so"));
    try {
        text.Open();
        FAIL() << "a text file opened as a library";
    } catch (const EInitError& error) {
        EXPECT_NE(error.Message().find("could not be loaded"), std::string::npos);
    }
    EXPECT_FALSE(text.IsOpen());

    TDynamicLibrary library(TORVI_TEST_LIBRARY);
    library.Open();
    EXPECT_THROW(library.FindProcedure("NoSuchProcedure"), EDLLError);
    // While the library is open, neither a second Open nor a new file name is accepted; Close has
    // to come first.
    EXPECT_THROW(library.Open(), EDLLError);
    EXPECT_THROW(library.SetFileName("other.so"), EDLLError);
}

TEST(DynamicLibrary, ErrorsNameTheLibrary) {
    TDynamicLibrary missing("/no/such/folder/engine.so");
    try {
        missing.Open();
        FAIL();
    } catch (const EDLLError& error) {
        // Callers may catch EDLLError for a missing file, though Open raises the narrower
        // EFileNotFoundError.
        EXPECT_EQ(error.Message(), "The library \"/no/such/folder/engine.so\" was not found.");
    }
}

} // namespace
