/*
 * Runs ConvertToVersion10 on small models and checks how the modulus and nonlinear-EI sets held by
 * pile segments move into the cross sections. Segments builds the sections and one pile property,
 * the upgrade rewrites the tables in place, and the tests read them back through SectionOfSegment
 * and Definition. A section used with differing values is copied, and its copies are linked in a
 * chain that CheckCurSection walks. Input that cannot be upgraded must raise EInOutError with the
 * model and tables as they were. Tests that run several cases call SetUp again to start from empty
 * tables.
 */
#include "UpgradeTestFixture.h"

#include "tables/WordRead.h"

#include <cmath>
#include <string>

namespace {

// Sections and the segments of a pile property.
constexpr int kName = 2;
// For a tapered section this is the modulus at the second end; kYoung holds the one that counts
// for every section.
constexpr int kYoung1 = 37;
constexpr int kYoung = 38;
constexpr int kNonlinear = 44;
constexpr int kDefinition = 45;
// Holds the number, counted from 1, of the next section in the chain of copies. A section that
// names itself ends the chain, and 0 means the section is not in one.
constexpr int kChain = 47;
// This column and the two set columns belong to the nested table in kDefinition, not to the
// section table itself.
constexpr int kKind = 0;
constexpr int kSetZZ = 63;
constexpr int kSetYY = 64;

struct TSegmentValues {
    // Section numbers count from 1, so section 1 is row 0 of the section table. A set number of 0
    // means the segment has no set.
    int Section;
    double Young;
    int SetZZ = 0;
    int SetYY = 0;
};

class UpgradeToVersion10 : public UpgradeTest {
protected:
    // A model of version 9 with the named sections and one pile property of
    // these segments.
    void Segments(const std::vector<std::string>& sections,
                  const std::vector<TSegmentValues>& segments) {
        // The counts in the model are set along with the row counts of the tables. Values that a
        // test wants in a section or segment have to be written after this call, because the rows
        // are set up here.
        Model->NSECTPR = static_cast<int>(sections.size());
        T.Sections->SetRowCount(Model->NSECTPR);
        for (int row = 0; row < Model->NSECTPR; ++row)
            T.Sections->SetStringValue(kName, row, sections[row]);
        Model->NPILEPR = 1;
        T.PileType->SetRowCount(1);
        TGridTable& table = Nested(*T.PileType, 0, 0);
        table.SetRowCount(static_cast<int>(segments.size()));
        for (int q = 0; q < table.RowCount(); ++q) {
            table.SetIntValue(2, q, segments[q].Section);
            table.SetFloatValue(3, q, segments[q].Young);
            table.SetIntValue(4, q, segments[q].SetZZ);
            table.SetIntValue(5, q, segments[q].SetYY);
        }
    }
    // Gives the number after the upgrade has redirected the segment, which is how the tests see
    // whether a copy was made or reused.
    int SectionOfSegment(int q) const { return Nested(*T.PileType, 0, 0).GetIntValue(2, q); }
    TGridTable& Definition(int row) const { return Nested(*T.Sections, kDefinition, row); }
};

// Segments that share section 1 with other moduli get copies of it, linked
// in a chain; a segment whose modulus a copy already holds refers to it.
TEST_F(UpgradeToVersion10, SharedSectionIsCopiedForOtherModuli) {
    // Segment 0 gives section 1 its modulus. Segment 1 needs 4000000, so a copy is appended behind
    // "Other" as section 3; segment 2 finds that copy and uses it. Segment 3 needs 3600000 and
    // gets section 4.
    Segments({"Pipe", "Other"}, {{1, 29000000}, {1, 4000000}, {1, 4000000}, {1, 3600000}});

    Model->ConvertToVersion10();

    const TGridTable& s = *T.Sections;
    ASSERT_EQ(s.RowCount(), 4);
    EXPECT_EQ(Model->NSECTPR, 4);
    const std::vector<int> sectionOf = {1, 3, 3, 4};
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(SectionOfSegment(q), sectionOf[q]) << "segment " << q;
    const double young[] = {29000000, 29000000, 4000000, 3600000};
    // The chain runs from 1 to 3 to 4, and 4 names itself as the end. Section 2 is used by no
    // segment and stays at 0.
    const int chain[] = {3, 0, 4, 4};
    const std::string names[] = {"Pipe", "Other", "Pipe", "Pipe"};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(s.GetFloatValue(kYoung, row), young[row]);
        EXPECT_EQ(s.GetIntValue(kChain, row), chain[row]);
        EXPECT_EQ(s.GetStringValue(kName, row), names[row]);
        // Column 0 stays 0 in the sections the file had and holds the row index in the copies, 2
        // and 3 here.
        EXPECT_EQ(s.GetIntValue(0, row), row < 2 ? 0 : row);
    }
    EXPECT_EQ(T.NonLinearEI2->RowCount(), 4);
}

