#pragma once

#include "CapTablesFixture.h"
#include "cap/CapModel.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <memory>

// The cap tables of TCapTablesTest behind an installed cap model whose mesh
// the test rebuilds, an open 3D view without a window and recorded
// messages.
class TElementEditingTest : public TCapTablesTest {
protected:
    void SetUp() override {
        TCapTablesTest::SetUp();
        fPrevious = SetCapModel(&Model);
        View = std::make_unique<TDlg3DView>(GL, T3DViewHost{});
    }
    void TearDown() override {
        View.reset();
        SetCapModel(fPrevious);
        TCapTablesTest::TearDown();
    }

    // The mesh rebuilt from the tables, then the messages and changed marks
    // forgotten.
    void Build() {
        Model.AutoFEM();
        Messages.Clear();
        Services.Calls.clear();
    }

    // The 3D view's selection of one kind, by 0-based rows.
    static void Select(std::vector<int>& list, int& count, const std::vector<int>& rows) {
        count = static_cast<int>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            list[i] = rows[i] + 1;
    }

    std::vector<std::string> Texts() const { return Messages.Texts(); }

    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
    TCapModel Model{Mesh};
    TNullGlWindow GL;
    std::unique_ptr<TDlg3DView> View;

private:
    ICapModel* fPrevious = nullptr;
};
