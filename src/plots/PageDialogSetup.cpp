/*
 * Keeps a page set-up's options, flag word and lengths consistent with each other as they change.
 * SetOptions settles the exclusive pairs against the options held before and then rebuilds the
 * flag word from the result, so the two change together. Margins and minimums limit each other
 * side by side through their setters, and a reported page takes the same path.
 */
#include "plots/PageDialogSetup.h"

#include <algorithm>
#include <array>

TPageOptions::TPageOptions(std::initializer_list<TPageSetupFlags> members) {
    for (TPageSetupFlags member : members)
        fBits = static_cast<std::uint16_t>(fBits | Bit(member));
}

TPageOptions TPageOptions::With(TPageSetupFlags member) const {
    TPageOptions options = *this;
    options.fBits = static_cast<std::uint16_t>(fBits | Bit(member));
    return options;
}

TPageOptions TPageOptions::Without(TPageSetupFlags member) const {
    TPageOptions options = *this;
    // The complement is computed as an int; the cast cuts it back to the sixteen bits of the set.
    options.fBits = static_cast<std::uint16_t>(fBits & ~Bit(member));
    return options;
}

namespace {

// Indexed by the enumerator's value, so the entries must stay in the order of TPageSetupFlags.
constexpr std::array<std::uint32_t, 9> kFlags = {
    0x0,   // PSD_DEFAULTMINMARGINS
    0x10,  // PSD_DISABLEMARGINS
    0x2,   // PSD_MARGINS
    0x1,   // PSD_MINMARGINS
    0x100, // PSD_DISABLEORIENTATION
    0x200, // PSD_DISABLEPAPER
    0x20,  // PSD_DISABLEPRINTER
    0x8,   // PSD_INHUNDREDTHSOFMILLIMETERS
    0x4,   // PSD_INTHOUSANDTHSOFINCHES
};

// The member of a pair that the new set adds to the current one pushes its
// partner out.
TPageOptions NewlyAddedWins(TPageOptions value, const TPageOptions& current, TPageSetupFlags added,
                            TPageSetupFlags partner) {
    // A member the current set already had does not count as added, so it cannot push out a
    // partner that is new.
    if (value.Has(added) && !current.Has(added))
        return value.Without(partner);
    return value;
}

} // namespace

std::uint32_t PageSetupFlag(TPageSetupFlags member) {
    return kFlags[static_cast<std::size_t>(member)];
}

TPageUnit PageUnitOf(const TPageOptions& options, bool metricLocale) {
    // Hundredths of millimetres are tested first and so decide for a set that holds both units.
    if (options.Has(TPageSetupFlags::poHundredthsOfMillimeters))
        return TPageUnit::HundredthsOfMillimeters;
    if (options.Has(TPageSetupFlags::poThousandthsOfInches))
        return TPageUnit::ThousandthsOfInches;
    return metricLocale ? TPageUnit::HundredthsOfMillimeters : TPageUnit::ThousandthsOfInches;
}

TPageDialogSetup::TPageDialogSetup() {
    SetOptions({TPageSetupFlags::poDefaultMinMargins, TPageSetupFlags::poHundredthsOfMillimeters});
}

void TPageDialogSetup::SetOptions(TPageOptions value) {
    using enum TPageSetupFlags;
    // Each call sees the result of the one before, so the order settles ties: with both margin
    // members new, this call drops poMinMargins and the next finds nothing to do. fOptions must
    // keep the old set until all four are done.
    value = NewlyAddedWins(value, fOptions, poDefaultMinMargins, poMinMargins);
    value = NewlyAddedWins(value, fOptions, poMinMargins, poDefaultMinMargins);
    value = NewlyAddedWins(value, fOptions, poHundredthsOfMillimeters, poThousandthsOfInches);
    value = NewlyAddedWins(value, fOptions, poThousandthsOfInches, poHundredthsOfMillimeters);
    fOptions = value;
    // Rebuilt from zero so that flags of dropped options vanish; the default options give 0x0 |
    // 0x8 = 0x8.
    fFlags = 0;
    for (std::size_t m = 0; m < kFlags.size(); ++m)
        if (fOptions.Has(static_cast<TPageSetupFlags>(m)))
            fFlags |= kFlags[m];
}

void TPageDialogSetup::SetMarginLeft(int value) {
    fMargin.Left = std::max(value, fMinMargin.Left);
}
void TPageDialogSetup::SetMarginTop(int value) {
    fMargin.Top = std::max(value, fMinMargin.Top);
}
void TPageDialogSetup::SetMarginRight(int value) {
    fMargin.Right = std::max(value, fMinMargin.Right);
}
void TPageDialogSetup::SetMarginBottom(int value) {
    fMargin.Bottom = std::max(value, fMinMargin.Bottom);
}
void TPageDialogSetup::SetMinMarginLeft(int value) {
    // The limit is the margin at this moment, so the margin has to be raised first: on a new
    // object a minimum of 500 becomes min(500, 0) = 0.
    fMinMargin.Left = std::min(value, fMargin.Left);
}
void TPageDialogSetup::SetMinMarginTop(int value) {
    fMinMargin.Top = std::min(value, fMargin.Top);
}
void TPageDialogSetup::SetMinMarginRight(int value) {
    fMinMargin.Right = std::min(value, fMargin.Right);
}
void TPageDialogSetup::SetMinMarginBottom(int value) {
    fMinMargin.Bottom = std::min(value, fMargin.Bottom);
}

void TPageDialogSetup::TakeReported(int paperLength, int paperWidth, const TPageSides& margins) {
    fPaperLength = paperLength;
    fPaperWidth = paperWidth;
    SetMarginLeft(margins.Left);
    SetMarginTop(margins.Top);
    SetMarginRight(margins.Right);
    SetMarginBottom(margins.Bottom);
}

std::string PageSetupError(const std::string& where, const std::string& message) {
    return "Error in " + where + "\r" + message;
}

std::string NoPrinterError() {
    // Gives three lines parted by "\r": "Error getting Printer", "Error in GetPrinter" and
    // "Printer not Assigned".
    return "Error getting Printer\r" + PageSetupError("GetPrinter", "Printer not Assigned");
}