TEST_F(UpgradeToVersion10, TaperedSectionTakesTheModulusAtBothEnds) {
    Segments({"Tapered"}, {{1, 3600000}});
    // Set after Segments, which sizes the table. This value makes the section a tapered one, so
    // the single modulus of the segment has to reach both columns.
    T.Sections->SetIntValue(20, 0, 1);
    Model->ConvertToVersion10();
    EXPECT_EQ(T.Sections->GetFloatValue(kYoung, 0), 3600000);
    EXPECT_EQ(T.Sections->GetFloatValue(kYoung1, 0), 3600000);
}

TEST_F(UpgradeToVersion10, NonlinearSetsMoveIntoTheSection) {
    // 2-D: only the EIzz set counts.
    Model->K2D3D = 2;
    Model->KNLEI = 1;
    // The second segment has just a YY set, which a 2-D model ignores, so its section stays linear
    // and its YY set stays 0.
    Segments({"A", "B"}, {{1, 29000000, 2, 0}, {2, 29000000, 0, 3}});
    Model->ConvertToVersion10();
    EXPECT_EQ(T.Sections->GetIntValue(kNonlinear, 0), 1);
    EXPECT_EQ(Definition(0).GetIntValue(kKind, 0), 10);
    EXPECT_EQ(Definition(0).GetIntValue(kSetZZ, 0), 2);
    EXPECT_EQ(T.Sections->GetIntValue(kNonlinear, 1), 0);
    EXPECT_EQ(Definition(1).GetIntValue(kSetYY, 0), 0);
    EXPECT_EQ(Model->KNLEI, 1);

    // 3-D: both sets; another set pair of the same modulus needs a copy.
    SetUp();
    Model->K2D3D = 3;
    Model->KNLEI = 1;
    // The moduli are equal, so the sets alone decide. Segments 0 and 1 share the pair 2 and 3 and
    // stay on section 1; segment 2 differs in the YY set and gets the copy, section 2.
    Segments({"A"}, {{1, 29000000, 2, 3}, {1, 29000000, 2, 3}, {1, 29000000, 2, 4}});
    Model->ConvertToVersion10();
    ASSERT_EQ(T.Sections->RowCount(), 2);
    EXPECT_EQ(SectionOfSegment(1), 1);
    EXPECT_EQ(SectionOfSegment(2), 2);
    EXPECT_EQ(Definition(0).GetIntValue(kSetYY, 0), 3);
    EXPECT_EQ(Definition(1).GetIntValue(kSetZZ, 0), 2);
    EXPECT_EQ(Definition(1).GetIntValue(kSetYY, 0), 4);

    // Without nonlinear EI in the file the sets take no part.
    SetUp();
    Model->K2D3D = 3;
    Model->KNLEI = 0;
    // The set pairs differ just as they would for a copy above, yet with KNLEI 0 one section has
    // to serve both segments.
    Segments({"A"}, {{1, 29000000, 2, 3}, {1, 29000000, 5, 6}});
    Model->ConvertToVersion10();
    EXPECT_EQ(T.Sections->RowCount(), 1);
    EXPECT_EQ(T.Sections->GetIntValue(kNonlinear, 0), 0);
    // KNLEI ends as 1 even though it was 0 before the upgrade.
    EXPECT_EQ(Model->KNLEI, 1);
}

// CheckCurSection compares one section with a wanted modulus and set pair. It returns 0 for a
// match, the number of the next section to try when the chain goes on, and -1 when there is none.
// The caller can thus follow the chain until it gets 0 or -1.
TEST_F(UpgradeToVersion10, CheckCurSection) {
    Model->K2D3D = 3;
    Model->KNLEI = 1;
    T.Sections->SetRowCount(3);
    T.Sections->SetFloatValue(kYoung, 0, 100);
    Definition(0).SetIntValue(kSetZZ, 0, 2);
    Definition(0).SetIntValue(kSetYY, 0, 3);
    // Section 1 points to section 3, which points to itself. Section 2 is left without a chain.
    T.Sections->SetIntValue(kChain, 0, 3);
    T.Sections->SetIntValue(kChain, 2, 3);
    // The YY set comes before the ZZ set in the arguments, the reverse of their column order: 3 is
    // YY and 2 is ZZ.
    EXPECT_EQ(Model->CheckCurSection(1, 3, 2, 100), 0);
    EXPECT_EQ(Model->CheckCurSection(1, 0, 0, 100), 0); // no sets: the modulus decides
    EXPECT_EQ(Model->CheckCurSection(1, 3, 5, 100), 3); // next of the chain
    EXPECT_EQ(Model->CheckCurSection(1, 4, 2, 100), 3);
    EXPECT_EQ(Model->CheckCurSection(1, 3, 2, 101), 3);
    // NaN is equal to nothing, so it counts as another modulus and the search moves on.
    EXPECT_EQ(Model->CheckCurSection(1, 3, 2, std::nan("")), 3);
    EXPECT_EQ(Model->CheckCurSection(3, 0, 0, 1), -1); // its own number: the end
    EXPECT_EQ(Model->CheckCurSection(2, 0, 0, 1), -1); // unused
}

