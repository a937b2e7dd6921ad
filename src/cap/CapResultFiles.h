#pragma once

#include <string>

struct TCapMesh;

// The current result selection of the main window: CurrentCaseComb 1 a load
// case (CurrentLoadCase), 2 a load combination (CurrentLoadComb). The readers
// write the number of the selected case or combination into
// CurrentLoadCaseComb.
struct TCaseCombSelection {
    int CurrentCaseComb = 1;
    int CurrentLoadCase = 0;
    int CurrentLoadComb = 0;
    int CurrentLoadCaseComb = 0;
};

// The readers of the engine's three cap result files (FileSlabNode,
// FileSlabElem, FileSlabBeam): each loads the block of the selected case or
// combination into the mesh's result arrays, mapping the file's node, plate
// or beam numbers onto the current mesh; the mesh itself is not changed.
//
// A file is a sequence of blocks; text between them is passed over. A block
// begins with a line that holds "LOAD CASE    :" or "LOAD COMB    :", one
// character and the number (blanks may precede it, nothing may follow); then
// a line of counts (nodes: lines and values per node; plates and beams:
// objects, values per point or station, points or stations per object), a
// line of labels, one line passed over, and the data: per node its number and
// values; per plate or beam a line that starts with its number, then per
// point or station an (unused) number and the values. The rest of a line
// after what is read is passed over; the values of one object may run over
// several lines.
//
// True when the block of the selection was found and read whole. False
// without a message when the file has no such block (the arrays are
// unchanged). False when the file cannot be read, a header number is not a
// number, or the block is not what it should be: a count beyond the mesh's
// objects, above 1000 values or points or larger than the arrays may grow,
// or a value that is not a number; then, with ReportErrors, "An error occured
// reading FEM node results." or, for plates and beams, "An error occured
// reading FEM element results." is shown. A count error is found before
// anything is sized; an error later leaves the arrays partly filled, the
// kodes telling which objects were read. An object whose number the mesh
// does not have is passed over.
bool ReadCaseCombNodeResFile(TCapMesh& Mesh, const std::string& ResFile,
                             TCaseCombSelection& Selection, bool ReportErrors);
bool ReadCaseCombElemResFile(TCapMesh& Mesh, const std::string& ResFile,
                             TCaseCombSelection& Selection, bool ReportErrors);
bool ReadCaseCombBeamResFile(TCapMesh& Mesh, const std::string& ResFile,
                             TCaseCombSelection& Selection, bool ReportErrors);
