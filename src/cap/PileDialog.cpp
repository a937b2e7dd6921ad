/*
 * Holds the pile dialog's logic apart from its controls: fields reached by name or number, list
 * contents, text parsing, change marks, and the path of a pile from model to dialog and back.
 * LoadPile converts stored values to shown ones, keeps them in Back and rereads the settings.
 * PileFieldChanged compares entries with Back and moves the marks. CollectPileValues checks the
 * entries against the settings, and SavePile converts the result back and passes it to the cap
 * model according to kodeinsert. One field number indexes the field table, the marks and the
 * values, so their orders must agree.
 */
#include "cap/PileDialog.h"

#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "platform/Exception.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Per field: the control, its label (3-D), the name of its loaded value and
// whether it is shown in 2-D and in 3-D.
struct TFieldRow {
    const char* Control;
    const char* Label;
    const char* Back;
    bool In2D;
    bool In3D;
};

// A row's position is its field number, so the rows must follow the PileField constants; BackField
// returns that position, and the control and label lookups index by it.
constexpr std::array<TFieldRow, PileValueCount> kFields{{
    {"HeadType", "Pile Head Connection, z-z", "PileHeadBack", true, true},
    {"HeadTypeyy", "Pile Head Connection, y-y", "PileHeadyyBack", false, true},
    {"NumberofPiles", "Number of Piles", "NumberofPilesBack", true, false},
    {"PileType", "Pile Property Type", "PileTypeBack", true, true},
    {"SoilResistance", "Soil Resistance (p-y) Curve Set", "SoilResistanceBack", true, true},
    {"AxialLoad", "Axial Load-Settlement Curve Set", "AxialLoadBack", true, true},
    {"TorqueRotation", "Torque Rotation Curve Set", "TorqueRotationBack", false, true},
    {"RedFactDepthY", "Set of Lateral Red. Fact. at Depth ", "RedFactDepthYBack", true, true},
    {"RedFactDepthZ", "Set of Red. Fact. at Depth (Z-dir)", "RedFactDepthZBack", false, true},
    {"RotationalSpring", "Rotational Spring, z-z", "RotationalSpringBack", true, true},
    {"RotationalSpringyy", "Rotational Spring, y-y", "RotationalSpringyyBack", false, true},
    {"PiletoPileSpace", "Pile to Pile Space", "PiletoPileSpaceBack", true, false},
    {"PMultiplier", "P - Multiplier (Y - dir) ", "PMultiplierBack", true, true},
    {"YMultiplier", "Y - Multiplier (Y - dir)", "YMultiplierBack", true, true},
    {"PMultiplierZ", "P - Multiplier (Z - dir)", "PMultiplierZBack", false, true},
    {"YMultiplierZ", "Y - Multiplier (Z - dir)", "YMultiplierZBack", false, true},
    {"RedAxialLoad", "Reduction Factor Axial Load", "RedAxialLoadBack", true, true},
    {"CenterX", "X Coord", "CenterXBack", true, true},
    {"CenterY", "Y Coord", "CenterYBack", true, true},
    {"CenterZ", "Z Coord", "CenterZBack", false, true},
    {"Alpha", "Angle Alpha **", "AlphaBack", true, true},
    {"Beta", "Angle Beta ***", "BetaBack", false, true},
    {"Theta", "Angle Theta", "ThetaBack", false, true},
    {"Distance", "Distance from pile top to ground line *", "DistanceBack", true, true},
}};

const char* const kMarkLetters = "kfg";
// Field numbers at which the k, f and g names begin. With nine integer fields these are 0, 9 and
// 17, and the counts 9, 8 and 7 then cover fields 0 to 23 without a gap.
constexpr std::array<int, 3> kMarkFirstField{0, PileIntegerCount, PileIntegerCount + 8};
constexpr std::array<int, 3> kMarkCount{9, 8, 7};

