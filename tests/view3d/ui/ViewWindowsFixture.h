#pragma once

// A shown main window as the dialogs' parent and a 3D view over a geometry
// recording window, for the tests of the view's tool windows; the windows
// are reached through the view's openers, as the user reaches them.

#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "support/GeometryGlWindow.h"
#include "view3d/Dlg3DView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QTest>
#include <memory>
#include <optional>
#include <stdexcept>

class TViewWindowsFixture {
protected:
    std::unique_ptr<QMainWindow> fMain;
    std::unique_ptr<TGeometryGlWindow> fGL;
    std::unique_ptr<TDlg3DView> fView;

    TDlg3DView& View() { return *fView; }

    // The open window of a type; closed windows are deleted first.
    template <class TWindow> TWindow* Window() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto windows = fMain->findChildren<TWindow*>();
        return windows.isEmpty() ? nullptr : windows.front();
    }
    // Opens a window through the view's opener and activates it.
    template <class TWindow> TWindow& Open(void (TDlg3DView::*opener)()) {
        (View().*opener)();
        TWindow* window = Window<TWindow>();
        if (!window)
            throw std::runtime_error("no window");
        window->FormActivate();
        return *window;
    }

    // The model's group data must exist already.
    void ShowMainAndView(std::optional<QPoint> at = std::nullopt, QSize size = QSize(1280, 800)) {
        fMain = std::make_unique<QMainWindow>();
        fMain->resize(size);
        if (at)
            fMain->move(*at);
        fMain->show();
        SetDialogParent(fMain.get());
        fGL = std::make_unique<TGeometryGlWindow>();
        fView = std::make_unique<TDlg3DView>(
            *fGL, T3DViewHost{[] { return false; }, [] {}, [] {}, [] {}, {}});
    }
    // Leaves no view or window behind for the next test.
    void CloseView() {
        fView.reset();
        fGL.reset();
        SetDialogParent(nullptr);
        fMain.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void ResetModel() {
        GroupData->SetSIUnits(false);
        GroupData.reset();
        CapModel().ResetFEM();
    }
    void CloseViewAndModel() {
        CloseView();
        ResetModel();
    }

    static void Units(bool si, bool kips, bool twoD) {
        GroupData->SetSIUnits(si);
        GroupData->UseKipsLoading = kips ? 1 : 0;
        GroupData->K2D3D = twoD ? 2 : 3;
    }

    // The unit systems the windows' texts are checked in, as the columns of
    // a data-driven test that UseRowUnits reads.
    static void UnitSystemRows() {
        QTest::addColumn<bool>("si");
        QTest::addColumn<bool>("kips");
        QTest::addColumn<bool>("twoD");
        QTest::newRow("2-D pounds") << false << false << true;
        QTest::newRow("3-D kips") << false << true << false;
        QTest::newRow("3-D SI") << true << false << false;
        QTest::newRow("2-D SI") << true << false << true;
    }
    static void UseRowUnits() {
        QFETCH(bool, si);
        QFETCH(bool, kips);
        QFETCH(bool, twoD);
        Units(si, kips, twoD);
    }

    // Chooses an item as the user does, so the list's handler runs.
    static void Choose(QComboBox& list, const QString& item) {
        const int index = list.findText(item);
        QVERIFY2(index >= 0, qPrintable(item));
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
};
