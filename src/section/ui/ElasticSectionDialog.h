#pragma once

#include "section/ElasticSection.h"
#include "section/ElasticSectionDrawing.h"

#include <QDialog>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TDataEdit;
class TPaintBox;
class TSectionPicture;
class TEditorActivation;

// The elastic section editor: one row of Sections shown in entry fields, with
// the shape, its picture, the computed properties, moduli, capacities and the
// tapered section's bottom values. The list of sections sets sectionnumber and
// sectionname and shows it modally; it reads the row each time it is
// activated and writes it back when it is deactivated (the focus moves to
// another window of the program) and when it closes. It frees itself on
// closing and then emits Closed.
class Tdlgsections : public QDialog {
    Q_OBJECT
public:
    explicit Tdlgsections(QWidget* parent = nullptr);

    int sectionnumber = 1; // the row + 1
    std::string sectionname;
    int sectionnumbercopy = -1; // the section chosen to copy from; -1 none
    // True from the start of loading to the next loss of the focus: the
    // fields' change handlers act only then.
    bool active = false;

    // The working copy of the section.
    const TElasticSection& Section() const { return fSection; }
    TDataEdit* Field(TElasticField field, TSectionSide side = TSectionSide::Top) const;

    // ---- The window's events ----
    void FormActivate();
    void FormDeactivate();
    void CloseButtonClick();
    void CalculateClick();
    void CheckBox1Click(bool checked);      // "Calculate Section Properties Automatically"
    void CheckBox3Click(bool checked);      // "Consider Section as Spec. w/ Mom. Capacity"
    void CheckBox4Click(bool checked);      // "Poisson's Ratio"
    void SpeedButtonClick(int sectiontype); // the shape buttons of types 0 to 4
    void TaperedClick(bool tapered);        // "Constant" and "Tapered"
    void Button1Click();                    // "Copy Top to Bottom"
    void ComboBox1Change(int index);        // the section to copy from
    void Button3Click();                    // "Copy"
    // ---- Steel shapes ----
    void SpeedButtonAISCClick();
    void TypeComboBoxChange(int index);
    void NameComboBoxChange(int index);
    void CheckBox2Click(bool checked); // "Rotate Section"
    // Refills the name list with the names of the chosen type; no name chosen.
    void UpdateNameComboBox();

    // ---- Showing the working copy ----
    void ShowSectionValues(int pos);
    void ShowPanels();
    void ShowTapered();
    void SetSpeedButtons();
    // The checks of "Close": the first failure is shown and its field focused.
    bool CheckValues();

    // ---- The tab "Section Draw" ----
    // The paint event of PaintBox1: the background, then the section to scale
    // from the values the fields show; a field whose text does not evaluate
    // leaves the background only.
    void PaintBox1Paint(QPainter& canvas);
    // What the drawing reads of the fields and choices; none while a field's
    // text does not evaluate.
    std::optional<TSectionDrawInput> DrawingInput() const;
    TPaintBox* DrawingBox() const { return PaintBox1; }

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes as the title bar does.
    void reject() override;

private:
    void FormCreate();
    QVBoxLayout* CreateLeftColumn();
    QVBoxLayout* CreateMiddleColumn();
    QVBoxLayout* CreateRightColumn();
    QWidget* CreateShapeButtons();
    QGroupBox* CreateTaperGroup();
    QGroupBox* CreateSteelGroup();
    QGroupBox* CreateFieldGroup(const QString& title, std::initializer_list<TElasticField> fields);
    QGroupBox* CreateDrawGroup();
    QGroupBox* CreateCopyGroup();
    void CreateField(QGridLayout& grid, int row, TElasticField field);
    void FieldChanged(TElasticField field, TSectionSide side);
    // The fields show the working copy; the one the user is typing in stays.
    void ShowFields(const TDataEdit* typing = nullptr);
    // Everything ShowSectionValues shows of the working copy once it is loaded.
    void ShowLoadedSection();
    void ShowUnits();
    void ShowPoisson();
    void ShowSteelShapeChoice();
    void ShowSteelShapeLists();
    void FillCopySources();
    void StoreSection();
    void RepaintDrawing();

    TElasticSection fSection;
    TEditorActivation* fActivation = nullptr;
    bool fShowing = false; // the fields are being filled from the working copy

    std::array<std::array<TDataEdit*, 2>, kElasticFieldCount> fFields{};
    std::array<QLabel*, kElasticFieldCount> fLabels{};
    std::array<QToolButton*, 6> fSpeedButtons{};
    QButtonGroup* fSpeedButtonGroup = nullptr;
    std::vector<QLabel*> fTopHeadings;
    std::vector<QLabel*> fBottomHeadings;
    QTabWidget* PageControl1 = nullptr;
    TSectionPicture* fPicture = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    QGroupBox* fTaperGroup = nullptr;
    QRadioButton* RadioButton1 = nullptr; // "Constant"
    QRadioButton* RadioButton2 = nullptr; // "Tapered"
    QGroupBox* GroupBox10 = nullptr;      // "Select AISC Section"
    QComboBox* TypeComboBox = nullptr;
    QComboBox* NameComboBox = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QPushButton* CalculateButton = nullptr;
    QGroupBox* fDrawGroup = nullptr;
    QRadioButton* RadioButton3 = nullptr; // "Top"
    QRadioButton* RadioButton4 = nullptr; // "Bottom"
    QRadioButton* RadioButton5 = nullptr; // "Top/Bottom"
    QLabel* fTaperNote = nullptr;
    QPushButton* Button1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* CloseButton = nullptr;
};
