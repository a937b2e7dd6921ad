#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/ModelReferences.h"
#include "model/ModelTables.h"
#include "model/SectionParams.h"
#include "model/VersionTags.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"
#include "tables/WordRead.h"

namespace {

// The upgrades to versions First to 12, in order (13: none). The sections
// then hold what the current reader derives from their records, so that the
// model reads back as it stands.
void UpgradeFrom(TGroupData& Model, int First) {
    if (First > 12)
        return;
    if (First <= 8)
        Model.ConvertToVersion8();
    if (First <= 9)
        Model.ConvertToVersion9();
    if (First <= 10)
        Model.ConvertToVersion10();
    if (First <= 11)
        Model.ConvertToVersion11();
    Model.ConvertToVersion12();
    for (int section = 1; section <= MainTables().Sections->RowCount(); ++section)
        AdjustSectionParams(section);
}

// The reader of the tag's version family; returns the first version the
// upgrades after it bring the model to. Files older than version 8 set no
// version flag. A file of version 9 passes through the upgrade to version 9
// like one of version 8.
int ReadVersionFamily(TGroupData& Model, TWordReader& Reader, bool IsTorvi4) {
    Model.Version8 = Model.Version9 = Model.Version10 = Model.Version11 = Model.Version12 = false;
    switch (VersionFamilyOf(Model.Version)) {
    case TVersionFamily::Version8:
        Model.Version8 = true;
        Model.ReadVersion8(Reader);
        return 9;
    case TVersionFamily::Version9:
        Model.Version9 = true;
        Model.ReadVersion9(Reader);
        return 9;
    case TVersionFamily::Version10:
        Model.Version10 = true;
        Model.ReadVersion10(Reader);
        return 11;
    case TVersionFamily::Version11:
        Model.Version11 = true;
        Model.ReadVersion11(Reader);
        return 12;
    case TVersionFamily::Version12:
        Model.Version12 = true;
        Model.ReadVersion12(Reader);
        return 13;
    case TVersionFamily::Version7:
        Model.ReadVersion7(Reader);
        return 8;
    case TVersionFamily::Older:
        Model.ReadPreviousVersion7(Reader, IsTorvi4);
        return 8;
    }
    return 13;
}

// The data-entered flags from the row counts the reader filled; a flag is
// only ever set here.
void SetDataEnteredFlags(TGroupData& Model) {
    Model.KodeNpile = Model.KodeNpile || Model.NPILESG > 0 || Model.NPILEST > 0;
    Model.KodeNprop = Model.KodeNprop || Model.NPILEPR > 0;
    Model.KodeNsoil = Model.KodeNsoil || Model.NSOILLY > 0;
    Model.KodeNpltpr = Model.KodeNpltpr || Model.NPLATEPR > 0;
    Model.KodeNnodes = Model.KodeNnodes || Model.NNODESC > 0;
    Model.KodeNplate = Model.KodeNplate || Model.NPLATES > 0;
    Model.KodeNbeams = Model.KodeNbeams || Model.NBEAMS > 0;
    Model.KodeNSPRNODE = Model.KodeNSPRNODE || Model.NSPRNODE > 0;
    Model.KodeNSPRPLATE = Model.KodeNSPRPLATE || Model.NSPRPLATE > 0;
    Model.KodeNSPRBEAM = Model.KodeNSPRBEAM || Model.NSPRBEAM > 0;
    Model.KodeNRIGID = Model.KodeNRIGID || Model.NRIGID > 0;
}

} // namespace

std::unique_ptr<TGroupData> TGroupData::CreateFromFile(const std::string& FName, int TorviPrev) {
    return CreateFromReader(FName, TorviPrev, [&FName] { return TWordReader(FName); });
}

std::unique_ptr<TGroupData> TGroupData::CreateFromText(const std::string& FName,
                                                       const std::string& Text) {
    return CreateFromReader(FName, 1, [&Text] { return TWordReader::FromText(Text); });
}

std::unique_ptr<TGroupData>
TGroupData::CreateFromReader(const std::string& FName, int TorviPrev,
                             const std::function<TWordReader()>& MakeReader) {
    std::unique_ptr<TGroupData> model(new TGroupData);
    // The tables are emptied for the reader: a new model's rows would only be
    // made to be cleared again.
    model->ResetBeforeReading();
    model->FileName = FName;
    // The reader applies the file's units through SIUnits.
    model->fSIUnits = false;
    const bool isTorvi4 = TorviPrev != 7;
    ClearTables();
    model->FileReadCompletely = false;
    bool tagRead = false;
    int upgradeFrom = 13;
    try {
        TWordReader reader = MakeReader();
        model->Title = reader.ReadLine();
        model->Version = reader.ReadWord();
        tagRead = true;
        upgradeFrom = ReadVersionFamily(*model, reader, isTorvi4);
    } catch (const EInOutError& error) {
        // The file could not be opened or has no tag; the readers report
        // their own errors.
        ShowInformation(error.Message());
        model->FileReadCompletely = false;
    }
    // A model that cannot be brought to the current version is no model:
    // nothing opens, and the tables are those of a new model again.
    try {
        UpgradeFrom(*model, upgradeFrom);
    } catch (const EInOutError& error) {
        ShowInformation(error.Message());
        model->InitValues();
        return nullptr;
    }
    SetDataEnteredFlags(*model);
    RaiseTablesToMinRows();
    // Nothing of the file was read: the model is a new one, set "ALL"
    // included.
    if (!tagRead)
        ResetSetTables();
    // A model that is not all the file holds must not be closed unasked.
    bool changed = !model->FileReadCompletely;
    if (model->FileReadCompletely) {
        const std::string invalid = CheckTableReferences(*model, MainTables());
        if (!invalid.empty()) {
            ShowInformation(invalid);
            changed = true;
        }
    }
    MainServices().SetDataChanged(changed);
    return model;
}

bool TGroupData::VersionGT7() const {
    return Version8 || Version9 || Version10 || Version11 || Version12;
}

bool TGroupData::VersionNGT7() const {
    return !VersionGT7();
}
