// The nonlinear section editor's working copy as the window drives it:
// activation, loading, storing, change detection, the kinds' items and
// panels, the Update command and the drawing.
#include "NonlinearSectionSupport.h"

#include "model/GrpData.h"
#include "section/NonlinearSection.h"
#include "section/NonlinearSectionColumns.h"
#include "section/NonlinearSectionDrawing.h"
#include "section/NonlinearSectionPanels.h"
#include "support/RecordingMainServices.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using E = TSectionEntry;
namespace SC = SectionColumn;

// A test usually writes one section into the tables, opens it with Activate, edits S and then
// reads S, the drawing or the tables back. S lives through the whole test, so a second Activate
// loads over a used working copy. Services holds the changed flag that CheckChanged raises.
class NonlinearEditor : public TNonlinearSectionTest {
protected:
    TRecordingMainServices Services;
    TNonlinearSection S;

    void SetUp() override {
        TNonlinearSectionTest::SetUp();
        Services.SetDataChanged(false);
    }

    // A confined 12 x 24 rectangle with 4 #8 bars in the rectangular layout
    // and three thrusts, as an editor would have stored it.
    void StoredRectangle() {
        Rectangle(12, 24, 0.79, 2);
        SetI(NLCol::kodereinf, 6); // #8
        SetF(NLCol::areareinf, 0.79);
        SetF(NLCol::diamreinf, 1.0);
        SetI(NLCol::kodereinflayout, 1);
        SetI(NLCol::nreinfX, 2);
        SetI(NLCol::nreinfY, 2);
        SetF(NLCol::fcConc, 4000);
        SetF(NLCol::fyreinf, 60000);
        SetF(NLCol::Esreinf, 29000000);
        SetI(NLCol::nthrust, 3);
        SetThrusts({-100000, 0, 100000});
        SetI(NLCol::kodeforces, 2);
        SetF(NLCol::minforce, -100000);
        SetF(NLCol::maxforce, 100000);
        SetF(NLCol::FractionOfLosses, 0.2);
        SetI(NLCol::mzkode, 1);
        SetI(NLCol::mykode, 1);
        // Diameter and moment live in the section table, not in the nonlinear record that SetI and
        // SetF fill. Its rows count from 0, so row 0 is section 1.
        Sections().SetFloatValue(SC::Diameter, 0, 12);
        Sections().SetFloatValue(SC::BendingMoment, 0, 2500000);
        AdjustRow();
    }

    void AdjustRow();

    // The window's activation, with the panels shown and one Update.
    void Activate() {
        // PrepareActivation takes no arguments, so the number and the name must stand in S before
        // it runs. The closing AddBtnClick is the Update that carries entries and choices into the
        // working fields; a test that changes Entries or Choices later has to call it again.
        S.sectionnumber = 1;
        S.sectionname = "S1";
        S.PrepareActivation();
        S.ShowLoadedSection();
        S.AddBtnClick();
    }

    void Leave() {
        // The comparison must come before the storing: once S has been written into the tables,
        // CheckChanged would find no difference and the flag would stay down.
        S.CheckChanged(1);
        S.AssignSectionValues(1);
    }
};

} // namespace

#include "model/SectionParams.h"

void NonlinearEditor::AdjustRow() {
    AdjustSectionParams(1);
}

// ---- Loading, storing and change detection ----

TEST_F(NonlinearEditor, KipsRoundTripShowsKipsAndStoresPoundsUnchanged) {
    // The unit is switched before loading because the conversion happens as the section is read:
    // the stored 4000 becomes 4 and the thrust 100000 becomes 100, while the loss fraction 0.2 has
    // no unit and stays.
    GroupData->UseKipsLoading = 1;
    StoredRectangle();
    Activate();
    EXPECT_EQ(S.fcconc, 4);
    EXPECT_EQ(S.Entries[E::StressfcRectEdt], 4);
    ASSERT_EQ(S.thrusts.size(), 3u);
    EXPECT_EQ(S.thrusts[2], 100);
    EXPECT_EQ(S.ThrustGrid.Cell(1, 0), "Axial Thrust (kips)");
    EXPECT_EQ(S.ThrustGrid.Cell(1, 3), "100");
    EXPECT_EQ(S.fraclosses, 0.2);
    // The working copy holds 4 where the record holds 4000, so the comparison has to allow for the
    // unit; a plain one would report an edit nobody made.
    EXPECT_FALSE(S.CheckChanged(1));
    Leave();
    EXPECT_FALSE(Services.DataChanged());
    EXPECT_EQ(Record().GetFloatValue(NLCol::fcConc, 0), 4000);
    EXPECT_EQ(Record().GetDataValue(NLCol::Thrusts, 0)->GetFloatValue(0, 2), 100000);
    EXPECT_EQ(Record().GetFloatValue(NLCol::minforce, 0), -100000);
    EXPECT_EQ(Record().GetFloatValue(NLCol::FractionOfLosses, 0), 0.2);
    EXPECT_EQ(Sections().GetFloatValue(SC::BendingMoment, 0), 2500000);
    // And again: nothing drifts however often the editor is opened and left.
    Activate();
    Leave();
    EXPECT_FALSE(Services.DataChanged());
    EXPECT_EQ(Record().GetFloatValue(NLCol::maxforce, 0), 100000);
}

