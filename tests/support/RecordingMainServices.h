#pragma once

#include "model/MainServices.h"

#include <functional>
#include <string>
#include <vector>

// Main-window services that record, in order, every call that acts on the
// window. Installed for the lifetime of the object. OnCall, when set, runs at
// each recorded call, so that a test can look at the tables and the model at
// that moment.
class TRecordingMainServices : public TNullMainServices {
public:
    TRecordingMainServices() : fPrevious(SetMainServices(this)) {}
    ~TRecordingMainServices() override { SetMainServices(fPrevious); }

    int Units = 1;            // answered by DefSIUnits
    bool DialogsOpen = false; // answered by the five ...Exists
    std::vector<std::string> Calls;
    std::function<void(const std::string& call)> OnCall;

    int DefSIUnits() const override { return Units; }
    bool LoadExists() const override { return DialogsOpen; }
    bool CapSizeExists() const override { return DialogsOpen; }
    bool OptionsExists() const override { return DialogsOpen; }
    bool TopExists() const override { return DialogsOpen; }
    bool SideExists() const override { return DialogsOpen; }

    void HideAll() override { Record("HideAll"); }
    void SetDataChanged(bool value) override {
        TNullMainServices::SetDataChanged(value);
        Record(value ? "SetDataChanged(1)" : "SetDataChanged(0)");
    }
    void DlgLoadFormActivate() override { Record("DlgLoad"); }
    void DlgCapSizeFormActivate() override { Record("DlgCapSize"); }
    void DlgOptionsFormActivate() override { Record("DlgOptions"); }
    void DlgTopViewFormActivate() override { Record("DlgTopView"); }
    void DlgSideViewFormActivate() override { Record("DlgSideView"); }
    void SetofNonlinearEIClick() override { Record("SetofNonlinearEI"); }
    void DataSoilResClick() override { Record("DataSoilRes"); }
    void SoilLayers1Click() override { Record("SoilLayers1"); }
    void PileSectionsClick() override { Record("PileSections"); }
    void DataPilePropClick() override { Record("DataPileProp"); }
    void SetNEISets(int n) override {
        TNullMainServices::SetNEISets(n);
        Record("SetNEISets(" + std::to_string(n) + ")");
    }

private:
    void Record(const std::string& call) {
        Calls.push_back(call);
        if (OnCall)
            OnCall(call);
    }

    IMainServices* fPrevious;
};
