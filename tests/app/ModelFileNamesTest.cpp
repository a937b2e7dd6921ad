/*
 * Pins down how names of model files are taken apart, judged and rebuilt, mostly as plain string
 * rules whose results are compared with literal paths. The functions that ask about the disk
 * (start folder, proposals after a read with errors, input file problems, folders on the command
 * line) get real files in a temporary folder, written before the call. The empty string doubles as
 * an answer: no folder part, no extension, no refusal or no problem, depending on the function.
 */
#include "app/ModelFileNames.h"
#include "platform/LetterCase.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct TNameCase {
    const char* Name;
    const char* Expected;
};

// The folder is dropped first, so the dot in "/work.d" plays no part. Then the name is cut and its
// first letter raised: "/a/bent.tv12d.tv12d" gives "bent", then "Bent". The accented name starts
// with a byte outside a to z, and raising that byte would break the UTF-8 character.
TEST(ModelFileNames, DisplayNameOfTheCaption) {
    const TNameCase cases[] = {
        {"/work/models/pier.tv12d", "Pier"},
        {"/work/models/pier.tv11d", "Pier.tv11d"},
        {"NewGroup.tv12d", "NewGroup"},
        {"pier.TV12D", "Pier.TV12D"},    // the extension compares case-sensitively
        {"/a/bent.tv12d.tv12d", "Bent"}, // cut at the first ".tv12d"
        {"x.tv12d", "x"},                // one character stays as it is
        {"/work/9pier.tv12d", "9pier"},  // only a to z are made upper case
        {"/work/\xc3\xa9t\xc3\xa9.tv12d", "\xc3\xa9t\xc3\xa9"},
        {"/work.d/pier", "Pier"},
    };
    for (const TNameCase& c : cases)
        EXPECT_EQ(GetDisplayName(c.Name), c.Expected) << c.Name;
}

// The extension is looked for after the last slash only, so "/a.b/pier" has none and ChangeFileExt
// appends instead of cutting at the folder's dot. Among several dots the last one counts.
TEST(ModelFileNames, FolderNameAndExtension) {
    EXPECT_EQ(ExtractFileName("/a.b/pier.tv12d"), "pier.tv12d");
    EXPECT_EQ(ExtractFileDir("/a.b/pier.tv12d"), "/a.b");
    EXPECT_EQ(ExtractFileDir("pier.tv12d"), "");
    EXPECT_EQ(ExtractFileExt("/a.b/pier"), "");
    EXPECT_EQ(ExtractFileExt("/a/pier.x.tv11d"), ".tv11d");
    EXPECT_EQ(ChangeFileExt("/a.b/pier", ".tv12d"), "/a.b/pier.tv12d");
    EXPECT_EQ(ChangeFileExt("/a/pier.tv11d", ".tv12d"), "/a/pier.tv12d");
    EXPECT_EQ(LowerCase("PiER.TV12D"), "pier.tv12d");
}

