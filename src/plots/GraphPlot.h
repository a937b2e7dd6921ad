#pragma once

#include "plots/GraphData.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// One result graph of the main window: its curves of points, its titles and
// unit strings, its display settings and the number (Tag) by which the main
// window records and reopens its plot window. The plot window is made by the
// factory the GUI installs; without one, Show opens nothing.

// The names a holder gives the curves that have none of their own.
struct TCurveNaming {
    // The prefix of default curve names ("Pile #").
    std::string CurveName = "Curve #";
    // Default names of the main curves by index.
    std::vector<std::string> DefLineNames;
};

// One curve: its points in drawing order, its number or parameter, its own
// name and whether it takes part in the window (Active) and is drawn
// (Visible).
class TLine {
public:
    // mainIndex is the curve's place among the main curves of its holder, -1
    // for a curve of another set; naming may be nullptr for a free curve.
    explicit TLine(double value, const TCurveNaming* naming = nullptr, int mainIndex = -1)
        : fValue(value), fNaming(naming), fMainIndex(mainIndex) {}

    int Count() const { return static_cast<int>(fData.size()); }
    // Surplus points go from the end, new points are (0, 0); a negative count
    // counts as 0.
    void SetCount(int count);
    double Value() const { return fValue; }
    void SetValue(double value) { fValue = value; }
    // The curve's own name when it has one; else, for a main curve, its entry
    // of DefLineNames when there is one; else CurveName and Value ("Pile #3",
    // "Depth :12.5").
    std::string LineName() const;
    // Sets the curve's own name; an empty name gives the default back.
    void SetLineName(const std::string& name) { fValueS = name; }
    bool Visible() const { return fVisible; }
    void SetVisible(bool value) { fVisible = value; }
    bool Active() const { return fActive; }
    void SetActive(bool value) { fActive = value; }
    // Raises the list-index error outside the points.
    TFloatPoint& Data(int index);
    const TFloatPoint& Data(int index) const;
    // All points at once, for the readers that fill whole curves.
    std::span<TFloatPoint> Points() { return fData; }
    std::span<const TFloatPoint> Points() const { return fData; }

private:
    std::vector<TFloatPoint> fData;
    double fValue;
    std::string fValueS;
    bool fVisible = true;
    bool fActive = true;
    const TCurveNaming* fNaming;
    int fMainIndex;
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

// Rewrites a main curve's legend text (curve index, text).
using TGetCaptionEvent = std::function<void(int index, std::string& value)>;

// The four curve sets of a graph.
enum class TCurveSet {
    Main,   // the only set with a legend, names, colours and the curve flags
    Graph2, // graph 2 of a three-graph plot (ShowThree)
    Graph3, // graph 3 of a three-graph plot
    Layers, // the soil-layer lines of the soil-layer strip
};

class TGraphPlot : public IGraphData {
public:
    TGraphPlot(std::string name, int tag, std::string caption);
    ~TGraphPlot() override;
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    // The component's name in the main window.
    const std::string& Name() const { return fName; }
    int Tag() const { return fTag; }
    // The plot window's title.
    const std::string& Caption() const override { return fCaption; }
    void SetCaption(const std::string& caption) { fCaption = caption; }

    // Every set: a count written below 0 counts as 0; surplus curves go from
    // the end; each new curve starts with as many points (0, 0) as main curve
    // 0 has then, Visible and Active, without a name of its own and with
    // Value = the number of main curves then + 1. Reading a curve or point
    // outside its set raises the list-index error.

    // The main curves.
    int LineCount() const override { return static_cast<int>(fLines.size()); }
    void SetLineCount(int count) { SetSetLineCount(fLines, count, true); }
    // The points of curve 0, 0 without curves. Writing gives every curve that
    // many points; without curves nothing happens.
    int Count() const override { return FirstCount(fLines); }
    void SetCount(int count) { SetSetCount(fLines, count); }
    TLine& Lines(int index) { return Line(fLines, index); }
    const TLine& Lines(int index) const { return Line(fLines, index); }
    TFloatPoint& Data(int index, int index2) { return Lines(index).Data(index2); }
    std::string LineName(int line) const override { return Lines(line).LineName(); }
    std::span<const TFloatPoint> Points(int line) const override { return Lines(line).Points(); }
    // At least one curve whose first curve holds two points: a single point
    // draws nothing.
    bool HasData() const { return LineCount() > 0 && Count() > 1; }
    // At least one main curve.
    bool HasSomethingToDraw() const { return LineCount() > 0; }

