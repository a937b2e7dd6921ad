// The item area of the nonlinear section editor: the items of each kind, the
// panel fillers that show the working copy, the kind and thrust buttons, and
// the visibility rules of the controls.
#include "section/NonlinearSectionPanels.h"

#include "platform/Numbers.h"
#include "section/NonlinearSection.h"

using E = TSectionEntry;
using P = TNLPanel;

namespace {

// EmbeddedSteel is left out because it is only a placeholder that ItemRules replaces with
// PropPipe, Prop, AISC or None.
const std::vector<TNLPanel> kPanels = {
    P::PropRect, P::PropRound, P::PropCircle, P::PropSquare, P::PropOctogon, P::PropCasing,
    P::PropPipe, P::Prop,      P::AISC,       P::Reinf,      P::Confined,    P::Strand,
    P::Add,      P::MC,        P::Thrust,     P::Analysis,
};

// The order of Items is the order of the list box, and iview counts into it from 1.
struct TKindDef {
    const char* Title;
    std::vector<TSectionItemDef> Items;
};

// The closing item of every kind below; it has to be declared ahead of kKinds, whose rows copy it.
const TSectionItemDef kAdd{"- Add. Properties", P::Add};

// Looked up as kKinds[kind - 1], so the rows must stay in the order of the nk constants. A new
// kind needs a row here, a button in kKindButtons, the larger array sizes and a wider range in
// IsKind.
const std::array<TKindDef, 10> kKinds = {{
    {"Rectangular Concrete Pile",
     {{"- Section", P::PropRect},
      {"- Reinforcement", P::Reinf},
      {"- Trans. Reinf.", P::Confined},
      kAdd}},
    {"Round Concrete Shaft",
     {{"- Section", P::PropRound},
      {"- Reinforcement", P::Reinf},
      {"- Trans. Reinf.", P::Confined},
      kAdd}},
    {"Round Concrete Shaft with Casing (and Steel Section)",
     {{"- Section", P::PropRound},
      {"- Reinforcement", P::Reinf},
      {"- Casing", P::PropCasing},
      {"- Steel Section", P::EmbeddedSteel},
      kAdd}},
    // "Prestresing" is the program's own spelling.
    {"Round Prestressed Pile", {{"- Section", P::PropCircle}, {"- Prestresing Strands", P::Strand}, kAdd}},
    {"Square Prestressed Pile", {{"- Section", P::PropSquare}, {"- Prestresing Strands", P::Strand}, kAdd}},
    {"Octogonal Prestressed Pile",
     {{"- Section", P::PropOctogon}, {"- Prestresing Strands", P::Strand}, kAdd}},
    {"Steel Pipe Pile", {{"- Section", P::PropPipe}, kAdd}},
    {"Steel I,H Section Pile", {{"- Section", P::Prop}, kAdd}},
    {"Steel AISC Section Pile", {{"- Section", P::AISC}, kAdd}},
    {"User Defined EI", {{"- Properties", P::MC}, kAdd}},
}};

// Kept in the same order as kKinds, one button for each kind.
const std::array<TSectionButtonDef, 10> kKindButtons = {{
    {"RectangleBtn", "Rectangular Concrete"},
    {"RoundBtn", "Round Concrete"},
    {"RoundCasingBtn", "Round Concrete with Casing"},
    {"CircleVoidbtn", "Round Prestressed"},
    {"SquareVoidBtn", "Square Prestressed"},
    {"OctogonalVoidBtn", "Octogonal Prestressed"},
    {"PipeSectionBtn", "Steel Pipe"},
    {"IHSectionBtn", "Steel I, H Section"},
    {"AISCSectionBtn", "Steel AISC Section"},
    {"MCSectionBtn", "User Defined EI"},
}};

// SectionItemDefs returns a reference, so the empty answer for an unknown kind needs an object
// that outlives the call.
const std::vector<TSectionItemDef> kNoItems;

// Guards the kind - 1 indexing of kKinds; it relies on the nk constants running without gaps from
// nkRectangularConcrete to nkUserEI.
bool IsKind(int kind) {
    return kind >= nkRectangularConcrete && kind <= nkUserEI;
}

} // namespace

