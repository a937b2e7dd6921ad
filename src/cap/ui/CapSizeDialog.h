#pragma once

#include "cap/CapOptions.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TDataEdit;
class TEditorActivation;
class TPaintBox;

// The "Pile-Cap Options" dialog: whether the cap is embedded and how its
// passive resistance is modelled, its shape, plan dimensions and thickness,
// and for a flexible cap whether plates, beams or both model it, with the
// buttons that open the plate and the beam dialogs. It keeps no model data:
// each activation reads the model, each deactivation and the close store it
// (CommitCapOptions); a refused entry stores nothing and keeps the dialog.
class TDlgCapSize : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Caption = "Pile-Cap Options";

    explicit TDlgCapSize(QWidget* parent = nullptr);
    ~TDlgCapSize() override;

    // False until the end of the first activation.
    bool act = false;
    // The beam dialog made by this dialog is open.
    bool capbeamexists = false;
    // The plate dialog has been shown from here.
    bool capplateexists = false;

    void FormActivate();
    // False, with nothing stored, while the focused field refuses its entry.
    bool FormDeactivate();
    // "Close": an embedded cap needs its size; then the dialog closes.
    void OKButtonClick();
    void OptKCAPClick();
    void RadioButton2Click();
    void RadioButton3Click();
    void RectangularBtnClick();
    void GeneralBtnClick();
    void CheckBoxCircularClick();
    void GeometryBtnClick();
    void CenterBtnClick();
    void RigidBtnClick();
    void FlexibleBtnClick();
    void ModelRadioClick();
    // The dimension fields changed: the top coordinate follows the thickness
    // and the model is marked changed. The plate mesh waits for the commit.
    void deCapLChange();
    void DeCapRChange();
    void SpinIncrements(int step);
    void PlateButtonClick();
    void BeamButtonClick();

    // The values the controls show, as the commit stores them.
    TCapOptions Options() const;

    QCheckBox* EmbeddedBox() const { return OptKCAP; }
    QRadioButton* RigidRadio() const { return RigidBtn; }
    QRadioButton* FlexibleRadio() const { return FlexibleBtn; }
    QRadioButton* LoadRadio() const { return RadioButton1; }
    QRadioButton* SpringsRadio() const { return RadioButton2; }
    QRadioButton* RegularRadio() const { return RectangularBtn; }
    QRadioButton* GeneralRadio() const { return GeneralBtn; }
    QCheckBox* CircularBox() const { return CheckBoxCircular; }
    QRadioButton* PlateRadio() const { return PlateRadioButton; }
    QRadioButton* BeamRadio() const { return BeamRadioButton; }
    QRadioButton* BothRadio() const { return BothRadioButton; }
    TDataEdit* CapLField() const { return deCapL; }
    TDataEdit* CapWField() const { return deCapW; }
    TDataEdit* CapDField() const { return deCapD; }
    TDataEdit* CapTopField() const { return deCapTop; }
    TDataEdit* IncrementsField() const { return deIncrements; }
    QPushButton* GeometryButton() const { return GeometryBtn; }
    QPushButton* PlateButton() const { return PlateBtn; }
    QPushButton* BeamButton() const { return BeamBtn; }
    QWidget* RigidPanel() const { return fRigidPanel; }
    QWidget* FlexiblePanel() const { return fFlexiblePanel; }

    void done(int result) override;

private:
    QWidget* CreateRigidPanel();
    QWidget* CreateGeometryGroup();
    QWidget* CreateFlexiblePanel();
    QWidget* CreatePassedThrough();
    void ShowOptions(const TCapOptions& o);
    void ShowCapType();
    void ShowModelButtons();
    void ShowCapTop();
    // Fields changed by the program run no change handler.
    void SetFieldQuietly(TDataEdit* field, double value);

    TEditorActivation* fActivation = nullptr;
    bool fLoading = false;
    QWidget* fRigidPanel = nullptr;
    QWidget* fGeometryGroup = nullptr;
    QWidget* fFlexiblePanel = nullptr;
    QGroupBox* fDimensions = nullptr;
    QGroupBox* fMethodGroup = nullptr;
    QGroupBox* fSoilGroup = nullptr;
    QCheckBox* OptKCAP = nullptr;
    TDataEdit* dePFactor = nullptr;
    TDataEdit* DeCapR = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    TDataEdit* deIncrements = nullptr;
    QWidget* fIncrementsUp = nullptr;
    QWidget* fIncrementsDown = nullptr;
    QRadioButton* fSoilRadios[3] = {};
    TDataEdit* deK50 = nullptr;
    TDataEdit* deFult = nullptr;
    TDataEdit* deymax = nullptr;
    TDataEdit* deSetRedFact = nullptr;
    QRadioButton* RigidBtn = nullptr;
    QRadioButton* FlexibleBtn = nullptr;
    QRadioButton* RectangularBtn = nullptr;
    QRadioButton* GeneralBtn = nullptr;
    QCheckBox* CheckBoxCircular = nullptr;
    QPushButton* GeometryBtn = nullptr;
    QPushButton* CenterBtn = nullptr;
    TDataEdit* deCapL = nullptr;
    TDataEdit* deCapW = nullptr;
    QLabel* fCapWLabel = nullptr;
    QLabel* fCapLLabel = nullptr;
    TDataEdit* deCapD = nullptr;
    TDataEdit* deCapTop = nullptr;
    TDataEdit* deCapTOPEntered = nullptr;
    QRadioButton* PlateRadioButton = nullptr;
    QRadioButton* BeamRadioButton = nullptr;
    QRadioButton* BothRadioButton = nullptr;
    QPushButton* PlateBtn = nullptr;
    QPushButton* BeamBtn = nullptr;
    // The sketches of the rectangular and of the circular slab.
    TPaintBox* Image1 = nullptr;
    TPaintBox* Image2 = nullptr;
};

// The open options dialog; nullptr when none is open.
TDlgCapSize* DlgCapSize();
// Registers "TDlgCapSize" with the dialog factories.
void RegisterCapSizeDialog();
