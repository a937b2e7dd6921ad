#include "app/ui/MainForm.h"

#include "app/ModelQueries.h"
#include "cap/CapMeshQueries.h"
#include "model/GrpData.h"
#include "model/SectionCount.h"

// The model exists whenever the window handles a command; without one the
// counts read 0 and writes are dropped.

namespace {

int Field(int TGroupData::*field) {
    return GroupData ? (*GroupData).*field : 0;
}

void SetField(int TGroupData::*field, int n) {
    if (GroupData)
        (*GroupData).*field = n;
}

} // namespace

int TMainForm::GetNLCases() const {
    return Field(&TGroupData::NLCASES);
}
void TMainForm::SetNLCases(int n) {
    SetField(&TGroupData::NLCASES, n);
}
int TMainForm::GetNLCombs() const {
    return Field(&TGroupData::NLCOMBS);
}
void TMainForm::SetNLCombs(int n) {
    SetField(&TGroupData::NLCOMBS, n);
}
void TMainForm::SetNDLSets(int n) {
    SetField(&TGroupData::NDLSETS, n);
}
void TMainForm::SetNSMSets(int n) {
    ::SetNSMSets(n);
}
void TMainForm::SetNEISets(int n) {
    SetField(&TGroupData::NEISETS, n);
}
int TMainForm::GetNSectPr() const {
    return Field(&TGroupData::NSECTPR);
}
void TMainForm::SetNSectPr(int n) {
    ::SetNSectPr(n);
}
int TMainForm::GetKodeCasesEnv() const {
    return Field(&TGroupData::KodeCASESEnv);
}
void TMainForm::SetKodeCasesEnv(int n) {
    SetField(&TGroupData::KodeCASESEnv, n);
}
int TMainForm::GetKodeCombsEnv() const {
    return Field(&TGroupData::KodeCOMBSEnv);
}
void TMainForm::SetKodeCombsEnv(int n) {
    SetField(&TGroupData::KodeCOMBSEnv, n);
}
int TMainForm::GetKodeCasesEnvPrint() const {
    return Field(&TGroupData::KodeCASESEnvPrint);
}
void TMainForm::SetKodeCasesEnvPrint(int n) {
    SetField(&TGroupData::KodeCASESEnvPrint, n);
}
int TMainForm::GetKodeCasesEnvPrintInc() const {
    return Field(&TGroupData::KodeCASESEnvPrintInc);
}
void TMainForm::SetKodeCasesEnvPrintInc(int n) {
    SetField(&TGroupData::KodeCASESEnvPrintInc, n);
}
int TMainForm::GetKodeCombsEnvPrint() const {
    return Field(&TGroupData::KodeCOMBSEnvPrint);
}
void TMainForm::SetKodeCombsEnvPrint(int n) {
    SetField(&TGroupData::KodeCOMBSEnvPrint, n);
}
int TMainForm::GetKodeCombsEnvPrintInc() const {
    return Field(&TGroupData::KodeCOMBSEnvPrintInc);
}
void TMainForm::SetKodeCombsEnvPrintInc(int n) {
    SetField(&TGroupData::KodeCOMBSEnvPrintInc, n);
}

int TMainForm::GetNElastSectPr() const {
    return ::GetNElastSectPr();
}
int TMainForm::GetNLCasesStiff() const {
    return ::GetNLCasesStiff();
}
int TMainForm::GetNLCasesIncr() const {
    return ::GetNLCasesIncr();
}
int TMainForm::GetCaseStiff(int n) const {
    return ::GetCaseStiff(n);
}
int TMainForm::GetCaseIncr(int n) const {
    return ::GetCaseIncr(n);
}
int TMainForm::GetCaseStiffNumber(int n) const {
    return ::GetCaseStiffNumber(n);
}
int TMainForm::GetCaseIncrNumber(int n) const {
    return ::GetCaseIncrNumber(n);
}
bool TMainForm::GetCasePush(int icase) const {
    return ::GetCasePush(icase);
}
int TMainForm::GetNumberPush(int icase) const {
    return ::GetNumberPush(icase);
}
double TMainForm::GetFactorsPush(int icase, int irow) const {
    return ::GetFactorsPush(icase, irow);
}
bool TMainForm::FindPushCase() const {
    return ::FindPushCase();
}