// The switches and list sizes by name.
struct TSettingRow {
    const char* Name;
    bool TPileDialogSettings::*Switch;
    int TPileDialogSettings::*Size;
};
// Each row fills one of the two member pointers and leaves the other null; the name lookups below
// test which one is set to learn whether the setting is a bool or an int.
const std::array<TSettingRow, 12> kSettings{{
    {"AxialLoadEnabled", &TPileDialogSettings::AxialLoadEnabled, nullptr},
    {"SoilResistanceEnabled", &TPileDialogSettings::SoilResistanceEnabled, nullptr},
    {"TorqueRotationEnabled", &TPileDialogSettings::TorqueRotationEnabled, nullptr},
    {"FactorAxialLoadEnabled", &TPileDialogSettings::FactorAxialLoadEnabled, nullptr},
    {"RedFactorDepthEnabled", &TPileDialogSettings::RedFactorDepthEnabled, nullptr},
    {"PYMultiplierEnabled", &TPileDialogSettings::PYMultiplierEnabled, nullptr},
    {"AxialLoadNumber", nullptr, &TPileDialogSettings::AxialLoadNumber},
    {"SoilResistanceNumber", nullptr, &TPileDialogSettings::SoilResistanceNumber},
    {"TorqueRotationNumber", nullptr, &TPileDialogSettings::TorqueRotationNumber},
    {"PileTypeNumber", nullptr, &TPileDialogSettings::PileTypeNumber},
    {"RedFactDepthYNumber", nullptr, &TPileDialogSettings::RedFactDepthYNumber},
    {"RedFactDepthZNumber", nullptr, &TPileDialogSettings::RedFactDepthZNumber},
}};

// The mark a name such as "k4" or "g7" stands for, -1 for none.
int MarkField(const std::string& name) {
    // The length is checked first because name[0] and name[1] are read below.
    if (name.size() < 2 || name.size() > 3)
        return -1;
    const char* letter = std::char_traits<char>::find(kMarkLetters, 3, name[0]);
    const std::optional<int> number = ListInteger(name.substr(1));
    // ListInteger accepts a sign, which a mark name must not have, so "k+4" is turned away here.
    if (!letter || !number || name[1] == '+' || name[1] == '-')
        return -1;
    const auto group = static_cast<std::size_t>(letter - kMarkLetters);
    if (*number < 1 || *number > kMarkCount[group])
        return -1;
    // The number is 1-based within its letter: "g4" gives 17 + 4 - 1 = 20, which is Alpha, while
    // "k10" has already failed the count check.
    return kMarkFirstField[group] + *number - 1;
}

int BackField(const std::string& name) {
    for (int field = 0; field < PileValueCount; ++field)
        if (name == kFields[field].Back)
            return field;
    return -1;
}

const TSettingRow* Setting(const std::string& name) {
    for (const TSettingRow& row : kSettings)
        if (name == row.Name)
            return &row;
    return nullptr;
}

// Being noreturn, it lets PileDialogField end without a return value once the last lookup has
// failed.
[[noreturn]] void NoField(const std::string& name) {
    throw EAssertionFailed("TdlgNewPile has no field " + name);
}

// Both ends are included, and a last below first yields an empty list, as for the pile types when
// their table has no rows (1 to 0).
std::vector<std::string> Range(int first, int last) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n)
        items.push_back(std::to_string(n));
    return items;
}

struct TListRange {
    int First;
    int Last;
};
// The default case stands for RedFactDepthZ. Head fields and the number of piles must not be
// passed, as they would get that range too; PileListItems deals with them beforehand and
// CollectPileValues starts at PileType.
TListRange ListRange(int field, const TPileDialogSettings& s) {
    switch (field) {
    case PileField::PileType:
        return {1, s.PileTypeNumber};
    case PileField::SoilResistance:
        return {-s.SoilResistanceNumber, s.SoilResistanceNumber};
    case PileField::AxialLoad:
        return {0, s.AxialLoadNumber};
    case PileField::TorqueRotation:
        return {0, s.TorqueRotationNumber};
    case PileField::RedFactDepthY:
        return {0, s.RedFactDepthYNumber};
    default:
        return {0, s.RedFactDepthZNumber};
    }
}

bool IsSpring(int field) {
    return field == PileField::RotationalSpring || field == PileField::RotationalSpringyy;
}

