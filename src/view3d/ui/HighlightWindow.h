#pragma once

#include "view3d/HighlightMarking.h"
#include "view3d/ui/ToolWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The highlight and select windows: the chosen objects of one kind are
// highlighted (highlight mode) or become the view's selection (select
// mode), by number, property, generated curve, typed list, named set or
// all. The view's operations mark them; the window reads counts and set
// names.
class THighlightWindow : public TToolWindow {
    Q_OBJECT
public:
    THighlightWindow(const char* name, const QString& caption, bool T3DViewRecord::*flag);

    QRadioButton* Radio(THighlightMode mode) const;
    // The mode of the ticked radio.
    THighlightMode Mode() const;
    // The largest number the field takes in the current mode.
    int Range() const { return fRange; }

    // The controls, by the names the tests find them under.
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QLabel* DlgHighPile = nullptr;
    // The number field, "EditHighlightPile".
    QLineEdit* NumberField = nullptr;
    QToolButton* SpinButtonHighlightPileUp = nullptr;
    QToolButton* SpinButtonHighlightPileDown = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* EditNumbers = nullptr;
    QComboBox* SetsComboBox = nullptr;
    QPushButton* Button3 = nullptr;

    // The handlers.
    void EditHighlightPileChange(const QString& text);
    void EditNumbersChange(const QString& text);
    void SetsComboBoxChange(int index);
    void SpinButtonHighlightPileUpDownClick(bool UpClick);

protected:
    virtual THighlightKind Kind() const = 0;
    // Loads the controls for the kind and mode, marking nothing.
    void LoadControls();
    void WindowFieldsChanged() override;
    void closeEvent(QCloseEvent* event) override;

private:
    THighlightMarking Marking();
    void Retitle();
    // The ticked radio's range, labels and highlight mode; a click on "All"
    // marks every object.
    void ModeChange(bool clicked);
    void ShowNumberField(bool shown);
    void FillSets();
    // Another kind's window is open in highlight mode.
    bool OtherKindHighlighting() const;

    int fRange = 0;
};

// The piles' window (the view's "Highlight Piles" and "Select Piles").
class TDlgHighLightPile : public THighlightWindow {
    Q_OBJECT
public:
    TDlgHighLightPile();
    void FormActivate() override { LoadControls(); }

protected:
    THighlightKind Kind() const override { return THighlightKind::Piles; }
};

// The window of a flexible cap's plates, beams or nodes, the kind given by
// the view's fields "elemtype" and "beamtype"; it loads when shown.
class TDlgHighLightElem : public THighlightWindow {
    Q_OBJECT
public:
    TDlgHighLightElem();

protected:
    THighlightKind Kind() const override;
    void WindowFieldsChanged() override;
    void showEvent(QShowEvent* event) override;

private:
    bool fPlaced = false;
};
