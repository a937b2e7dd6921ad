/*
 * Checks how program settings are written to and read from an ISettingsStore, here a map in
 * memory. Edited() supplies the settings, WriteProgramSettings puts them into the map, a test may
 * then replace single entries, and ReadProgramSettings has to bring back the stored values,
 * defaults or a full reset, which ExpectSameValues compares. A TUserNumberFormat sets the decimal
 * separator while it is in scope, so it must live around the calls that depend on it.
 */
#include "app/ProgramSettings.h"
#include "platform/Numbers.h"
#include "support/UserNumberFormat.h"

#include <gtest/gtest.h>
#include <map>
#include <variant>

namespace {

// A store in memory; a value has the kind it was written with.
class TMemoryStore : public ISettingsStore {
public:
    using TValue = std::variant<int, std::string, double>;

    // Kept apart from Values, because a key that exists without values is read differently from
    // one that was never written.
    bool Exists = true;
    std::map<std::string, TValue> Values;

    bool KeyExists() const override { return Exists; }
    bool ValueExists(const std::string& name) const override { return Values.count(name) > 0; }
    int ReadInteger(const std::string& name) const override { return Read<int>(name); }
    std::string ReadString(const std::string& name) const override {
        // A missing string reads as empty, while a missing number makes Values.at throw
        // std::out_of_range. Code that reads numbers has to ask ValueExists first.
        return ValueExists(name) ? Read<std::string>(name) : std::string();
    }
    double ReadBinaryDouble(const std::string& name) const override { return Read<double>(name); }
    void WriteInteger(const std::string& name, int value) override { Write(name, value); }
    void WriteString(const std::string& name, const std::string& value) override {
        Write(name, value);
    }
    void WriteBinaryDouble(const std::string& name, double value) override { Write(name, value); }

private:
    template <class T> T Read(const std::string& name) const {
        const T* value = std::get_if<T>(&Values.at(name));
        // get_if gives null unless the variant holds exactly T. Nothing is converted, so even an
        // int read as a double ends in ESettingsError.
        if (!value)
            throw ESettingsError(name);
        return *value;
    }
    void Write(const std::string& name, TValue value) {
        // The first write creates the key, so a store that began with Exists false is found by the
        // next read.
        Exists = true;
        Values[name] = std::move(value);
    }
};

// Settings different from the defaults in every field.
TProgramSettings Edited() {
    TProgramSettings s;
    s.DefNumProcs = 4;
    s.DefMAXFD = 250;
    s.DefMAXIT = 300;
    s.DefConType = 1;
    s.DefAxialPiles = 1;
    s.DefAdjustEI = 1;
    s.DefTOLFD = 0.00002;
    s.DefTOLFD1 = 0.1;
    // A third has no finite decimal form, so it compares equal after a round trip only if full
    // double precision is kept.
    s.DefTOLFD1SI = 1.0 / 3.0;
    s.DefTOLFD2 = 2.5e-7;
    s.DefTOLP = 0.003;
    s.DefTOLPSI = 7.62e-5;
    s.DefDELTAT = 0.5;
    s.DefDELTATMIN = 0.125;
    s.DefSIUnits = 2;
    s.DefWindowsPos = 1;
    s.DefWindowsState = 2;
    s.DefBoundLeft = 10;
    s.DefBoundTop = 20;
    s.DefBoundWidth = 800;
    s.DefBoundHeight = 600;
    s.CurDir = "/work/models";
    s.RecentFiles.UpdatePrevFile("/work/models/a.tv12d");
    // The later file goes on top, so b.tv12d is the one stored as File1.
    s.RecentFiles.UpdatePrevFile("/work/models/b.tv12d");
    s.ShowHelpButtons = false;
    s.ShowPileButtons = false;
    s.WordProcessor = "/usr/bin/gedit";
    s.UserName = "A. Engineer";
    s.UserCompany = "Piles & Co";
    s.CheckUpdatesWeb = true;
    s.PlotLoadCaseCombs = true;
    s.LimitActivePlots = false;
    return s;
}

// EXPECT_EQ goes on after a failure, so one run shows all the fields that differ. Tolerances are
// compared exactly, without a margin. DefTOLFD1Str is not compared here; a test that needs it
// checks it separately.
void ExpectSameValues(const TProgramSettings& a, const TProgramSettings& b) {
    EXPECT_EQ(a.DefNumProcs, b.DefNumProcs);
    EXPECT_EQ(a.DefMAXFD, b.DefMAXFD);
    EXPECT_EQ(a.DefMAXIT, b.DefMAXIT);
    EXPECT_EQ(a.DefConType, b.DefConType);
    EXPECT_EQ(a.DefAxialPiles, b.DefAxialPiles);
    EXPECT_EQ(a.DefAdjustEI, b.DefAdjustEI);
    EXPECT_EQ(a.DefTOLFD, b.DefTOLFD);
    EXPECT_EQ(a.DefTOLFD1, b.DefTOLFD1);
    EXPECT_EQ(a.DefTOLFD1SI, b.DefTOLFD1SI);
    EXPECT_EQ(a.DefTOLFD2, b.DefTOLFD2);
    EXPECT_EQ(a.DefTOLP, b.DefTOLP);
    EXPECT_EQ(a.DefTOLPSI, b.DefTOLPSI);
    EXPECT_EQ(a.DefDELTAT, b.DefDELTAT);
    EXPECT_EQ(a.DefDELTATMIN, b.DefDELTATMIN);
    EXPECT_EQ(a.DefSIUnits, b.DefSIUnits);
    EXPECT_EQ(a.DefWindowsPos, b.DefWindowsPos);
    EXPECT_EQ(a.DefWindowsState, b.DefWindowsState);
    EXPECT_EQ(a.DefBoundLeft, b.DefBoundLeft);
    EXPECT_EQ(a.DefBoundTop, b.DefBoundTop);
    EXPECT_EQ(a.DefBoundWidth, b.DefBoundWidth);
    EXPECT_EQ(a.DefBoundHeight, b.DefBoundHeight);
    EXPECT_EQ(a.CurDir, b.CurDir);
    EXPECT_EQ(a.RecentFiles.PrevFile, b.RecentFiles.PrevFile);
    EXPECT_EQ(a.RecentFiles.NumberPrevFile, b.RecentFiles.NumberPrevFile);
    // Pointers to members let one loop compare the flags. A new flag has to be added to this list,
    // or a difference in it goes unnoticed.
    const bool TProgramSettings::*flags[] = {
        &TProgramSettings::ShowGeneralButtons,      &TProgramSettings::ShowHelpButtons,
        &TProgramSettings::ShowDataInputButtons,    &TProgramSettings::ShowOptionsButtons,
        &TProgramSettings::ShowComputationsButtons, &TProgramSettings::ShowViewButtons,
        &TProgramSettings::ShowTransformButtons,    &TProgramSettings::ShowOutputButtons,
        &TProgramSettings::ShowPlotsButtons,        &TProgramSettings::ShowPileButtons,
        &TProgramSettings::CheckUpdatesWeb,         &TProgramSettings::PlotLoadCaseCombs,
        &TProgramSettings::LimitActivePlots,
    };
    for (const bool TProgramSettings::*flag : flags)
        EXPECT_EQ(a.*flag, b.*flag);
    EXPECT_EQ(a.WordProcessor, b.WordProcessor);
    EXPECT_EQ(a.UserName, b.UserName);
    EXPECT_EQ(a.UserCompany, b.UserCompany);
}

TEST(ProgramSettings, TheFirstRunTakesTheDefaults) {
    TMemoryStore store;
    store.Exists = false;
    // Starting from edited settings shows that the defaults are really assigned; with a fresh
    // object, a read that did nothing would pass for most fields.
    TProgramSettings settings = Edited();
    EXPECT_FALSE(ReadProgramSettings(store, settings, "/opt/torvi"));
    TProgramSettings defaults;
    // On a first run the program folder becomes the working folder, with a slash added at the end.
    defaults.CurDir = "/opt/torvi/";
    ExpectSameValues(settings, defaults);
    EXPECT_EQ(settings.DefMAXFD, 100);
    EXPECT_EQ(settings.DefTOLFD1SI, 0.00000254);
    // Nothing is written by reading.
    EXPECT_TRUE(store.Values.empty());
}

TEST(ProgramSettings, WrittenSettingsReadBackInAnyDecimalSeparator) {
    for (char writtenIn : {'.', ','})
        for (char readIn : {'.', ','}) {
            SCOPED_TRACE(std::string("written under ") + writtenIn + ", read under " + readIn);
            TMemoryStore store;
            store.Exists = false;
            TProgramSettings written = Edited();
            {
                // The block ends the writer's number format before the reader's is made, so each
                // of the two calls runs under its own separator.
                TUserNumberFormat user(writtenIn);
                WriteProgramSettings(store, written);
            }
            // Edited() sets only the number 0.1. The matching text is expected in the settings
            // themselves after the write, with a point under either separator.
            EXPECT_EQ(written.DefTOLFD1Str, "0.1");
            // This tolerance is stored as text with a point, whatever the user's separator, while
            // DeltaT is stored as a double. Unused places in the file list are written as empty
            // strings, as File10 shows.
            EXPECT_EQ(std::get<std::string>(store.Values.at("TolFD2Str")), "2.5E-7");
            EXPECT_EQ(std::get<double>(store.Values.at("DeltaT")), 0.5);
            EXPECT_EQ(std::get<std::string>(store.Values.at("File1")), "/work/models/b.tv12d");
            EXPECT_EQ(std::get<std::string>(store.Values.at("File10")), "");
            EXPECT_EQ(std::get<std::string>(store.Values.at("ButtonsHelp")), "false");
            EXPECT_EQ(std::get<std::string>(store.Values.at("CheckUpdates")), "true");
            EXPECT_EQ(std::get<std::string>(store.Values.at("Word Processor")), "/usr/bin/gedit");
            TUserNumberFormat user(readIn);
            TProgramSettings read;
            EXPECT_TRUE(ReadProgramSettings(store, read, "/opt/torvi"));
            ExpectSameValues(read, written);
            EXPECT_EQ(read.DefTOLFD1Str, written.DefTOLFD1Str);
        }
}

TEST(ProgramSettings, FlagsAreTrueOnlyWhenStoredExactlyTrue) {
    EXPECT_EQ(BooltoStr(true), "true");
    EXPECT_EQ(BooltoStr(false), "false");
    for (const char* text : {"True", "TRUE", " true", "1", "", "yes"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(StrtoBool(text));
        TMemoryStore store;
        // Only this flag is stored. A stored text other than "true" gives false, whereas the
        // missing flag for the general buttons keeps its default, true.
        store.Values = {{"ButtonsHelp", std::string(text)}};
        TProgramSettings settings;
        ReadProgramSettings(store, settings, "/opt/torvi");
        EXPECT_FALSE(settings.ShowHelpButtons);
        EXPECT_TRUE(settings.ShowGeneralButtons);
    }
    EXPECT_TRUE(StrtoBool("true"));
}

TEST(ProgramSettings, TheGraphCaptionFlagDependsOnWhetherTheKeyExists) {
    TMemoryStore store;
    TProgramSettings settings;
    // PlotLoadCaseCombs has two defaults: false when the key does not exist, and true when it
    // exists without this value. The other two flags come out the same in both cases.
    store.Exists = false;
    ReadProgramSettings(store, settings, "/opt/torvi");
    EXPECT_FALSE(settings.PlotLoadCaseCombs);
    EXPECT_TRUE(settings.LimitActivePlots);
    EXPECT_FALSE(settings.CheckUpdatesWeb);
    store.Exists = true;
    ReadProgramSettings(store, settings, "/opt/torvi");
    EXPECT_TRUE(settings.PlotLoadCaseCombs);
    EXPECT_TRUE(settings.LimitActivePlots);
    EXPECT_FALSE(settings.CheckUpdatesWeb);
}

TEST(ProgramSettings, ATolerancesTextIsReadWithEitherSeparator) {
    const struct {
        char User;
        const char* Text;
        double Read; // 0: the default
    } cases[] = {
        {'.', "0.0003", 0.0003}, {',', "0.0003", 0.0003}, {',', "0,0003", 0.0003},
        {'.', "0,0003", 0.0},    {'.', "", 0.0},          {',', "many", 0.0},
    };
    // Under a comma both 0.0003 and 0,0003 are read; under a point 0,0003 is not. Unreadable or
    // empty text costs only this tolerance its value, unlike a value of the wrong kind elsewhere,
    // which resets the settings.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " under " + c.User);
        TUserNumberFormat user(c.User);
        TMemoryStore store;
        TProgramSettings written = Edited();
        WriteProgramSettings(store, written);
        store.Values["TolPStr"] = std::string(c.Text);
        TProgramSettings read;
        ReadProgramSettings(store, read, "/opt/torvi");
        // Only the tolerance concerned changes.
        TProgramSettings expected = written;
        expected.DefTOLP = c.Read != 0.0 ? c.Read : TProgramSettings().DefTOLP;
        ExpectSameValues(read, expected);
    }
}

TEST(ProgramSettings, MissingValuesTakeTheirDefaults) {
    TMemoryStore store;
    // File2 is stored without a File1. The gap is closed on reading, so the file ends up on top,
    // just as UpdatePrevFile would place it in an empty list.
    store.Values = {{"MaxFD", 7}, {"File2", std::string("/w/x.tv12d")}};
    TProgramSettings settings = Edited();
    EXPECT_TRUE(ReadProgramSettings(store, settings, "/opt/torvi"));
    TProgramSettings expected;
    expected.DefMAXFD = 7;
    expected.RecentFiles.UpdatePrevFile("/w/x.tv12d");
    // The key exists but lacks this flag, which then reads as true and not as the false of a new
    // settings object.
    expected.PlotLoadCaseCombs = true;
    ExpectSameValues(settings, expected);
}

TEST(ProgramSettings, AnIncompletePlacementIsNotUsed) {
    TMemoryStore store;
    // Width and height are missing, so the stored WindowsPos of 1 must be ignored and read as 0.
    store.Values = {{"WindowsPos", 1}, {"WindowsState", 2}, {"BoundLeft", 10}, {"BoundTop", 20}};
    TProgramSettings settings;
    ReadProgramSettings(store, settings, "/opt/torvi");
    EXPECT_EQ(settings.DefWindowsPos, 0);

    store.Values["BoundWidth"] = 800;
    store.Values["BoundHeight"] = 600;
    ReadProgramSettings(store, settings, "/opt/torvi");
    EXPECT_EQ(settings.DefWindowsPos, 1);
    EXPECT_EQ(settings.DefWindowsState, 2);
    EXPECT_EQ(settings.DefBoundHeight, 600);
}

// The cases show the order of reading: MaxIT and DeltaT fail before the user's name is read,
// Company fails after the name, and File3 and LimitActive fail after the working folder. The
// DeltaT case stores an int where a double is due.
TEST(ProgramSettings, AValueThatCannotBeReadResetsEverything) {
    // What was read of the user's name, organisation and working folder
    // before the failure stays.
    const struct {
        const char* Name;
        TMemoryStore::TValue Value;
        const char* User;
        const char* Company;
        const char* CurDir;
    } cases[] = {
        {"MaxIT", std::string("many"), "", "", ""},
        {"DeltaT", 1, "", "", ""},
        {"Company", 5, "A. Engineer", "", ""},
        {"File3", 3, "A. Engineer", "Piles & Co", "/work/models"},
        {"LimitActive", 0, "A. Engineer", "Piles & Co", "/work/models"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TUserNumberFormat user('.');
        TMemoryStore store;
        TProgramSettings written = Edited();
        WriteProgramSettings(store, written);
        store.Values[c.Name] = c.Value;
        TProgramSettings read;
        ReadProgramSettings(store, read, "/opt/torvi");
        TProgramSettings expected;
        expected.UserName = c.User;
        expected.UserCompany = c.Company;
        // After a failure the working folder can stay empty; it is not set to the program folder
        // as on a first run.
        expected.CurDir = c.CurDir;
        ExpectSameValues(read, expected);
        EXPECT_FALSE(read.PlotLoadCaseCombs);
    }
}

} // namespace
