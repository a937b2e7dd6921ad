/*
 * Gives the result graphs their axis titles and unit tokens and lets callers reach them singly or
 * in groups. The constructor walks constant tables of member pointers, and AlongPiles reads the
 * first of these tables again to decide which graphs form its group. All is a separate list on
 * which the lookups and the settings for the whole set depend, so a new graph needs an entry there
 * as well as in a title table. AdjustLoadGraphs rewrites the tokens held in the graphs themselves,
 * so each call starts from the result of the one before.
 */
#include "plots/ResultGraphs.h"

namespace {

// The member pointer names a graph without needing a TResultGraphs object, so the tables can be
// constants; ->* binds it to an object later.
struct TGraphTitles {
    TGraphPlot TResultGraphs::*Graph;
    const char* XCaption;
    const char* XUnits;
    const char* YCaption;
    const char* YUnits;
    bool XOnTop;
    const char* CurveName;
};

// An entry in the table after this constant is what makes a graph one along the piles. AlongPiles
// returns the entries in table order, and SetEmptyTexts and the kips switch act on them alone.
constexpr const char* kDistance = "Distance from PileTop";

// The graphs along the piles share their y axis and curve names.
constexpr TGraphTitles kAlongTitles[] = {
    {&TResultGraphs::DepDefPlot, "Deflection", "L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::XMPlot, "Moment", "F-L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::ShearPlot, "Shear", "F", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::SoilPlot, "Soil Reaction", "F/L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::DepDefPlotX, "Deflection x dir", "L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::DepAxialPlotX, "Axial Force", "F", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::DepDefPlotY, "Deflection y dir", "L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::DepDefPlotZ, "Deflection z dir", "L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::XMPlotZ, "Moment z dir", "F-L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::XMPlotY, "Moment y dir", "F-L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::ShearPlotY, "Shear y dir", "F", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::ShearPlotZ, "Shear z dir", "F", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::SoilPlotY, "Soil Reaction y dir", "F/L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::SoilPlotZ, "Soil Reaction z dir", "F/L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::EIPlotZ, "Bending Stiffness z dir", "F-L^2", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::EIPlotY, "Bending Stiffness y dir", "F-L^2", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::EIPlot, "Bending Stiffness", "F-L^2", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::DepDMVPlot, "Deflection ", "L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::DepDyMzVyPlot, "Deflection y", "L", kDistance, "L2", true, "Pile #"},
    {&TResultGraphs::DepDzMyVzPlot, "Deflection z", "L", kDistance, "L2", true, "Pile #"},
};

// These graphs keep the force token written here, since only those in kAlongTitles go through
// WithForceToken. SpecialPlot and PushOverPlot are in neither table, so the constructor gives them
// no titles.
constexpr TGraphTitles kOtherTitles[] = {
    {&TResultGraphs::PYPlot, "Deflection", "L", "Soil Resistance", "F/L", false, "Depth :"},
    {&TResultGraphs::LSPlot, "Load", "F", "Displacement", "L", true, "Curve #"},
    {&TResultGraphs::TRPlot, "Torque", "F-L", "Rotation", "rad", true, "Curve #"},
    {&TResultGraphs::PYPlot1, "Deflection", "L", "Soil Resistance", "F/L", false, "Depth:"},
    {&TResultGraphs::LSPlot1, "Load", "F", "Displacement", "L", true, "Curve #"},
    {&TResultGraphs::TRPlot1, "Torque", "F-L", "Rotation", "rad", true, "Curve #"},
    {&TResultGraphs::PCLDX, "Vertical Deflection X", "L", "Load X", "F", false, "Curve #"},
    {&TResultGraphs::PCLDY, "Lateral Deflection Y", "L", "Load Y", "F", false, "Curve #"},
    {&TResultGraphs::PCLDZ, "Lateral Deflection Z", "L", "Load Z", "F", false, "Curve #"},
    {&TResultGraphs::PCMRX, "Rotation X", "rad", "Moment X", "F-L", false, "Curve #"},
    {&TResultGraphs::PCMRY, "Rotation Y", "rad", "Moment Y", "F-L", false, "Curve #"},
    {&TResultGraphs::PCMRZ, "Rotation Z", "rad", "Moment Z", "F-L", false, "Curve #"},
    {&TResultGraphs::K11DX, "Vertical Deflection X", "L", "K11", "F/L", false, "Curve #"},
    {&TResultGraphs::K22DY, "Lateral Deflection  Y", "L", "K22", "F/L", false, "Curve #"},
    {&TResultGraphs::K33DZ, "Lateral Deflection  Z", "L", "K33", "F/L", false, "Curve #"},
    {&TResultGraphs::K44RX, "Rotation X", "rad", "K44", "F-L/rad", false, "Curve #"},
    {&TResultGraphs::K55RY, "Rotation Y", "rad", "K55", "F-L/rad", false, "Curve #"},
    {&TResultGraphs::K66RZ, "Rotation Z", "rad", "K66", "F-L/rad", false, "Curve #"},
    {&TResultGraphs::PCLS, "Vertical Displacement", "L", "Vertical Load", "F", false, "Curve #"},
    {&TResultGraphs::PCLD, "Lateral Deflection", "L", "Lateral Load", "F", false, "Curve #"},
    {&TResultGraphs::PCLR, "Rotation", "rad", "Lateral Load", "F", false, "Curve #"},
    {&TResultGraphs::PCMD, "Lateral Deflection", "L", "Moment", "F-L", false, "Curve #"},
    {&TResultGraphs::PCMR, "Rotation", "rad", "Moment", "F-L", false, "Curve #"},
    {&TResultGraphs::K33RZ, "Rotation Z", "rad", "K33", "F-L/rad", false, "Curve #"},
    {&TResultGraphs::PMTRX, "Rotation X ", "rad", "Moment  X", "F-L", false, "Curve #"},
    {&TResultGraphs::AxialLoadMomentTop, "Axial Load", "F", "Top Moment", "F-L", false, "Curve #"},
    {&TResultGraphs::AxialLoadMomentTopZ, "Axial Load", "F", "Top Moment Z", "F-L", false,
     "Curve #"},
    {&TResultGraphs::AxialLoadMomentTopY, "Axial Load", "F", "Top Moment Y", "F-L", false,
     "Curve #"},
};

// Graph 2 (moment) and graph 3 (shear) of the three-graph plots.
struct TThreeTitles {
    // Supplements kAlongTitles, which already holds the titles of the first graph, the deflection,
    // for the same plots.
    TGraphPlot TResultGraphs::*Graph;
    const char* XCaption2;
    const char* XCaption3;
};

constexpr TThreeTitles kThreeTitles[] = {
    {&TResultGraphs::DepDMVPlot, "Moment", "Shear"},
    {&TResultGraphs::DepDyMzVyPlot, "Moment z ", "Shear y"},
    {&TResultGraphs::DepDzMyVzPlot, "Moment y", "Shear z"},
};

void SetTitles(TGraphPlot& g, const TGraphTitles& t) {
    g.SetXCaption(t.XCaption);
    g.SetXUnits(t.XUnits);
    g.SetYCaption(t.YCaption);
    g.SetYUnits(t.YUnits);
    g.SetXOnTop(t.XOnTop);
    g.SetCurveName(t.CurveName);
}

// A force token "F" as a kips token "F1" (kips true) or back; "F2" and
// the other tokens stay.
std::string WithForceToken(const std::string& units, bool kips) {
    // With kips true "F-L" becomes "F1-L", and "F1-L" stays, because the digit after the F blocks
    // a second 1. With kips false "F1-L" becomes "F-L". Repeating a call with the same flag
    // therefore changes nothing, and an empty token stays empty.
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool force = units[i] == 'F';
        // The length is tested before the next character is read, so a final F, as in the shear
        // unit "F", counts as having no digit.
        const bool one = force && i + 1 < units.size() && units[i + 1] == '1';
        const bool digit = force && i + 1 < units.size() && units[i + 1] >= '0' && units[i + 1] <= '9';
        if (force && kips && !digit) {
            out += "F1";
        } else if (one && !kips) {
            out += 'F';
            // Skips the 1 of the replaced token; otherwise the next pass would copy it and "F1-L"
            // would come out unchanged.
            ++i;
        } else {
            out += units[i];
        }
    }
    return out;
}

} // namespace