// A null table counts as empty, so its list size becomes 0 instead of a null pointer being read.
int Rows(const TGridTable* table) {
    return table ? table->RowCount() : 0;
}

// For a text of blanks alone the forward search stops at the end and the backward one at the
// beginning, so first < last fails and the result is empty. The unsigned char parameter keeps
// negative values away from isspace, where they would be undefined.
std::string Trimmed(const std::string& text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

} // namespace

TPileDialogSettings ReadPileDialogSettings() {
    TPileDialogSettings s;
    if (!GroupData)
        return s;
    const TGroupData& m = *GroupData;
    s.AxialLoadEnabled = m.KAX == 1;
    s.SoilResistanceEnabled = m.KLP == 1;
    s.TorqueRotationEnabled = m.KTM == 1;
    s.FactorAxialLoadEnabled = m.RFAL == 1;
    s.RedFactorDepthEnabled = m.IFAD == 1;
    s.PYMultiplierEnabled = m.IFA == 2 || m.IFA == 4;
    const TMainTables& t = MainTables();
    s.PileTypeNumber = Rows(t.PileType);
    s.AxialLoadNumber = Rows(t.LDSetData1);
    s.SoilResistanceNumber = Rows(t.LSRData1);
    s.TorqueRotationNumber = Rows(t.TRSetData1);
    s.RedFactDepthYNumber = Rows(t.RedLatDepthSet);
    // Both depth lists choose from the rows of the same table, so their sizes are equal.
    s.RedFactDepthZNumber = s.RedFactDepthYNumber;
    return s;
}

// The value must hold the type the name calls for, or std::get throws std::bad_variant_access: int
// for the pile number, mode, marks, integer fields and list sizes, double for the real fields,
// bool for the switches. The row found by Setting stays in scope for the next branch, so one
// lookup serves both kinds of setting.
void SetPileDialogField(TPileDialogData& data, const std::string& name, const TDialogValue& value) {
    if (name == "pilenumber")
        data.pilenumber = std::get<int>(value);
    else if (name == "kodeinsert")
        data.kodeinsert = std::get<int>(value);
    else if (const int mark = MarkField(name); mark >= 0)
        PileMark(data.Marks, mark) = std::get<int>(value);
    else if (const int back = BackField(name); back >= 0)
        SetPileValue(data.Back, back,
                     back < PileIntegerCount ? std::get<int>(value) : std::get<double>(value));
    else if (const TSettingRow* row = Setting(name); row && row->Switch)
        data.Settings.*row->Switch = std::get<bool>(value);
    else if (row && row->Size)
        data.Settings.*row->Size = std::get<int>(value);
    else
        NoField(name);
}

TDialogValue PileDialogField(const TPileDialogData& data, const std::string& name) {
    if (name == "pilenumber")
        return data.pilenumber;
    if (name == "kodeinsert")
        return data.kodeinsert;
    if (const int mark = MarkField(name); mark >= 0)
        return PileMark(data.Marks, mark);
    if (const int back = BackField(name); back >= 0) {
        // Both kinds are read into a double; integer fields are cast back so that the result holds
        // the type SetPileDialogField expects for the same name.
        const double v = PileValue(data.Back, back);
        return back < PileIntegerCount ? TDialogValue(static_cast<int>(v)) : TDialogValue(v);
    }
    if (const TSettingRow* row = Setting(name))
        return row->Switch ? TDialogValue(data.Settings.*row->Switch)
                           : TDialogValue(data.Settings.*row->Size);
    NoField(name);
}

// The at() lookup throws std::out_of_range for a number outside 0 to 23; a negative one turns into
// a huge index and fails the same way.
const char* PileFieldControl(int field) {
    return kFields.at(static_cast<std::size_t>(field)).Control;
}

std::string PileFieldLabel(int field, bool twoD) {
    if (field == PileField::Alpha && twoD)
        return "Batter Angle **";
    return kFields.at(static_cast<std::size_t>(field)).Label;
}

bool PileFieldShown(int field, bool twoD) {
    const TFieldRow& row = kFields.at(static_cast<std::size_t>(field));
    return twoD ? row.In2D : row.In3D;
}

