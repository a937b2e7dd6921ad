#pragma once

#include "section/MCEngine.h"
#include "support/RecordingMessageSink.h"
#include "support/SteelShapeFixture.h"
#include "tables/Table.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// A new model whose Sections row 1 is a nonlinear section: the test fills
// its record and loads it into an engine. Messages are recorded; the program
// folder is the build's, where the steel-shape database lies.
class TNonlinearSectionTest : public ::testing::Test {
public:
    struct TBar {
        double Area, X, Y;
    };

protected:
    void SetUp() override;
    void TearDown() override;

    TGridTable& Sections();
    TGridTable& Record();
    void SetF(int column, double value) { Record().SetFloatValue(column, 0, value); }
    void SetI(int column, int value) { Record().SetIntValue(column, 0, value); }
    void SetS(int column, const std::string& value) { Record().SetStringValue(column, 0, value); }
    // Fills the bar (or strand) table and its count column.
    void SetBars(const std::vector<TBar>& bars);
    void SetStrands(const std::vector<TBar>& strands);
    void SetThrusts(const std::vector<double>& thrusts);
    // A b x h rectangle of concrete with four bars of the given area at the
    // cover's corners (none for an area of 0).
    void Rectangle(double b, double h, double barArea = 1.0, double cover = 3.0);
    // The rectangle with 1 in^2 bars loaded by an English engine, levels
    // along x (bending about Z).
    TMCEng& LoadRectangle(double b, double h);
    // A steel pipe of outer diameter D and wall t.
    void Pipe(double D, double t);

    // A fresh engine in the units given that has loaded row 1; Loaded tells
    // whether the loading succeeded.
    TMCEng& Load(int kodeunits = 1);

    TRecordingMessageSink Messages;
    std::unique_ptr<TMCEng> Engine;
    bool Loaded = false;
};

// The folder of the database the build writes.
std::string BuildProgramFolder();

// The record of a "W" shape named "W1" with its US and SI values: area 10
// (6450), depth 12 (305), flange width 6 (152), web 0.3 (7.6), flange 0.5
// (12.7), Ix 300 (125), Iy 20 (8.3).
std::string W1ShapeRecordText();