// None and EmbeddedSteel fall to the default and give an empty name, as neither has a panel of its
// own.
const char* SectionPanelName(TNLPanel panel) {
    switch (panel) {
    case P::PropRect:
        return "PropRectPanel";
    case P::PropRound:
        return "PropRoundPanel";
    case P::PropCircle:
        return "PropCirclePanel";
    case P::PropSquare:
        return "PropSquarePanel";
    case P::PropOctogon:
        return "PropOctogonPanel";
    case P::PropCasing:
        return "PropCasingPanel";
    case P::PropPipe:
        return "PropPipePanel";
    case P::Prop:
        return "PropPanel";
    case P::AISC:
        return "AISCPanel";
    case P::Reinf:
        return "ReinfPanel";
    case P::Confined:
        return "ConfinedPanel";
    case P::Strand:
        return "StrandPanel";
    case P::Add:
        return "AddPanel";
    case P::MC:
        return "MCPanel";
    case P::Thrust:
        return "ThrustPanel";
    case P::Analysis:
        return "AnalysisPanel";
    default:
        return "";
    }
}

const std::vector<TNLPanel>& SectionPanels() {
    return kPanels;
}

const char* SectionKindTitle(int kind) {
    return IsKind(kind) ? kKinds[kind - 1].Title : "";
}

// The reference stays valid for the whole run, and an unknown kind gives an empty list, so callers
// can loop over it or take its size without checking the kind first.
const std::vector<TSectionItemDef>& SectionItemDefs(int kind) {
    return IsKind(kind) ? kKinds[kind - 1].Items : kNoItems;
}

const std::array<TSectionButtonDef, 10>& SectionKindButtons() {
    return kKindButtons;
}

// Looks up without inserting: a control that no rule has touched gets the default TControlState,
// so the rules need to record only the controls they change.
TControlState TSectionView::State(const std::string& name) const {
    const auto found = Controls.find(name);
    return found == Controls.end() ? TControlState{} : found->second;
}

// ---- The item list ----

void TNonlinearSection::SetSection() {
    // Cleared before the branches because the thrust and analysis views have no items and must not
    // keep those of the kind shown before.
    SectionItems.clear();
    if (ishow == 2) {
        Title = "Thrust Forces";
    } else if (ishow == 3) {
        Title = "Analysis Options";
    } else {
        Title = SectionKindTitle(isection);
        for (const TSectionItemDef& item : SectionItemDefs(isection))
            SectionItems.push_back(item.Text);
    }
    // Back to the first item, since the old position may lie beyond the end of the new list: item
    // 5 of the cased shaft has no counterpart among the two items of a steel pipe.
    iview = 1;
}

// ---- The panel fillers ----