// Fields without a switch, among them the heads, the pile type and the coordinates, fall to the
// default and are enabled. CollectPileValues uses the answer to decide whether a list text must
// lie in the list's range.
bool PileFieldEnabled(int field, const TPileDialogSettings& s) {
    switch (field) {
    case PileField::SoilResistance:
        return s.SoilResistanceEnabled;
    case PileField::AxialLoad:
        return s.AxialLoadEnabled;
    case PileField::TorqueRotation:
        return s.TorqueRotationEnabled;
    case PileField::RedFactDepthY:
    case PileField::RedFactDepthZ:
        return s.RedFactorDepthEnabled;
    case PileField::PMultiplier:
    case PileField::YMultiplier:
    case PileField::PMultiplierZ:
    case PileField::YMultiplierZ:
        return s.PYMultiplierEnabled;
    case PileField::RedAxialLoad:
        return s.FactorAxialLoadEnabled;
    default:
        return true;
    }
}

bool PileFieldIsList(int field) {
    return field >= 0 && field < PileIntegerCount && field != PileField::NumberofPiles;
}

// The head texts come in code order, so the item at index 0 has code 1. The number of piles and
// the real fields yield no items.
std::vector<std::string> PileListItems(int field, const TPileDialogSettings& settings) {
    if (field == PileField::HeadType || field == PileField::HeadTypeyy)
        return {HeadText(1), HeadText(2), HeadText(3)};
    if (!PileFieldIsList(field))
        return {};
    const TListRange range = ListRange(field, settings);
    return Range(range.First, range.Last);
}

std::string PileFieldUnits(int field) {
    if (IsSpring(field))
        return GroupData && GroupData->UseKipsLoad() ? "F1-L" : "F-L";
    switch (field) {
    case PileField::PiletoPileSpace:
    case PileField::CenterX:
    case PileField::CenterY:
    case PileField::CenterZ:
    case PileField::Distance:
        return "L2";
    default:
        return {};
    }
}

int PileFieldUnitsSystem() {
    return GroupData && GroupData->SIUnits() ? 2 : 1;
}

// Reverses HeadText for codes 1 to 3. Another code sent through HeadText and back comes out as 3,
// which LoadPile relies on.
int HeadCode(const std::string& text) {
    if (text == "Fixed")
        return 2;
    if (text == "Pinned")
        return 1;
    return 3;
}

std::string HeadText(int code) {
    if (code == 1)
        return "Pinned";
    if (code == 2)
        return "Fixed";
    return "Elastically Restrained";
}

// Looks at the last character alone: "12+" is held back while "12+3" passes.
bool CheckLastChar(const std::string& text) {
    if (text.empty())
        return false;
    return std::string_view("%&*+-/=^|").find(text.back()) == std::string_view::npos;
}

std::vector<std::string> GenerateCombo(int kk) {
    return Range(1, kk);
}

std::vector<std::string> GenerateCombo1(int kk) {
    return Range(-kk, kk);
}

std::vector<std::string> GenerateCombo2(int kk) {
    return Range(0, kk);
}

// std::from_chars takes a minus sign but no plus, so a leading plus is removed first. It must also
// consume the whole text: " +3 " gives 3, while "2.5" and "3a" stop early and a number too large
// for int reports an error, and these give nullopt.
std::optional<int> ListInteger(const std::string& text) {
    std::string t = Trimmed(text);
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    int value = 0;
    const char* end = t.data() + t.size();
    const auto [last, error] = std::from_chars(t.data(), end, value);
    if (t.empty() || error != std::errc() || last != end)
        return std::nullopt;
    return value;
}

bool PileFieldWaitsForExpression(int field) {
    switch (field) {
    case PileField::Theta:
    case PileField::RotationalSpring:
    case PileField::RotationalSpringyy:
    case PileField::PiletoPileSpace:
    case PileField::CenterX:
    case PileField::CenterY:
    case PileField::CenterZ:
    case PileField::Alpha:
    case PileField::Beta:
    case PileField::Distance:
        return true;
    default:
        return false;
    }
}