// Every value the editor stores is compared, also those its ancestor skipped.
TEST_F(NonlinearEditor, AnyEditMarksTheModelChanged) {
    struct TCase {
        const char* What;
        std::function<void(TNonlinearSection&)> Edit;
    };
    const std::vector<TCase> cases = {
        {"a bar's y", [](TNonlinearSection& s) { s.coordyreinf[1] += 0.5; }},
        {"a thrust", [](TNonlinearSection& s) { s.thrusts[0] = -50; }},
        {"the thrust mode", [](TNonlinearSection& s) { s.kodeforces = 1; }},
        {"the bar diameter", [](TNonlinearSection& s) { s.diamreinf = 1.1; }},
        {"the Z run", [](TNonlinearSection& s) { s.mzkode = 0; }},
        {"the equivalent modulus", [](TNonlinearSection& s) { s.EValue = 3000; }},
        {"the shear capacity", [](TNonlinearSection& s) { s.ShearCapz = 7; }},
        {"elasto-plastic", [](TNonlinearSection& s) { s.iequivEP = 1; }},
    };
    StoredRectangle();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // After the first case the flag is still raised from the case before, which would hide an
        // edit that goes unnoticed.
        Services.SetDataChanged(false);
        Activate();
        // The edit goes straight into a working field after the last Update, so no panel entry can
        // overwrite it before the comparison.
        c.Edit(S);
        EXPECT_TRUE(S.CheckChanged(1));
        EXPECT_TRUE(Services.DataChanged());
        StoredRectangle(); // the next case starts from the stored section
    }
}

TEST_F(NonlinearEditor, AnElasticRowIsMarkedChangedAndBecomesNonlinear) {
    StoredRectangle();
    // No value is edited here: storing turns this 0 into 1, and that alone counts as a change.
    Sections().SetIntValue(SC::Nonlinear, 0, 0);
    Activate();
    Leave();
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(Sections().GetIntValue(SC::Nonlinear, 0), 1);
}

TEST_F(NonlinearEditor, LoadingAsksBothRunsOfAThreeDimensionalModel) {
    StoredRectangle();
    SetI(NLCol::mykode, 0);
    Activate();
    EXPECT_EQ(S.mykode, 1);
    Leave();
    EXPECT_EQ(Record().GetIntValue(NLCol::mykode, 0), 1);
}

TEST_F(NonlinearEditor, CountsLongerThanTheirListsLoadWithoutReadingPastThem) {
    StoredRectangle();
    // The list decides, not the count: 9 bars shrink to the 4 listed and 5 thrusts to the 3
    // listed. The lowered counts differ from the stored ones, so leaving without an edit still
    // raises the flag.
    SetI(NLCol::nreinf, 9); // the table holds 4
    SetI(NLCol::nthrust, 5); // the table holds 3
    Activate();
    EXPECT_EQ(S.nreinf, 4);
    EXPECT_EQ(S.coordxreinf.size(), 4u);
    EXPECT_EQ(S.nthrust, 3);
    Leave();
    EXPECT_TRUE(Services.DataChanged()); // the counts were mended
    EXPECT_EQ(Record().GetIntValue(NLCol::nthrust, 0), 3);
    EXPECT_EQ(Record().GetDataValue(NLCol::Thrusts, 0)->RowCount(), 3);
}

TEST_F(NonlinearEditor, CopySourcesListOtherNonlinearSectionsOnly) {
    StoredRectangle();
    Activate();
    EXPECT_TRUE(S.CopySources.empty());
    Sections().SetRowCount(3);
    Sections().SetIntValue(SC::Nonlinear, 1, 0);
    // Row 1 is elastic and is passed over; row 2 qualifies and is listed under its section number,
    // 2 + 1 = 3.
    Sections().SetIntValue(SC::Nonlinear, 2, 1);
    Sections().SetStringValue(SC::Name, 2, "Pile C");
    Activate();
    ASSERT_EQ(S.CopySources.size(), 1u);
    EXPECT_EQ(S.CopySources[0].Number, 3);
    EXPECT_EQ(S.CopySources[0].Text, "Section 3,Pile C");
}

