#pragma once

#include <memory>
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
    std::vector<TLine> fLines;
    std::unique_ptr<IPlotForm> fForm;
};
