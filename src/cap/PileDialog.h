#pragma once

#include "cap/PileValues.h"
#include "model/DialogFactories.h"
#include "platform/ScreenRect.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The pile add and edit dialog (TdlgNewPile) without its window: its fields,
// the change marks, the lists, the checks of the values collected and the
// hand-over to the pile editing of the cap model (CapModel()). Its fields
// 0 to 23 are those of TPileValues, in that order.

// The modes of kodeinsert.
namespace PileDialogMode {
constexpr int Selected = 0; // every pile selected in the 3D view
constexpr int Add = 1;
constexpr int OnePile = 2;
} // namespace PileDialogMode

// The field numbers the window names.
namespace PileField {
constexpr int HeadType = 0, HeadTypeyy = 1, NumberofPiles = 2, PileType = 3, SoilResistance = 4,
              AxialLoad = 5, TorqueRotation = 6, RedFactDepthY = 7, RedFactDepthZ = 8,
              RotationalSpring = 9, RotationalSpringyy = 10, PiletoPileSpace = 11,
              PMultiplier = 12, YMultiplier = 13, PMultiplierZ = 14, YMultiplierZ = 15,
              RedAxialLoad = 16, CenterX = 17, CenterY = 18, CenterZ = 19, Alpha = 20, Beta = 21,
              Theta = 22, Distance = 23;
} // namespace PileField

// Which optional fields the dialog offers and how many sets each list holds.
struct TPileDialogSettings {
    bool AxialLoadEnabled = false;
    bool SoilResistanceEnabled = false;
    bool TorqueRotationEnabled = false;
    bool FactorAxialLoadEnabled = false;
    bool RedFactorDepthEnabled = false;
    bool PYMultiplierEnabled = false;
    int AxialLoadNumber = 0;
    int SoilResistanceNumber = 0;
    int TorqueRotationNumber = 0;
    int PileTypeNumber = 0;
    int RedFactDepthYNumber = 0;
    int RedFactDepthZNumber = 0;
};
// From the current model (KAX, KLP, KTM, RFAL, IFAD, IFA) and the rows of the
// curve-set tables; all off and 0 without a model.
TPileDialogSettings ReadPileDialogSettings();

// The dialog's public fields: the mode, the pile number (add mode: the number
// of the next pile; one pile: the pile shown; selected piles: how many), the
// marks, the values loaded (as shown: springs in kips where the model shows
// kips) and the settings.
struct TPileDialogData {
    int pilenumber = 0;
    int kodeinsert = PileDialogMode::Add;
    TPileMarks Marks;
    TPileValues Back;
    TPileDialogSettings Settings;
};
// The fields by their names (pilenumber, kodeinsert, k1 ... g7, PileHeadBack
// ... DistanceBack, the switches and list sizes); another name raises
// EAssertionFailed.
void SetPileDialogField(TPileDialogData& data, const std::string& name, const TDialogValue& value);
TDialogValue PileDialogField(const TPileDialogData& data, const std::string& name);

// ---- The fields ----
// The control's name ("HeadType") and its label as shown, without units.
const char* PileFieldControl(int field);
std::string PileFieldLabel(int field, bool twoD);
// The field is shown in a 2-D (twoD) or 3-D model.
bool PileFieldShown(int field, bool twoD);
// The settings enable the field (the springs follow their head lists).
bool PileFieldEnabled(int field, const TPileDialogSettings& settings);
// The nine integer fields are lists, except the number of piles.
bool PileFieldIsList(int field);
// The list's items ("1" to N for the pile types, "-N" to "N" for the p-y sets,
// "0" to N otherwise; the heads' three texts).
std::vector<std::string> PileListItems(int field, const TPileDialogSettings& settings);
// The units string of a length or spring field in the current model ("" for
// the others) and the units system of the labels (1 English, 2 SI).
std::string PileFieldUnits(int field);
int PileFieldUnitsSystem();

// ---- Texts ----
// Head connection: "Fixed" 2, "Pinned" 1, any other text 3; back the three
// texts, any code but 1 and 2 "Elastically Restrained".
int HeadCode(const std::string& text);
std::string HeadText(int code);
// False while the entry is empty or ends in an operator: an expression still
// being typed.
bool CheckLastChar(const std::string& text);
// The lists: 1 to kk, -kk to kk, 0 to kk.
std::vector<std::string> GenerateCombo(int kk);
std::vector<std::string> GenerateCombo1(int kk);
std::vector<std::string> GenerateCombo2(int kk);
// A list text as an integer: digits with an optional sign, blanks around.
std::optional<int> ListInteger(const std::string& text);

// ---- Change marks ----
// The user changed the field to value (nullopt: the text is no value yet,
// and nothing moves). Compared with the loaded value: different moves 0 to 2
// and 1 to 3; equal moves 2 back to 0 and keeps 3. True when a mark went from
// 1 to 3, after which every control is repainted.
bool PileFieldChanged(TPileDialogData& data, int field, std::optional<double> value);
// The steps of PileFieldChanged by kind: a list's integer, the number of
// piles (rounded) and a real, each compared exactly with the loaded value;
// nullopt moves nothing. 1 exactly when the mark went from 1 to 3, else 0.
int CheckValuesInt(int& mark, int loaded, std::optional<int> current);
int CheckValuesDataInt(int& mark, int loaded, std::optional<double> current);
int CheckValuesFloat(int& mark, double loaded, std::optional<double> current);
// The field waits for CheckLastChar before it compares.
bool PileFieldWaitsForExpression(int field);
// A field with mark 1 is painted silver.
inline bool PileFieldSilver(const TPileDialogData& data, int field) {
    return PileMark(data.Marks, field) == 1;
}

// ---- Loading and saving ----
// The values as shown (springs through AdjustLoad) and back (ReAdjustLoad).
TPileValues ShownPileValues(const TPileValues& stored);
TPileValues StoredPileValues(const TPileValues& shown);
// A loaded pile: marks as given, the values shown as the loaded values, the
// settings read again. Returns the values to show.
TPileValues LoadPile(TPileDialogData& data, const TPileEdit& stored);
// What the controls hold when the values are collected: the texts of the
// lists (index as the field; the number of piles' unused), the number of
// piles as evaluated and the reals of fields 9 to 23 as shown.
struct TPileEntries {
    std::array<std::string, PileIntegerCount> Texts;
    double NumberofPiles = 1.0;
    std::array<double, PileValueCount - PileIntegerCount> Reals{};
};
// The values to save, or nullopt with the message that names the first
// field that cannot be stored: a list text that is no integer, a list shown
// and enabled whose text is not one of its items, a number of piles shown
// that is not a whole number of at least 1. Head texts other than "Fixed"
// and "Pinned" count as "Elastically Restrained".
std::optional<TPileValues> CollectPileValues(const TPileDialogData& data,
                                             const TPileEntries& entries, bool twoD,
                                             std::string& problem);
// The values shown handed to the pile editing by the mode (AddDataPile,
// ChangeDataPile of pilenumber, ChangeDataPiles), then RedrawPileChanges.
void SavePile(const TPileDialogData& data, const TPileValues& shown);

// The caption of the "Pile Layout" group; selected holds the numbers of the
// piles selected.
std::string PileLayoutCaption(int kodeinsert, int pilenumber, const std::vector<int>& selected);
// Where a new dialog of that size opens over the main window: centred on
// three quarters of its width and half its height, kept inside it on the
// right and at the bottom.
TScreenRect PileDialogPlacement(const TScreenRect& main, int width, int height);
