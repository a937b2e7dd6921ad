#include "plots/GraphPlot.h"

#include "tables/Misc.h"

#include <algorithm>

namespace {

IPlotFormFactory* gPlotFormFactory = nullptr;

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
    fData.resize(static_cast<std::size_t>(std::max(count, 0)));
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

void TGraphPlot::SetSetLineCount(std::vector<TLine>& set, int count) {
    count = std::max(count, 0);
    if (count < static_cast<int>(set.size()))
        set.resize(static_cast<std::size_t>(count), TLine(0));
    while (static_cast<int>(set.size()) < count) {
        // Every set's new curve takes main curve 0's points and is numbered
        // after the main curves.
        TLine line(LineCount() + 1);
        line.SetCount(Count());
        set.push_back(std::move(line));
    }
}

void TGraphPlot::SetSetCount(std::vector<TLine>& set, int count) {
    for (TLine& line : set)
        line.SetCount(count);
}

void TGraphPlot::SetLineCount(int count) {
    SetSetLineCount(fLines, count);
}

int TGraphPlot::Count() const {
    return fLines.empty() ? 0 : fLines.front().Count();
}

void TGraphPlot::SetCount(int count) {
    SetSetCount(fLines, count);
}

TLine& TGraphPlot::Lines2(int index) {
    CheckListIndex(index, LineCount2());
    return fLines2[static_cast<std::size_t>(index)];
}

TLine& TGraphPlot::Lines3(int index) {
    CheckListIndex(index, LineCount3());
    return fLines3[static_cast<std::size_t>(index)];
}

TLine& TGraphPlot::Lines(int index) {
    CheckListIndex(index, LineCount());
    return fLines[static_cast<std::size_t>(index)];
}

const TLine& TGraphPlot::Lines(int index) const {
    CheckListIndex(index, LineCount());
    return fLines[static_cast<std::size_t>(index)];
}

void TGraphPlot::Show() {
    if (!fForm) {
        IPlotFormFactory* factory = PlotFormFactory();
        if (!factory)
            return;
        fForm = factory->CreatePlotForm(*this);
    }
    if (fForm)
        fForm->Show();
}

void TGraphPlot::Hide() {
    // Released first: the window's close must find the graph without it.
    ReleaseForm().reset();
}
