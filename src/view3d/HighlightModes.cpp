/*
 * Holds the captions and labels of the highlight and select windows in one constant table per
 * object kind, and answers small questions about the modes. HighlightModeLabel picks a label from
 * the row HighlightKindText returns, except for the two curve modes, whose labels are the same for
 * every kind.
 */
#include "view3d/HighlightModes.h"

#include "platform/Numbers.h"

#include <cstddef>

namespace {

// Radio captions in the order of kHighlightModes.
const THighlightKindText kTexts[] = {
    {"Highlight Piles",
     "Select Piles",
     {"By Input Pile Number", "By Pile Number", "By Pile Property", "By Generated LD Curve",
      "By Generated TR Curve", "By Pile Set", "All"},
     "Pile Number",
     "Prop. Number",
     "Prop. Number",
     "Pile Set"},
    {"Highlight Plates",
     "Select Plates",
     {"By Input Plate Number", "By Plate Number", "By Plate Property", "", "", "By Plate Set",
      "All"},
     "Plate Number",
     "Property Number",
     "Mater. Number",
     "Plate Set"},
    {"Highlight Nodes",
     "Select Nodes",
     {"By Input Node Number", "By Node Number", "", "", "", "By Node Set", "All"},
     "Node Number",
     "",
     "",
     "Node Set"},
    {"Highlight Beams",
     "Select Beams",
     {"By Input Beam Number", "By Beam Number", "By Section Number", "", "", "By Beam Set",
      "All"},
     "Beam Number",
     "Section Number",
     "Section Number",
     "Beam Set"},
};

} // namespace

// The kind's value is the row index, so kTexts must keep the order of THighlightKind. The
// reference stays valid for the whole run.
const THighlightKindText& HighlightKindText(THighlightKind kind) {
    return kTexts[static_cast<std::size_t>(kind)];
}

const std::string& HighlightModeLabel(THighlightKind kind, THighlightMode mode, bool clicked) {
    const THighlightKindText& t = HighlightKindText(kind);
    switch (mode) {
    case THighlightMode::Property:
        // The two texts differ for plates only: "Property Number" at first, "Mater. Number" after
        // a click.
        return clicked ? t.PropertyClickLabel : t.PropertyLabel;
    case THighlightMode::LDCurve: {
        // Static because the function returns a reference, which a local string would leave
        // dangling.
        static const std::string ld = "Gen. LD Curve";
        return ld;
    }
    case THighlightMode::TRCurve: {
        static const std::string tr = "Gen. TR Curve";
        return tr;
    }
    case THighlightMode::Set:
        return t.SetLabel;
    default:
        return t.NumberLabel;
    }
}

int HighlightModeCode(THighlightMode mode) {
    switch (mode) {
    case THighlightMode::Number:
        return 0;
    case THighlightMode::LDCurve:
        return 3;
    case THighlightMode::TRCurve:
        return 4;
    case THighlightMode::All:
        return 2;
    // List, Property and Set mark objects by flags, so they share code 1.
    default:
        return 1;
    }
}

bool IsNumberedMode(THighlightMode mode) {
    return mode == THighlightMode::Number || mode == THighlightMode::Property ||
           mode == THighlightMode::LDCurve || mode == THighlightMode::TRCurve;
}

// Follows TryTextToInt for what counts as an integer.
bool IsNUmber(const std::string& AString, int& iNumber) {
    return TryTextToInt(AString, iNumber);
}
