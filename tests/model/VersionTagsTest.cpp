/*
 * Checks which tags the per-version predicates accept, which reader family a tag selects, and how
 * the current release is spelled in its several forms. The predicates share one signature, so a
 * single table and loop drive them through a function pointer. They compare the whole tag, while
 * VersionFamilyOf finds a release inside a longer text and is less strict about the update number.
 * The tests share no state and can run in any order.
 */
#include "model/VersionTags.h"

#include <gtest/gtest.h>

namespace {

using TCheck = bool (*)(std::string_view);

// One row of the table below: the predicate to call, the label that names it in a failure trace,
// the tag and the expected verdict. Name takes no part in the check itself.
struct TTagCase {
    TCheck Check;
    const char* Name;
    const char* Tag;
    bool Accepted;
};

TEST(VersionTags, EachCheckAcceptsExactlyItsTags) {
    // Many rows sit on both sides of a range's end: TORVI7.0.24 is accepted, TORVI7.0.25 is not.
    // The ranges depend on the year as well, as version 8 takes TORVI2012.8.15 but not
    // TORVI2013.8.15, and TORVI2013.8.16 but not TORVI2012.8.16. The near misses (trailing blank,
    // lower case, the padded 7.0.01, a missing update number) show that nothing is trimmed or
    // normalised before the comparison.
    const TTagCase cases[] = {
        {CheckPreviousVersion7, "<7", "TORVI5_FC", true},
        {CheckPreviousVersion7, "<7", "TORVI6", true},
        {CheckPreviousVersion7, "<7", "TORVI6.03", true},
        {CheckPreviousVersion7, "<7", "TORVI6.04", false},
        {CheckPreviousVersion7, "<7", "TORVI5", false},
        {CheckPreviousVersion7, "<7", "TORVI6 ", false},
        {CheckVersion7, "7", "TORVI7.0.1", true},
        {CheckVersion7, "7", "TORVI7.0.24", true},
        {CheckVersion7, "7", "TORVI7.0.25", false},
        {CheckVersion7, "7", "TORVI7.0.0", false},
        {CheckVersion7, "7", "TORVI7.0.01", false},
        {CheckVersion7, "7", "TORVI7.0.1 ", false},
        {CheckVersion7, "7", "torvi7.0.1", false},
        {CheckVersion7, "7", "TORVI7.0.", false},
        {CheckVersion8, "8", "TORVI8.0.1", true},
        {CheckVersion8, "8", "TORVI8.0.15", true},
        {CheckVersion8, "8", "TORVI8.0.16", false},
        {CheckVersion8, "8", "TORVI2012.8.15", true},
        {CheckVersion8, "8", "TORVI2012.8.16", false},
        {CheckVersion8, "8", "TORVI2013.8.15", false},
        {CheckVersion8, "8", "TORVI2013.8.16", true},
        {CheckVersion8, "8", "TORVI2013.8.21", true},
        {CheckVersion8, "8", "TORVI2013.8.22", false},
        {CheckVersion8, "8", "TORVI2014.9.1", false},
        {CheckVersion9, "9", "TORVI2014.9.1", true},
        {CheckVersion9, "9", "TORVI2014.9.4", true},
        {CheckVersion9, "9", "TORVI2014.9.5", false},
        {CheckVersion9, "9", "TORVI2013.8.16", false},
        {CheckVersion10, "10", "TORVI2015.10.1", true},
        {CheckVersion10, "10", "TORVI2015.10.2", false},
        {CheckVersion10, "10", "TORVI2016.10.1", true},
        {CheckVersion10, "10", "TORVI2016.10.13", true},
        {CheckVersion10, "10", "TORVI2016.10.14", false},
        {CheckVersion10, "10", "TORVI2016.10", false},
        {CheckVersion11, "11", "TORVI2018.11.1", true},
        {CheckVersion11, "11", "TORVI2019.11.1", true},
        {CheckVersion11, "11", "TORVI2019.11.57", true},
        {CheckVersion11, "11", "TORVI2017.11.1", false},
        {CheckVersion11, "11", "torvi2018.11.1", false},
        {CheckVersion11, "11", "TORVI2022.12.6", false},
        {CheckVersion12, "12", "TORVI2020.12.1", true},
        {CheckVersion12, "12", "TORVI2022.12.6", true},
        {CheckVersion12, "12", "TORVI2022.12.9", true},
        {CheckVersion12, "12", "TORVI2021.12.1", false},
        {CheckVersion12, "12", "TORVI2019.11.1", false},
        {CheckVersion12, "12", "", false},
    };
    for (const TTagCase& c : cases) {
        // The leading std::string makes the + signs join text instead of adding pointers. The
        // quotes keep a trailing blank or an empty tag visible in the trace.
        SCOPED_TRACE(std::string("CheckVersion") + c.Name + " \"" + c.Tag + "\"");
        EXPECT_EQ(c.Check(c.Tag), c.Accepted);
    }
}

TEST(VersionTags, SavedFilesCarryTheCurrentTag) {
    EXPECT_EQ(GetProgramVersionUpdateUpper(), "TORVI2022.12.6");
    // The tag has to pass its own version's check and choose that version's family. A new release
    // text that CheckVersion12 does not accept fails here.
    EXPECT_TRUE(CheckVersion12(GetProgramVersionUpdateUpper()));
    EXPECT_EQ(VersionFamilyOf(GetProgramVersionUpdateUpper()), TVersionFamily::Version12);
}

TEST(VersionTags, TheReleaseInItsForms) {
    // The forms differ in whether the update number is present and in what stands between the
    // program name and the number: nothing, a blank or a semicolon. A change of release has to be
    // made in all of these expectations and in the tag test above.
    EXPECT_EQ(GetVersionRelease(), "2022.12");
    EXPECT_EQ(GetVersionUpdate(), "2022.12.6");
    EXPECT_EQ(GetVersionUpdateName(), "2022.12.6");
    EXPECT_EQ(GetProgramVersionUpdate(), "Torvi 2022.12.6");
    EXPECT_EQ(GetProgramVersionUpdateName(), "Torvi 2022.12.6");
    EXPECT_EQ(GetProgramVersionUpdateUpper2(), "TORVI;2022.12.6");
    EXPECT_EQ(GetProgramVersionReleaseUpper(), "TORVI2022.12");
    EXPECT_EQ(GetProgramVersionUpdateReleaseUpper(), "TORVI2022.12.6");
    const TReleaseDate date = GetReleaseDateParts();
    EXPECT_EQ(date.Year, 2023);
    EXPECT_EQ(date.Month, 11);
    EXPECT_EQ(date.Day, 15);
}

TEST(VersionTags, TagChoosesTheReaderFamily) {
    // The family is chosen more loosely than the predicates accept: TORVI2016.10.99 still gives
    // Version10, although CheckVersion10 already refuses TORVI2016.10.14. A tag without a known
    // release, the empty one included, falls back to Older and raises no error.
    const struct {
        const char* Tag;
        TVersionFamily Family;
    } cases[] = {
        {"TORVI8.0.3", TVersionFamily::Version8},
        {"TORVI2012.8.15", TVersionFamily::Version8},
        {"TORVI2013.8.16", TVersionFamily::Version8},
        {"TORVI2014.9.2", TVersionFamily::Version9},
        {"TORVI2015.10.1", TVersionFamily::Version10},
        {"TORVI2016.10.99", TVersionFamily::Version10},
        {"TORVI2018.11.1", TVersionFamily::Version11},
        {"TORVI2019.11.4", TVersionFamily::Version11},
        {"TORVI2020.12.1", TVersionFamily::Version12},
        {"TORVI2022.12.9", TVersionFamily::Version12},
        {"TORVI7.0.5", TVersionFamily::Version7},
        {"TORVI6.02", TVersionFamily::Older},
        {"5.01", TVersionFamily::Older},
        {"", TVersionFamily::Older},
        // Substring tests: a tag is recognised wherever the release stands in it.
        {"xTORVI2013.8.16y", TVersionFamily::Version8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tag);
        EXPECT_EQ(VersionFamilyOf(c.Tag), c.Family);
    }
}

} // namespace
