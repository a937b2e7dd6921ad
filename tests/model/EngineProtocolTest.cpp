/*
 * Checks the small text files through which the program and the engine exchange file names, a stop
 * request and progress, and the texts for the engine's result codes. Each file is written and read
 * back, and then replaced by hand-made content to test tolerance and refusal.
 */
#include "model/EngineProtocol.h"
#include "model/GrpData.h"
#include "platform/Exception.h"
#include "platform/TextFile.h"
#include "support/FileModel.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineNamesFile, ListsTheInputAndEveryCompanionAndReadsBack) {
    TTempDir dir;
    // The blank in the name matters: in the names file a blank also separates the key from the
    // name, so the reader must not cut the name at a later one.
    auto model = NewFileModel(dir.File("My Group.tv12d"));
    model->GetFilenames();
    const TEngineFileNames names = EngineFileNamesOf(*model);
    EXPECT_EQ(names.Companions.size(), 23u);
    EXPECT_EQ(names.Companion('a'), dir.File("My Group.tv12a"));
    EXPECT_EQ(names.Companion('y'), dir.File("My Group.tv12y"));
    // The letter d belongs to the input file, which is held in Input, so asking for it as a
    // companion gives an empty name.
    EXPECT_EQ(names.Companion('d'), "");

    WriteEngineNamesFile(dir.File(EngineNamesFileName), names);
    const auto lines = SplitLines(ReadFileBytes(dir.File(EngineNamesFileName)));
    // The INPUT line plus 23 companions.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "INPUT " + dir.File("My Group.tv12d"));
    EXPECT_EQ(lines[1], "a " + dir.File("My Group.tv12a"));

    const TEngineFileNames read = ReadEngineNamesFile(dir.File(EngineNamesFileName));
    EXPECT_EQ(read.Input, names.Input);
    EXPECT_EQ(read.Companions, names.Companions);
}

TEST(EngineNamesFile, RefusesALineWithoutKeyAndName) {
    TTempDir dir;
    // The first line is valid; "ab" has no blank to divide key from name and causes the refusal.
    WriteFileBytesAtomically(dir.File("Names.dat"), "INPUT a.tv12d\r\nab\r\n");
    EXPECT_THROW(ReadEngineNamesFile(dir.File("Names.dat")), EConvertError);
    EXPECT_THROW(ReadEngineNamesFile(dir.File("missing.dat")), EFileError);
}

TEST(EngineControlFile, AsksToStopOnlyWithStopProcess) {
    TTempDir dir;
    const std::string control = dir.File("m.tv12y");
    // A control file that does not exist counts as no request to stop.
    EXPECT_FALSE(EngineStopRequested(control));
    WriteEngineControl(control, false);
    EXPECT_EQ(ReadFileBytes(control), "START PROCESS\r\n");
    EXPECT_FALSE(EngineStopRequested(control));
    WriteEngineControl(control, true);
    EXPECT_TRUE(EngineStopRequested(control));
    // Letter case, surrounding blanks and a bare line feed make no difference to the request.
    WriteFileBytesAtomically(control, "  stop process  \n");
    EXPECT_TRUE(EngineStopRequested(control));
}

TEST(EngineProgressFile, ReadsWhatTheEngineWrote) {
    TTempDir dir;
    const std::string path = dir.File("m.tv12c");
    TEngineProgress progress;
    EXPECT_FALSE(ReadEngineProgress(path, progress));
    WriteEngineProgress(path, {42, "Load case 3"});
    ASSERT_TRUE(ReadEngineProgress(path, progress));
    EXPECT_EQ(progress.Percent, 42);
    EXPECT_EQ(progress.Stage, "Load case 3");
    // Text without a leading number is reported as no progress instead of being taken as 0
    // percent.
    WriteFileBytesAtomically(path, "half\r\n");
    EXPECT_FALSE(ReadEngineProgress(path, progress));
}

TEST(EngineResultText, NamesEveryCode) {
    EXPECT_EQ(EngineResultText(0), "The analysis was completed.");
    EXPECT_EQ(EngineResultText(3), "The analysis was stopped.");
    EXPECT_EQ(EngineResultText(77), "The engine ended with the unknown code 77.");
}

} // namespace
