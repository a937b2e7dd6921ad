// The nonlinear section editor's Update command: the shown panels of the
// current kind or mode taken into the working copy, with the counts, the bar
// and strand diameters, the cover of hand-placed bars, the extents and the
// equivalent values marked "Auto".
#include "section/NonlinearSection.h"

#include "section/SteelShapeLists.h"

#include <algorithm>
#include <cmath>
#include <limits>

using E = TSectionEntry;

// The panel in view, told by ishow, decides what is taken: 1 the section kind, 2 the thrusts, 3
// the two moment flags. With another value only the count check runs.
void TNonlinearSection::AddBtnClick() {
    // A refused count is put back before anything reads it.
    RefuseOversizedCounts();
    if (ishow == 1) {
        // Cleared on each update of the section, because only the prestressed branches of
        // UpdateKind set it. Without this a section changed from strands to plain concrete would
        // stay marked as prestressed.
        prestress = false;
        ismooth = Choices.SmoothBtn ? 1 : 0;
        iequivEP = Choices.EquivEPBtn ? 1 : 0;
        if (Choices.EquivEPBtn) {
            // EquivEP and smoothing exclude each other and EquivEP wins. ismooth was already read
            // above, so it has to be cleared along with the button.
            Choices.SmoothBtn = false;
            ismooth = 0;
        }
        Choices.SmoothBtnEnabled = !Choices.EquivEPBtn;
        UpdateKind();
        RefreshEquivalentEntries(AutoBoxes);
        ReadEquivalentEntries();
    } else if (ishow == 2) {
        UpdateThrusts();
    } else if (ishow == 3) {
        mzkode = Choices.MzBtn ? 1 : 0;
        mykode = Choices.MyBtn ? 1 : 0;
    }
}

// Each branch copies the entries of its kind into the working fields. Where SetMaxs is called, the
// outer extents widthm and heightm are set first. An unknown kind changes nothing.
void TNonlinearSection::UpdateKind() {
    switch (isection) {
    case nkRectangularConcrete:
        widthd = Entry(E::WidthRectEdt);
        heightd = Entry(E::HeightRectEdt);
        fcconc = Entry(E::StressfcRectEdt);
        widthm = widthd;
        heightm = heightd;
        UpdateReinf();
        UpdateConfined();
        // Has to follow UpdateReinf and UpdateConfined: it reads the bar count, layout, diameter,
        // cover and confinement code they have just stored, and may replace the cover.
        CheckCover();
        SetMaxs();
        break;
    case nkRoundConcrete:
        diameter = Entry(E::DiameterEdt);
        fcconc = Entry(E::StressfcRoundEdt);
        widthm = heightm = diameter;
        UpdateReinf();
        UpdateConfined();
        CheckCover();
        SetMaxs();
        break;
    case nkRoundCased:
        UpdateRoundCased();
        break;
    case nkRoundPrestressed:
        diameter = Entry(E::DiameterCircleEdt);
        voiddiameter = Entry(E::VoidDiameterCircleEdt);
        fcconc = Entry(E::StressfcEdt);
        widthm = heightm = diameter;
        prestress = true;
        UpdateStrands();
        SetMaxs();
        break;
    case nkSquarePrestressed:
        widthd = heightd = Entry(E::WidthSquareEdt);
        voiddiameter = Entry(E::VoidDiameterSquareEdt);
        cornerchamfer = Entry(E::CornerChamferEdt);
        fcconc = Entry(E::StressfcSquareEdt);
        SetCoordsSquaresection();
        widthm = heightm = widthd;
        prestress = true;
        UpdateStrands();
        SetMaxs();
        break;
    case nkOctagonalPrestressed:
        widthd = heightd = Entry(E::WidthOctogonEdt);
        voiddiameter = Entry(E::VoidDiameterOctogonEdt);
        fcconc = Entry(E::StressfcOctogonEdt);
        SetCoordsOctogonsection();
        prestress = true;
        widthm = heightm = widthd;
        UpdateStrands();
        SetMaxs();
        break;
    case nkSteelPipe:
        ReadPipePanel();
        widthm = heightm = diametersteel;
        SetMaxs();
        break;
    case nkSteelIH:
        ReadIHPanel();
        widthm = widthd;
        heightm = heightd;
        SetMaxs();
        break;
    case nkSteelShape:
        UpdateShape();
        break;
    case nkUserEI:
        EIzzIndex = RoundCount(Entry(E::EIzzIndexEdt));
        EIyyIndex = RoundCount(Entry(E::EIyyIndexEdt));
        IzzValue = Entry(E::IzzEdt);
        IyyValue = Entry(E::IyyEdt);
        break;
    default:
        break;
    }
}