TEST_F(UpgradeToVersion10, SegmentNamingNoSectionIsInvalidData) {
    // With two sections the valid numbers are 1 and 2, so these values lie just below, just above
    // and under zero.
    for (int bad : {0, 3, -1}) {
        SCOPED_TRACE(bad);
        SetUp();
        Model->IEXTEND = 1;
        // The bad number is in the second segment, so a valid one comes first. An upgrade that
        // changed tables while still checking would leave traces of it.
        Segments({"A", "B"}, {{1, 29000000}, {bad, 4000000}});
        // A value the upgrade would not leave in a chain of two sections; finding it afterwards
        // shows that the chains were not rebuilt before the error.
        T.Sections->SetIntValue(kChain, 1, 7);
        try {
            Model->ConvertToVersion10();
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.Message(), "Segment 2 of pile property 1 refers to cross section " +
                                           std::to_string(bad) +
                                           ", which does not exist (the file has 2 cross "
                                           "sections).");
        }
        // Nothing was changed.
        EXPECT_EQ(Model->IEXTEND, 1);
        EXPECT_EQ(T.Sections->RowCount(), 2);
        EXPECT_EQ(T.Sections->GetIntValue(kChain, 1), 7);
        EXPECT_EQ(T.Sections->GetFloatValue(kYoung, 0), 29000000);
        EXPECT_EQ(SectionOfSegment(1), bad);
    }
}

TEST_F(UpgradeToVersion10, PileHeadsGainTheSectionRotation) {
    Model->K2D3D = 3;
    Model->NPILEST = 1;
    T.Pile3Dxyz->SetRowCount(1);
    // The sixth value, 5, has to move to the seventh column to make room for the new rotation,
    // which starts at 0.
    const double old[] = {1, 2, 3, 0, 90, 5};
    for (int col = 0; col < 6; ++col)
        T.Pile3Dxyz->SetFloatValue(col, 0, old[col]);
    Model->IEXTEND = Model->IBATT = Model->IGENLD = Model->IFADIAM = 1;

    Model->ConvertToVersion10();

    ASSERT_EQ(T.Pile3Dxyzt->RowCount(), 1);
    const double expected[] = {1, 2, 3, 0, 90, 0, 5};
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(T.Pile3Dxyzt->GetFloatValue(col, 0), expected[col]) << "column " << col;
    // One sum covers the four switches, each set to 1 before the upgrade.
    EXPECT_EQ(Model->IEXTEND + Model->IBATT + Model->IGENLD + Model->IFADIAM, 0);
}

// The copies must fit the table, which the reader of the saved file checks:
// a model that needs more sections is refused before anything changes.
TEST_F(UpgradeToVersion10, CopiesBeyondTheTableAreInvalidData) {
    constexpr int kSegmentsEach = 20;
    // With 20 segments each, 5 properties need exactly the 100 sections that fit and 6 need 120,
    // so both sides of the limit are covered.
    for (int properties : {5, 6}) {
        SCOPED_TRACE(properties);
        SetUp();
        Model->IEXTEND = 1;
        Segments({"Pile"}, {});
        // Segments has set up a single empty property, so the count and the rows are raised here
        // before the segments are filled in.
        Model->NPILEPR = properties;
        T.PileType->SetRowCount(properties);
        // Every segment with a modulus of its own: one section each.
        for (int r = 0; r < properties; ++r) {
            TGridTable& segments = Nested(*T.PileType, 0, r);
            segments.SetRowCount(kSegmentsEach);
            for (int q = 0; q < kSegmentsEach; ++q) {
                segments.SetIntValue(2, q, 1);
                // Gives 1000, 2000, 3000 and so on across the properties, without a repeat. The
                // first segment uses the existing section, so the total equals the number of
                // segments and not one more.
                segments.SetFloatValue(3, q, 1000.0 * (r * kSegmentsEach + q + 1));
            }
        }
        const int needed = properties * kSegmentsEach;
        // The choice of 5 and 6 properties and the text of the expected message both depend on
        // this limit.
        ASSERT_EQ(T.Sections->MaxRows(), 100);
        if (needed <= T.Sections->MaxRows()) {
            Model->ConvertToVersion10();
            EXPECT_EQ(T.Sections->RowCount(), needed);
            EXPECT_EQ(Model->NSECTPR, needed);
            // Copies are numbered in the order of the segments, so the last segment ends on the
            // last section.
            EXPECT_EQ(Nested(*T.PileType, 0, properties - 1).GetIntValue(2, kSegmentsEach - 1),
                      needed);
            continue;
        }
        try {
            Model->ConvertToVersion10();
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& error) {
            EXPECT_EQ(
                error.Message(),
                "The segments of the pile properties need 120 cross sections, more than the 100 "
                "a model can hold:\ra cross section is copied for each other modulus or "
                "nonlinear-EI set that its segments give it.");
        }
        EXPECT_EQ(Model->IEXTEND, 1);
        EXPECT_EQ(T.Sections->RowCount(), 1);
        EXPECT_EQ(Model->NSECTPR, 1);
        EXPECT_EQ(T.Sections->GetFloatValue(kYoung, 0), 29000000);
        // This segment has the modulus 24000 and would have been moved to a copy had the upgrade
        // gone ahead; it still names section 1.
        EXPECT_EQ(Nested(*T.PileType, 0, 1).GetIntValue(2, 3), 1);
    }
}

} // namespace