TEST_F(NonlinearEditor, RoundKindStoresTheConcreteDiameterNotTheEquivalentOne) {
    SetI(NLCol::isection, nkRoundConcrete);
    SetF(NLCol::Diameter, 24);
    Activate();
    S.Entries[E::EqDiamEdt] = 30;
    S.AddBtnClick();
    Leave();
    EXPECT_EQ(Sections().GetFloatValue(SC::Diameter, 0), 24);
}

// ---- Kinds, items and panels ----

TEST_F(NonlinearEditor, ItemsAndTitlesOfTheKinds) {
    StoredRectangle();
    Activate();
    EXPECT_EQ(S.Title, "Rectangular Concrete Pile");
    EXPECT_EQ(S.SectionItems, (std::vector<std::string>{"- Section", "- Reinforcement",
                                                        "- Trans. Reinf.", "- Add. Properties"}));
    S.KindButtonClick(nkRoundPrestressed);
    EXPECT_EQ(S.SectionItems[1], "- Prestresing Strands");
    S.ThrustBtnClick();
    EXPECT_EQ(S.Title, "Thrust Forces");
    EXPECT_TRUE(S.SectionItems.empty());
    // SectionView works out panel and controls from the state S has at the call, so it must be
    // called again after a click or an edit.
    const TSectionView view = SectionView(S);
    EXPECT_EQ(view.Panel, TNLPanel::Thrust);
    EXPECT_FALSE(view.Visible("SectionListBox"));
}

TEST_F(NonlinearEditor, FillCoreIsOfferedForPipesAndHollowShapes) {
    SetI(NLCol::isection, nkRoundCased);
    Activate();
    S.iview = 4; // "- Steel Section"
    struct TCase {
        int Steel;
        bool Round;
        int Family;
        bool Shown;
    };
    // A pipe shows the button even with the family left at sfW. A shape shows it in the round pipe
    // row and in the HSS row, but not as a W. Button7 depends on the steel choice alone.
    for (const TCase& c : {TCase{esNone, false, sfW, false}, TCase{esPipe, false, sfW, true},
                           TCase{esShape, true, sfPIPE, true}, TCase{esShape, false, sfHSS, true},
                           TCase{esShape, false, sfW, false}}) {
        S.Choices.SectionGrp = c.Steel;
        S.AISCround = c.Round;
        S.AISCitype = c.Family;
        const TSectionView view = SectionView(S);
        EXPECT_EQ(view.Visible("FillCoreBtn"), c.Shown) << c.Steel << " " << c.Family;
        EXPECT_TRUE(view.Visible("SectionGrp"));
        EXPECT_EQ(view.Visible("Button7"), c.Steel != esNone);
    }
}

TEST_F(NonlinearEditor, TwoDimensionalModelHidesTheSecondAxis) {
    GroupData->K2D3D = 2;
    StoredRectangle();
    Activate();
    // The items are counted from 1 here. The rectangle's fourth item is "- Add. Properties", so 4
    // opens the Add panel, while for the cased kind the same 4 is the steel item.
    S.iview = 4;
    const TSectionView view = SectionView(S);
    EXPECT_EQ(view.Panel, TNLPanel::Add);
    for (const char* name : {"GJEdt", "CheckBox2", "BendingMomentyy", "ShearCapacityz"})
        EXPECT_FALSE(view.Visible(name)) << name;
    EXPECT_TRUE(view.Visible("BendingMoment"));
    EXPECT_FALSE(view.Visible("Button7"));
}

TEST_F(NonlinearEditor, ManualLayoutDisablesTheLayoutsEntries) {
    StoredRectangle();
    SetI(NLCol::kodereinflayout, 2);
    Activate();
    const TSectionView view = SectionView(S);
    for (const char* name : {"DiamReinfCombo", "NumberReinfEdt", "AreaReinfEdt", "CoverReinfEdt"})
        EXPECT_FALSE(view.Enabled(name)) << name;
    EXPECT_FALSE(view.Visible("ReinfGrid"));
    EXPECT_TRUE(view.Visible("Button8"));
}

