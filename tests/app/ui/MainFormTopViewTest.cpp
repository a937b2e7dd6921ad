#include "app/ui/MainForm.h"
#include "cap/ui/DlgTopView.h"
#include "model/GrpData.h"
#include "support/TopViewModel.h"
#include "support/ui/MainFormTestCase.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <cmath>

namespace {

QList<QMdiSubWindow*> TopViews(const TMainForm& form) {
    QList<QMdiSubWindow*> views;
    for (QMdiSubWindow* window : form.MdiArea()->subWindowList())
        if (qobject_cast<TDlgTopView*>(window->widget()))
            views.append(window);
    return views;
}

// A model of one sub-group of 4 piles of 12 in at 3 ft.
void FourPiles() {
    SetSectionDiameters({12});
    SetPileTypeSections({1});
    SetSubGroups({{0, 4, 1, 3}});
}

} // namespace

class MainFormTopViewTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    // "Pile &Top" opens the view once and brings it forward again.
    void pileTopOpensTheViewOnce() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        FourPiles();
        QVERIFY(!form.TopExists());
        form.MenuItem(QStringLiteral("ViewTop"))->trigger();
        QVERIFY(form.TopExists());
        QVERIFY(form.DrawGraph);
        TDlgTopView* view = DlgTopView();
        QVERIFY(view);
        QCOMPARE(TopViews(form).size(), 1);
        QCOMPARE(form.MdiArea()->activeSubWindow(), TopViews(form).front());
        QTRY_COMPARE(view->Data.size(), size_t{4});

        form.DrawGraph = false;
        form.MenuItem(QStringLiteral("ViewTop"))->trigger();
        QCOMPARE(DlgTopView(), view);
        QCOMPARE(TopViews(form).size(), 1);
        QVERIFY(form.DrawGraph);

        TopViews(form).front()->close();
        QVERIFY(!form.TopExists());
        QVERIFY(DlgTopView() == nullptr);
        QTRY_VERIFY(TopViews(form).isEmpty());
        QVERIFY(shown.Messages.Texts().empty());
    }

    // The units switch refreshes the open view through the main window.
    void theUnitsSwitchRefreshesTheView() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        FourPiles();
        form.ViewTopClick();
        TDlgTopView* view = DlgTopView();
        QTRY_COMPARE(view->Data.size(), size_t{4});
        QCOMPARE(view->Data[0].y, -54.0);
        // The plan in metres: 1.5 spacings of 3 ft and a radius of 6 in.
        GroupData->SetSIUnits(true);
        QVERIFY(std::abs(view->Data[0].y - -1.3716) < 1e-9);
        QVERIFY(std::abs(view->Data[0].r - 0.1524) < 1e-9);
    }

    // Opening another model closes the view.
    void aNewModelClosesTheView() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        FourPiles();
        form.ViewTopClick();
        form.OpenNewFile();
        QVERIFY(!form.TopExists());
        QTRY_VERIFY(TopViews(form).isEmpty());
    }
};

QTEST_MAIN(MainFormTopViewTest)
#include "MainFormTopViewTest.moc"
