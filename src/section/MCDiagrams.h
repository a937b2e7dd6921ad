#pragma once

#include <string>
#include <vector>

class TGridTable;

// What the moment-curvature diagram window shows, without the window: its
// public fields, the five charts as data (titles, axis titles and formats,
// series with their points) and the flags of its curve lists. The window
// draws the charts from here; the export of the diagrams reads them and
// reloads them through the loaders for every section and axis.

struct TChartPoint {
    double X = 0, Y = 0;
};

struct TChartSeries {
    std::string Title;
    bool InLegend = false; // listed in the chart's legend
    std::vector<TChartPoint> Points;
};

struct TChartAxis {
    std::string Title;
    std::string Format; // the picture of its value labels (AxisLabelFormat.h)
};

struct TDiagramChart {
    std::string Title;
    TChartAxis Bottom, Left;
    std::vector<TChartSeries> Series;
    bool Legend = true;

    // Series i, the chart growing to hold it.
    TChartSeries& SeriesAt(int i);
    void Clear() { Series.clear(); }
    // The number of series that hold at least one point.
    int FilledSeries() const;
};

// The flags of one curve list, one per series: " yes : " drawn, " no  : "
// hidden.
class TMCCurveList {
public:
    static constexpr const char* Shown = " yes : ";
    static constexpr const char* Hidden = " no  : ";

    std::vector<std::string> Flags;

    int Count() const { return int(Flags.size()); }
    // n flags, every curve drawn.
    void Reset(int n) { Flags.assign(std::size_t(n > 0 ? n : 0), Shown); }
    // " yes : " becomes " no  : ", anything else " yes : ".
    void Toggle(int i);
    void SetAll(bool shown);
    bool IsShown(int i) const;
    // The list item of curve i: its flag, three blanks and the series title.
    std::string ItemText(int i, const std::string& title) const;
};

// The diagrams of the window by the numbers of their diagram buttons.
enum TMCDiagram {
    mdMomentCurvature = 1,
    mdStiffnessCurvature = 2,
    mdStiffnessMoment = 3,
    mdInteraction = 4,
};

class TMCDiagrams {
public:
    TMCDiagrams();

    // ---- The window's public fields, set by its openers ----
    bool plotgener = false;        // general mode: any section, from the model's tables
    bool plotStressStrain = false; // stress-strain mode: one material law
    int typestress = 1;            // the law, 1 to 6
    std::string filename;          // section mode: the base name of the reports
    int kodeunits = 1;             // 1 English, 2 SI
    int mzkode = 0, mykode = 0;    // section mode: the axes the opener computed
    int mzkodes = 0, mykodes = 0;  // the axes with results to show
    int isection = 1;              // general mode: the row of Sections, from 1
    int kaxis = 0;                 // 0 about Z, 1 about Y
    int krange = 0;                // 0 all, 1 positive, 2 negative
    bool more255 = false;          // set by the export
    // "Show As Positive Values": the negative range mirrored.
    bool ShowAsPositive = false;
    // The diagram shown (its button checked).
    int ShownDiagram = mdMomentCurvature;

    // ---- What the last load gave ----
    bool plotinter = true;             // one curve per axial thrust
    int nthrustoutput = 0;             // curve families (thrusts with a curve)
    int nthrustoutputs = 0;            // series filled in each curve chart
    std::vector<double> thrustsoutput; // the thrust of each family, as shown

    TDiagramChart ChartMomentCurv, ChartStiffCurv, ChartStiffMoment, ChartAxialMoment,
        ChartStressStrain;
    TMCCurveList kodelines, kodelinesBC, kodelinesBM;

    // ---- Loading from the model's tables (MCDiagramTables.cpp) ----
    // General mode: the four diagrams of section isection for an axis and a
    // range.
    void AssignSection(int kodeaxis, int koderange);
    // Stress-strain mode: the law typestress from the stress-strain tables.
    void AssignStressStrain();
    // Section isection is nonlinear and of a kind that has an interaction
    // diagram (not user-defined EI).
    bool SectionHasInteraction() const { return RowHasInteraction(isection - 1); }
    // The same for a 0-based row of Sections.
    static bool RowHasInteraction(int row);