// Takes the concrete with its bars, the casing, and an embedded steel core read by the methods
// that also serve the plain steel kinds. For an isteel without a branch here the steel fields keep
// their earlier values.
void TNonlinearSection::UpdateRoundCased() {
    diameter = Entry(E::DiameterEdt);
    fcconc = Entry(E::StressfcRoundEdt);
    UpdateReinf();
    diametercasing = Entry(E::DiameterCasingEdt);
    thicknesscasing = Entry(E::ThicknessCasingEdt);
    fycasing = Entry(E::StressfyCasingEdt);
    Escasing = Entry(E::EsCasingEdt);
    isteel = Choices.SectionGrp;
    if (isteel == esPipe)
        ReadPipePanel();
    else if (isteel == esIH)
        ReadIHPanel();
    else if (isteel == esShape)
        UpdateShape();
    ifillcore = Choices.FillCoreBtn ? 1 : 0;
    // The casing may be absent, so the larger diameter counts: concrete of 36 in a casing of 37
    // gives 37, and a casing diameter of 0 gives 36.
    widthm = heightm = std::max(diameter, diametercasing);
    SetMaxs();
}

void TNonlinearSection::ReadPipePanel() {
    diametersteel = Entry(E::DiameterPipeEdt);
    thicknesssteel = Entry(E::ThicknessPipeEdt);
    fysteel = Entry(E::StressfyPipeEdt);
    Essteel = Entry(E::EsPipeEdt);
}

void TNonlinearSection::ReadIHPanel() {
    widthd = Entry(E::WidthEdt);
    heightd = Entry(E::HeightEdt);
    webthick = Entry(E::WebThickEdt);
    flangethick = Entry(E::FlangeThickEdt);
    fysteel = Entry(E::StressfysEdt);
    Essteel = Entry(E::EsEdt);
    ihsection = Choices.HBtn ? 1 : 0;
    SetCoordsIHsection();
}

// With no shape chosen in the lists (a stored shape the database does not
// hold) the shape's fields stay as they are.
void TNonlinearSection::UpdateShape() {
    AISCrotate = !ThreeDimensional() && Choices.CheckBox7 ? 1 : 0;
    // Taken ahead of the early return below, so strength and modulus follow the panel even when no
    // shape is chosen.
    fysteel = Entry(E::StressfyAISCEdt);
    Essteel = Entry(E::EsAISCEdt);
    const int family = SteelShapeTypeFamily(Choices.TypeComboBox);
    if (family < 0 || Choices.NameComboBox < 0 ||
        AISCDatabase.Row(family, Choices.NameComboBox) < 0)
        return;
    AISCitype = family;
    AISCiname = Choices.NameComboBox;
    AISCname = SteelShapeNames(AISCDatabase, Choices.TypeComboBox)[AISCiname];
    SetPropsAISCsection();
}

void TNonlinearSection::UpdateReinf() {
    nreinfx = RoundCount(Entry(E::NumberReinfXEdt));
    nreinfy = RoundCount(Entry(E::NumberReinfYEdt));
    nreinf = GetNReinf();
    areareinf = Entry(E::AreaReinfEdt);
    kodereinf = Choices.DiamReinfCombo;
    kodereinflayout = Choices.ReinfLayout;
    diamreinf = GetDiamReinf(kodereinf);
    coverreinf = Entry(E::CoverReinfEdt);
    fyreinf = Entry(E::StressfyReinfEdt);
    Esreinf = Entry(E::EsReinfEdt);
}

