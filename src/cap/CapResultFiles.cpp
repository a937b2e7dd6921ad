/*
 * Loads one load case's or combination's block of a result file into the mesh arrays. The three
 * public readers differ only in the block reader and error text they hand to ReadCaseCombFile,
 * which opens the file, finds the header, runs the block reader and turns exceptions into false.
 * Plates and beams share ReadPointBlock, while nodes have a loop of their own because they have no
 * points. Both block readers check the counts before sizing arrays, then build the number index,
 * then read the data, and they must consume the text in exactly the file's order.
 */
#include "cap/CapResultFiles.h"

#include "cap/CapMesh.h"
#include "cap/NumberIndex.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "tables/WordRead.h"

#include <algorithm>
#include <exception>
#include <span>
#include <vector>

namespace {

constexpr const char* kNodeError = "An error occured reading FEM node results.";
constexpr const char* kElemError = "An error occured reading FEM element results.";

// Bounds of a block's counts: values per object or point and points per
// object, and the values the result array of a block may hold.
constexpr int kMaxValues = 1000;
// This is 16,777,216 values, counted over all objects of the mesh and not just those in the block.
constexpr long long kMaxArrayValues = 1 << 24;

// A block that is not what it should be.
class EResultBlockError : public Exception {
public:
    using Exception::Exception;
};

// A header's number: blanks may precede it, nothing may follow.
int HeaderNumber(const std::string& text) {
    // Leading blanks are skipped here and trailing ones refused: " 12" gives 12, "12 " throws. An
    // empty or all-blank text makes first equal the size, which ends the test before back() could
    // be called on an empty string.
    size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    int value = 0;
    if (first == text.size() || text.back() == ' ' || text.back() == '\t' ||
        !TryTextToInt(std::string_view(text).substr(first), value))
        throw EResultBlockError("'" + text + "' is not a valid integer value");
    return value;
}

// Moves the reader to the line after the header of the selection's block;
// false at the end of the file.
bool FindCaseCombNodeElemResFile(TWordReader& F1AllFEM, TCaseCombSelection& Selection) {
    // A CurrentCaseComb other than 2 counts as a load case. CurrentLoadCaseComb is written before
    // the search, so it changes even when no block is found.
    std::string key = "LOAD CASE    :";
    Selection.CurrentLoadCaseComb = Selection.CurrentLoadCase;
    if (Selection.CurrentCaseComb == 2) {
        Selection.CurrentLoadCaseComb = Selection.CurrentLoadComb;
        key = "LOAD COMB    :";
    }
    while (!F1AllFEM.Eof()) {
        const std::string line = F1AllFEM.ReadLine();
        const size_t at = line.find(key);
        if (at == std::string::npos)
            continue;
        // The one character after the key is skipped. A line that ends at the key yields an empty
        // text, on which HeaderNumber throws. Headers of the same kind ahead of the wanted one are
        // parsed too, so a bad number there ends the whole search, not just that block.
        const size_t number = at + key.size() + 1;
        if (HeaderNumber(number < line.size() ? line.substr(number) : std::string()) ==
            Selection.CurrentLoadCaseComb)
            return true;
    }
    return false;
}

int ReadCount(TWordReader& In, int largest) {
    const int count = In.ReadInteger();
    // Zero is a valid count: the loops over it simply do not run.
    if (count < 0 || count > largest)
        In.RaiseInvalidValue("The count " + std::to_string(count) + " is out of range.");
    return count;
}

void CheckArraySize(long long rows, long long points, long long values) {
    // The parameters are long long because the product can pass the int range: 10,001 objects with
    // 1000 points of 1000 values make about 10^10.
    if (rows * points * values > kMaxArrayValues)
        throw EResultBlockError("The block holds too many values.");
}

void ReadLabels(TWordReader& In, std::vector<std::string>& labels, int count) {
    // Empties the labels first, so none from an earlier block survives when the line holds fewer
    // than count.
    labels.assign(count, std::string());
    Get2Strings(In.ReadLine(), labels);
}

// Values into row, or passed over when there is no row.
void ReadValues(TWordReader& In, std::span<double> row, int count) {
    for (int k = 0; k < count; ++k) {
        // The value is read even without a row, since the reader must move past it to reach the
        // next object.
        const double value = In.ReadFloat();
        if (static_cast<size_t>(k) < row.size())
            row[k] = value;
    }
}

// Only the sizes are compared; the values play no part.
bool SameShape(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size();
}

bool SameShape(const std::vector<std::vector<double>>& a,
               const std::vector<std::vector<double>>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (!SameShape(a[k], b[k]))
            return false;
    return true;
}

// Result rows of the shape for every object of the mesh and one more, kodes
// 0; rows of the shape already keep what they held.
template <class TRow>
void SizeRows(std::vector<TRow>& rows, std::vector<int>& kodes, int count, const TRow& shape) {
    // Resizing alone would leave rows from an earlier block with their old number of values or
    // points, so the loop replaces those. Rows that already fit keep old numbers, which is why a
    // result counts only when its kode is 1.
    rows.resize(count + 1, shape);
    for (TRow& row : rows)
        if (!SameShape(row, shape))
            row = shape;
    kodes.resize(count + 1);
    // The fill covers the mesh objects only; the extra last kode is not reset.
    std::fill(kodes.begin(), kodes.begin() + count, 0);
}

// ReadLine after the counts drops the rest of their line, so that the labels are taken from the
// next one. The same call before the loop passes over the line between labels and data.
void ReadCurrNodeResFile(TWordReader& In, TCapMesh& Mesh) {
    const int lines = ReadCount(In, Mesh.nnodes);
    const int values = ReadCount(In, kMaxValues);
    CheckArraySize(Mesh.nnodes + 1, 1, values);
    In.ReadLine();
    ReadLabels(In, Mesh.NodeResultsLabels, values);
    SizeRows(Mesh.NodeResults, Mesh.NodeResultsKode, Mesh.nnodes, std::vector<double>(values));
    // The counts always describe the arrays.
    Mesh.nnodesres = lines;
    Mesh.nnoderes = values;
    // Maps a node number of the file to its row in the mesh, so the file may list nodes in another
    // order or only some of them.
    const TNumberIndex indices = SetNodeIndices(Mesh);
    In.ReadLine();
    for (int line = 0; line < lines; ++line) {
        const int i = indices.Find(In.ReadInteger());
        ReadValues(In, i >= 0 ? std::span<double>(Mesh.NodeResults[i]) : std::span<double>(),
                   values);
        // Set after the values, so a node whose values break off with an error keeps kode 0. A
        // node listed twice keeps the later values.
        if (i >= 0)
            Mesh.NodeResultsKode[i] = 1;
        In.ReadLine();
    }
}

// The result arrays of plates or beams and their counts in the mesh.
struct TPointResults {
    // The members refer straight into the mesh, so writing them changes it. The callers fill them
    // by position, and the three counts have the same type: swapping two would compile and mix up
    // the counts.
    int& Objects;
    int& Values;
    int& Points;
    std::vector<std::string>& Labels;
    std::vector<std::vector<std::vector<double>>>& Results;
    std::vector<int>& Kodes;
};

// The index function is passed in because plates and beams are numbered separately; it is called
// only once the arrays are sized.
void ReadPointBlock(TWordReader& In, int meshObjects, const TPointResults& results,
                    TNumberIndex (*indicesOf)(TCapMesh&), TCapMesh& Mesh) {
    const int objects = ReadCount(In, meshObjects);
    const int values = ReadCount(In, kMaxValues);
    const int points = ReadCount(In, kMaxValues);
    // For 100 plates with 4 points of 10 values this tests 101 * 4 * 10 = 4040.
    CheckArraySize(meshObjects + 1, points, values);
    In.ReadLine();
    ReadLabels(In, results.Labels, values);
    In.ReadLine();
    // One object's results: a row per point, each with all values, so a value is found as
    // Results[object][point][value].
    const std::vector<std::vector<double>> shape(points, std::vector<double>(values));
    SizeRows(results.Results, results.Kodes, meshObjects, shape);
    // The counts always describe the arrays.
    results.Objects = objects;
    results.Values = values;
    results.Points = points;
    const TNumberIndex indices = indicesOf(Mesh);
    for (int object = 0; object < objects; ++object) {
        const int i = indices.Find(In.ReadInteger());
        // Only the object's number is taken from its line; the point data starts on the next one.
        In.ReadLine();
        for (int point = 0; point < points; ++point) {
            // The point's number is read only to get past it. Points are stored in the order they
            // appear.
            In.ReadInteger();
            ReadValues(In,
                       i >= 0 ? std::span<double>(results.Results[i][point]) : std::span<double>(),
                       values);
        }
        // Set once all points are in, so an object cut short by an error keeps kode 0.
        if (i >= 0)
            results.Kodes[i] = 1;
        // The rest of the line of the last value; the number's line is
        // passed over already.
        if (points > 0)
            In.ReadLine();
    }
}

void ReadCurrElemResFile(TWordReader& In, TCapMesh& Mesh) {
    ReadPointBlock(In, Mesh.nelemns,
                   {Mesh.nelemnsres, Mesh.nelemres, Mesh.nelemip, Mesh.ElemResultsLabels,
                    Mesh.ElemResults, Mesh.ElemResultsKode},
                   SetElemIndices, Mesh);
}

void ReadCurrBeamResFile(TWordReader& In, TCapMesh& Mesh) {
    ReadPointBlock(In, Mesh.ntbeams,
                   {Mesh.nbeamsres, Mesh.nbeamres, Mesh.nbeamip, Mesh.BeamResultsLabels,
                    Mesh.BeamResults, Mesh.BeamResultsKode},
                   SetBeamIndices, Mesh);
}

bool ReadCaseCombFile(TCapMesh& Mesh, const std::string& ResFile, TCaseCombSelection& Selection,
                      bool ReportErrors, void (*readBlock)(TWordReader&, TCapMesh&),
                      const char* errorText) {
    // The reader is local to this block, so it is destroyed before any message is shown. A missing
    // block returns false without a message, whatever ReportErrors says; only an exception can
    // lead to one.
    try {
        TWordReader F1AllFEM(ResFile);
        if (!FindCaseCombNodeElemResFile(F1AllFEM, Selection))
            return false;
        readBlock(F1AllFEM, Mesh);
        return true;
    } catch (const std::exception&) {
        if (ReportErrors)
            ShowInformation(errorText);
        return false;
    }
}

} // namespace

bool ReadCaseCombNodeResFile(TCapMesh& Mesh, const std::string& ResFile,
                             TCaseCombSelection& Selection, bool ReportErrors) {
    return ReadCaseCombFile(Mesh, ResFile, Selection, ReportErrors, ReadCurrNodeResFile,
                            kNodeError);
}

bool ReadCaseCombElemResFile(TCapMesh& Mesh, const std::string& ResFile,
                             TCaseCombSelection& Selection, bool ReportErrors) {
    return ReadCaseCombFile(Mesh, ResFile, Selection, ReportErrors, ReadCurrElemResFile,
                            kElemError);
}

bool ReadCaseCombBeamResFile(TCapMesh& Mesh, const std::string& ResFile,
                             TCaseCombSelection& Selection, bool ReportErrors) {
    return ReadCaseCombFile(Mesh, ResFile, Selection, ReportErrors, ReadCurrBeamResFile,
                            kElemError);
}