void TNonlinearSection::ShowWindows() {
    // Writes one value into each listed entry, for values that several panels show under different
    // entries.
    auto show = [this](std::initializer_list<E> entries, double value) {
        for (E e : entries)
            Entries[e] = value;
    };
    // The one working value fcconc goes to the entries of both panels in the group, not just to
    // that of the current kind, so the two cannot disagree.
    const std::initializer_list<E> concreteFc = {E::StressfcRectEdt, E::StressfcRoundEdt};
    const std::initializer_list<E> prestressedFc = {E::StressfcEdt, E::StressfcSquareEdt,
                                                    E::StressfcOctogonEdt};
    // Shared by the steel pipe kind and the cased shaft, whose embedded steel may be a pipe; both
    // read the same working fields.
    auto showPipe = [&] {
        show({E::DiameterPipeEdt}, diametersteel);
        show({E::ThicknessPipeEdt}, thicknesssteel);
        show({E::StressfyPipeEdt}, fysteel);
        show({E::EsPipeEdt}, Essteel);
    };
    // Here widthd and heightd are the size of the steel section; the rectangular, square and
    // octagonal kinds use widthd for their own width, so its meaning depends on isection.
    auto showIH = [&] {
        show({E::WidthEdt}, widthd);
        show({E::HeightEdt}, heightd);
        show({E::WebThickEdt}, webthick);
        show({E::FlangeThickEdt}, flangethick);
        show({E::StressfysEdt}, fysteel);
        show({E::EsEdt}, Essteel);
        Choices.HBtn = ihsection == 1;
    };
    if (ishow == 1) {
        Choices.SmoothBtn = ismooth == 1;
        Choices.EquivEPBtn = iequivEP == 1;
        // The two options exclude each other and EquivEP wins: if ismooth and iequivEP are both 1,
        // SmoothBtn ends up unchecked and disabled. ItemRules disables it by the same test.
        if (Choices.EquivEPBtn)
            Choices.SmoothBtn = false;
        Choices.SmoothBtnEnabled = !Choices.EquivEPBtn;
        switch (isection) {
        case nkRectangularConcrete:
            show(concreteFc, fcconc);
            show({E::WidthRectEdt}, widthd);
            show({E::HeightRectEdt}, heightd);
            // The order matters: ShowReinfWindow sets Choices.ReinfLayout, which
            // ShowConfinedWindow reads through SetLegsShown to decide whether the leg counts
            // follow the bar counts.
            ShowReinfWindow();
            ShowConfinedWindow();
            break;
        case nkRoundConcrete:
        case nkRoundCased:
            show(concreteFc, fcconc);
            show({E::DiameterEdt}, diameter);
            ShowReinfWindow();
            // The plain shaft ends here with its transverse steel; the cased one has no such item
            // and goes on to the casing and the embedded steel.
            if (isection == nkRoundConcrete) {
                ShowConfinedWindow();
                break;
            }
            show({E::DiameterCasingEdt}, diametercasing);
            show({E::ThicknessCasingEdt}, thicknesscasing);
            show({E::StressfyCasingEdt}, fycasing);
            show({E::EsCasingEdt}, Escasing);
            // The entries of the pipe, I/H and AISC panels are all filled, whatever isteel says,
            // so the panel is already filled when the user switches SectionGrp.
            Choices.SectionGrp = isteel;
            showPipe();
            showIH();
            ShowSteelShape();
            Choices.FillCoreBtn = ifillcore == 1;
            break;
        case nkRoundPrestressed:
            show(prestressedFc, fcconc);
            show({E::DiameterCircleEdt}, diameter);
            show({E::VoidDiameterCircleEdt}, voiddiameter);
            ShowStrandWindow();
            break;
        case nkSquarePrestressed:
            show(prestressedFc, fcconc);
            show({E::WidthSquareEdt}, widthd);
            show({E::VoidDiameterSquareEdt}, voiddiameter);
            show({E::CornerChamferEdt}, cornerchamfer);
            ShowStrandWindow();
            break;
        case nkOctagonalPrestressed:
            show(prestressedFc, fcconc);
            show({E::WidthOctogonEdt}, widthd);
            show({E::VoidDiameterOctogonEdt}, voiddiameter);
            ShowStrandWindow();
            break;
        case nkSteelPipe:
            showPipe();
            break;
        case nkSteelIH:
            showIH();
            break;
        case nkSteelShape:
            ShowSteelShape();
            Choices.CheckBox7 = AISCrotate == 1;
            break;
        case nkUserEI:
            show({E::EIzzIndexEdt}, EIzzIndex);
            show({E::IzzEdt}, IzzValue);
            show({E::EIyyIndexEdt}, EIyyIndex);
            show({E::IyyEdt}, IyyValue);
            // The "Auto" boxes are hidden and unchecked for this kind.
            AutoBoxes = {};
            break;
        default:
            break;
        }
        // Each known kind has the additional properties item, so its entries are filled once here
        // rather than in every case.
        if (IsKind(isection))
            ShowAddWindow();
    } else if (ishow == 2) {
        ShowThrustWindow();
    } else if (ishow == 3) {
        Choices.MzBtn = mzkode == 1;
        Choices.MyBtn = mykode == 1;
    }
}

// ShowWindows fills only the view chosen by ishow. After loading, the thrust and analysis controls
// are therefore filled here as well, or they would keep the values of the previous section until
// their view is opened.
void TNonlinearSection::ShowLoadedSection() {
    SetSection();
    ShowWindows();
    ShowThrustWindow();
    Choices.MzBtn = mzkode == 1;
    Choices.MyBtn = mykode == 1;
}

