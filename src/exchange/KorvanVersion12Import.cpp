/*
 * Imports a single-pile input file in three stages: Stage reads the requested blocks into staged
 * data, KorvanCommitRefusal tests that data against the model, and CommitKorvanInput writes it.
 * Read errors arrive as exceptions and become refusals, so a write begins only once reading and
 * testing have passed. The status of each block (0 not met, 1 read, 2 not asked for) steers both
 * the end of reading and the messages.
 */
#include "exchange/KorvanVersion12Import.h"

#include "exchange/KorvanInputCommit.h"
#include "exchange/KorvanInputReader.h"
#include "exchange/KorvanSectionRecords.h"
#include "exchange/KorvanSoilBlock.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

namespace {

// As many sections as a pile property holds segments.
constexpr int kMostSections = 20;

std::vector<TStagedSection> ReadSectionsBlock(TKorvanInputReader& in,
                                              const TKorvanSectionContext& context) {
    const int n = in.CountLine(kMostSections, "sections, one pile property segment each");
    std::vector<TStagedSection> sections;
    for (int k = 0; k < n; ++k) {
        // Each record opens with a line that is passed over; the section code stands on the next.
        in.Line();
        const int code = in.IntegerLine();
        sections.push_back(ReadKorvanSection(in, code, k, context));
    }
    return sections;
}

// Reads the file in one pass from its first line by its keyword lines.
TStagedKorvanInput Stage(TKorvanInputReader& in, const TKorvanInputRequest& request, bool modelSI) {
    TStagedKorvanInput staged;
    // A block not asked for starts at 2, which counts as settled in the stop test below but not as
    // imported.
    staged.SectionsStatus = request.PileProperties ? 0 : 2;
    staged.SoilStatus = request.SoilLayers ? 0 : 2;
    TKorvanSectionContext context;
    while (!in.Eof()) {
        const std::string line = in.Line();
        if (line.starts_with("Units")) {
            // For "Units US" the two characters from position 6 are "US". The length test keeps
            // substr from throwing on a line shorter than 6.
            context.UnitCode = line.size() > 6 ? line.substr(6, 2) : std::string();
            // The factors apply to the blocks read after this line; those read before it were
            // converted with the defaults of 1 or an earlier Units line.
            context.Factors = InputFileFactors(modelSI, context.UnitCode);
        } else if (line.starts_with("ComputeEIOnly")) {
            if (line.find("YES") != std::string::npos)
                context.ComputeEIOnly = true;
        } else if (line.starts_with("SECTIONS") && request.PileProperties) {
            staged.SectionsStatus = 1;
            staged.PileProperties.push_back(ReadSectionsBlock(in, context));
        } else if (line.starts_with("SOIL LAYERS") && request.SoilLayers) {
            staged.SoilStatus = 1;
            staged.Layers = ReadKorvanSoilBlock(in, context.Factors, staged.PYCurves);
        } else if (staged.SectionsStatus > 0 && staged.SoilStatus > 0) {
            break;
        }
    }
    return staged;
}

std::string StatusText(const TStagedKorvanInput& staged) {
    if (staged.SectionsStatus == 1 && staged.SoilStatus == 1)
        return "Status: Section and Soil Data imported";
    // Called only with at least one block read, so no section data means soil data.
    return staged.SectionsStatus == 1 ? "Status: Section Data imported"
                                      : "Status: Soil Data imported";
}

TKorvanInputResult Refusal(std::string message) {
    TKorvanInputResult result;
    result.Refused = true;
    result.Message = std::move(message);
    return result;
}

} // namespace

TKorvanInputResult ImportSP12(TGroupData& model, TMainTables& tables,
                              const TKorvanInputRequest& request) {
    TStagedKorvanInput staged;
    try {
        TKorvanInputReader in(TWordReader(request.FileName), request.FileName);
        staged = Stage(in, request, model.SIUnits());
    } catch (const EKorvanInputError& error) {
        // A message that already ends with the assurance does not get it twice.
        return Refusal(error.Message() + (error.Message().ends_with("Nothing was imported")
                                              ? ""
                                              : "\rNothing was imported"));
    } catch (const EInOutError& error) {
        return Refusal(error.Message() + "\rNothing was imported");
    }
    TKorvanInputResult result;
    // Reading worked but met no requested block: the model is unchanged and Refused stays false,
    // so the dialog shows information, not an error.
    if (staged.SectionsStatus != 1 && staged.SoilStatus != 1) {
        result.Message =
            "Neither soil data nor section data were imported\rPlease check and try again";
        result.Outcome.ImportDataEnabled = false;
        result.Outcome.Status = "Status: none";
        return result;
    }
    // This must precede the commit, which starts changing the model and its tables.
    if (const std::optional<std::string> refusal = KorvanCommitRefusal(staged, model, tables))
        return Refusal("The Korvan input file \"" + request.FileName +
                       "\" cannot be imported: " + *refusal);
    const TKorvanCommit done = CommitKorvanInput(staged, model, tables);
    if (done.EISetMade)
        MainServices().SetNEISets(tables.NonLinearEI1->RowCount());
    if (done.PYSetMade)
        model.KLP = 1;
    MainServices().SetDataChanged(true);
    std::string text;
    if (staged.SectionsStatus == 1)
        text += "Section data was imported\r";
    if (staged.SoilStatus == 1)
        text += "Soil data was imported\r";
    result.Imported = true;
    result.Message = text + done.SectionLog + done.PYLog + "\r" + "Please check imported values";
    result.Outcome.Status = StatusText(staged);
    // PYSetsEnabled follows the model's KLP, which may have been 1 before this import;
    // EISetsEnabled is raised only for a set just made.
    result.Outcome.PYSetsEnabled = model.KLP == 1;
    if (done.EISetMade)
        result.Outcome.EISetsEnabled = true;
    return result;
}

void RegisterKorvanVersion12Import() {
    RegisterKorvanInputImport(TKorvanInputImport::Version12,
                              [](const TKorvanInputRequest& request) -> TKorvanInputOutcome {
                                  if (!GroupData) {
                                      ShowError("There is no model to import into");
                                      return {};
                                  }
                                  const TKorvanInputResult result =
                                      ImportSP12(*GroupData, MainTables(), request);
                                  if (result.Refused)
                                      ShowError(result.Message);
                                  else
                                      ShowInformation(result.Message);
                                  return result.Outcome;
                              });
}
