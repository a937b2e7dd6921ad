/*
 * Moves the user's settings between TProgramSettings and a store of named values, driven by
 * constant tables that pair a value's name with a pointer to the member it belongs to. Reading and
 * writing walk the same tables, so an entry added to one of them is both loaded and saved.
 * ReadProgramSettings starts from the defaults, lays the stored values over them and returns to
 * the defaults when a value raises ESettingsError. WriteProgramSettings stores the whole set
 * without asking what has changed.
 */
#include "app/ProgramSettings.h"

#include "platform/Numbers.h"

#include <filesystem>

namespace {

// Field is a pointer to member, so one constant table serves whichever settings object it is
// applied to.
struct TIntegerValue {
    const char* Name;
    int TProgramSettings::*Field;
};

// WindowsPos stands here and not with the placement, because its value decides whether the
// placement is read at all.
constexpr TIntegerValue IntegerValues[] = {
    {"NumProcs", &TProgramSettings::DefNumProcs}, {"MaxFD", &TProgramSettings::DefMAXFD},
    {"MaxIT", &TProgramSettings::DefMAXIT},       {"SIUnits", &TProgramSettings::DefSIUnits},
    {"ConType", &TProgramSettings::DefConType},   {"AxialPiles", &TProgramSettings::DefAxialPiles},
    {"AdjustEI", &TProgramSettings::DefAdjustEI}, {"WindowsPos", &TProgramSettings::DefWindowsPos},
};

// Read only as a whole, and only when WindowsPos says a placement is stored.
constexpr TIntegerValue PlacementValues[] = {
    {"WindowsState", &TProgramSettings::DefWindowsState},
    {"BoundLeft", &TProgramSettings::DefBoundLeft},
    {"BoundTop", &TProgramSettings::DefBoundTop},
    {"BoundWidth", &TProgramSettings::DefBoundWidth},
    {"BoundHeight", &TProgramSettings::DefBoundHeight},
};

// Only the text is stored; the number is parsed from it on reading, and the text is made from the
// number on writing.
struct TToleranceValue {
    const char* Name;
    double TProgramSettings::*Value;
    std::string TProgramSettings::*Text;
};

constexpr TToleranceValue ToleranceValues[] = {
    {"TolFDStr", &TProgramSettings::DefTOLFD, &TProgramSettings::DefTOLFDStr},
    {"TolFD1Str", &TProgramSettings::DefTOLFD1, &TProgramSettings::DefTOLFD1Str},
    {"TolFD1SIStr", &TProgramSettings::DefTOLFD1SI, &TProgramSettings::DefTOLFD1SIStr},
    {"TolFD2Str", &TProgramSettings::DefTOLFD2, &TProgramSettings::DefTOLFD2Str},
    {"TolPStr", &TProgramSettings::DefTOLP, &TProgramSettings::DefTOLPStr},
    {"TolPSIStr", &TProgramSettings::DefTOLPSI, &TProgramSettings::DefTOLPSIStr},
};

// These reals are stored in binary, so they need neither a text field nor a decimal separator.
struct TRealValue {
    const char* Name;
    double TProgramSettings::*Field;
};

constexpr TRealValue IncrementValues[] = {
    {"DeltaT", &TProgramSettings::DefDELTAT},
    {"DeltaTMIN", &TProgramSettings::DefDELTATMIN},
};

struct TTextValue {
    const char* Name;
    std::string TProgramSettings::*Field;
};

// Read and written in this order, after the increments; the recent files
// follow them.
constexpr TTextValue TextValues[] = {
    {"Word Processor", &TProgramSettings::WordProcessor},
    {"Name", &TProgramSettings::UserName},
    {"Company", &TProgramSettings::UserCompany},
    {"Directory", &TProgramSettings::CurDir},
};

struct TFlagValue {
    const char* Name;
    bool TProgramSettings::*Field;
    bool Missing; // the value when the store has none
};

// Missing counts only when the store's key exists. On a first run the field initialisers of
// TProgramSettings apply instead, so PlotCaseCombs starts false there but reads true from a store
// that lacks it.
constexpr TFlagValue FlagValues[] = {
    {"ButtonsGeneral", &TProgramSettings::ShowGeneralButtons, true},
    {"ButtonsHelp", &TProgramSettings::ShowHelpButtons, true},
    {"ButtonsDataInput", &TProgramSettings::ShowDataInputButtons, true},
    {"ButtonsOptions", &TProgramSettings::ShowOptionsButtons, true},
    {"ButtonsComputations", &TProgramSettings::ShowComputationsButtons, true},
    {"ButtonsViews", &TProgramSettings::ShowViewButtons, true},
    {"ButtonsTransform", &TProgramSettings::ShowTransformButtons, true},
    {"ButtonsOutput", &TProgramSettings::ShowOutputButtons, true},
    {"ButtonsPlots", &TProgramSettings::ShowPlotsButtons, true},
    {"ButtonsEditPile", &TProgramSettings::ShowPileButtons, true},
    {"CheckUpdates", &TProgramSettings::CheckUpdatesWeb, false},
    {"PlotCaseCombs", &TProgramSettings::PlotLoadCaseCombs, true},
    {"LimitActive", &TProgramSettings::LimitActivePlots, true},
};

// Names count from 1: index 0 gives "File1" and index 9 gives "File10".
std::string RecentFileValue(int index) {
    return "File" + std::to_string(index + 1);
}

// DefWindowsPos is 0 until all five values have been read, so an early return leaves it at "no
// placement". Fields filled before that return keep their numbers, which do not count while
// DefWindowsPos is 0. A complete placement sets it to exactly 1, whatever positive number was
// stored.
void ReadPlacement(const ISettingsStore& store, TProgramSettings& settings) {
    settings.DefWindowsPos = 0;
    for (const TIntegerValue& value : PlacementValues)
        settings.*value.Field = 0;
    for (const TIntegerValue& value : PlacementValues) {
        if (!store.ValueExists(value.Name))
            return;
        settings.*value.Field = store.ReadInteger(value.Name);
    }
    settings.DefWindowsPos = 1;
}

// A tolerance is written with "."; one stored by an earlier program in the
// user's decimal separator reads too. A text that reads with neither leaves
// the default, so a change of locale loses no other setting.
void ReadTolerance(const ISettingsStore& store, const TToleranceValue& value,
                   TProgramSettings& settings) {
    const std::string text = store.ReadString(value.Name);
    double number = 0.0;
    if (TryTextToFloat(text, number) ||
        TryTextToFloat(text, number, UserNumberFormat().DecimalSeparator)) {
        // Number and text are set together or not at all, so they cannot disagree. The text is
        // kept as stored: one with a decimal comma stays that way until WriteProgramSettings
        // formats it anew.
        settings.*value.Value = number;
        settings.*value.Text = text;
    }
}

// Raises ESettingsError at the first value that cannot be read.
void ReadValues(const ISettingsStore& store, TProgramSettings& settings) {
    for (const TIntegerValue& value : IntegerValues)
        if (store.ValueExists(value.Name))
            settings.*value.Field = store.ReadInteger(value.Name);
    // This must follow the integer loop, which has just filled DefWindowsPos from the store.
    if (settings.DefWindowsPos > 0)
        ReadPlacement(store, settings);
    for (const TToleranceValue& value : ToleranceValues)
        if (store.ValueExists(value.Name))
            ReadTolerance(store, value, settings);
    for (const TRealValue& value : IncrementValues)
        if (store.ValueExists(value.Name))
            settings.*value.Field = store.ReadBinaryDouble(value.Name);
    // No ValueExists test is needed: a missing text reads as empty, which is also the default of
    // these fields and of the recent files below.
    for (const TTextValue& value : TextValues)
        settings.*value.Field = store.ReadString(value.Name);
    for (int index = 0; index < TRecentFiles::NumberMaxPrevFile; ++index)
        settings.RecentFiles.PrevFile[index] = store.ReadString(RecentFileValue(index));
    for (const TFlagValue& value : FlagValues)
        settings.*value.Field =
            store.ValueExists(value.Name) ? StrtoBool(store.ReadString(value.Name)) : value.Missing;
}

} // namespace