    // The curves of graph 2 and graph 3 of a three-graph plot (ShowThree).
    int LineCount2() const { return static_cast<int>(fLines2.size()); }
    void SetLineCount2(int count) { SetSetLineCount(fLines2, count, false); }
    int Count2() const { return FirstCount(fLines2); }
    void SetCount2(int count) { SetSetCount(fLines2, count); }
    TLine& Lines2(int index) { return Line(fLines2, index); }
    const TLine& Lines2(int index) const { return Line(fLines2, index); }
    TFloatPoint& Data2(int index, int index2) { return Lines2(index).Data(index2); }
    int LineCount3() const { return static_cast<int>(fLines3.size()); }
    void SetLineCount3(int count) { SetSetLineCount(fLines3, count, false); }
    int Count3() const { return FirstCount(fLines3); }
    void SetCount3(int count) { SetSetCount(fLines3, count); }
    TLine& Lines3(int index) { return Line(fLines3, index); }
    const TLine& Lines3(int index) const { return Line(fLines3, index); }
    TFloatPoint& Data3(int index, int index2) { return Lines3(index).Data(index2); }
    bool ShowThree() const { return fShowThree; }
    void SetShowThree(bool value) { fShowThree = value; }

    // The soil-layer lines: each point one layer, x its soil code and y the
    // depth of its bottom; their LineName labels the layers.
    int LayerLineCount() const { return static_cast<int>(fLayerLines.size()); }
    void SetLayerLineCount(int count) { SetSetLineCount(fLayerLines, count, false); }
    int LayerCount() const { return FirstCount(fLayerLines); }
    void SetLayerCount(int count) { SetSetCount(fLayerLines, count); }
    TLine& LayerLines(int index) { return Line(fLayerLines, index); }
    const TLine& LayerLines(int index) const { return Line(fLayerLines, index); }
    TFloatPoint& LayerData(int index, int index2) { return LayerLines(index).Data(index2); }

    // A whole set, for the drawing.
    std::span<const TLine> Curves(TCurveSet set) const;

    // Axis titles and their unit-token strings ("F-L", "L2"), of the first
    // graph and of graphs 2 and 3.
    const std::string& XCaption() const override { return fXCaption[0]; }
    void SetXCaption(const std::string& v) { fXCaption[0] = v; }
    const std::string& YCaption() const override { return fYCaption[0]; }
    void SetYCaption(const std::string& v) { fYCaption[0] = v; }
    const std::string& XUnits() const override { return fXUnits[0]; }
    void SetXUnits(const std::string& v) { fXUnits[0] = v; }
    const std::string& YUnits() const override { return fYUnits[0]; }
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
    const std::string& CurveName() const { return fNaming.CurveName; }
    void SetCurveName(const std::string& v) { fNaming.CurveName = v; }
    // Default names of the main curves by index, ahead of CurveName.
    std::vector<std::string>& DefLineNames() { return fNaming.DefLineNames; }
    const std::vector<std::string>& DefLineNames() const { return fNaming.DefLineNames; }
    bool XOnTop() const override { return fXOnTop; }
    void SetXOnTop(bool value) { fXOnTop = value; }
    // 1 English labels, 2 SI labels, 3 the tokens as written; written
    // values are clamped to 1 to 3.
    int Units() const override { return fUnits; }
    void SetUnits(int units) { fUnits = units < 1 ? 1 : (units > 3 ? 3 : units); }

