#pragma once

#include "cap/CapBeamLayout.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TDataEdit;
class TEditorActivation;

// The "Beam Elements Definition" dialog of a cap modelled by beams: the
// beams join the pile heads, laid out along the lines of piles with one
// section, or typed as pairs of pile numbers. Each activation reads the
// model; each deactivation and the close store the choices and lay the beams
// out (CommitBeamLayout). A layout that is refused keeps the tables, and the
// close then keeps the dialog open.
class TDlgCapBeam : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Caption = "Beam Elements Definition";

    // closed: the opener forgets the dialog (its capbeamexists).
    explicit TDlgCapBeam(std::function<void()> closed = {}, QWidget* parent = nullptr);
    ~TDlgCapBeam() override;

    // The listed sections (index, index2, nsec).
    const TBeamSectionList& Sections() const { return fSections; }

    void FormActivate();
    // False, with the dialog kept, when a field or the layout is refused.
    bool FormDeactivate();
    void LayoutRadioClick();
    void ComboBox1Change();
    void BeamButtonClick();

    QRadioButton* PileHeadsRadio() const { return NumberBtn; }
    QRadioButton* GridRadio() const { return GridBtn; }
    QRadioButton* AutoRadio() const { return AutoRadioButton; }
    QRadioButton* ManualRadio() const { return ManualRadioButton; }
    QComboBox* SectionList() const { return ComboBox1; }
    TDataEdit* SectionField() const { return deSection; }
    QPushButton* ConnectivityButton() const { return BeamButton; }

    void done(int result) override;

private:
    std::function<void()> fClosed;
    TEditorActivation* fActivation = nullptr;
    TBeamSectionList fSections;
    bool fLoading = false;
    QRadioButton* NumberBtn = nullptr;
    QRadioButton* GridBtn = nullptr;
    QGroupBox* fGridGroup = nullptr;
    QGroupBox* fPileGroup = nullptr;
    QRadioButton* AutoRadioButton = nullptr;
    QRadioButton* ManualRadioButton = nullptr;
    QComboBox* ComboBox1 = nullptr;
    TDataEdit* deSection = nullptr;
    QPushButton* BeamButton = nullptr;
    QCheckBox* CheckBoxAdd = nullptr;
    QPushButton* fAddY = nullptr;
    QPushButton* fAddZ = nullptr;
};

// Registers "TDlgCapBeam" with the dialog factories.
void RegisterCapBeamDialog();