TEST_F(NonlinearEditor, UserDefinedEIShowsTheInertiasOfUnsetIndices) {
    SetI(NLCol::isection, nkUserEI);
    // A set index hides the inertia of its own axis: 2 for ZZ takes IzzEdt away, 0 for YY leaves
    // IyyEdt. YoungEdt stays while one index is unset, so giving YY an index as well removes it.
    SetI(NLCol::IndexZZ, 2);
    SetI(NLCol::IndexYY, 0);
    Activate();
    S.iview = 2;
    TSectionView view = SectionView(S);
    EXPECT_FALSE(view.Visible("IzzEdt"));
    EXPECT_TRUE(view.Visible("IyyEdt"));
    EXPECT_TRUE(view.Visible("YoungEdt"));
    for (const char* name : {"CheckBox1", "SmoothBtn", "EquivEPBtn"})
        EXPECT_FALSE(view.Visible(name)) << name;
    S.EIyyIndex = 1;
    EXPECT_FALSE(SectionView(S).Visible("YoungEdt"));
}

TEST_F(NonlinearEditor, ForceAfterLossesInKips) {
    GroupData->UseKipsLoading = 1;
    SetI(NLCol::isection, nkRoundPrestressed);
    SetF(NLCol::PressForce, 100000);
    SetF(NLCol::FractionOfLosses, 0.2);
    Activate();
    // 100000 lb are 100 kips, and 100 * (1 - 0.2) = 80.
    EXPECT_EQ(S.ForceAfterLosses, "Force After Losses =80 kips");
}

// ---- Update ----

TEST_F(NonlinearEditor, LayoutCounts) {
    StoredRectangle();
    Activate();
    struct TCase {
        int Nx, Ny, Bars;
    };
    // The bars lie on the perimeter: 3 by 4 gives two full rows of 3 and two inner rows of 2, so
    // 10. A single column of 4 gives 4, and no columns give no bars despite the 5 rows.
    for (const TCase& c : {TCase{3, 4, 10}, TCase{1, 4, 4}, TCase{0, 5, 0}}) {
        S.Entries[E::NumberReinfXEdt] = c.Nx;
        S.Entries[E::NumberReinfYEdt] = c.Ny;
        S.AddBtnClick();
        EXPECT_EQ(S.nreinf, c.Bars) << c.Nx << " x " << c.Ny;
    }
    S.KindButtonClick(nkSquarePrestressed);
    S.Choices.StrandLayout = blRectangular;
    // Two sides share each corner strand, so 5 a side give 4 * (5 - 1) = 16. For 1 a side that
    // formula would give 0, so the single strand is a case of its own.
    for (const auto& [side, strands] : {std::pair{5, 16}, {1, 1}}) {
        S.Entries[E::NumberStrandSideEdt] = side;
        S.AddBtnClick();
        EXPECT_EQ(S.nstrand, strands) << side;
    }
}

TEST_F(NonlinearEditor, SIAreaOfTheAutoBoxInSquareMillimetres) {
    GroupData->SetSIUnits(true);
    SetI(NLCol::isection, nkRectangularConcrete);
    SetF(NLCol::Width, 300);
    SetF(NLCol::Height, 600);
    Activate();
    S.AutoBoxes.Area = true;
    S.AddBtnClick();
    EXPECT_DOUBLE_EQ(S.EqArea, 180000);
}

TEST_F(NonlinearEditor, KindSwitchKeepsEachKindsPanel) {
    StoredRectangle();
    Activate();
    // The diameter is entered while the rectangle is still the kind. The click to the round kind
    // takes it in, with xxmax = 30 / 2 = 15, and the click back finds 12 and 24 unchanged.
    S.Entries[E::DiameterEdt] = 30;
    S.KindButtonClick(nkRoundConcrete);
    EXPECT_EQ(S.diameter, 30);
    EXPECT_EQ(S.xxmax, 15);
    S.KindButtonClick(nkRectangularConcrete);
    EXPECT_EQ(S.widthd, 12);
    EXPECT_EQ(S.heightm, 24);
}

TEST_F(NonlinearEditor, ComputeEquivalentTurnsSofteningOff) {
    StoredRectangle();
    Activate();
    // The two choices exclude each other: with both set, the Update keeps the equivalent one,
    // clears the smoothing choice and disables it.
    S.Choices.SmoothBtn = true;
    S.Choices.EquivEPBtn = true;
    S.AddBtnClick();
    EXPECT_EQ(S.iequivEP, 1);
    EXPECT_EQ(S.ismooth, 0);
    EXPECT_FALSE(S.Choices.SmoothBtn);
    EXPECT_FALSE(S.Choices.SmoothBtnEnabled);
}

