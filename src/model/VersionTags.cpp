/*
 * Builds the program's version and date texts from a few constants, and sorts version tags by two
 * independent routes. The Check functions for versions up to 10 compare the whole tag with known
 * ones, while those for 11 and 12, like VersionFamilyOf, look for a part anywhere in it. The two
 * routes can therefore differ: "TORVI7.0.25" fails CheckVersion7 yet VersionFamilyOf gives
 * Version7. All comparisons are case-sensitive, and nothing here keeps state.
 */
#include "model/VersionTags.h"

#include <initializer_list>
#include <string>

namespace {

constexpr std::string_view ProgramName = "Torvi";
constexpr std::string_view ProgramShortNameUpper = "TORVI";
constexpr std::string_view ProgramVersionRelease = "2022.12";
// Starts with the release text above; a new release has to change both, and the family table and
// CheckVersion12 must know it too.
constexpr std::string_view ProgramVersionUpdate = "2022.12.6";
// Month/day/two-digit year.
constexpr std::string_view ProgramReleaseDate = "11/15/23";

// Neither the length nor the characters are checked, so the caller must pass a position with two
// digits: "11/15/23" at 3 gives 1 * 10 + 5 = 15.
int TwoDigits(std::string_view text, std::size_t at) {
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// The tag is prefix + n for one n of first to last, written as a plain number.
bool IsTagInRange(std::string_view tag, std::string_view prefix, int first, int last) {
    // Comparing with the number's own text refuses leading zeros and trailing text: "TORVI7.0.07"
    // and "TORVI7.0.7a" both fail where "TORVI7.0.7" passes.
    for (int n = first; n <= last; ++n) {
        if (tag == std::string(prefix) + std::to_string(n))
            return true;
    }
    return false;
}

bool ContainsAny(std::string_view tag, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (tag.find(part) != std::string_view::npos)
            return true;
    }
    return false;
}

struct TFamilyTag {
    std::string_view Part;
    TVersionFamily Family;
};

// Order matters: the first entry the tag contains decides.
constexpr TFamilyTag FamilyTags[] = {
    {"TORVI8", TVersionFamily::Version8},        {"TORVI2012.8", TVersionFamily::Version8},
    {"TORVI2013.8", TVersionFamily::Version8},   {"TORVI2014.9", TVersionFamily::Version9},
    {"TORVI2015.10", TVersionFamily::Version10}, {"TORVI2016.10", TVersionFamily::Version10},
    {"TORVI2018.11", TVersionFamily::Version11}, {"TORVI2019.11", TVersionFamily::Version11},
    {"TORVI2020.12", TVersionFamily::Version12}, {"TORVI2022.12", TVersionFamily::Version12},
    {"TORVI7", TVersionFamily::Version7},
};

} // namespace

std::string GetVersionRelease() {
    return std::string(ProgramVersionRelease);
}

std::string GetVersionUpdate() {
    return std::string(ProgramVersionUpdate);
}

std::string GetVersionUpdateName() {
    return GetVersionUpdate();
}

std::string GetProgramVersionUpdate() {
    return std::string(ProgramName) + " " + GetVersionUpdate();
}

std::string GetProgramVersionUpdateName() {
    return GetProgramVersionUpdate();
}

std::string GetProgramVersionUpdateUpper() {
    return std::string(ProgramShortNameUpper) + GetVersionUpdate();
}

std::string GetProgramVersionUpdateUpper2() {
    return std::string(ProgramShortNameUpper) + ";" + GetVersionUpdate();
}

std::string GetProgramVersionReleaseUpper() {
    return std::string(ProgramShortNameUpper) + GetVersionRelease();
}

std::string GetProgramVersionUpdateReleaseUpper() {
    return std::string(ProgramShortNameUpper) + GetVersionUpdate();
}

std::string GetReleaseDateText() {
    return std::string(ProgramReleaseDate);
}

TReleaseDate GetReleaseDateParts() {
    // The offsets follow the fixed layout of the date, month at 0, day at 3, year at 6, giving
    // 2023, 11, 15. A month or day without its leading zero would shift them.
    return {2000 + TwoDigits(ProgramReleaseDate, 6), TwoDigits(ProgramReleaseDate, 0),
            TwoDigits(ProgramReleaseDate, 3)};
}

bool CheckPreviousVersion7(std::string_view tag) {
    // VersionFamilyOf has no entry for these tags and reports them as Older.
    for (std::string_view known : {"TORVI5_FC", "TORVI6", "TORVI6.01", "TORVI6.02", "TORVI6.03"})
        if (tag == known)
            return true;
    return false;
}

bool CheckVersion7(std::string_view tag) {
    return IsTagInRange(tag, "TORVI7.0.", 1, 24);
}

// The update number runs on across the year prefixes: 2012 has only 15, and 2013 goes from 16 to
// 21.
bool CheckVersion8(std::string_view tag) {
    return IsTagInRange(tag, "TORVI8.0.", 1, 15) || tag == "TORVI2012.8.15" ||
           IsTagInRange(tag, "TORVI2013.8.", 16, 21);
}

bool CheckVersion9(std::string_view tag) {
    return IsTagInRange(tag, "TORVI2014.9.", 1, 4);
}

bool CheckVersion10(std::string_view tag) {
    return tag == "TORVI2015.10.1" || IsTagInRange(tag, "TORVI2016.10.", 1, 13);
}

bool CheckVersion11(std::string_view tag) {
    return ContainsAny(tag, {"TORVI2018.11", "TORVI2019.11"});
}

bool CheckVersion12(std::string_view tag) {
    return ContainsAny(tag, {"TORVI2020.12", "TORVI2022.12"});
}

TVersionFamily VersionFamilyOf(std::string_view tag) {
    // "TORVI2016.10.99" gives Version10 here, though CheckVersion10 refuses it, so a family does
    // not prove a known update.
    for (const TFamilyTag& entry : FamilyTags) {
        if (tag.find(entry.Part) != std::string_view::npos)
            return entry.Family;
    }
    // Also the result for an empty or unrelated tag.
    return TVersionFamily::Older;
}