// An unknown or absent extension reads as 1, the same value as ".tv12d". Upper case makes no
// difference to ".TVD" here, unlike in GetDisplayName.
TEST(ModelFileNames, KindOfFileFromTheExtension) {
    const struct {
        const char* Name;
        int TorviPrev;
    } cases[] = {
        {"a.tvd", 6},   {"a.TVD", 6},   {"a.tv8d", 5}, {"a.tv9d", 4}, {"a.tv10d", 3},
        {"a.tv11d", 2}, {"a.tv12d", 1}, {"a.txt", 1},  {"a", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TorviPrevOfFileName(c.Name), c.TorviPrev) << c.Name;
}

// The dialog's eight types of the past keep telling the reader their index;
// the combined type tells what the extension tells.
TEST(ModelFileNames, TheCombinedOpenTypeReadsByTheExtension) {
    // The name would give 1 by its extension, so indexes 2 to 8 show that an explicit choice in
    // the dialog wins over the name.
    for (int index = 1; index <= 8; ++index)
        EXPECT_EQ(TorviPrevOfChoice(index, "/w/pier.tv12d"), index);
    EXPECT_EQ(TorviPrevOfChoice(AllInputFilesType, "/w/pier.tv12d"), 1);
    EXPECT_EQ(TorviPrevOfChoice(AllInputFilesType, "/w/pier.TVD"), 6);
    EXPECT_EQ(TorviPrevOfChoice(AllInputFilesType, "/w/pier.tv9d"), 4);
}

// The working folder is used only when it exists and is a folder. An empty name, a missing path
// and a plain file all fall back to the second argument, which is returned as given.
TEST(ModelFileNames, DialogsStartInTheWorkingFolderElseAtHome) {
    TTempDir dir;
    const std::string folder = dir.Path().string();
    EXPECT_EQ(DialogStartFolder(folder, "/home/user"), folder);
    EXPECT_EQ(DialogStartFolder("", "/home/user"), "/home/user");
    EXPECT_EQ(DialogStartFolder(dir.File("gone"), "/home/user"), "/home/user");
    WriteFileBytesAtomically(dir.File("file"), "x");
    EXPECT_EQ(DialogStartFolder(dir.File("file"), "/home/user"), "/home/user");
}

// True means that Save may write to the model's current name without asking. The extension must be
// the current one, in either case, and the second argument, set after a read with errors,
// overrules a name that would otherwise do.
TEST(ModelFileNames, SaveInPlaceOrSaveAs) {
    EXPECT_FALSE(SavesInPlace("NewGroup.tv12d"));
    // Only the bare name is the unnamed model.
    EXPECT_TRUE(SavesInPlace("/work/NewGroup.tv12d"));
    EXPECT_TRUE(SavesInPlace("/work/pier.TV12D"));
    EXPECT_FALSE(SavesInPlace("/work/pier.tv11d"));
    EXPECT_FALSE(SavesInPlace("/work/pier.txt"));
    EXPECT_FALSE(SavesInPlace("/work/pier.tv12o"));
    // A model read with errors is never written over its file unasked.
    EXPECT_FALSE(SavesInPlace("/work/pier.tv12d", true));

    // Without the error flag the proposal comes from the name alone. An extension in neither
    // group, such as ".md", is kept as the user's own choice.
    const TNameCase proposals[] = {
        {"/w/pier.tv11d", "/w/pier.tv12d"},
        {"/w/pier.TVD", "/w/pier.tv12d"},
        {"/w/pier.tv8d", "/w/pier.tv12d"},
        {"/w/pier.md", "/w/pier.md"},
        {"NewGroup.tv12d", "NewGroup.tv12d"},
        {"/w/pier.tv12d", "/w/pier.tv12d"},
        // Names a run would write over become the model's own name.
        {"/w/pier.tv12o", "/w/pier.tv12d"},
        {"/w/pier.txt", "/w/pier.tv12d"},
        {"/w/pier.dat", "/w/pier.tv12d"},
        {"/w/cap.px12d", "/w/cap.tv12d"},
    };
    for (const TNameCase& c : proposals)
        EXPECT_EQ(SaveAsProposal(c.Name), c.Expected) << c.Name;
}

TEST(ModelFileNames, AModelReadWithErrorsIsProposedANewName) {
    TTempDir dir;
    const std::string pier = dir.File("pier.tv12d");
    // The proposals below depend on which files exist, so these must be written first. With "pier"
    // and "pier-1" taken, the first free name is "pier-2".
    for (const char* existing : {"pier.tv12d", "pier-1.tv12d", "old.tv12d"})
        WriteFileBytesAtomically(dir.File(existing), "x");
    EXPECT_EQ(SaveAsProposal(pier, true), dir.File("pier-2.tv12d"));
    // The same existing file without read errors keeps its own name and gets no number.
    EXPECT_EQ(SaveAsProposal(pier, false), pier);
    // An older file proposes the current name; an existing one is not proposed.
    EXPECT_EQ(SaveAsProposal(dir.File("new.tv11d"), true), dir.File("new.tv12d"));
    EXPECT_EQ(SaveAsProposal(dir.File("old.tv11d"), true), dir.File("old-1.tv12d"));
    // A results file read as a model does not propose the model it belongs to.
    EXPECT_EQ(SaveAsProposal(dir.File("pier.tv12o"), true), dir.File("pier-2.tv12d"));
    // A name without an extension.
    WriteFileBytesAtomically(dir.File("bare"), "x");
    EXPECT_EQ(SaveAsProposal(dir.File("bare"), true), dir.File("bare.tv12d"));
}

// An empty result lets the save go on; otherwise the result is the whole message to show, with
// "\r" as its line break. The suggested name in it is the bare file name with the current
// extension.
TEST(ModelFileNames, SaveAsRefusesTheModelsOwnCompanionNames) {
    EXPECT_EQ(RefusedSaveName("/w/pier.tv12d"), "");
    EXPECT_EQ(RefusedSaveName(""), "");
    EXPECT_EQ(RefusedSaveName("/w/pier.tv12o"),
              "The model cannot be saved as /w/pier.tv12o: an analysis writes its results under "
              "that name.\rPlease choose another name, such as pier.tv12d.");
    EXPECT_NE(RefusedSaveName("/w/model.txt"), "");
}

// Each kind of problem has its own text, and an empty result means the file can be opened. In the
// last case the literal is split after "\x01" because "b" is a hex digit and would otherwise
// become part of the escape.
TEST(ModelFileNames, WhatCannotBeOpenedAsAnInputFile) {
    TTempDir dir;
    const std::string file = dir.File("pier.tv12d");
    WriteFileBytesAtomically(file, "x");
    const std::string folder = dir.Path().string();
    const std::string missing = dir.File("missing.tv12d");
    EXPECT_EQ(InputFileProblem(file), "");
    EXPECT_EQ(InputFileProblem(folder),
              "Input file :" + folder + " is a folder, not a file. Please check");
    EXPECT_EQ(InputFileProblem(missing),
              "Input file :" + missing + " does not exist. Please check");
    const std::string empty = dir.File("empty.tv12d");
    WriteFileBytesAtomically(empty, "");
    EXPECT_EQ(InputFileProblem(empty), "Input file :" + empty + " is empty. Please check");
    // The device exists and is no folder, yet it must be reported by its kind and not as an empty
    // file.
    EXPECT_EQ(InputFileProblem("/dev/null"),
              "Input file :/dev/null is not a file that can be read. Please check");
    // A name is quoted in printable characters.
    EXPECT_EQ(InputFileProblem(dir.File("a\x01"
                                        "b")),
              "Input file :" + dir.File("a?b") + " does not exist. Please check");
}

// Dots are resolved in the text of the path: "/w/a" need not exist for "/w/./a/../pier.tv12d" to
// become "/w/pier.tv12d". An empty name stays empty and does not turn into the current folder.
TEST(ModelFileNames, FullNamesOfRelativeNames) {
    const std::string current = std::filesystem::current_path().string();
    EXPECT_EQ(AbsoluteFileName("pier.tv12d"), current + "/pier.tv12d");
    EXPECT_EQ(AbsoluteFileName("./models/../pier.tv12d"), current + "/pier.tv12d");
    EXPECT_EQ(AbsoluteFileName("/w/./a/../pier.tv12d"), "/w/pier.tv12d");
    EXPECT_EQ(AbsoluteFileName("/w/models/."), "/w/models");
    EXPECT_EQ(AbsoluteFileName("/"), "/");
    EXPECT_EQ(AbsoluteFileName(""), "");
}

// ".tv8d" is added only when there is no dot anywhere in the argument, the folder part included,
// which is why "/work.d/pier" comes back unchanged.
TEST(ModelFileNames, CommandLineAndDroppedFiles) {
    EXPECT_EQ(CommandLineFileName("pier"), "pier.tv8d");
    EXPECT_EQ(CommandLineFileName("/work/pier"), "/work/pier.tv8d");
    EXPECT_EQ(CommandLineFileName("/work.d/pier"), "/work.d/pier");
    EXPECT_EQ(CommandLineFileName("pier.tv12d"), "pier.tv12d");
    // A folder is not taken for a version-8 file.
    TTempDir dir;
    const std::string folder = (dir.Path() / "models").string();
    std::filesystem::create_directory(folder);
    // A dot in the temporary path would keep the name unchanged by itself, so the check says
    // something about folders only when the path has none.
    if (folder.find('.') == std::string::npos) {
        EXPECT_EQ(CommandLineFileName(folder), folder);
    }

    // The last character is replaced by "d", whatever it is, so a companion file leads to its
    // model: "pier.px12n" gives "pier.px12d" only if the "px" is not also mapped, and the expected
    // name shows that a lower-case "px" becomes "tv" while "PX" stays. The two bytes of the
    // accented letter count as one character, leaving no half of it behind.
    const TNameCase dropped[] = {
        {"/w/pier.tv12o", "/w/pier.tv12d"}, {"/w/pier.tv12a", "/w/pier.tv12d"},
        {"/w/pier.tv12d", "/w/pier.tv12d"}, {"/w/pier.px12n", "/w/pier.tv12d"},
        {"/w/pier.PX12n", "/w/pier.PX12d"}, {"/w/pier.tv11o", "/w/pier.tv11d"},
        {"/w/caf\xc3\xa9", "/w/cafd"},      {"", ""},
    };
    for (const TNameCase& c : dropped)
        EXPECT_EQ(DroppedModelFileName(c.Name), c.Expected) << c.Name;
}

} // namespace