    // Display settings, kept for the next window of the graph.
    // The window offers the "&Font Size" and "&Line Width" menus.
    bool ShowFontWidth() const { return fShowFontWidth; }
    void SetShowFontWidth(bool value) { fShowFontWidth = value; }
    // The window sets it whenever the user changes a display setting.
    bool AnyChange() const { return fAnyChange; }
    void SetAnyChange(bool value) { fAnyChange = value; }
    bool ShowLegend() const { return fShowLegend; }
    void SetShowLegend(bool value) { fShowLegend = value; }
    // The soil-layer strip beside the graph, and the wall in it.
    bool ShowLayers() const { return fShowLayers; }
    void SetShowLayers(bool value) { fShowLayers = value; }
    bool ShowWall() const { return fShowWall; }
    void SetShowWall(bool value) { fShowWall = value; }
    // The index of the layer line that holds the wall, 0 for none.
    int WallLineCount() const { return fWallLineCount; }
    void SetWallLineCount(int value) { fWallLineCount = value; }
    // Text size factor in tenths (10 the window font, 15 one and a half).
    int SizeFont() const { return fSizeFont; }
    void SetSizeFont(int value) { fSizeFont = value; }
    // Point size of the legend font at factor 10.
    int LegendFont() const { return fLegendFont; }
    void SetLegendFont(int value) { fLegendFont = value; }
    // Curve pen width factor.
    int WidthLine() const { return fWidthLine; }
    void SetWidthLine(int value) { fWidthLine = value; }
    // 0 no markers; n a marker on the first point and on every n-th point.
    int Markers() const { return fMarkers; }
    void SetMarkers(int value) { fMarkers = value; }
    // When the window opens, the curves after the first 20 become inactive.
    bool LimitActive() const { return fLimitActive; }
    void SetLimitActive(bool value) { fLimitActive = value; }
    const TGetCaptionEvent& onGetCaption() const { return fonGetCaption; }
    void SetonGetCaption(TGetCaptionEvent handler) { fonGetCaption = std::move(handler); }

    // The title drawn on the graph, set by the main window (the load case
    // or combination) and by the plot window; at the top or the bottom.
    std::string UserCaption;
    bool UserCaptionOnTop = false;
    // The line shown in the graph area while the graph has nothing to draw
    // (the main window's "No results to show: " of a selection without
    // results); empty for none.
    std::string EmptyText;
    // The y value at which the soil-layer strip begins.
    double LayersTop = 0;
    // Reverses the y axis; nothing sets it and the drawing has no rule for it.
    bool Yreversed = false;

    // Opens the plot window on the first call and shows it, restored and in
    // front; later calls show the window that is open.
    void Show();
    // Closes and frees the plot window when it is open.
    void Hide();
    bool FormExists() const { return fForm != nullptr; }
    // The window gives up the graph's hold on it (it was closed by the user).
    std::unique_ptr<IPlotForm> ReleaseForm() { return std::move(fForm); }

private:
    void SetSetLineCount(std::vector<TLine>& set, int count, bool main);
    static void SetSetCount(std::vector<TLine>& set, int count);
    static int FirstCount(const std::vector<TLine>& set);
    static TLine& Line(std::vector<TLine>& set, int index);
    static const TLine& Line(const std::vector<TLine>& set, int index);

    std::string fName;
    int fTag;
    std::string fCaption;
    std::vector<TLine> fLines;
    std::vector<TLine> fLines2;
    std::vector<TLine> fLines3;
    std::vector<TLine> fLayerLines;
    bool fShowThree = false;
    std::string fXCaption[3], fYCaption[3], fXUnits[3], fYUnits[3];
    TCurveNaming fNaming;
    bool fXOnTop = true;
    int fUnits = 1;
    bool fShowFontWidth = true;
    bool fAnyChange = false;
    bool fShowLegend = true;
    bool fShowLayers = false;
    bool fShowWall = false;
    int fWallLineCount = 0;
    int fSizeFont = 10;
    int fLegendFont = 11;
    int fWidthLine = 1;
    int fMarkers = 1;
    bool fLimitActive = true;
    TGetCaptionEvent fonGetCaption;
    std::unique_ptr<IPlotForm> fForm;
};
