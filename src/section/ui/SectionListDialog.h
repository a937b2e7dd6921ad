#pragma once

#include "model/ui/QtDialogWindow.h"
#include "section/SectionList.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TEditorActivation;
class TLoadGridView;

// "Cross Sections Definition": the list of the model's cross sections, one
// line per section with the button that opens its editor, its name and its
// kind. It is modal; it reads Sections each time it is activated and writes
// the names and kinds back when it is deactivated, before it opens an editor
// (which reads the row) and when it closes; it reads them again when the
// editor has closed. On closing it sets the model's count of sections
// (SetNSectPr), frees itself and emits Closed.
class TdlgSectDef : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSectDef(QWidget* parent = nullptr);
    ~TdlgSectDef() override;

    // The elastic or the nonlinear editor that this list opened is open.
    bool SectionExists = false;
    bool NLSectionExists = false;
    // The section whose editor was opened last.
    int SectionNumber = 1;

    const TSectionList& List() const { return fList; }
    TLoadGridView* Grid() const { return SectionsGrid; }

    // ---- The window's events ----
    void FormActivate();
    void FormDeactivate();
    void AddButtonClick();
    void InsertButtonClick();
    void DeleteButtonClick();
    void OKButtonClick(); // "Close"
    // The edit button of section r: the section's editor of the kind the
    // list shows, opened modally.
    void ButtonClick(int r);

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes as the title bar does.
    void reject() override;

private:
    void FormCreate();
    // The grid from Sections, with its editors, the buttons and the caption.
    void ShowSections();
    void ShowButtons();
    // The row operations' common end: the rows shown again.
    void RowsChanged();

    TSectionList fList;
    TEditorActivation* fActivation = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    TLoadGridView* SectionsGrid = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* InsertButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QCheckBox* ConfirmDelCheckBox = nullptr;
    QPushButton* OKButton = nullptr;
};

// The list as the main window's commands see it (model/DialogFactories.h),
// with the fields SectionExists, NLSectionExists and SectionNumber.
class TSectionListWindow : public TQtDialogWindow {
public:
    explicit TSectionListWindow(TdlgSectDef* dialog);

    void SetField(const std::string& name, const TDialogValue& value) override;
    TDialogValue Field(const std::string& name) const override;

private:
    TdlgSectDef& List() const;
};

// Registers the list under "TdlgSectDef", made over the dialogs' parent.
void RegisterSectionListDialog();