void TNonlinearSection::UpdateConfined() {
    kodeconfined = Choices.ConfinedBtn ? 1 : 0;
    kodespiral = Choices.HoopBtn ? 1 : 0;
    // The button counts only while the choice is shown, so a setting left over from an earlier
    // state has no effect.
    kodelegs = SetLegsShown() && Choices.SetLegsBtn ? 1 : 0;
    kodereinftrans = Choices.DiamTransCombo;
    nreinftrans = RoundCount(Entry(E::NumberTransEdt));
    nreinftransX = RoundCount(Entry(E::NumberTransXEdt));
    nreinftransY = RoundCount(Entry(E::NumberTransYEdt));
    areareinftrans = Entry(E::AreaTransEdt);
    spacereinftrans = Entry(E::SpacingTransEdt);
    fystrans = Entry(E::StressfysTransEdt);
    diamreinftrans = GetDiamReinfTrans(kodereinftrans);
    // Hardening needs confinement: with ConfinedBtn off this is 0 even if StrainHardBtn is on,
    // while the three entries below are stored all the same.
    iharden = Choices.ConfinedBtn && Choices.StrainHardBtn ? 1 : 0;
    esh = Entry(E::EshEdt);
    esu = Entry(E::EsuEdt);
    fufy = Entry(E::fufyEdt);
}

void TNonlinearSection::UpdateStrands() {
    nstrandside = RoundCount(Entry(E::NumberStrandSideEdt));
    nstrand = GetNStrand();
    areastrand = Entry(E::AreaStrandEdt);
    kodestrandtype = Choices.StrandTypeCombo;
    kodestrand = Choices.DiamStrandCombo;
    kodestrandlayout = Choices.StrandLayout;
    diamstrand = GetDiamStrand(kodestrandtype, kodestrand);
    fustrand = Entry(E::StressfuStrandEdt);
    coverstrand = Entry(E::CoverStrandEdt);
    pressforce = Entry(E::InitForceEdt);
    fraclosses = Entry(E::FracLossEdt);
    // The losses are a fraction, not a percentage: a pressforce of 1000 with 0.15 leaves an
    // initforce of 850.
    initforce = pressforce * (1 - fraclosses);
    SetForceAfterLosses();
    Esstrand = Entry(E::EsStrandEdt);
}

void TNonlinearSection::UpdateThrusts() {
    nthrust = RoundCount(Entry(E::NumberThrustEdt));
    kodeforces = Choices.ThrustMode;
    maxforce = Entry(E::CompressionEdt);
    minforce = Entry(E::TensionEdt);
    kodezerovalue = Choices.ThrustZeroValueBtn ? 1 : 0;
}

// The cover of hand-placed bars of a confined section whose "Cover" is 0:
// the smallest clear distance between the concrete's faces (kind 1) or its
// circle (kind 2) and the bars' edges.
void TNonlinearSection::CheckCover() {
    if (kodeconfined != 1 || kodereinflayout != blManual || coverreinf > 0)
        return;
    // The count and the two coordinate lists can differ in length, so the shortest bounds the loop
    // and no index runs past a list.
    const int n = std::min<int>(nreinf, static_cast<int>(std::min(coordxreinf.size(),
                                                                  coordyreinf.size())));
    if (n <= 0) {
        coverreinf = 0;
        return;
    }
    const double d = diamreinf;
    // The first distance found replaces infinity. If it is still infinite at the end, no distance
    // was formed and the cover is left alone.
    double cover = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        const double x = coordxreinf[i], y = coordyreinf[i];
        if (isection == nkRectangularConcrete) {
            // Both bar edges are measured against both faces and the nearest pair wins. With width
            // 20 and a bar of diameter 1 at x = 7.5 the edges lie at 8 and 7, so the distances are
            // 2, 3, 18 and 17 and this bar offers 2.
            for (double face : {widthd / 2, -widthd / 2})
                for (double edge : {x + d / 2, x - d / 2})
                    cover = std::min(cover, std::fabs(face - edge));
            for (double face : {heightd / 2, -heightd / 2})
                for (double edge : {y + d / 2, y - d / 2})
                    cover = std::min(cover, std::fabs(face - edge));
        } else if (isection == nkRoundConcrete) {
            // hypot gives the distance of the bar's centre from the middle, and half a bar
            // diameter more reaches its outer edge. For diameter 36 and a bar of diameter 1 at (9,
            // 12) that is 18 - 15.5 = 2.5.
            cover = std::min(cover, std::fabs(diameter / 2 - (std::hypot(x, y) + d / 2)));
        }
    }
    if (std::isfinite(cover))
        coverreinf = cover;
}