TEST_F(NonlinearEditor, CasingSetsTheEquivalentDiameterAndTheBox) {
    SetI(NLCol::isection, nkRoundCased);
    Activate();
    S.Entries[E::DiameterEdt] = 36;
    S.Entries[E::DiameterCasingEdt] = 40;
    // The casing sets the equivalent diameter while it has a thickness: at 0.5 its 40 counts, at 0
    // the 36 of the concrete takes over. The box width widthm is 40 both times.
    S.Entries[E::ThicknessCasingEdt] = 0.5;
    S.AddBtnClick();
    EXPECT_EQ(S.EqDiam, 40);
    EXPECT_EQ(S.widthm, 40);
    S.Entries[E::ThicknessCasingEdt] = 0;
    S.AddBtnClick();
    EXPECT_EQ(S.EqDiam, 36);
    EXPECT_EQ(S.widthm, 40);
}

TEST_F(NonlinearEditor, CoverOfHandPlacedBars) {
    SetI(NLCol::isection, nkRectangularConcrete);
    SetF(NLCol::Width, 12);
    SetF(NLCol::Height, 24);
    Activate();
    S.Choices.ConfinedBtn = true;
    S.Choices.ReinfLayout = blManual;
    S.Choices.DiamReinfCombo = 0;
    S.Entries[E::AreaReinfEdt] = 3.141592653589793 / 4; // diameter 1
    S.Entries[E::NumberReinfEdt] = 1;
    S.Entries[E::CoverReinfEdt] = 0;
    // The bar's centre is 4 from the middle of a section 12 wide, so 6 - 4 - 0.5 = 1.5 remain to
    // the edge; the other direction leaves 12 - 0.5 = 11.5, and the smaller distance counts. It is
    // computed because the cover entry is 0, whereas the later entry of 2 is taken as it stands.
    S.coordxreinf = {-4};
    S.coordyreinf = {0};
    S.AddBtnClick();
    EXPECT_NEAR(S.coverreinf, 1.5, 1e-12);
    S.Entries[E::CoverReinfEdt] = 2;
    S.AddBtnClick();
    EXPECT_EQ(S.coverreinf, 2);
}

// ---- Drawing ----

TEST_F(NonlinearEditor, DrawingScalesTheSectionIntoTheBox) {
    StoredRectangle();
    Activate();
    const TNonlinearDrawing d = DrawNonlinearSection(S, 360, 432);
    // The height governs: 24 * 14.6667 = 352 pixels, which leaves 40 above and below in a box of
    // 432. The width then takes 12 * 14.6667 = 176, so the corners lie 88 and 176 pixels from the
    // centre (180, 216).
    EXPECT_NEAR(d.Drawing.fact, 14.6667, 1e-4);
    EXPECT_EQ(d.Drawing.xcent, 180);
    EXPECT_EQ(d.Drawing.ycent, 216);
    const auto fill = std::find_if(d.Drawing.Ops.begin(), d.Drawing.Ops.end(), [](const auto& op) {
        return op.Kind == TSectionDrawOp::TKind::Fill && op.Color == DrawColor::Silver;
    });
    ASSERT_NE(fill, d.Drawing.Ops.end());
    EXPECT_EQ(fill->Points[0], (TPixel{92, 40}));
    EXPECT_EQ(fill->Points[2], (TPixel{268, 392}));
}

TEST_F(NonlinearEditor, ASectionWithoutSizeDrawsTheAxesOnly) {
    Activate();
    const TNonlinearDrawing d = DrawNonlinearSection(S, 360, 432);
    // Axis, two arrow lines and the letter: 5 green lines, 6 red ones.
    ASSERT_EQ(d.Drawing.Ops.size(), 11u);
    for (const TSectionDrawOp& op : d.Drawing.Ops) {
        EXPECT_EQ(op.Kind, TSectionDrawOp::TKind::Line);
        EXPECT_TRUE(op.Color == DrawColor::Green || op.Color == DrawColor::Red);
    }
}

TEST_F(NonlinearEditor, ConfinedRectangleDrawsItsHoopAndInnerLegs) {
    StoredRectangle();
    SetI(NLCol::kodeconfined, 1);
    SetI(NLCol::nreinftrans, 1);
    // Both counts include the outer legs that belong to the hoop. Of 3 one is an inner leg and of
    // 4 two are, so 4 + 1 + 2 = 7 olive fills.
    SetI(NLCol::nreinftransX, 3);
    SetI(NLCol::nreinftransY, 4);
    SetI(NLCol::kodereinftrans, 1);
    Activate();
    const TNonlinearDrawing d = DrawNonlinearSection(S, 360, 432);
    const auto olive = std::count_if(d.Drawing.Ops.begin(), d.Drawing.Ops.end(), [](const auto& op) {
        return op.Kind == TSectionDrawOp::TKind::Fill && op.Color == DrawColor::Olive;
    });
    // Four sides of the hoop, one leg along the height, two across the width.
    EXPECT_EQ(olive, 7);
}
