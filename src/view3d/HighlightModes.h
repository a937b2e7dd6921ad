#pragma once

#include <array>
#include <string>

// The kinds of objects the highlight and select windows mark.
enum class THighlightKind { Piles, Plates, Nodes, Beams };

// The ways of choosing them, one radio button each, in the windows' order
// from the top: a typed number list, one number, a property (plate
// material, beam section), a generated axial or torque curve, a named set,
// all.
enum class THighlightMode { List, Number, Property, LDCurve, TRCurve, Set, All };
inline constexpr std::array<THighlightMode, 7> kHighlightModes = {
    THighlightMode::List,    THighlightMode::Number, THighlightMode::Property,
    THighlightMode::LDCurve, THighlightMode::TRCurve, THighlightMode::Set,
    THighlightMode::All};

// The texts of one kind's window; an empty radio caption is a radio the
// kind does not show.
struct THighlightKindText {
    std::string HighlightCaption;
    std::string SelectCaption;
    std::array<std::string, kHighlightModes.size()> Radios;
    // The label over the number in the number and "All" modes.
    std::string NumberLabel;
    // Over the property number when the window loads, and after a radio
    // click.
    std::string PropertyLabel;
    std::string PropertyClickLabel;
    std::string SetLabel;
};
const THighlightKindText& HighlightKindText(THighlightKind kind);

// The label over the number field in a mode; clicked: after a radio click.
const std::string& HighlightModeLabel(THighlightKind kind, THighlightMode mode, bool clicked);

// The view's i_highlightmode while a mode is chosen (before anything is
// marked in it): 0 the single object, 1 the objects flagged, 2 all.
int HighlightModeCode(THighlightMode mode);

// The modes whose number field takes a number within a count.
bool IsNumberedMode(THighlightMode mode);

// True with the value when AString is an integer, False otherwise.
bool IsNUmber(const std::string& AString, int& iNumber);