int TMainForm::GetNumberPiles() const {
    return ::GetNumberPiles();
}
int TMainForm::GetNumberPile() const {
    return ::GetNumberPile();
}
int TMainForm::GetNpiles() const {
    return ::GetNpiles();
}
int TMainForm::GetNdof() const {
    return ::GetNdof();
}
int TMainForm::GetPileProp(int i) const {
    return ::GetPileProp(i);
}
int TMainForm::GetPileNincr(int i) const {
    return ::GetPileNincr(i);
}
int TMainForm::GetNincr(int ipile) const {
    return ::GetNincr(ipile);
}
double TMainForm::GetPileLength(int i) const {
    return ::GetPileLength(i);
}
int TMainForm::GetMaxNincr() const {
    return ::GetMaxNincr();
}
double TMainForm::GetCapBottom() const {
    return ::GetCapBottom();
}
bool TMainForm::GetShowAxialDisp(int ipile) const {
    return ::GetShowAxialDisp(ShowAxialLD, ipile);
}

void TMainForm::GetNodeCoords(int inode, double& x, double& y, double& z) const {
    ::GetNodeCoords(CapMesh, inode, x, y, z);
}
void TMainForm::GetNodeDisps(int inode, double& x, double& y, double& z) const {
    ::GetNodeDisps(CapMesh, inode, x, y, z);
}
void TMainForm::GetNodeRots(int inode, double& x, double& y, double& z) const {
    ::GetNodeRots(CapMesh, inode, x, y, z);
}
void TMainForm::GetElemnConnect(int ielem, int& n1, int& n2, int& n3, int& n4) const {
    ::GetElemnConnect(CapMesh, ielem, n1, n2, n3, n4);
}
void TMainForm::GetElemnOffsets(int ielem, double& x, double& y, double& z) const {
    ::GetElemnOffsets(CapMesh, ielem, x, y, z);
}
void TMainForm::GetElemnMater(int ielem, int& mater) const {
    ::GetElemnMater(CapMesh, ielem, mater);
}
void TMainForm::GetBeamConnect(int ielem, int& n1, int& n2) const {
    ::GetBeamConnect(CapMesh, ielem, n1, n2);
}
void TMainForm::GetBeamOffsets(int ielem, double& x, double& y, double& z) const {
    ::GetBeamOffsets(CapMesh, ielem, x, y, z);
}
void TMainForm::GetBeamEndZones(int ielem, double& zone1, double& zone2) const {
    ::GetBeamEndZones(CapMesh, ielem, zone1, zone2);
}
void TMainForm::GetBeamSection(int ielem, int& section) const {
    ::GetBeamSection(CapMesh, ielem, section);
}
void TMainForm::GetBeamRotation(int ielem, double& rotation) const {
    ::GetBeamRotation(CapMesh, ielem, rotation);
}
int TMainForm::GetNodeIndex(int inode) const {
    return ::GetNodeIndex(inode);
}
int TMainForm::GetElemIndex(int ielem) const {
    return ::GetElemIndex(ielem);
}
int TMainForm::GetBeamIndex(int ielem) const {
    return ::GetBeamIndex(ielem);
}
int TMainForm::FindElem(int n) const {
    return ::FindElem(CapMesh, n);
}
int TMainForm::FindBeam(int n) const {
    return ::FindBeam(CapMesh, n);
}
bool TMainForm::IsNumber(const std::string& AString, int& iNumber) const {
    return ::IsNumber(AString, iNumber);
}
