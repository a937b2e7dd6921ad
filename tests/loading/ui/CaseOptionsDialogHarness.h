#pragma once

#include "loading/LoadCaseListFixture.h"
#include "loading/ui/FactorListBox.h"
#include "support/RecordingMessageSink.h"

#include <QTableWidget>
#include <QTest>
#include <memory>

// An options dialog of case 2 of a model of three cases (TLoadCaseModel),
// shown without blocking, with the messages recorded.
template <class TDialog> struct TCaseOptionsDialogHarness {
    std::unique_ptr<TRecordingMessageSink> Messages = std::make_unique<TRecordingMessageSink>();
    std::unique_ptr<TLoadCaseModel> Model = std::make_unique<TLoadCaseModel>();
    std::unique_ptr<TDialog> Dialog;

    explicit TCaseOptionsDialogHarness(int K2D3D) {
        Model->MakeCases(3);
        Model->Model->K2D3D = K2D3D;
        Dialog = std::make_unique<TDialog>(Model->Cases, *Model->Model);
        Dialog->loadcase = 2;
        Dialog->casename = "C2";
    }
    ~TCaseOptionsDialogHarness() { Dialog.reset(); }

    bool Show() {
        Dialog->show();
        Dialog->activateWindow();
        return QTest::qWaitForWindowActive(Dialog.get());
    }
    int Int(int column) const { return Model->Cases.GetIntValue(column, 1); }
    QTableWidget* Grid() const { return Dialog->FactorList()->Grid(); }
    QString Factor(int row) const { return Grid()->item(row, 1)->text(); }
    bool Shown(QWidget* w) const { return w->isVisibleTo(Dialog.get()); }
};

// What the tests of one options dialog reach through the harness: Open makes
// the dialog anew for a 2-D (2) or 3-D (3) model.
template <class TDialog> class TCaseOptionsDialogAccess {
protected:
    std::unique_ptr<TCaseOptionsDialogHarness<TDialog>> fHarness;
    TDialog* fDialog = nullptr;
    TLoadCaseModel* fModel = nullptr;
    TRecordingMessageSink* fMessages = nullptr;

    void Open(int K2D3D = 3) {
        fHarness.reset();
        fHarness = std::make_unique<TCaseOptionsDialogHarness<TDialog>>(K2D3D);
        fDialog = fHarness->Dialog.get();
        fModel = fHarness->Model.get();
        fMessages = fHarness->Messages.get();
    }
    void Show() { QVERIFY(fHarness->Show()); }
    int Int(int column) { return fHarness->Int(column); }
    QTableWidget* Grid() { return fHarness->Grid(); }
    QString Factor(int row) { return fHarness->Factor(row); }
    bool Shown(QWidget* w) { return fHarness->Shown(w); }
};