// StrtoBool accepts exactly this lower-case spelling, so the two must change together.
std::string BooltoStr(bool value) {
    return value ? "true" : "false";
}

bool StrtoBool(const std::string& value) {
    return value == "true";
}

bool ReadProgramSettings(const ISettingsStore& store, TProgramSettings& settings,
                         const std::string& programFolder) {
    const bool exists = store.KeyExists();
    // Resetting first means that a value the store lacks ends up at its default and not at what
    // the caller's object held before.
    settings = TProgramSettings();
    if (!exists) {
        settings.CurDir = programFolder + std::filesystem::path::preferred_separator;
    } else {
        try {
            ReadValues(store, settings);
        } catch (const ESettingsError&) {
            // The exception can leave settings partly filled, so the whole object is replaced. The
            // three texts carried over are read after the integers, tolerances and increments;
            // when one of those raised the error, they are still empty here.
            TProgramSettings defaults;
            defaults.UserName = settings.UserName;
            defaults.UserCompany = settings.UserCompany;
            defaults.CurDir = settings.CurDir;
            settings = defaults;
        }
    }
    // ReadValues fills the entries but not their number. Counting here covers all paths: it closes
    // gaps in a stored list and gives 0 for a default one.
    settings.RecentFiles.CountPrevFile();
    return exists;
}

// settings is not const because the tolerance texts are rewritten on the way out.
void WriteProgramSettings(ISettingsStore& store, TProgramSettings& settings) {
    for (const TIntegerValue& value : IntegerValues)
        store.WriteInteger(value.Name, settings.*value.Field);
    // The placement is written even when DefWindowsPos is 0; ReadValues then skips it.
    for (const TIntegerValue& value : PlacementValues)
        store.WriteInteger(value.Name, settings.*value.Field);
    // 17 significant digits read back as the same number, in any locale.
    for (const TToleranceValue& value : ToleranceValues) {
        settings.*value.Text = FloatToTextGeneral(settings.*value.Value, 17);
        store.WriteString(value.Name, settings.*value.Text);
    }
    for (const TRealValue& value : IncrementValues)
        store.WriteBinaryDouble(value.Name, settings.*value.Field);
    for (const TTextValue& value : TextValues)
        store.WriteString(value.Name, settings.*value.Field);
    // Empty entries are written too, so a shortened list overwrites the names stored earlier.
    for (int index = 0; index < TRecentFiles::NumberMaxPrevFile; ++index)
        store.WriteString(RecentFileValue(index), settings.RecentFiles.PrevFile[index]);
    for (const TFlagValue& value : FlagValues)
        store.WriteString(value.Name, BooltoStr(settings.*value.Field));
}
