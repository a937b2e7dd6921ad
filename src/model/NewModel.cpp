#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/ModelTables.h"

namespace {

const char* const NewModelTitle = "New Group";

} // namespace

std::unique_ptr<TGroupData> TGroupData::Create() {
    std::unique_ptr<TGroupData> model(new TGroupData);
    IMainServices& services = MainServices();
    services.HideAll();
    model->Title = NewModelTitle;
    model->FileName = NewModelFileName;
    ClearTables();
    // The tables keep their units from the previous model. Relabelled as
    // English while empty, they take the column defaults as English values, so
    // a new model is the same whatever the units of the model before it.
    model->SetSIUnits(false);
    model->SetDefaults();
    model->KodeCASESEnvPrint = 1;
    model->KodeCOMBSEnvPrint = 1;
    model->KodeBin = 1;
    model->KodeSoilR = 0;
    model->NodeSoilR = 40;
    model->KodeLatR = 0;
    model->KodeAxiR = 0;
    RaiseTablesToMinRows();
    if (services.DefSIUnits() == 2)
        model->SetSIUnits(true);
    services.SetDataChanged(false);
    ResetSetTables();
    return model;
}

void TGroupData::InitValues() {
    ResetBeforeReading();
    RaiseTablesToMinRows();
    ResetSetTables();
    MainServices().SetDataChanged(false);
}

void TGroupData::ResetBeforeReading() {
    MainServices().HideAll();
    Title = NewModelTitle;
    FileName = NewModelFileName;
    SetSIUnits(false);
    ClearTables();
    SetDefaults();
}

// The defaults that a new model and a model about to be read share, in English
// units. Files older than version 12 store the envelope printing codes 0,
// which the upgrade maps; Create overrides them with the current code 1.
void TGroupData::SetDefaults() {
    Version8 = Version9 = Version10 = Version11 = false;
    Version12 = true;
    KSECT = RFAL = KTM = KAX = KLP = MIXPY = 0;
    KDATA = 1;
    IFA = 1;
    IFADIAM = 1;
    IFADY = IFADZ = 1.0;
    IFAD = KEAP = KCAP = KCAPGEN = 0;
    KCAPRECT = KCAPAUTODRAW = 1;
    CAPAnalysis = CAPSetRedFact = CAPSoil = 0;
    CAPNsprs = 10;
    CAPK50 = CAPFult = CAPymax = 0.0;
    K2D3D = 3;
    K2DFLEX = KSYMEI = UseKipsLoading = MSOIL = ISAMESOIL = IW = 0;
    KNLEI = IEXTEND = IBATT = ILAYERING = IGENLD = 1;
    KCYCL = RCYCL = 1;
    ALRF = 1.0;
    MAXFD = MAXIT = 100;
    TOLFD = TOLP = 0.00001;
    FLEXCAP = KODERIGID = 0;
    KSHEARDEF = KSECONDORDER = 1;
    DELTAT = DELTATMIN = 1.0;
    ResetCenterGroupTable();
    CenterY = CenterZ = 0.0;
    NelemY = NelemZ = 4;
    NMatch = 1;
    FlexType = 0;
    CapThin = GNumber = GBNumber = GBAuto = NBSection = GBAdd = 0;
    CapYoung = 3000000.0;
    CapPoisson = 0.3;
    FV1 = FV2 = FV3 = 0.0;
    CapL = CapW = CapD = CapEQD = CapTOP = 0.0;
    KPYOP = 0;
    IGP = 1;
    CapFactor = 1.0;
    NLCASES = NLCOMBS = NDLSETS = NSMSETS = NEISETS = KodeCASESEnv = KodeCOMBSEnv = 0;
    KodeCASESEnvPrint = KodeCOMBSEnvPrint = 0;
    KodeCASESEnvPrintInc = KodeCOMBSEnvPrintInc = 1;
    NPILESG = NPILEST = NPILEPR = NSECTPR = NSOILLY = NPLATEPR = NNODESC = 0;
    NPLATES = NBEAMS = NSPRNODE = NSPRPLATE = NSPRBEAM = NRIGID = 0;
    KodeNpile = KodeNprop = KodeNsoil = KodeNpltpr = KodeNnodes = KodeNplate = false;
    KodeNbeams = KodeNSPRNODE = KodeNSPRPLATE = KodeNSPRBEAM = KodeNRIGID = false;
}