namespace {

// The mark after a change to a value that differs from the loaded one or not.
int MoveMark(int& mark, bool differs) {
    // With a loaded value of 5 and mark 0, entering 6 sets 2 and entering 5 again restores 0. From
    // mark 1 the same entries give 3, which then stays, since the equal branch undoes 2 alone.
    // Marks 2 and 3 do not move on a further difference.
    if (differs) {
        if (mark == 0)
            mark = 2;
        else if (mark == 1) {
            mark = 3;
            return 1;
        }
    } else if (mark == 2) {
        mark = 0;
    }
    return 0;
}

} // namespace

int CheckValuesInt(int& mark, int loaded, std::optional<int> current) {
    return current ? MoveMark(mark, *current != loaded) : 0;
}

// Rounding comes before the comparison, so 2.6 against a loaded 3 is no difference.
int CheckValuesDataInt(int& mark, int loaded, std::optional<double> current) {
    return current ? MoveMark(mark, std::round(*current) != loaded) : 0;
}

int CheckValuesFloat(int& mark, double loaded, std::optional<double> current) {
    return current ? MoveMark(mark, *current != loaded) : 0;
}

// The value arrives as a double and is brought to the kind of the loaded one: the number of piles
// in CheckValuesDataInt, list integers by lround here, reals unchanged. It must be in shown units,
// because Back holds those.
bool PileFieldChanged(TPileDialogData& data, int field, std::optional<double> value) {
    int& mark = PileMark(data.Marks, field);
    if (field == PileField::NumberofPiles)
        return CheckValuesDataInt(mark, data.Back.i[field], value) == 1;
    if (field < PileIntegerCount) {
        const std::optional<int> current =
            value ? std::optional<int>(static_cast<int>(std::lround(*value))) : std::nullopt;
        return CheckValuesInt(mark, data.Back.i[field], current) == 1;
    }
    return CheckValuesFloat(mark, PileValue(data.Back, field), value) == 1;
}

namespace {

// The values with both springs converted by the model.
TPileValues ConvertSprings(TPileValues values, double (TGroupData::*convert)(double) const) {
    // x[0] and x[1] are the two springs. The set comes in by value, so the caller's own is
    // untouched, and without a model it goes back unconverted.
    if (GroupData)
        for (const int spring : {0, 1})
            values.x[spring] = (*GroupData.*convert)(values.x[spring]);
    return values;
}

} // namespace

TPileValues ShownPileValues(const TPileValues& stored) {
    return ConvertSprings(stored, &TGroupData::AdjustLoad);
}

// Undoes ShownPileValues; a set must pass through the pair once each way, or the springs are
// converted twice.
TPileValues StoredPileValues(const TPileValues& shown) {
    return ConvertSprings(shown, &TGroupData::ReAdjustLoad);
}

// Back takes the shown values because entries are compared with it. A stored head code of 0
// becomes 3 by way of its text; kept as 0, it would differ from the 3 that the list text reads
// back as, and an untouched head would look changed.
TPileValues LoadPile(TPileDialogData& data, const TPileEdit& stored) {
    data.Marks = stored.Marks;
    data.Back = ShownPileValues(stored.Values);
    // The loaded head codes are those the lists show.
    for (int head : {PileField::HeadType, PileField::HeadTypeyy})
        data.Back.i[head] = HeadCode(HeadText(data.Back.i[head]));
    data.Settings = ReadPileDialogSettings();
    return data.Back;
}

