#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

// One result graph of the main window: its curves of points, its caption and
// the number (Tag) by which the main window records and reopens its plot
// window. The plot window is made by the factory the GUI installs; without
// one, Show opens nothing.

struct TFloatPoint {
    double x = 0;
    double y = 0;
};

// One curve: its points in drawing order and its number or parameter.
class TLine {
public:
    explicit TLine(double value) : fValue(value) {}

    int Count() const { return static_cast<int>(fData.size()); }
    // Surplus points go from the end, new points are (0, 0); a negative count
    // counts as 0.
    void SetCount(int count);
    double Value() const { return fValue; }
    void SetValue(double value) { fValue = value; }
    // Raises the list-index error outside the points.
    TFloatPoint& Data(int index);
    const TFloatPoint& Data(int index) const;
    // All points at once, for the readers that fill whole curves.
    std::span<TFloatPoint> Points() { return fData; }

private:
    std::vector<TFloatPoint> fData;
    double fValue;
};

class TGraphPlot;

// The plot window of one graph. The graph owns it while it is open and may
// destroy it at any time (Hide), which closes the window; a window the user
// closes calls TGraphPlot::ReleaseForm.
class IPlotForm {
public:
    virtual ~IPlotForm() = default;
    // Shows the window as a child window of the main window, restored when
    // minimised, in front of the others.
    virtual void Show() = 0;
};

// Makes the plot windows; installed by the GUI.
class IPlotFormFactory {
public:
    virtual ~IPlotFormFactory() = default;
    virtual std::unique_ptr<IPlotForm> CreatePlotForm(TGraphPlot& graph) = 0;
};

// The factory in use, nullptr while none is installed.
IPlotFormFactory* PlotFormFactory();
// Installs a factory (nullptr removes it) and returns the previous one. Not owned.
IPlotFormFactory* SetPlotFormFactory(IPlotFormFactory* factory);

class TGraphPlot {
public:
    TGraphPlot(std::string name, int tag, std::string caption);
    ~TGraphPlot();
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    // The component's name in the main window.
    const std::string& Name() const { return fName; }
    int Tag() const { return fTag; }
    // The plot window's title.
    const std::string& Caption() const { return fCaption; }
    void SetCaption(const std::string& caption) { fCaption = caption; }

    // The number of curves. Surplus curves go from the end; each new curve
    // starts with as many points (0, 0) as curve 0 has and Value = the number
    // of curves then + 1. A negative count counts as 0.
    int LineCount() const { return static_cast<int>(fLines.size()); }
    void SetLineCount(int count);
    // The points of curve 0, 0 without curves. Writing gives every curve that
    // many points; without curves nothing happens.
    int Count() const;
    void SetCount(int count);
    // Raise the list-index error outside the curves or points.
    TLine& Lines(int index);
    const TLine& Lines(int index) const;
    TFloatPoint& Data(int index, int index2) { return Lines(index).Data(index2); }
    // At least one curve whose first curve holds two points: a single point
    // draws nothing.
    bool HasData() const { return LineCount() > 0 && Count() > 1; }

    // The curves of graph 2 and graph 3 of a three-graph plot (ShowThree),
    // written as the main curves: a new curve takes the points of main curve
    // 0 and Value = the number of main curves + 1.
    int LineCount2() const { return static_cast<int>(fLines2.size()); }
    void SetLineCount2(int count) { SetSetLineCount(fLines2, count); }
    int Count2() const { return fLines2.empty() ? 0 : fLines2.front().Count(); }
    void SetCount2(int count) { SetSetCount(fLines2, count); }
    TLine& Lines2(int index);
    TFloatPoint& Data2(int index, int index2) { return Lines2(index).Data(index2); }
    int LineCount3() const { return static_cast<int>(fLines3.size()); }
    void SetLineCount3(int count) { SetSetLineCount(fLines3, count); }
    int Count3() const { return fLines3.empty() ? 0 : fLines3.front().Count(); }
    void SetCount3(int count) { SetSetCount(fLines3, count); }
    TLine& Lines3(int index);
    TFloatPoint& Data3(int index, int index2) { return Lines3(index).Data(index2); }
    bool ShowThree() const { return fShowThree; }
    void SetShowThree(bool value) { fShowThree = value; }

    // Axis titles and their unit-token strings ("F-L", "L2"), of the first
    // graph and of graphs 2 and 3.
    const std::string& XCaption() const { return fXCaption[0]; }
    void SetXCaption(const std::string& v) { fXCaption[0] = v; }
    const std::string& YCaption() const { return fYCaption[0]; }
    void SetYCaption(const std::string& v) { fYCaption[0] = v; }
    const std::string& XUnits() const { return fXUnits[0]; }
    void SetXUnits(const std::string& v) { fXUnits[0] = v; }
    const std::string& YUnits() const { return fYUnits[0]; }
    void SetYUnits(const std::string& v) { fYUnits[0] = v; }
    const std::string& XCaption2() const { return fXCaption[1]; }
    void SetXCaption2(const std::string& v) { fXCaption[1] = v; }
    const std::string& YCaption2() const { return fYCaption[1]; }
    void SetYCaption2(const std::string& v) { fYCaption[1] = v; }
    const std::string& XUnits2() const { return fXUnits[1]; }
    void SetXUnits2(const std::string& v) { fXUnits[1] = v; }
    const std::string& YUnits2() const { return fYUnits[1]; }
    void SetYUnits2(const std::string& v) { fYUnits[1] = v; }
    const std::string& XCaption3() const { return fXCaption[2]; }
    void SetXCaption3(const std::string& v) { fXCaption[2] = v; }
    const std::string& YCaption3() const { return fYCaption[2]; }
    void SetYCaption3(const std::string& v) { fYCaption[2] = v; }
    const std::string& XUnits3() const { return fXUnits[2]; }
    void SetXUnits3(const std::string& v) { fXUnits[2] = v; }
    const std::string& YUnits3() const { return fYUnits[2]; }
    void SetYUnits3(const std::string& v) { fYUnits[2] = v; }
    // The prefix of default curve names ("Pile #").
    const std::string& CurveName() const { return fCurveName; }
    void SetCurveName(const std::string& v) { fCurveName = v; }
    bool XOnTop() const { return fXOnTop; }
    void SetXOnTop(bool value) { fXOnTop = value; }
    // 1 English labels, 2 SI labels, 3 the tokens as written; written
    // values are clamped to 1 to 3.
    int Units() const { return fUnits; }
    void SetUnits(int units) { fUnits = units < 1 ? 1 : (units > 3 ? 3 : units); }
    // The title drawn on the graph, set by the main window (the load case
    // or combination) and by the plot window.
    std::string UserCaption;

    // Opens the plot window on the first call and shows it, restored and in
    // front; later calls show the window that is open.
    void Show();
    // Closes and frees the plot window when it is open.
    void Hide();
    bool FormExists() const { return fForm != nullptr; }
    // The window gives up the graph's hold on it (it was closed by the user).
    std::unique_ptr<IPlotForm> ReleaseForm() { return std::move(fForm); }

private:
    std::string fName;
    int fTag;
    std::string fCaption;
    void SetSetLineCount(std::vector<TLine>& set, int count);
    static void SetSetCount(std::vector<TLine>& set, int count);

    std::vector<TLine> fLines;
    std::vector<TLine> fLines2;
    std::vector<TLine> fLines3;
    bool fShowThree = false;
    std::string fXCaption[3], fYCaption[3], fXUnits[3], fYUnits[3];
    std::string fCurveName = "Curve #";
    bool fXOnTop = true;
    int fUnits = 1;
    std::unique_ptr<IPlotForm> fForm;
};
