/*
 * Stores a graph's four curve sets through shared helpers, resolves curve names, and opens or
 * frees the graph's plot window. The main set decides the point count and Value of new curves in
 * every set, so it has to be sized first if the others are to match it. Windows come from a
 * process-wide factory that is only borrowed, while the graph owns the window it gets.
 */
#include "plots/GraphPlot.h"

#include "platform/Numbers.h"
#include "tables/Misc.h"

#include <algorithm>
#include <cmath>

namespace {

IPlotFormFactory* gPlotFormFactory = nullptr;

// A curve's Value as its default name shows it: the shortest general form
// with the user's decimal separator.
std::string ValueText(double value) {
    // NaN and the infinities get fixed texts here and never reach the general formatter.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return FloatToTextGeneral(value, 15, UserNumberFormat().DecimalSeparator);
}

} // namespace

IPlotFormFactory* PlotFormFactory() {
    return gPlotFormFactory;
}

IPlotFormFactory* SetPlotFormFactory(IPlotFormFactory* factory) {
    IPlotFormFactory* previous = gPlotFormFactory;
    gPlotFormFactory = factory;
    return previous;
}

void TLine::SetCount(int count) {
    // The clamp comes before the cast, as a negative int would turn into a huge size.
    fData.resize(static_cast<std::size_t>(std::max(count, 0)));
}

std::string TLine::LineName() const {
    if (!fValueS.empty())
        return fValueS;
    // The list may be shorter than the set: with 2 entries, curve 2 falls through to the prefix
    // and its Value, such as "Curve #3". An entry that is there is used even when it is empty.
    if (fNaming && fMainIndex >= 0 && fMainIndex < static_cast<int>(fNaming->DefLineNames.size()))
        return fNaming->DefLineNames[static_cast<std::size_t>(fMainIndex)];
    return (fNaming ? fNaming->CurveName : TCurveNaming().CurveName) + ValueText(fValue);
}

TFloatPoint& TLine::Data(int index) {
    CheckListIndex(index, Count());
    return fData[static_cast<std::size_t>(index)];
}

const TFloatPoint& TLine::Data(int index) const {
    CheckListIndex(index, Count());
    return fData[static_cast<std::size_t>(index)];
}

TGraphPlot::TGraphPlot(std::string name, int tag, std::string caption)
    : fName(std::move(name)), fTag(tag), fCaption(std::move(caption)) {}

TGraphPlot::~TGraphPlot() = default;

void TGraphPlot::SetSetLineCount(std::vector<TLine>& set, int count, bool main) {
    count = std::max(count, 0);
    while (static_cast<int>(set.size()) > count)
        set.pop_back();
    // For the main set LineCount() grows with each pass, so three curves added to an empty graph
    // get the Values 1, 2 and 3. For another set it stands still, so beside three main curves each
    // new one gets 4.
    while (static_cast<int>(set.size()) < count) {
        // Every set's new curve takes main curve 0's points and is numbered
        // after the main curves.
        TLine line(LineCount() + 1, &fNaming, main ? static_cast<int>(set.size()) : -1);
        line.SetCount(Count());
        set.push_back(std::move(line));
    }
}

void TGraphPlot::SetSetCount(std::vector<TLine>& set, int count) {
    for (TLine& line : set)
        line.SetCount(count);
}

int TGraphPlot::FirstCount(const std::vector<TLine>& set) {
    return set.empty() ? 0 : set.front().Count();
}

TLine& TGraphPlot::Line(std::vector<TLine>& set, int index) {
    CheckListIndex(index, static_cast<long long>(set.size()));
    return set[static_cast<std::size_t>(index)];
}

const TLine& TGraphPlot::Line(const std::vector<TLine>& set, int index) {
    CheckListIndex(index, static_cast<long long>(set.size()));
    return set[static_cast<std::size_t>(index)];
}

std::span<const TLine> TGraphPlot::Curves(TCurveSet set) const {
    switch (set) {
    case TCurveSet::Main:
        return fLines;
    case TCurveSet::Graph2:
        return fLines2;
    case TCurveSet::Graph3:
        return fLines3;
    case TCurveSet::Layers:
        return fLayerLines;
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

void TGraphPlot::Show() {
    if (!fForm) {
        IPlotFormFactory* factory = PlotFormFactory();
        // Without a factory fForm stays empty, so a later call tries again once one is installed.
        if (!factory)
            return;
        fForm = factory->CreatePlotForm(*this);
    }
    // The factory may have returned null, which also leaves the next call free to try again.
    if (fForm)
        fForm->Show();
}

void TGraphPlot::Hide() {
    // Released first: the window's close must find the graph without it.
    ReleaseForm().reset();
}