// Takes the same fysteel and Essteel as the pipe and I/H entries; only one steel material is kept
// for a section.
void TNonlinearSection::ShowSteelShape() {
    Entries[E::StressfyAISCEdt] = fysteel;
    Entries[E::EsAISCEdt] = Essteel;
}

void TNonlinearSection::ShowAddWindow() {
    Entries[E::EqDiamEdt] = EqDiam;
    Entries[E::EqPerimEdt] = EqPerim;
    Entries[E::EqAreaEdt] = EqArea;
    Entries[E::GJEdt] = GJValue;
    Entries[E::YoungEdt] = EValue;
    Entries[E::BendingMoment] = BendingCap;
    Entries[E::BendingMomentyy] = BendingCapyy;
    Entries[E::ShearCapacity] = ShearCap;
    Entries[E::ShearCapacityz] = ShearCapz;
}

// Copies the working fields to the controls and never the other way, so entries not yet taken into
// the working copy are overwritten.
void TNonlinearSection::ShowReinfWindow() {
    Choices.DiamReinfCombo = kodereinf;
    Entries[E::NumberReinfEdt] = nreinf;
    Entries[E::NumberReinfXEdt] = nreinfx;
    Entries[E::NumberReinfYEdt] = nreinfy;
    Entries[E::AreaReinfEdt] = areareinf;
    Entries[E::CoverReinfEdt] = coverreinf;
    Entries[E::StressfyReinfEdt] = fyreinf;
    Entries[E::EsReinfEdt] = Esreinf;
    Choices.ReinfLayout = kodereinflayout;
    // Shows the stored coordinates as they are, without calling UpdateReinfCoords, so nothing is
    // laid out anew; it also refreshes the steel percentage text from the stored bar areas.
    UpdateReinfGrid();
}

// As for the bars, entries and choices are overwritten from the working copy; initforce is the one
// working value that is derived here.
void TNonlinearSection::ShowStrandWindow() {
    Choices.StrandTypeCombo = kodestrandtype;
    Choices.DiamStrandCombo = kodestrand;
    Entries[E::NumberStrandEdt] = nstrand;
    Entries[E::NumberStrandSideEdt] = nstrandside;
    Entries[E::AreaStrandEdt] = areastrand;
    Entries[E::CoverStrandEdt] = coverstrand;
    Entries[E::StressfuStrandEdt] = fustrand;
    Entries[E::InitForceEdt] = pressforce;
    Entries[E::FracLossEdt] = fraclosses;
    Entries[E::EsStrandEdt] = Esstrand;
    // The losses are a fraction, not a percentage: a force of 100 with losses of 0.2 leaves 80. It
    // must be set before SetForceAfterLosses, which only formats initforce.
    initforce = pressforce * (1 - fraclosses);
    Choices.StrandLayout = kodestrandlayout;
    SetForceAfterLosses();
}

void TNonlinearSection::SetForceAfterLosses() {
    // SI is tested first, so KipsLoad matters only for the other unit system.
    const char* unit = SIModel() ? " kN" : KipsLoad() ? " kips" : " lbs";
    ForceAfterLosses = "Force After Losses =" +
                       FloatToTextGeneral(initforce, 15, UserNumberFormat().DecimalSeparator) +
                       unit;
}

// Relies on isection and Choices.ReinfLayout being current, so for a rectangular section it must
// follow ShowReinfWindow.
void TNonlinearSection::ShowConfinedWindow() {
    Choices.ConfinedBtn = kodeconfined == 1;
    Choices.HoopBtn = kodespiral == 1;
    Choices.DiamTransCombo = kodereinftrans;
    Entries[E::AreaTransEdt] = areareinftrans;
    Entries[E::NumberTransEdt] = nreinftrans;
    Entries[E::SpacingTransEdt] = spacereinftrans;
    Entries[E::StressfysTransEdt] = fystrans;
    Entries[E::EshEdt] = esh;
    Entries[E::EsuEdt] = esu;
    Entries[E::fufyEdt] = fufy;
    Choices.StrainHardBtn = iharden == 1;
    Choices.SetLegsBtn = kodelegs == 1;
    // With the option on, the leg counts are taken from the bar counts, and the working copy
    // itself is changed, not just the entries: 4 by 3 bars give 4 and 3 legs, replacing the stored
    // numbers. Where the option is not offered, the stored counts stay even if kodelegs is 1.
    if (SetLegsShown() && Choices.SetLegsBtn) {
        nreinftransX = nreinfx;
        nreinftransY = nreinfy;
    }
    Entries[E::NumberTransXEdt] = nreinftransX;
    Entries[E::NumberTransYEdt] = nreinftransY;
}

