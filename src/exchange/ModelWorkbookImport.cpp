/*
 * Opens a workbook for an import, compares its Parameters sheet with the current model and
 * supplies the units and factors by which the other sheets are read. RunModelWorkbookImport drives
 * this: it constructs a TModelWorkbookImport, whose constructor runs CheckParameters, and hands it
 * to the callback. A failed check travels as an exception up to that function, which turns it into
 * a message and false. StoreParameters alone changes the model, and calling it is left to the
 * import.
 */
#include "exchange/ModelWorkbookImport.h"

#include "model/GrpData.h"
#include "model/VersionTags.h"
#include "platform/Messages.h"

namespace {

const char* const kParameters = "Parameters";

bool IsTwoD(const TGroupData& model) {
    return model.K2D3D == 2;
}

[[noreturn]] void Refuse(const std::string& message) {
    throw EWorkbookRefused(message + "\rPlease check");
}

} // namespace

TWorkbookParameters CheckParameters(const TWorkbookReader& workbook, const TGroupData& model) {
    const TReadSheet* found = workbook.FindSheet(kParameters);
    if (!found)
        Refuse("There is no Parameters sheet in the currrent file");
    const TImportSheet sheet(*found);
    TWorkbookParameters parameters;
    parameters.ReleaseTag = GetProgramVersionReleaseUpper();
    const std::string version = sheet.Text(2, 3);
    // The release tag need only occur somewhere in C2, so a workbook written by another update of
    // the same release passes: "2022.12.6" contains "2022.12".
    if (version.find(parameters.ReleaseTag) == std::string::npos)
        Refuse("Version in excel file (" + version + ") is not compatible with current version of TORVI (" +
               parameters.ReleaseTag + ")");

    const std::string mode = sheet.Text(3, 3);
    const bool modeFits = IsTwoD(model) ? mode == "2D" : mode == "3D" || mode == "3D-Flex";
    if (!modeFits)
        Refuse("Analysis mode in excel file (" + mode + ") is not compatible with current TORVI model (" +
               (IsTwoD(model) ? "2D" : "3D") + ")");
    parameters.FlexibleCap = mode == "3D-Flex";

    const std::string units = sheet.Text(4, 3);
    if (units != "EN" && units != "SI")
        Refuse("Units in excel file is neither English, EN, nor Standard International, SI. (" + units + ")");
    parameters.SIUnits = units == "SI";
    // For an SI workbook C5 is not read and Kips stays false, although the export fills C5 for
    // either unit system.
    if (!parameters.SIUnits) {
        const std::string kips = sheet.Text(5, 3);
        if (kips != "0" && kips != "1")
            Refuse("Use Kips Kode is neither 0 nor 1");
        parameters.Kips = kips == "1";
    }
    parameters.Factors = TUnitFactors::Between(parameters.SIUnits, parameters.Kips, model.SIUnits());
    return parameters;
}

void StoreParameters(const TWorkbookParameters& parameters, TGroupData& model) {
    model.Version = parameters.ReleaseTag;
    if (!IsTwoD(model))
        model.FLEXCAP = parameters.FlexibleCap ? 1 : 0;
}

// fWorkbook is declared before fParameters and is therefore opened first, which the check in the
// second initializer depends on.
TModelWorkbookImport::TModelWorkbookImport(const std::string& path, const TGroupData& model)
    : fWorkbook(path), fParameters(CheckParameters(fWorkbook, model)) {}

bool TModelWorkbookImport::HasSheet(const std::string& name) const {
    for (const std::string& sheet : fWorkbook.SheetNames())
        if (sheet == name)
            return true;
    return false;
}

TImportSheet TModelWorkbookImport::Sheet(const std::string& name, const std::string& missing) const {
    const TReadSheet* sheet = fWorkbook.FindSheet(name);
    if (!sheet)
        throw EWorkbookRefused(missing);
    return TImportSheet(*sheet);
}

bool RunModelWorkbookImport(const std::string& path, const TGroupData& model,
                            const std::function<void(const TModelWorkbookImport&)>& import) {
    // The callback runs inside the try as well, so a refusal or file error it raises is shown in
    // the same way as one from the opening checks. Unrelated exception types pass on to the
    // caller.
    try {
        const TModelWorkbookImport workbook(path, model);
        import(workbook);
        return true;
    } catch (const EWorkbookRefused& refusal) {
        ShowInformation(refusal.Message());
    } catch (const EFileError& error) {
        ShowInformation(error.Message());
    }
    return false;
}
