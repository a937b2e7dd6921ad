#pragma once

#include "cap/CapPlateGrid.h"
#include "cap/CapPlateOffsets.h"
#include "cap/CapTemplate.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TAlignmentPictureSet;
class TDataEdit;
class TKeptPlateMesh;

// The "Plate Elements Definition" dialog: the parameters from which the main
// window lays out a flexible cap on the pile heads: plates, beams or both,
// the plate geometry by number of elements or by a grid definition, the
// plan dimensions and centre, new or existing plate and beam properties and
// the vertical alignments. A geometry by number of elements is previewed in
// the mesh tables while the user edits it; only "OK" on a new layout or
// "Yes" on a modification stores the values and builds the cap, every other
// way out puts the mesh back as it was. One instance serves the run.
class TDlgCapPlate : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Question =
        "The current flexible cap layout will be changed\rDo you want to continue?";

    explicit TDlgCapPlate(QWidget* parent = nullptr);
    ~TDlgCapPlate() override;

    bool newmodel = true;
    bool act = false;
    bool vismodel2 = true;
    bool vismodel3 = true;
    int propertyplatetype = 0;
    int propertybeamtype = 0;

    void FormActivate();
    void ShowWindows();
    // "OK": the grid from the fields, then the layout built (a modification
    // asks first).
    void OKButtonClick();
    void CancelButtonClick();
    // An edit of the geometry: the preview mesh of a definition by number.
    void deCapLChange();
    void RadioGroupElemTypeClick(int item);
    void CheckBox2Click();
    void CheckBox3Click();
    void GeometryClick();
    void GridYBtnClick();
    void GridZBtnClick();
    // GroupData takes the dialog's geometry and material.
    void UpdateFields();

    // The record the layout builder reads.
    TCapTemplate Record() const;
    TCapGridInput GridInput() const;
    TCapOffsetInput OffsetInput() const;

    QRadioButton* ElemTypeRadio(int item) const { return fElemType.at(item); }
    QCheckBox* PlatesBox() const { return CheckBox2; }
    QCheckBox* BeamsBox() const { return CheckBox3; }
    QRadioButton* PlatePileRadio(int a) const { return fPlatePile.at(a); }
    QRadioButton* PlateBeamRadio(int a) const { return fPlateBeam.at(a); }
    QRadioButton* ExistingPlateRadio() const { return RadioButton8; }
    QRadioButton* ExistingBeamRadio() const { return RadioButton4; }
    QComboBox* PlateList() const { return fPlateList; }
    QComboBox* BeamList() const { return fBeamList; }
    TDataEdit* ThicknessField() const { return DeCapD; }
    TDataEdit* DepthField() const { return DeDepth; }
    TDataEdit* WidthField() const { return DeWidth; }
    TDataEdit* PlateOffsetField() const { return DeAxisPlate; }
    TDataEdit* BeamOffsetField() const { return DeAxis; }
    TDataEdit* CapLField() const { return DeCapL; }
    TDataEdit* ElementsYField() const { return DeNelemY; }
    QGroupBox* PlateGroup() const { return fPlateGroup; }
    QGroupBox* BeamGroup() const { return fBeamGroup; }
    QPushButton* OKButton() const { return fOK; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    QWidget* CreateGeometryGroup();
    QGroupBox* CreatePlateGroup();
    QGroupBox* CreateBeamGroup();
    QGroupBox* CreateAlignmentGroup(const char* caption, std::array<QRadioButton*, 4>& radios,
                                    TDataEdit*& field, QLabel*& label, const char* prefix);
    bool Plates() const;
    bool Beams() const;
    int GeometryChoice() const;
    // Leaves without building: the mesh as it was.
    void LeaveUnbuilt();
    void ShowPropertyChoice();
    void AddAlignmentPictures();
    void ShowAlignmentPictures(bool plates, bool beams);

    bool fLoading = false;
    std::unique_ptr<TKeptPlateMesh> fKept;
    std::array<QRadioButton*, 3> fElemType{};
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QRadioButton* NumberBtn = nullptr;
    QRadioButton* GridBtn = nullptr;
    QRadioButton* ManualBtn = nullptr;
    QGroupBox* fCenterGroup = nullptr;
    QGroupBox* fElementsGroup = nullptr;
    QGroupBox* fGridGroup = nullptr;
    TDataEdit* DeCenterY = nullptr;
    TDataEdit* DeCenterZ = nullptr;
    TDataEdit* DeCapL = nullptr;
    TDataEdit* DeCapW = nullptr;
    TDataEdit* DeNelemY = nullptr;
    TDataEdit* DeNelemZ = nullptr;
    TDataEdit* DeMidX = nullptr;
    QCheckBox* CheckBoxMatch = nullptr;
    QLabel* fPreview = nullptr;
    QGroupBox* fPlateGroup = nullptr;
    QWidget* fPlateChoice = nullptr;
    QWidget* fPlateFields = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QRadioButton* RadioButton8 = nullptr;
    QComboBox* fPlateList = nullptr;
    TDataEdit* DeYoungModulus = nullptr;
    TDataEdit* dePoissonRatio = nullptr;
    TDataEdit* DeCapD = nullptr;
    QCheckBox* CheckBoxThin = nullptr;
    QGroupBox* fBeamGroup = nullptr;
    QWidget* fBeamChoice = nullptr;
    QWidget* fBeamFields = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QComboBox* fBeamList = nullptr;
    TDataEdit* DeYoungModulus3 = nullptr;
    TDataEdit* DePoissonRatio3 = nullptr;
    TDataEdit* DeWidth = nullptr;
    TDataEdit* DeDepth = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QGroupBox* fPlatePileGroup = nullptr;
    QGroupBox* fPlateBeamGroup = nullptr;
    std::array<QRadioButton*, 4> fPlatePile{};
    std::array<QRadioButton*, 4> fPlateBeam{};
    TDataEdit* DeAxisPlate = nullptr;
    TDataEdit* DeAxis = nullptr;
    QLabel* fAxisPlateLabel = nullptr;
    QLabel* fAxisLabel = nullptr;
    QPushButton* fOK = nullptr;
    // Per picture kind: plate-pile, beam-plate, beam-pile.
    std::array<std::unique_ptr<TAlignmentPictureSet>, 3> fPictures;
};

// The one plate dialog of the run, made on first use over the main window.
TDlgCapPlate& DlgCapPlate();
// Registers "TDlgCapPlate": each window the factory makes shows the one
// dialog (fields newmodel, act, propertyplatetype, propertybeamtype).
void RegisterCapPlateDialog();