// One test for both uses: ShowConfinedWindow copies the bar counts by it and ConfinedRules shows
// the check box by it. Only a rectangular layout in a rectangular section has the X and Y counts
// to copy.
bool TNonlinearSection::SetLegsShown() const {
    return isection == nkRectangularConcrete && Choices.ReinfLayout == blRectangular;
}

// In capacity mode the two limits come from SetCapacityEntries; in the other modes they are the
// stored ones, maxforce as compression and minforce as tension.
void TNonlinearSection::ShowThrustWindow() {
    Entries[E::NumberThrustEdt] = nthrust;
    Choices.ThrustMode = kodeforces;
    Choices.ThrustZeroValueBtn = kodezerovalue == 1;
    if (kodeforces == tmCapacity) {
        SetCapacityEntries();
    } else {
        Entries[E::CompressionEdt] = maxforce;
        Entries[E::TensionEdt] = minforce;
    }
}

// ---- The kind and thrust buttons ----

void TNonlinearSection::KindButtonClick(int kind) {
    // An unknown kind leaves the section and the view untouched.
    if (!IsKind(kind))
        return;
    isection = kind;
    ishow = 1;
    AddBtnClick();
    // The round kinds lay their bars out anew for their own shape.
    if (kind == nkRoundConcrete || kind == nkRoundCased) {
        // SetNReinf comes first so that, for a rectangular layout, NumberReinfEdt already holds
        // the perimeter count when the bars are updated: 4 by 3 bars give 2 * (4 + 3 - 2) = 10.
        SetNReinf();
        UpdateReinfVals();
    }
    // These two come last: SetSection builds the list from the new isection, and ShowWindows
    // overwrites the entries with the working copy, so changes to that copy have to be made before
    // it.
    SetSection();
    ShowWindows();
}

// Leaves isection alone, so the section kind is unchanged while the thrust view is open.
void TNonlinearSection::ThrustBtnClick() {
    ishow = 2;
    AddBtnClick();
    SetSection();
    ShowWindows();
}

// ---- The visibility rules ----

namespace {

// Derives the state of the controls from the section, which it reads only, and writes it into the
// view. Rules run in sequence and a later one overrides an earlier one for the same control, so
// their order is part of the result.
class TViewRules {
public:
    TViewRules(const TNonlinearSection& s, TSectionView& view) : s(s), v(view) {}

    void Apply() {
        // These belong to the item view only. They start hidden so that the early returns for
        // thrust and analysis leave them so; ItemRules shows again those that apply.
        for (const char* name : {"SectionGrp", "FillCoreBtn", "SmoothBtn", "EquivEPBtn",
                                 "Label93", "Label94", "Button7"})
            Hide(name);
        if (s.ishow == 2) {
            v.Panel = P::Thrust;
            ListShown(false);
            ThrustRules();
            return;
        }
        if (s.ishow == 3) {
            v.Panel = P::Analysis;
            ListShown(false);
            return;
        }
        // From here on the bar, strand and transverse rules run whichever item is selected, as
        // they set only the states of controls and not which panel is shown.
        ListShown(true);
        ItemRules();
        ReinfRules();
        StrandRules();
        ConfinedRules();
        v.Controls["CheckBox7"].Visible = s.isection == nkSteelShape && !s.ThreeDimensional();
    }

private:
    void Hide(const std::string& name) { v.Controls[name].Visible = false; }
    void Show(const std::string& name) { v.Controls[name].Visible = true; }
    // Visible and Enabled are independent: setting one keeps the other, and the first use of a
    // name creates its entry with the default state.
    void Enable(const std::string& name, bool enabled) { v.Controls[name].Enabled = enabled; }
    void Visible(const std::string& name, bool visible) { v.Controls[name].Visible = visible; }

    void ListShown(bool shown) {
        Visible("Label20", shown);
        Visible("SectionListBox", shown);
    }

