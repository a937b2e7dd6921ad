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
