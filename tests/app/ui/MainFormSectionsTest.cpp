#include "app/ui/MainForm.h"
#include "model/GrpData.h"
#include "section/SectionListCommand.h"
#include "section/ui/SectionListDialog.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs check on the list the next action opens, then adds a section and
// closes the list with "Close".
void OnTheList(std::function<void(TdlgSectDef&)> check) {
    QTimer::singleShot(0, [check = std::move(check)] {
        auto* list = qobject_cast<TdlgSectDef*>(QApplication::activeModalWidget());
        if (!list)
            return;
        check(*list);
        list->AddButtonClick();
        list->OKButtonClick();
    });
}

} // namespace

class MainFormSectionsTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    // "Pile Cross Sections" opens a new list each time, over the window; the
    // count of sections follows the list when it closes.
    void theCommandOpensTheList() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        MainTables().Sections->SetRowCount(2);
        form.DrawGraph = true;
        QPointer<TdlgSectDef> first;
        bool existed = false;
        OnTheList([&](TdlgSectDef& list) {
            first = &list;
            QVERIFY(!form.DrawGraph);
            existed = form.SectionsExists();
            QCOMPARE(list.parentWidget(), &form);
        });
        form.MenuItem(QStringLiteral("PileSections"))->trigger();
        QVERIFY(existed);
        QTRY_VERIFY(first.isNull()); // freed on closing
        QVERIFY(!form.SectionsExists());
        QCOMPARE(GroupData->NSECTPR, 3);
        QCOMPARE(form.CapMesh.nsectpr, 3);

        // The windows that show sections on the way run the same command.
        bool opened = false;
        OnTheList([&](TdlgSectDef&) { opened = true; });
        OpenPileSections();
        QVERIFY(opened);
        QCOMPARE(form.GetNSectPr(), 4);
        QCOMPARE(form.CapMesh.nsectpr, 4);
    }
};

QTEST_MAIN(MainFormSectionsTest)
#include "MainFormSectionsTest.moc"
