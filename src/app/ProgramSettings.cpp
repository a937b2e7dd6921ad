#include "app/ProgramSettings.h"

#include "platform/Numbers.h"

#include <filesystem>

namespace {

struct TIntegerValue {
    const char* Name;
    int TProgramSettings::*Field;
};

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

struct TRealValue {
    const char* Name;
    double TProgramSettings::*Field;
};

constexpr TRealValue IncrementValues[] = {
    {"DeltaT", &TProgramSettings::DefDELTAT},
    {"DeltaTMIN", &TProgramSettings::DefDELTATMIN},
};

std::string RecentFileValue(int index) {
    return "File" + std::to_string(index + 1);
}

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

// Raises ESettingsError at the first value that cannot be read.
void ReadValues(const ISettingsStore& store, TProgramSettings& settings) {
    for (const TIntegerValue& value : IntegerValues)
        if (store.ValueExists(value.Name))
            settings.*value.Field = store.ReadInteger(value.Name);
    if (settings.DefWindowsPos > 0)
        ReadPlacement(store, settings);
    const char decimal = UserNumberFormat().DecimalSeparator;
    for (const TToleranceValue& value : ToleranceValues) {
        if (!store.ValueExists(value.Name))
            continue;
        const std::string text = store.ReadString(value.Name);
        if (!TryTextToFloat(text, settings.*value.Value, decimal))
            throw ESettingsError("'" + text + "' is not a valid floating point value");
        settings.*value.Text = text;
    }
    for (const TRealValue& value : IncrementValues)
        if (store.ValueExists(value.Name))
            settings.*value.Field = store.ReadBinaryDouble(value.Name);
    settings.CurDir = store.ReadString("Directory");
    for (int index = 0; index < TRecentFiles::NumberMaxPrevFile; ++index)
        settings.RecentFiles.PrevFile[index] = store.ReadString(RecentFileValue(index));
}

} // namespace

bool ReadProgramSettings(const ISettingsStore& store, TProgramSettings& settings,
                         const std::string& programFolder) {
    const bool exists = store.KeyExists();
    settings = TProgramSettings();
    if (!exists) {
        settings.CurDir = programFolder + std::filesystem::path::preferred_separator;
    } else {
        try {
            ReadValues(store, settings);
        } catch (const ESettingsError&) {
            const std::string curDir = settings.CurDir;
            settings = TProgramSettings();
            settings.CurDir = curDir;
        }
    }
    settings.RecentFiles.CountPrevFile();
    return exists;
}

void WriteProgramSettings(ISettingsStore& store, TProgramSettings& settings) {
    for (const TIntegerValue& value : IntegerValues)
        store.WriteInteger(value.Name, settings.*value.Field);
    for (const TIntegerValue& value : PlacementValues)
        store.WriteInteger(value.Name, settings.*value.Field);
    // 17 significant digits read back as the same number.
    const char decimal = UserNumberFormat().DecimalSeparator;
    for (const TToleranceValue& value : ToleranceValues) {
        settings.*value.Text = FloatToTextGeneral(settings.*value.Value, 17, decimal);
        store.WriteString(value.Name, settings.*value.Text);
    }
    for (const TRealValue& value : IncrementValues)
        store.WriteBinaryDouble(value.Name, settings.*value.Field);
    store.WriteString("Directory", settings.CurDir);
    for (int index = 0; index < TRecentFiles::NumberMaxPrevFile; ++index)
        store.WriteString(RecentFileValue(index), settings.RecentFiles.PrevFile[index]);
}