std::optional<TPileValues> CollectPileValues(const TPileDialogData& data,
                                             const TPileEntries& entries, bool twoD,
                                             std::string& problem) {
    const auto refuse = [&](int field, const std::string& what) {
        // The label is trimmed because one such as that of RedFactDepthY ends in a blank.
        problem = Trimmed(PileFieldLabel(field, twoD)) + " must be " + what +
                  "\rPlease check and try again";
        return std::nullopt;
    };
    TPileValues values;
    for (int head : {PileField::HeadType, PileField::HeadTypeyy})
        values.i[head] = HeadCode(entries.Texts[head]);
    const double piles = entries.NumberofPiles;
    // A NaN fails the floor comparison and an infinity the bounds, and the upper limit keeps the
    // cast to int in range. Where the field is hidden, a bad number goes unreported and the value
    // TPileValues starts with stays.
    if (piles != std::floor(piles) || piles < 1 || piles > 1e9) {
        if (PileFieldShown(PileField::NumberofPiles, twoD))
            return refuse(PileField::NumberofPiles, "a whole number of at least 1");
    } else {
        values.i[PileField::NumberofPiles] = static_cast<int>(piles);
    }
    for (int field = PileField::PileType; field < PileIntegerCount; ++field) {
        const TListRange range = ListRange(field, data.Settings);
        const std::string list =
            "one of the list, " + std::to_string(range.First) + " to " + std::to_string(range.Last);
        // The text must be an integer even for a hidden or disabled list, since it is stored
        // either way; the range alone is waived. With two axial sets, "3" is refused while the
        // field is enabled and kept as 3 while it is off.
        const std::optional<int> value = ListInteger(entries.Texts[field]);
        if (!value)
            return refuse(field, "a whole number, " + list);
        // A list the user cannot reach keeps what it holds.
        const bool checked = PileFieldShown(field, twoD) && PileFieldEnabled(field, data.Settings);
        if (checked && (*value < range.First || *value > range.Last))
            return refuse(field, list);
        values.i[field] = *value;
    }
    // The reals are taken over unchecked; the shift makes Reals[0] the value of field 9.
    for (int field = PileIntegerCount; field < PileValueCount; ++field)
        SetPileValue(values, field, entries.Reals[field - PileIntegerCount]);
    return values;
}

// The values must still be in shown units, as CollectPileValues returns them. Marks go along when
// existing piles are changed but not when one is added, and a mode other than Selected and OnePile
// adds. The redraw follows the change so that it comes after the new data is handed over.
void SavePile(const TPileDialogData& data, const TPileValues& shown) {
    ICapModel& model = CapModel();
    const TPileValues stored = StoredPileValues(shown);
    if (data.kodeinsert == PileDialogMode::Selected)
        model.ChangeDataPiles({stored, data.Marks});
    else if (data.kodeinsert == PileDialogMode::OnePile)
        model.ChangeDataPile(data.pilenumber, {stored, data.Marks});
    else
        model.AddDataPile(stored);
    model.RedrawPileChanges();
}

std::string PileLayoutCaption(int kodeinsert, int pilenumber, const std::vector<int>& selected) {
    const std::string prefix = "Pile Layout - ";
    // Outside the Selected mode pilenumber is a pile's own number; past this point it is the count
    // of selected piles.
    if (kodeinsert != PileDialogMode::Selected)
        return prefix + "Pile Number " + std::to_string(pilenumber);
    if (pilenumber == 1 && !selected.empty())
        return prefix + "Pile Number " + std::to_string(selected[0]);
    // Seven piles numbered 1 to 7 are listed as "1, 2, 3, 4, 5,.....": at most five numbers
    // appear, and the dots depend on the count passed in, not on the length of the list.
    std::string caption = prefix + std::to_string(pilenumber) + " Piles " + " ( ";
    const std::size_t shown = std::min<std::size_t>(selected.size(), 5);
    for (std::size_t n = 0; n < shown; ++n)
        caption += (n ? ", " : "") + std::to_string(selected[n]);
    if (pilenumber > 5)
        caption += ",.....";
    return caption + " ) ";
}

// For a main window of 1000 by 800 at (0, 0) and a dialog of 600 by 500, the centre is (750, 400)
// and the corner (450, 150); the right edge would reach 1050, so Left is pulled back to 400.
TScreenRect PileDialogPlacement(const TScreenRect& main, int width, int height) {
    const int centreX = static_cast<int>(std::lround(main.Width * 0.75));
    const int centreY = static_cast<int>(std::lround(main.Height * 0.5));
    TScreenRect r{main.Left + centreX - width / 2, main.Top + centreY - height / 2, width, height};
    r.Top = std::min(r.Top, main.Top + main.Height - height);
    r.Left = std::min(r.Left, main.Left + main.Width - width);
    return r;
}
