#pragma once

class TGroupData;
class TWordReader;

// The input files of versions 4 to 7: no section headers, one sequence of
// values after line 2 in which line breaks carry no meaning, read into the
// older tables that the upgrade to version 8 converts (PileGroups,
// PileGroups3D, PileTypes, SoilLayers and the others).

// What a file holds beyond what files of all these versions share.
struct TOlderFileLayout {
    // 5 for the untagged files of versions 4 and 5 (the units code is the
    // first word of line 2, the 3-D piles carry their distributed loads and
    // the angles of their axis), 6 or 7.
    int Version;
    // Version 4's short layout: a 2-D model without torsion, three cap loads,
    // no torsional stiffness of untagged files' sections.
    bool ShortLayout;
    // KNLEI, the nonlinear-EI sets of 3-D sections and the moment-curvature
    // sets.
    bool NonlinearEI;
    // The nonlinear-EI set of a 2-D section.
    bool EISetOf2DSection;
    // The rock quality, the seventh value of a strength row.
    bool RockQuality;
    // The multipliers in Z of 3-D piles.
    bool ZMultipliers;
};

// Reads the body of the file; the reader stands right after the first word of
// line 2. A word-reader error is shown, stops the reading and keeps what was
// read; a body read to its end sets FileReadCompletely.
void ReadOlderInputFile(TWordReader& Reader, TGroupData& Model, const TOlderFileLayout& Layout);

// The angles alpha and beta (degrees) of a pile of versions 4 and 5 whose
// axis makes the angles a and b (radians) with the X and Y axes.
struct TPileAngles {
    double Alpha;
    double Beta;
};
TPileAngles PileAnglesFromAxis(double a, double b);