TResultGraphs::TResultGraphs() {
    for (const TGraphTitles& t : kAlongTitles)
        SetTitles(this->*t.Graph, t);
    for (const TGraphTitles& t : kOtherTitles)
        SetTitles(this->*t.Graph, t);
    // Only the second and third graphs are set here. Their units are the same in each of these
    // plots, so they are constants and not table columns, and they start with the plain F until
    // AdjustLoadGraphs is called.
    for (const TThreeTitles& t : kThreeTitles) {
        TGraphPlot& g = this->*t.Graph;
        g.SetShowThree(true);
        g.SetXCaption2(t.XCaption2);
        g.SetXCaption3(t.XCaption3);
        g.SetXUnits2("F-L");
        g.SetXUnits3("F");
        g.SetYCaption2(kDistance);
        g.SetYCaption3(kDistance);
        g.SetYUnits2("L2");
        g.SetYUnits3("L2");
    }
}

// The pointers lead to members of this object and are valid only while it lives. A graph left out
// would be unknown to ByName and ByTag and would miss the settings of AdjustLoadGraphs and
// SetLoadCaseCombStr.
std::vector<TGraphPlot*> TResultGraphs::All() {
    return {&DepDefPlot,  &XMPlot,     &ShearPlot,     &SoilPlot,      &DepDefPlotX,
            &DepAxialPlotX, &DepDefPlotY, &DepDefPlotZ, &XMPlotZ,      &XMPlotY,
            &ShearPlotY,  &ShearPlotZ, &SoilPlotY,     &SoilPlotZ,     &EIPlotZ,
            &EIPlotY,     &EIPlot,     &DepDMVPlot,    &DepDyMzVyPlot, &DepDzMyVzPlot,
            &PYPlot,      &LSPlot,     &TRPlot,        &PYPlot1,       &LSPlot1,
            &TRPlot1,     &PCLDX,      &PCLDY,         &PCLDZ,         &PCMRX,
            &PCMRY,       &PCMRZ,      &K11DX,         &K22DY,         &K33DZ,
            &K44RX,       &K55RY,      &K66RZ,         &PCLS,          &PCLD,
            &PCLR,        &PCMD,       &PCMR,          &K33RZ,         &PMTRX,
            &AxialLoadMomentTop, &AxialLoadMomentTopZ, &AxialLoadMomentTopY,
            &SpecialPlot, &PushOverPlot};
}

