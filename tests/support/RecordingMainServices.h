#pragma once

#include "model/MainServices.h"

#include <string>
#include <vector>

// Main-window services that record, in order, every call that acts on the
// window or its tables. Installed for the lifetime of the object.
class TRecordingMainServices : public TNullMainServices {
public:
    TRecordingMainServices() : fPrevious(SetMainServices(this)) {}
    ~TRecordingMainServices() override { SetMainServices(fPrevious); }

    int Units = 1;            // answered by DefSIUnits
    bool DialogsOpen = false; // answered by the five ...Exists
    std::vector<std::string> Calls;
    double FoundStiffFactor = 0.0;

    int DefSIUnits() const override { return Units; }
    bool LoadExists() const override { return DialogsOpen; }
    bool CapSizeExists() const override { return DialogsOpen; }
    bool OptionsExists() const override { return DialogsOpen; }
    bool TopExists() const override { return DialogsOpen; }
    bool SideExists() const override { return DialogsOpen; }

    void HideAll() override { Calls.push_back("HideAll"); }
    void SetDataChanged(bool value) override {
        TNullMainServices::SetDataChanged(value);
        Calls.push_back(value ? "SetDataChanged(1)" : "SetDataChanged(0)");
    }
    void DlgLoadFormActivate() override { Calls.push_back("DlgLoad"); }
    void DlgCapSizeFormActivate() override { Calls.push_back("DlgCapSize"); }
    void DlgOptionsFormActivate() override { Calls.push_back("DlgOptions"); }
    void DlgTopViewFormActivate() override { Calls.push_back("DlgTopView"); }
    void DlgSideViewFormActivate() override { Calls.push_back("DlgSideView"); }
    void ClearTables() override { Calls.push_back("ClearTables"); }
    void RaiseTablesToMinRows() override { Calls.push_back("RaiseTablesToMinRows"); }
    void ResetCenterGroupTable() override { Calls.push_back("ResetCenterGroupTable"); }
    void ResetSetTables() override { Calls.push_back("ResetSetTables"); }
    void SwitchTableUnits(int units) override {
        Calls.push_back("SwitchTableUnits(" + std::to_string(units) + ")");
    }
    void ConvertFoundStiffTargets(double lengthFactor) override {
        Calls.push_back("ConvertFoundStiffTargets");
        FoundStiffFactor = lengthFactor;
    }

private:
    IMainServices* fPrevious;
};
