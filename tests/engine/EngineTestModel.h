#pragma once

#include "AnalysisModel.h"
#include "EngineAnalysis.h"
#include "RunControl.h"
#include "model/EngineProtocol.h"
#include "model/GrpData.h"

#include <cstdint>
#include <filesystem>

#include <memory>
#include <string>

// A model built in the main window's tables for the engine's tests: one
// elastic circular section, one pile property, one soil layer from the ground
// down, piles added one by one, load cases with concentrated loads or a
// specified-load record. English units unless asked for SI; lengths of
// the tables in feet (metres), section values in inches (millimetres).
class TEngineTestModel {
public:
    explicit TEngineTestModel(bool threeD = true, bool si = false);

    TGroupData& Model() { return *fModel; }

    // Section 1: Young's modulus, area, both moments of inertia, GJ and diameter.
    void SetSection(double young, double area, double inertia, double gj, double diameter);
    // Property 1: length and increments; its one segment has section 1.
    void SetProperty(double length, int increments);
    // Layer 1 of the soil type (an elastic subgrade unless asked for another)
    // from depth 0 to 10000 with the p-y modulus k
    // at its top and bottom.
    void SetSoil(double kTop, double kBottom, int soilType = 17);
    // A value of layer 1's parameter table at its top and bottom, in the
    // table's units.
    void SetSoilValue(int column, double top, double bottom);

    struct TPile {
        int HeadZZ = 2; // 1 pinned, 2 fixed, 3 sprung
        int HeadYY = 2;
        double SpringZZ = 0.0;
        double SpringYY = 0.0;
        double X = 0.0, Y = 0.0, Z = 0.0;
        double Alpha = 0.0, Beta = 90.0, Theta = 0.0; // 2-D: Alpha is the batter
        double Ground = 0.0;
        int Count = 1; // piles of a 2-D row
    };
    // Appends a pile (a row in a 2-D model); returns its 1-based number.
    int AddPile(const TPile& pile);
    // A 16 in steel pipe of 60 ft in the increments on soil of k = 100, and
    // vertical fixed-head piles in a row 4 ft apart along Y from the origin.
    void FillPileRow(int piles, int increments);

    // Appends a case (printing code cap, heads and along piles); returns its
    // 1-based number.
    int AddCase(const std::string& name, int printCode = 111);
    // A concentrated load Fx, Fy, Fz, Mx, My, Mz at (x, y, z).
    void AddLoad(int loadCase, const TVector6& load, const TPoint& at);
    // The specified-load record: per component (X, Y, Z, RX, RY, RZ) a given
    // displacement or force, at the point.
    void SetRecord(int loadCase, const std::array<bool, 6>& displacement, const TVector6& values,
                   const TPoint& at);
    void SetCaseInt(int loadCase, int column, int value);
    void SetCaseFloat(int loadCase, int column, double value);
    void SetPushOver(int loadCase, const std::vector<double>& factors);

    // Appends a combination of (case, factor) entries; returns its number.
    int AddComb(const std::vector<std::pair<int, double>>& cases, int printCode = 111);

    // The analysis model of the tables as they stand.
    TAnalysisModel Analysis() const;
    // Saves the input file.
    void Save(const std::string& path);

private:
    std::unique_ptr<TGroupData> fModel;
};

// Runs the analysis of the model in the test, without control or progress files.
struct TTestRun {
    explicit TTestRun(const TAnalysisModel& analysis);
    // The analysis refers to the model and control it holds.
    TTestRun(const TTestRun&) = delete;
    TTestRun& operator=(const TTestRun&) = delete;

    TAnalysisModel Model;
    TRunControl Control;
    TEngineAnalysis Analysis;

    const TCaseOutcome& Case(int number) { return Analysis.Outcome().Cases[number - 1]; }
    const TGroupAnalysis& Group() const { return Analysis.Group(); }
};

// The names file and the control file of a run of the saved model, in the
// folder of its input file; the run's file names.
TEngineFileNames PrepareEngineRun(const TGroupData& model, const std::filesystem::path& folder);

// Calls the entry point of the engine library as the run's thread does: the
// library loaded by its file name for the call, the folder current.
std::int32_t CallEngineLibrary(const std::string& library, const std::filesystem::path& folder,
                               std::int32_t kodein = EngineRequestAnalysis);
