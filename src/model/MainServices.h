#pragma once

#include <string>

class TGroupData;

// What the model needs of the main window, of the load dialogs and of the
// flexible cap: only what needs a window. The model reaches the tables
// directly (model/ModelTables.h, model/SectionParams.h). The main window
// implements it and installs itself; with no window (tests, tools) a null
// implementation answers with the program defaults and does nothing.
class IMainServices {
public:
    virtual ~IMainServices() = default;

    // Closes every multiple-document child window (plot windows, 3D view, ...).
    virtual void HideAll() = 0;

    // The unsaved-changes flag. Writing False also clears the changed flag of
    // every table of the main window (ClearTablesChanged, model/ModelTables.h);
    // writing True only sets the flag.
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool value) = 0;

    // Settings: units of a new model (1 English, 2 SI) and the program defaults
    // of the group deflection and rotation tolerances of a load case.
    virtual int DefSIUnits() const = 0;
    virtual double DefTOLFD1() const = 0;
    virtual double DefTOLFD2() const = 0;

    // The number of rigid links of the flexible-cap model.
    virtual int ntlinks() const = 0;
    virtual void Setntlinks(int value) = 0;

    // The in-memory flexible-cap mesh: ResetFEM sets its counts to 0 before a
    // file is read; InitFEM builds it from the cap tables once the file has
    // been read, with the counts of Model, the model being read (it is not
    // yet the current one).
    virtual void ResetFEM() = 0;
    virtual void InitFEM(const TGroupData& Model) = 0;

    // True while the dialog or view exists (they are created on first use).
    virtual bool LoadExists() const = 0;
    virtual bool CapSizeExists() const = 0;
    virtual bool OptionsExists() const = 0;
    virtual bool TopExists() const = 0;
    virtual bool SideExists() const = 0;

    // The OnActivate refreshes of those dialogs and views: they refill their
    // fields and unit labels from the model in its current units.
    virtual void DlgLoadFormActivate() = 0;
    virtual void DlgCapSizeFormActivate() = 0;
    virtual void DlgOptionsFormActivate() = 0;
    virtual void DlgTopViewFormActivate() = 0;
    virtual void DlgSideViewFormActivate() = 0;

    // The main window's tables and dialogs that the imports offer to open
    // (modally): the sets of user moment-curvature curves, the sets of user
    // p-y curves, the soil layers, the cross sections and the pile properties.
    virtual void SetofNonlinearEIClick() = 0;
    virtual void DataSoilResClick() = 0;
    virtual void SoilLayers1Click() = 0;
    virtual void PileSectionsClick() = 0;
    virtual void DataPilePropClick() = 0;
    // The model's count of user moment-curvature sets (NEISETS), which the
    // input file writes ahead of the sets.
    virtual void SetNEISets(int n) = 0;
    // Whether the named item of the Graphs menu ("CompPYCurves1") is enabled
    // for the results held now; the items themselves are left as they are.
    virtual bool GraphItemEnabled(const std::string& item) = 0;
};

// Answers with the program defaults and does nothing: English units for a new
// model, tolerances 0.0001 and 0.000001, no dialog open, nothing changed, no
// table or dialog shown. Keeps the two values the model writes (DataChanged,
// ntlinks) so that they read back, clears the tables' changed flags as the
// window does, and stores the count of sets in the model as the window does.
class TNullMainServices : public IMainServices {
public:
    void HideAll() override {}
    bool DataChanged() const override { return fDataChanged; }
    void SetDataChanged(bool value) override;
    int DefSIUnits() const override { return 1; }
    double DefTOLFD1() const override { return 0.0001; }
    double DefTOLFD2() const override { return 0.000001; }
    int ntlinks() const override { return fntlinks; }
    void Setntlinks(int value) override { fntlinks = value; }
    void ResetFEM() override {}
    void InitFEM(const TGroupData&) override {}
    bool LoadExists() const override { return false; }
    bool CapSizeExists() const override { return false; }
    bool OptionsExists() const override { return false; }
    bool TopExists() const override { return false; }
    bool SideExists() const override { return false; }
    void DlgLoadFormActivate() override {}
    void DlgCapSizeFormActivate() override {}
    void DlgOptionsFormActivate() override {}
    void DlgTopViewFormActivate() override {}
    void DlgSideViewFormActivate() override {}
    void SetofNonlinearEIClick() override {}
    void DataSoilResClick() override {}
    void SoilLayers1Click() override {}
    void PileSectionsClick() override {}
    void DataPilePropClick() override {}
    void SetNEISets(int n) override;
    bool GraphItemEnabled(const std::string&) override { return false; }

private:
    bool fDataChanged = false;
    int fntlinks = 0;
};

// The services in use; a TNullMainServices until the main window installs
// itself.
IMainServices& MainServices();

// Installs the services (nullptr restores the null implementation) and returns
// the previous ones, nullptr for the null implementation. Not owned.
IMainServices* SetMainServices(IMainServices* services);
