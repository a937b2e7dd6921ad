#pragma once

#include "cap/CapPlateOffsets.h"
#include "exchange/TemplatePanels.h"
#include "exchange/ui/ExactFields.h"

#include <QDialog>
#include <array>
#include <map>
#include <memory>
#include <string>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class TAlignmentPictureSet;
class TDataEdit;

// The template parameters dialog: the parameters from which the main window
// builds a regular pile layout (rectangular in 2-D or 3-D, or circular rings)
// with one pile property and, in 3-D, a rigid cap of given size or a flexible
// cap of plates and beams. It writes nothing into the model: after an
// accepted OK (PressOK) the main window's builder reads its fields. Its
// values stay between showings, converted when the units change.
class TDlgTemplate : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Question =
        "The current pile group layout will be changed\rDo you want to continue?";

    explicit TDlgTemplate(QWidget* parent = nullptr);
    ~TDlgTemplate() override;

    // 0 rectangular 2-D, 1 rectangular 3-D, 2 circular.
    int sectiontype = RectangularLayout3D;
    // The units of the values: 1 English, 2 SI; 0 until the first switch
    // (English).
    int defunits = 0;
    bool newmodel = true;
    // No existing pile property, plate property or elastic section to offer.
    bool vismodel = true;
    bool vismodel2 = true;
    bool vismodel3 = true;
    int propertytype = 0;
    int propertyplatetype = 0;
    int propertybeamtype = 0;
    bool act = false;
    bool PressOK = false;

    void FormActivate();
    // The layout buttons: sectiontype, the labels and the groups.
    void SpeedButtonClick(int layout);
    // The captions that follow the layout.
    void ShowPanels();
    // The groups of the current choices and the alignment offsets.
    void ShowGroups();
    void SetUnits(int value);
    void RadioGroupElemTypeClick(int item);
    void SpinButtonUpDownClick(const std::string& field, bool up);
    void OKButtonClick();
    void CancelButtonClick();

    // The numeric fields by the names the builder reads, their whole values.
    double Value(const std::string& name) const { return fFields.Value(name); }
    void SetValue(const std::string& name, double value) { fFields.SetValue(name, value); }
    bool HasValue(const std::string& name) const { return fFields.Has(name); }
    TDataEdit* Field(const std::string& name) const { return fFields.Field(name); }
    // A check box or radio button by its name; nullptr for none.
    QAbstractButton* Button(const std::string& name) const;

    QComboBox* PileList() const { return fPile.List; }
    QComboBox* PlateList() const { return fPlate.List; }
    QComboBox* SectionList() const { return fBeam.List; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    // A group's choice between a new property, whose fields follow, and an
    // existing one from the list.
    struct TPropertyChoice {
        QWidget* Choice = nullptr;
        QRadioButton* New = nullptr;
        QRadioButton* Existing = nullptr;
        QComboBox* List = nullptr;
        QWidget* Fields = nullptr;
        // The check box under the fields, where the group has one.
        QCheckBox* Box = nullptr;
    };
    struct TPropertyDef {
        const char* Caption;
        const char* NewName;
        const char* NewCaption;
        const char* ExistingName;
        const char* ListName;
        std::array<const char*, 4> Fields;
        const char* BoxName = nullptr;
        const char* BoxCaption = nullptr;
    };

    // Construction (NewTemplateColumns.cpp): the columns in a scroll area
    // over the buttons.
    void CreateControls();
    QWidget* CreateLayoutColumn();
    QWidget* CreatePropertyColumn();
    QWidget* CreatePlateColumn();
    QWidget* CreateBeamColumn();
    QGroupBox* CreatePropertyGroup(const TPropertyDef& def, TPropertyChoice& choice);
    // The Y and Z count fields with the spin buttons spin and spin + 1.
    QGroupBox* CreateCountGroup(const char* caption, const char* fieldY, const char* fieldZ,
                                int spin);
    QGroupBox* CreateAlignmentGroup(const char* caption, const std::array<const char*, 4>& names,
                                    std::array<QRadioButton*, 4>& radios, const char* field,
                                    QLabel*& label);
    // A numeric field of the table as a row of grid (label, field and, when
    // spin > 0, the spin buttons numbered so).
    TDataEdit* AddField(QGridLayout* grid, const char* name, int spin = 0);
    // The field with its label and spin buttons.
    void ShowField(const std::string& name, bool shown);

    bool Plates() const;
    bool Beams() const;
    void SetPlates(bool on);
    void SetBeams(bool on);
    TTemplateChoices Choices() const;
    TCapOffsetInput OffsetInput() const;
    void ShowPropertyChoices();
    void ShowAlignmentPictures(const TTemplatePanels& panels);
    void FillLists();
    void CopyPlateCount(const char* plateField);
    // Sizes the window to its columns within the screen and places it.
    void FitWindow();

    TExactFields fFields;
    std::map<std::string, QWidget*> fSpins;
    QScrollArea* fScroll = nullptr;
    std::array<QToolButton*, 3> fLayoutButtons{};
    QRadioButton* RadioButtonEnglish = nullptr;
    QRadioButton* RadioButtonSI = nullptr;
    TPropertyChoice fPile;
    // Cap.
    QGroupBox* fCapTypeGroup = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QGroupBox* fCapGroup = nullptr;
    QGroupBox* fElemTypeGroup = nullptr;
    std::array<QRadioButton*, 3> fElemType{};
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    // Plates.
    QWidget* fPlateColumn = nullptr;
    TPropertyChoice fPlate;
    std::array<QRadioButton*, 4> fPlateAlignment{};
    QLabel* fPlateAxisLabel = nullptr;
    // Beams.
    QWidget* fBeamColumn = nullptr;
    TPropertyChoice fBeam;
    QCheckBox* CheckBox5 = nullptr;
    QGroupBox* fBeamAlignmentGroup = nullptr;
    std::array<QRadioButton*, 4> fBeamAlignment{};
    QLabel* fBeamAxisLabel = nullptr;
    // Plate on pile, beam on plate, beam on pile.
    std::array<std::unique_ptr<TAlignmentPictureSet>, 3> fPictures;
};

// Registers "TDlgTemplate": the dialog is made at its first showing and kept
// by the command's slot, which reads its public fields, numeric fields, check
// boxes and radio buttons by name.
void RegisterTemplateDialog();
