// Runs the definition compiler on small definition files and checks that it
// refuses the faulty ones with file, line and reason.

#include "support/TempDir.h"

#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// ExitCode is the raw result of std::system, whose encoding depends on the platform, so the tests
// only tell zero from non-zero. Errors holds the complete error output.
struct TRun {
    int ExitCode;
    std::string Errors;
};

// Compiles the definition into Sample.cpp, and with a table list into that file.
TRun RunFormc(const TTempDir& dir, const std::string& definition,
              const std::string& tableList = "") {
    const std::string input = dir.File("Sample.tdef");
    // The temporary stream is closed at the end of this statement, so the definition is on disk
    // before the tool starts. Binary mode keeps the line ends as written.
    std::ofstream(input, std::ios::binary) << definition;
    std::string command =
        std::string("\"") + TORVI_FORMC + "\" \"" + input + "\" \"" + dir.File("Sample.cpp") + "\"";
    if (!tableList.empty())
        command += " \"" + tableList + "\"";
    // std::system returns nothing but a status, so the messages go through a file in the same
    // directory.
    command += " 2> \"" + dir.File("errors.txt") + "\"";
    const int status = std::system(command.c_str());
    return {status, ReadFileBytes(dir.File("errors.txt"))};
}

const char* const kHeader = "form TSampleForm SampleForm\n";

// The definition gathers spellings that are easily refused by mistake: an unpaired quote inside a
// comment, escaped quotes and a tab in a text, an empty name, and a template identifier, 99, that
// no table in the file carries.
TEST(FormcTool, CompilesAValidFile) {
    TTempDir dir;
    // A plain and a chart table may share an identifier; templates may come
    // later in the file or be given by identifier.
    const TRun run = RunFormc(dir, std::string(kHeader) + R"(
# comment with a "quote
table TGridTable Layers
  Identifier 7
  Caption "Soil \"Layers\"\t"
  column 0 enum
    name "Clay"
    name ""
  column 1 table
    template Clay2
    template 99
table TGridTableChart Clay
  Identifier 7
  VisibleChart True
  Ycolumn 1
table TGridTable Clay2
  Identifier 8
)");
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    // A valid file must leave the error output empty, so even a harmless notice would fail here.
    EXPECT_EQ(run.Errors, "");
}

TEST(FormcTool, ListsTheTablesInFormOrder) {
    TTempDir dir;
    // The chart table stands first and both share identifier 3, so a list grouped by family with
    // plain tables in front, or one keyed by identifier alone, would not pass.
    const TRun run = RunFormc(dir, std::string(kHeader) + R"(
table TGridTableChart Curves
  Identifier 3
table TGridTable Layers
  Identifier 3
)",
                              dir.File("SampleTables.inc"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::string list = ReadFileBytes(dir.File("SampleTables.inc"));
    const std::size_t first = list.find("TORVI_FORM_TABLE(TGridTableChart, Curves)\n");
    const std::size_t second = list.find("TORVI_FORM_TABLE(TGridTable, Layers)\n");
    // The presence of both entries is checked apart from their order, because npos is the largest
    // value and a missing second entry would satisfy the comparison.
    EXPECT_NE(first, std::string::npos) << list;
    EXPECT_NE(second, std::string::npos) << list;
    EXPECT_LT(first, second);
}

// Each body has one fault, and the whole error output is compared, so a second message would fail
// as well.
TEST(FormcTool, RefusesFaultyFilesNamingFileAndLine) {
    struct Case {
        const char* body; // after the form line, which is line 1
        const char* message;
    };
    const Case cases[] = {
        {"table TGridTable A\n  column 0 string\n    default \"open\n",
         ":4: text without closing double quote"},
        {"table TGridTable A\n  Identifier 1\n  column 0 table\n    template Missing\n",
         ":5: unknown template 'Missing': no table of that name in this file"},
        {"table TGridTable A\n  Identifier 4\ntable TGridTable B\n  Identifier 4\n",
         ":5: identifier 4 already used by table 'A' of the same family"},
        {"table TGridTableChart A\n  Identifier 4\ntable TGridTable B\n  column 0 table\n"
         "    template A\n",
         ":6: template 'A' is a chart table; a plain table takes its templates from its own "
         "family"},
        {"table TGridTable A\n  column 0 float\n    topdepth\n  column 1 int\n",
         ":4: topdepth column 0 of table 'A' is not followed by a real column"},
        {"table TGridTable A\n  column 0 float\n    topdepth\n",
         ":4: topdepth column 0 of table 'A' is not followed by a real column"},
        {"table TGridTable A\n  column 0 int\n    units \"L\"\n",
         ":4: 'units' does not apply to int columns"},
        {"table TGridTable A\n  column 1 int\n", ":3: column 1 out of order, expected column 0"},
        {"table TGridTable A\n  MinRows two\n", ":3: 'two' is not an integer"},
        {"table TGridTable A\n  GetDataFromFile True\n",
         ":3: 'GetDataFromFile' applies to chart tables only"},
        {"table TGridTable A\ntable TGridTableChart A\n",
         ":3: table 'A' defined twice (first at line 2)"},
        {"table TGridTable A\n  colour red\n", ":3: unknown item 'colour'"},
        {"  heading \"x\"\n", ":2: 'heading' outside a column"},
        // Templates that lead back to their table would copy it without end.
        {"table TGridTable A\n  Identifier 1\n  column 0 table\n    template A\n",
         ":2: the templates of table 'A' lead back to it (A -> A)"},
        {"table TGridTable A\n  Identifier 1\n  column 0 table\n    template B\n"
         "table TGridTable B\n  Identifier 2\n  column 0 enum\n    name \"x\"\n    name \"y\"\n"
         "  column 1 table\n    template none\n    template 1\n",
         ":2: the templates of table 'A' lead back to it (A -> B -> A)"},
    };
    for (const Case& c : cases) {
        // A new directory per case keeps the files of one run away from the next.
        TTempDir dir;
        const TRun run = RunFormc(dir, std::string(kHeader) + c.body);
        EXPECT_NE(run.ExitCode, 0) << c.body;
        const std::string expected = "formc: error: " + dir.File("Sample.tdef") + c.message + "\n";
        EXPECT_EQ(run.Errors, expected) << c.body;
    }
}

TEST(FormcTool, RefusesAFileWithoutFormLine) {
    TTempDir dir;
    const TRun run = RunFormc(dir, "table TGridTable A\n");
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_NE(run.Errors.find("Sample.tdef:1: the file must start with a form line"),
              std::string::npos)
        << run.Errors;
}

} // namespace
