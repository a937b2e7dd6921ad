#pragma once

#include "exchange/ImportCells.h"
#include "exchange/UnitFactors.h"
#include "exchange/WorkbookReader.h"

#include <functional>
#include <string>

class TGroupData;

// The frame of the imports of the layout and the loading workbooks: the
// workbook is opened, its Parameters sheet checked against the model, and
// the facts it gives (analysis mode, units, force unit, the unit factors into
// the model's units) handed to the import. The frame only reads: the import
// stores them with its tables once the whole workbook has passed, so that a
// refused workbook changes nothing.

// What a Parameters sheet says, checked against the model.
struct TWorkbookParameters {
    // The release the workbook's version tag holds ("TORVI2022.12"), which
    // the model's Version takes with the import.
    std::string ReleaseTag;
    // C3 "3D-Flex" (3-D models only).
    bool FlexibleCap = false;
    // C4 "SI"; for English units C5 "1" (forces in kips).
    bool SIUnits = false;
    bool Kips = false;
    // From the workbook's units into the model's.
    TUnitFactors Factors;
};

// The checks of the first sheet named exactly "Parameters": C2 holds the
// program's release, C3 the model's analysis mode ("2D"; "3D" or "3D-Flex"),
// C4 "EN" or "SI" and, for English units, C5 "0" or "1". Raises
// EWorkbookRefused with the message of the first check that fails.
TWorkbookParameters CheckParameters(const TWorkbookReader& workbook, const TGroupData& model);

// The model's Version := the release tag; a 3-D model's FLEXCAP := 1 for a
// flexible cap, else 0.
void StoreParameters(const TWorkbookParameters& parameters, TGroupData& model);

// A workbook opened for an import, its Parameters sheet checked.
class TModelWorkbookImport {
public:
    // Raises EFileError when the file is no readable workbook, EWorkbookRefused
    // when its Parameters sheet does not suit the model.
    TModelWorkbookImport(const std::string& path, const TGroupData& model);

    const TWorkbookReader& Workbook() const { return fWorkbook; }
    const TWorkbookParameters& Parameters() const { return fParameters; }
    const TUnitFactors& Factors() const { return fParameters.Factors; }

    bool HasSheet(const std::string& name) const;
    // The first sheet of exactly that name; raises EWorkbookRefused with
    // `missing` when there is none.
    TImportSheet Sheet(const std::string& name, const std::string& missing) const;

private:
    TWorkbookReader fWorkbook;
    TWorkbookParameters fParameters;
};

// Runs an import of the workbook at path into the model: opens and checks it,
// then calls `import`. A refusal or a file that cannot be read is shown in an
// information box and gives false; the import must then have left the model
// as it was (it stores nothing before the whole workbook has passed).
bool RunModelWorkbookImport(const std::string& path, const TGroupData& model,
                            const std::function<void(const TModelWorkbookImport&)>& import);