TGraphPlot* TResultGraphs::ByName(const std::string& name) {
    for (TGraphPlot* graph : All())
        if (graph->Name() == name)
            return graph;
    return nullptr;
}

std::vector<TGraphPlot*> TResultGraphs::AlongPiles() {
    std::vector<TGraphPlot*> along;
    for (const TGraphTitles& t : kAlongTitles)
        along.push_back(&(this->*t.Graph));
    return along;
}

TGraphPlot* TResultGraphs::ByTag(int tag) {
    // Several graphs carry Tag 0; without this test a search for 0 would return the first of them
    // in All, DepDMVPlot, as if it were the one meant.
    if (tag <= 0)
        return nullptr;
    for (TGraphPlot* graph : All())
        if (graph->Tag() == tag)
            return graph;
    return nullptr;
}

void AdjustLoadGraphs(TResultGraphs& graphs, bool kips, bool si) {
    for (TGraphPlot* g : graphs.All())
        g->SetUnits(si ? 2 : 1);
    // The switch must work in both directions because the tokens left by an earlier call are its
    // input. The y units are not touched: they are "L2", a length without a force. With kips true
    // XMPlot goes from "F-L" to "F1-L", while PYPlot, outside this group, keeps "F/L".
    for (TGraphPlot* g : graphs.AlongPiles()) {
        g->SetXUnits(WithForceToken(g->XUnits(), kips));
        g->SetXUnits2(WithForceToken(g->XUnits2(), kips));
        g->SetXUnits3(WithForceToken(g->XUnits3(), kips));
    }
}

void SetLoadCaseCombStr(TResultGraphs& graphs, const std::string& LoadCaseCombStr, bool show,
                        bool limitActive) {
    // The two excluded graphs are recognised by address and keep the caption and limit they had.
    for (TGraphPlot* g : graphs.All())
        if (g != &graphs.SpecialPlot && g != &graphs.PushOverPlot) {
            // Assigning an empty string removes a name left by an earlier call, which skipping the
            // graph would not do.
            g->UserCaption = show ? LoadCaseCombStr : std::string();
            g->SetLimitActive(limitActive);
        }
}

void SetEmptyTexts(TResultGraphs& graphs, const std::string& text) {
    for (TGraphPlot* g : graphs.AlongPiles())
        g->EmptyText = text;
}
