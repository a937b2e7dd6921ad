#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// The settings of a page set-up dialog: its options, the flag word the
// platform's dialog reads, the four page margins with their minimums, and
// the paper size the last confirmed dialog reported. All lengths are in the
// unit the options choose; nothing is converted.

enum class TPageSetupFlags {
    poDefaultMinMargins,
    poDisableMargins,
    poMargins,
    poMinMargins,
    poDisableOrientation,
    poDisablePaper,
    poDisablePrinter,
    poHundredthsOfMillimeters,
    poThousandthsOfInches,
};

// A set of the flags, one bit a member in enumeration order.
class TPageOptions {
public:
    TPageOptions() = default;
    TPageOptions(std::initializer_list<TPageSetupFlags> members);

    bool Has(TPageSetupFlags member) const { return (fBits & Bit(member)) != 0; }
    TPageOptions With(TPageSetupFlags member) const;
    TPageOptions Without(TPageSetupFlags member) const;
    bool operator==(const TPageOptions&) const = default;

private:
    static std::uint16_t Bit(TPageSetupFlags member) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(member));
    }
    std::uint16_t fBits = 0;
};

// The platform's flag of a member (poDefaultMinMargins has none: 0).
std::uint32_t PageSetupFlag(TPageSetupFlags member);

// The unit of the lengths.
enum class TPageUnit { HundredthsOfMillimeters, ThousandthsOfInches };

// The unit the options choose; with neither unit option, the unit of the
// user's measurement system.
TPageUnit PageUnitOf(const TPageOptions& options, bool metricLocale);

// The four sides of a page, left, top, right, bottom.
struct TPageSides {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

class TPageDialogSetup {
public:
    // Options {poDefaultMinMargins, poHundredthsOfMillimeters}, flags 0x8,
    // every length 0.
    TPageDialogSetup();

    const TPageOptions& Options() const { return fOptions; }
    // Within each exclusive pair (the default and the given minimum
    // margins; hundredths of millimetres and thousandths of inches) the
    // member newly added wins; when both are newly added, the default
    // minimum margins and hundredths of millimetres win.
    void SetOptions(TPageOptions value);
    // The OR of the platform flags of the options.
    std::uint32_t Flags() const { return fFlags; }

    // A margin is never set below its side's minimum, a minimum never above
    // its side's margin.
    int MarginLeft() const { return fMargin.Left; }
    void SetMarginLeft(int value);
    int MarginTop() const { return fMargin.Top; }
    void SetMarginTop(int value);
    int MarginRight() const { return fMargin.Right; }
    void SetMarginRight(int value);
    int MarginBottom() const { return fMargin.Bottom; }
    void SetMarginBottom(int value);
    int MinMarginLeft() const { return fMinMargin.Left; }
    void SetMinMarginLeft(int value);
    int MinMarginTop() const { return fMinMargin.Top; }
    void SetMinMarginTop(int value);
    int MinMarginRight() const { return fMinMargin.Right; }
    void SetMinMarginRight(int value);
    int MinMarginBottom() const { return fMinMargin.Bottom; }
    void SetMinMarginBottom(int value);
    TPageSides Margins() const { return fMargin; }
    TPageSides MinMargins() const { return fMinMargin; }

    // The paper's height and width as the last confirmed dialog reported them.
    int PaperLength() const { return fPaperLength; }
    int PaperWidth() const { return fPaperWidth; }

    // What a confirmed dialog (or the default printer) reports: the paper
    // size, then the margins through their setters, left, top, right,
    // bottom, so each stays at least at its minimum. The minimums are kept.
    void TakeReported(int paperLength, int paperWidth, const TPageSides& margins);

private:
    TPageOptions fOptions;
    std::uint32_t fFlags = 0;
    TPageSides fMargin;
    TPageSides fMinMargin;
    int fPaperLength = 0;
    int fPaperWidth = 0;
};

// The messages of the page set-up: "Error in " where, a line break and the
// message.
std::string PageSetupError(const std::string& where, const std::string& message);
// The error of a page set-up without a printer installed.
std::string NoPrinterError();