    // Turns the position iview, counted from 1, into a panel; a position outside the list, or an
    // unknown kind with its empty list, gives None.
    TNLPanel ItemPanel() const {
        const std::vector<TSectionItemDef>& items = SectionItemDefs(s.isection);
        if (s.iview < 1 || s.iview > static_cast<int>(items.size()))
            return P::None;
        return items[s.iview - 1].Panel;
    }

    void ItemRules() {
        for (const char* name : {"SmoothBtn", "EquivEPBtn", "Label93", "Label94", "Button7"})
            Show(name);
        Enable("SmoothBtn", !s.Choices.EquivEPBtn);
        // Without the third dimension, the entries of the second axis and GJEdt are not offered.
        if (!s.ThreeDimensional())
            for (const char* name : {"CheckBox2", "GJEdt", "BendingMomentyy", "ShearCapacityz"})
                Hide(name);
        v.Panel = ItemPanel();
        // The placeholder is resolved by the SectionGrp choice, so the cased shaft reuses the
        // panels of the steel kinds; with esNone no panel is left and Button7 goes too.
        if (v.Panel == P::EmbeddedSteel) {
            Show("SectionGrp");
            const int steel = s.Choices.SectionGrp;
            v.Panel = steel == esPipe ? P::PropPipe : steel == esIH ? P::Prop
                      : steel == esShape  ? P::AISC
                                          : P::None;
            // The filling option needs a hollow section: a pipe, or a chosen shape that passes
            // ChosenShapeHollow.
            if (steel == esPipe || (steel == esShape && ChosenShapeHollow()))
                Show("FillCoreBtn");
            if (steel == esNone)
                Hide("Button7");
        }
        // Tests the resolved panel. The hides below must follow the shows at the top of this
        // method, or Button7 would reappear.
        if (v.Panel == P::Add) {
            Hide("Button7");
            const int k = s.isection;
            if (k == nkRoundConcrete || k == nkRoundCased || k == nkRoundPrestressed ||
                k == nkSteelPipe)
                Hide("EqDiamEdt");
            if (k == nkSteelPipe || k == nkSteelIH || k == nkSteelShape) {
                Hide("CheckBox3");
                Hide("YoungEdt");
            }
            if (k == nkUserEI)
                for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"})
                    Hide(name);
        }
        // Takes back what was shown at the top for the other kinds. MCRules comes last and needs
        // v.Panel already set, because it touches YoungEdt only on the Add panel.
        if (s.isection == nkUserEI) {
            for (const char* name : {"SmoothBtn", "EquivEPBtn", "Label93", "Label94", "Button7"})
                Hide(name);
            MCRules();
        }
    }

    // A round shape, or any of the family "HSS", can be filled with concrete.
    bool ChosenShapeHollow() const { return s.AISCround || s.AISCitype == sfHSS; }

    // An inertia entry is shown only while its index is 0, and YoungEdt while at least one axis in
    // use has index 0. In three dimensions with EIzzIndex 0 and EIyyIndex 1, IzzEdt and YoungEdt
    // are shown and IyyEdt is hidden; in two dimensions the yy index is ignored.
    void MCRules() {
        const bool zz = s.EIzzIndex == 0;
        const bool yy = s.EIyyIndex == 0;
        if (s.ThreeDimensional()) {
            Visible("IzzEdt", zz);
            Visible("IyyEdt", yy);
            if (v.Panel == P::Add)
                Visible("YoungEdt", zz || yy);
        } else {
            Visible("IzzEdt", zz);
            Hide("IyyEdt");
            if (v.Panel == P::Add)
                Visible("YoungEdt", zz);
        }
    }

    // Works from Choices rather than the stored kodereinflayout, so the controls follow a pick at
    // once, before it reaches the working copy. The manual layout hides the grid, offers Button8
    // and locks the size, count and cover entries.
    void ReinfRules() {
        const bool manual = s.Choices.ReinfLayout == blManual;
        const bool rectangular = s.Choices.ReinfLayout == blRectangular;
        Visible("NumberReinfEdt", !rectangular);
        Visible("NumberReinfXEdt", rectangular);
        Visible("NumberReinfYEdt", rectangular);
        Visible("ReinfGrid", !manual);
        Visible("Button8", manual);
        Enable("DiamReinfCombo", !manual);
        Enable("NumberReinfEdt", !manual);
        // Open just for size 0, the one index for which GetAreaReinf reads this entry.
        Enable("AreaReinfEdt", s.Choices.DiamReinfCombo == 0 && !manual);
        Enable("CoverReinfEdt", !manual);
    }

