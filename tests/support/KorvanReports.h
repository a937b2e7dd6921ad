#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Single-pile output reports and input files written in the layout the
// import reads, small enough for a test to say what each holds.

// The moment-curvature part of an output report: sections, each with a
// table per thrust; fields of 18 characters (narrow) or 14 (wide).
struct TMCReportSpec {
    bool Wide = false;
    int Sections = 2;
    std::vector<double> Thrusts = {100, 200, 300};
    std::string ThrustUnit = "kips";
    std::string CurvatureUnit = "rad/in.";
    std::string MomentUnit = "in-kips";
    int Rows = 4;
    // Curvature and moment of row r (1-based) of section j at thrust k (both 1-based).
    std::function<std::pair<double, double>(int j, int k, int r)> Row = DefaultRow;
    // The tables of the last section (fewer than the thrusts: the report is cut).
    int LastSectionTables = -1;
    // A line of blanks after the first row of every table.
    bool BlankLineInTables = false;
    std::string LineEnd = "\n";

    static std::pair<double, double> DefaultRow(int j, int k, int r) {
        return {r * 1.0e-5 * j, 100.0 * r + 10.0 * k + j};
    }
};

std::string MomentCurvatureReport(const TMCReportSpec& spec);

// The p-y part of an output report: the depths of the curves, then each
// curve's rows (deflection in columns 1 to 16, reaction in 17 to 34).
struct TPYReportSpec {
    // A Korvan 2016 or older report: one heading line fewer before the depth unit.
    bool Before2018 = false;
    std::vector<double> Depths = {10, 20, 30, 40, 50};
    std::string DepthUnit = "ft";
    // What the 2018 layout prints in the depth unit's columns one line earlier.
    std::string LineBeforeUnit = "in.";
    std::string YUnit = "in.";
    std::string PUnit = "lbs/in.";
    int Points = 6;
    // Deflection and reaction of point p (1-based) of curve j (1-based).
    std::function<std::pair<double, double>(int j, int p)> Point = DefaultPoint;
    // Rows written as they stand in place of point p of the first curve (1-based; 0 none).
    int OwnRowAt = 0;
    std::string OwnRow;
    bool BlankLineInCurves = false;
    std::string LineEnd = "\n";

    static std::pair<double, double> DefaultPoint(int j, int p) {
        return {0.1 * (p - 1), 25.0 * (p - 1) * j};
    }
};

std::string PYCurveReport(const TPYReportSpec& spec);