    // ---- Reading the reports (MCReportReading.cpp) ----
    // Merges the reports of the computed axes; a merge that fails is shown
    // and leaves no merged file.
    void GenerateFiles();
    // Writes outputfile from the negative report file1 (when non-symmetric
    // sections are considered) and the positive report file2; raises
    // EFileError when one cannot be read or the result cannot be written.
    void GenerateFile(const std::string& outputfile, const std::string& file1,
                      const std::string& file2) const;
    // 1 when the merged report (and the positive report it came from) of the
    // axis exists.
    int ExistsOutputFile(int kodeaxis) const;
    int ExistsOutputPFile(int kodeaxis) const;
    // Reads the report of an axis and range into the four diagrams: 1 when a
    // block was read; 0 when the file is missing (charts as they were) or
    // holds no data. A report that cannot be read is shown and leaves the
    // charts empty.
    int ReadOutputFile(int kodeaxis, int koderange);
    // Section mode: the axes with a report, read (the Z axis last when both).
    void CheckOutputFile();
    // filename with the extension given in place of its own.
    std::string ReportFileName(const std::string& extension) const;
    // The report of an axis (0 Z, 1 Y) and range (0 all, merged; 1 positive;
    // 2 negative).
    std::string ReportFileName(int kodeaxis, int koderange) const;
    // The report "Open MC Text" opens for the axis and range shown.
    std::string MCTextFileName() const { return ReportFileName(kaxis, krange); }

    // ---- Charts ----
    // Below this a curvature is the origin of a curve, where it has no stiffness.
    static constexpr double OriginCurvature = 1e-14;
    // The model's option for non-symmetric sections (0 without a model).
    static int ModelKSYMEI();
    bool HasResults() const { return mzkodes == 1 || mykodes == 1; }
    // The curve lists are offered: several families of a sectional curve.
    bool CurveListsOffered() const { return nthrustoutput > 1 && plotinter; }
    // The curve lists sized to the series loaded, every curve drawn.
    void ResetCurveLists();
    // The curve lists after a reload: kept when the series count is theirs,
    // else rebuilt.
    void KeepCurveLists();
    // The value formats of the axes from the largest values loaded.
    void FormatChartLabels(double curvmax, double stiffmax, double momentmax, double axialmax,
                           double bendmax);

private:
    // Running largest values of a load.
    struct TMaxima {
        double curv = 0, stiff = 0, moment = 0, axial = 0, bend = 0;
    };
    enum TUnitSystem { usPounds, usKips, usSI };
    TUnitSystem Units() const;
    bool Kips() const { return Units() == usKips; }
    std::string ThrustSuffix() const;
    // Empties the series of the four diagrams and sets their axis titles,
    // with a blank before the unit (tables) or without (reports).
    void ClearDiagrams(bool blankBeforeUnits);
    // An axis title or format by what the axis shows (capacity: the moment
    // axis of the interaction diagram).
    void SetAxisTexts(std::string TChartAxis::*text, const std::string& curvature,
                      const std::string& stiffness, const std::string& moment,
                      const std::string& force, const std::string& capacity);
    // A curve point: (c, M) always; (c, EI) and (M, EI) away from the origin.
    void AddCurvePoint(int k, double M, double c, TMaxima& maxima);
    void TitleSeries(int k, const std::string& title);
    void AssignUserSet(int kodeaxis, int koderange, TMaxima& maxima);
    void AssignGenerated(int kodeaxis, int koderange, TMaxima& maxima);
    void AssignElastic(int kodeaxis, TMaxima& maxima);
    void AddElasticLine(int k, const std::string& title, double EI, bool capacity, double Mc,
                        TMaxima& maxima);
    // The points of a table curve (Moment, Curvature) in a range, scaled and
    // mirrored, added to series k.
    void AddTableCurve(int k, const TGridTable* curve, int koderange, TMaxima& maxima, int ksymei);
};