    void StrandRules() {
        const bool manual = s.Choices.StrandLayout == blManual;
        const bool square = s.Choices.StrandLayout == blRectangular;
        const bool userType = s.Choices.StrandTypeCombo == 0;
        Enable("StressfuStrandEdt", userType);
        Enable("EsStrandEdt", userType);
        // Testing the size is enough after SetStrandCombo, which gives size 0 to type 0; a
        // catalogue type with size 0 also takes its area from this entry.
        Enable("AreaStrandEdt", s.Choices.DiamStrandCombo == 0 && !manual);
        Enable("DiamStrandCombo", !manual);
        Enable("NumberStrandEdt", !manual);
        Enable("NumberStrandSideEdt", !manual);
        Enable("CoverStrandEdt", !manual);
        Visible("NumberStrandSideEdt", square);
        Visible("NumberStrandEdt", !square);
        Visible("StrandGrid", !manual);
        Visible("Button9", manual);
    }

    // Visibility follows the kind and the layout, while enabling follows the check boxes, so an
    // unconfined section still shows its transverse controls, but mostly greyed.
    void ConfinedRules() {
        const bool confined = s.Choices.ConfinedBtn;
        const bool kind1 = s.isection == nkRectangularConcrete;
        const bool legsShown = s.SetLegsShown();
        Visible("SpiralBtn", s.isection == nkRoundConcrete);
        Visible("HoopBtn", s.isection == nkRoundConcrete);
        Visible("NumberTransXEdt", kind1);
        Visible("NumberTransYEdt", kind1);
        Visible("SetLegsBtn", legsShown);
        for (const char* name : {"DiamTransCombo", "Label_DiamTransCombo", "SpiralBtn", "HoopBtn",
                                 "NumberTransEdt", "SetLegsBtn", "SpacingTransEdt",
                                 "StressfysTransEdt", "StrainHardBtn", "Label_StrainHardNote"})
            Enable(name, confined);
        // The strain hardening entries need both boxes checked; clearing ConfinedBtn locks them
        // even if StrainHardBtn stays on.
        const bool hardening = confined && s.Choices.StrainHardBtn;
        for (const char* name : {"fufyEdt", "EshEdt", "EsuEdt"})
            Enable(name, hardening);
        // The leg counts can be typed only while SetLegsBtn is off, because with it on
        // ShowConfinedWindow replaces them with the bar counts. They are locked as well when the
        // bar layout is not rectangular.
        const bool legs = confined && legsShown && !s.Choices.SetLegsBtn;
        Enable("NumberTransXEdt", legs);
        Enable("NumberTransYEdt", legs);
        Enable("AreaTransEdt", s.Choices.DiamTransCombo == 0);
    }

    // The force limits can be typed in tmMaxMin only; in capacity mode ShowThrustWindow has them
    // filled by SetCapacityEntries. The manual mode swaps the grid for Button10 and locks the
    // count.
    void ThrustRules() {
        const int mode = s.Choices.ThrustMode;
        Enable("ThrustZeroValueBtn", mode == tmCapacity || mode == tmMaxMin);
        Enable("CompressionEdt", mode == tmMaxMin);
        Enable("TensionEdt", mode == tmMaxMin);
        Visible("ThrustGrid", mode != tmManual);
        Visible("Button10", mode == tmManual);
        Visible("Button11", mode == tmCapacity);
        Enable("NumberThrustEdt", mode != tmManual);
    }

    // Plain references, so the object must not outlive the section and view it was given;
    // SectionView uses it as a temporary within one statement.
    const TNonlinearSection& s;
    TSectionView& v;
};

} // namespace

// Builds the view from nothing on each call, so no state carries over from an earlier one; call it
// again after a change to the section or its choices.
TSectionView SectionView(const TNonlinearSection& section) {
    TSectionView view;
    TViewRules(section, view).Apply();
    return view;
}
