/*
 * Opens table windows through the main window's data commands and checks what the tables and the
 * model hold during the editing and after it. Tests that edit use RunWhileEditing, which takes the
 * table, an action that opens its window and a body that runs while the window is open. Values
 * that matter only during the editing are copied to locals there and compared once it returns.
 * Each test builds its own TShownForm, while the temporary settings are shared and cleared before
 * each one.
 */
#include "app/ui/Application.h"
#include "app/ui/MainForm.h"
#include "model/GrpData.h"
#include "platform/ui/QtMessageSink.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/TableEditing.h"
#include "support/ui/TableFormHarness.h"
#include "support/ui/TempSettings.h"
#include "tables/FloatColumn.h"
#include "tables/MainTables.h"
#include "tables/ui/TableForm.h"
#include "tables/ui/TableGrid.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// A main window shown on the screen, its messages recorded.
struct TShownForm {
    // Declared before Form, so it is built first and destroyed last and is there for messages from
    // the window's start and end.
    TRecordingMessageSink Messages;
    TMainForm Form;

    TShownForm() {
        Form.show();
        // A constructor cannot end the test function that called it, so a window that does not
        // appear gives a warning and the test goes on.
        if (!QTest::qWaitForWindowExposed(&Form))
            qWarning("The main window was not shown");
    }
};

// Searches by object name, which does not depend on the caption. The result is null if the menu
// has no such action.
QAction* DataItem(TMainForm& form, const char* name) {
    return form.DataMenu()->findChild<QAction*>(QLatin1String(name));
}

// Qt recognises the format from the bytes themselves; empty or undecodable data gives a null image
// and so false.
bool IsImage(const TPicture& picture) {
    const std::string& bytes = picture.Data();
    return !QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                             static_cast<int>(bytes.size()))
                .isNull();
}

} // namespace

class MainFormTablesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TTempSettings> fSettings;

private slots:
    // The temporary settings come first, so that they are in place when the application is set up.
    void initTestCase() {
        fSettings = std::make_unique<TTempSettings>();
        InitialiseApplication(*qApp);
    }

    // Qt Test calls this before each test, so that no window starts with what an earlier one
    // stored.
    void init() { fSettings->Clear(); }

    void theDataMenuHoldsTheTableCommands() {
        TShownForm shown;
        for (const char* name : {"SoilLayers1", "DataSoilRes", "DataLoadDis", "DataTorqueRot"}) {
            QVERIFY2(DataItem(shown.Form, name) != nullptr, name);
            QVERIFY2(DataItem(shown.Form, name)->isVisible(), name);
        }
        QCOMPARE(DataItem(shown.Form, "DataLoadDis")->text(),
                 QStringLiteral("Sets of Axial Load-&Displacement Curves"));
        // These two items exist but are hidden at the start; findChild finds hidden actions as
        // well.
        QVERIFY(!DataItem(shown.Form, "DataPileGroups")->isVisible());
        QVERIFY(!DataItem(shown.Form, "DataPileGroup3D")->isVisible());
    }

    void theTablesHaveTheirHelpFromTheStart() {
        TShownForm shown;
        TMainTables& t = shown.Form.Tables();
        QVERIFY(IsImage(t.Pile3Dxyzt->HelpPicture()));
        QVERIFY(IsImage(t.Pile2DXY->HelpPicture()));
        QVERIFY(t.Pile3Dxyzt->HelpPicture() != t.Pile2DXY->HelpPicture());
        QVERIFY(!t.NSoilElasticSubgrade->Comments().empty());
        int visible = 0;
        for (int column = 0; column < t.NewSoilLoess->ColCount(); ++column)
            visible += t.NewSoilLoess->Columns(column).Visible() ? 1 : 0;
        QCOMPARE(visible, 4);
    }

    // The curve's table holds kips only while its window is open: 150000 becomes 150 for the
    // editing and is turned back afterwards. Code that reads the table in between gets the smaller
    // number.
    void curvesAreEditedInKipsInAKipsModel() {
        TShownForm shown;
        TMainForm& form = shown.Form;
        GroupData->UseKipsLoading = 1;
        TGridTable& sets = *form.Tables().LDSetData1;
        // A cell of the sets table holds a table of its own, here the curve of the first set.
        TGridTable& curve = *sets.GetDataValue(0, 0);
        curve.SetFloatValue(1, 0, 150000.0);
        form.DrawGraph = true;
        double shownValue = 0.0;
        std::string shownUnits;
        RunWhileEditing(
            sets, [&] { DataItem(form, "DataLoadDis")->trigger(); },
            [&] {
                shownValue = curve.GetFloatValue(1, 0);
                shownUnits = dynamic_cast<TFloatColumn&>(curve.Columns(1)).UnitsString();
            });
        QCOMPARE(shownValue, 150.0);
        QCOMPARE(shownUnits, std::string("F1"));
        QCOMPARE(curve.GetFloatValue(1, 0), 150000.0);
        QVERIFY(!form.DrawGraph);
    }

    void layoutAndSoilCommandsMarkTheirDataEntered() {
        TShownForm shown;
        TMainForm& form = shown.Form;
        GroupData->KodeNpile = false;
        GroupData->KodeNsoil = false;
        // The body does nothing: opening and closing the window is enough to set the flag.
        RunWhileEditing(
            *form.Tables().PileGroup3D, [&] { form.DataPileGroup3DClick(); }, [] {});
        QVERIFY(GroupData->KodeNpile);
        RunWhileEditing(
            *form.Tables().NewerSoilLayer, [&] { form.SoilLayers1Click(); }, [] {});
        QVERIFY(GroupData->KodeNsoil);
    }

    // Two piles added to a 3 x 3 group in Pile Group Properties get two head
    // rows, each standing apart from every other head.
    void pilesAddedToTheLayoutGetHeadsOfTheirOwn() {
        TShownForm shown;
        TMainForm& form = shown.Form;
        GroupData->K2D3D = 3;
        TGridTable& piles = *form.Tables().PileGroup3D;
        TGridTable& heads = *form.Tables().Pile3Dxyzt;
        piles.SetRowCount(9);
        heads.SetRowCount(9);
        // Puts the nine heads on a grid with a spacing of 3.0. The integer division picks the line
        // and the remainder the place in it: r = 5 gives 3.0 * 1 = 3.0 and 3.0 * 2 = 6.0.
        for (int r = 0; r < 9; ++r) {
            heads.SetFloatValue(1, r, 3.0 * (r / 3));
            heads.SetFloatValue(2, r, 3.0 * (r % 3));
        }
        RunWhileEditing(piles, [&] { DataItem(form, "PileGroupsLayout")->trigger(); }, [&] {
            TTableForm* window = FormOf(piles);
            QVERIFY(window);
            QTest::mouseClick(window->BtnAdd(), Qt::LeftButton);
            QTest::mouseClick(window->BtnAdd(), Qt::LeftButton);
        });
        QCOMPARE(piles.RowCount(), 11);
        QCOMPARE(heads.RowCount(), 11);
        // A set keeps equal pairs once, so 11 entries from 11 rows mean that no two heads share a
        // place.
        QSet<QPair<double, double>> places;
        for (int r = 0; r < 11; ++r)
            places.insert({heads.GetFloatValue(1, r), heads.GetFloatValue(2, r)});
        QCOMPARE(places.size(), qsizetype(11));
    }

    void aLayoutTooLargeForThreeDimensionsIsRefusedWithAMessage() {
        TShownForm shown;
        TMainForm& form = shown.Form;
        TGridTable& subs = *form.Tables().PileGroup2D;
        // 30 sub-groups of 100 piles make 3000, above the limit of 2500 that the message names.
        subs.SetRowCount(30);
        for (int row = 0; row < 30; ++row)
            subs.SetIntValue(1, row, 100);
        // Noted because a refused conversion must leave the 3-D layout with the rows it had.
        const int piles = form.Tables().PileGroup3D->RowCount();
        QVERIFY(!form.Convert2Dto3D());
        QCOMPARE(form.Tables().PileGroup3D->RowCount(), piles);
        const auto records = shown.Messages.Records();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].Kind, TMessageKind::Error);
        QCOMPARE(records[0].Text,
                 std::string("The 3-D layout holds at most 2500 piles; the sub-groups have 3000."));
    }

    void aTableWindowOpensOverTheMainWindowWithItsCaptionWhole() {
        TShownForm shown;
        TMainForm& form = shown.Form;
        TGridTable& sets = *form.Tables().LSRData1;
        QRect window;
        QRect screen;
        int width = 0;
        QString caption;
        RunWhileEditing(
            sets, [&] { DataItem(form, "DataSoilRes")->trigger(); },
            [&] {
                QWidget* frame = FormOf(sets)->Frame();
                window = frame->frameGeometry();
                screen = form.screen()->availableGeometry();
                width = frame->width();
                caption = frame->windowTitle();
            });
        QVERIFY(screen.contains(window));
        QVERIFY(window.topLeft() != form.frameGeometry().topLeft());
        QCOMPARE(caption, QStringLiteral("Sets of Soil-Resistance (p-y) Curves "));
        // The text's width is the least the window needs; anything narrower would cut the caption.
        QVERIFY(width > QFontMetrics(QApplication::font()).horizontalAdvance(caption));
    }

    void aRefusedEntrysMessageBoxHasTheTableWindowAsParent() {
        TShownForm shown;
        TMainForm& form = shown.Form;
        TQtMessageSink sink;
        sink.SetMainWindow(&form);
        QList<QWidget*> parents;
        // Takes the place of the message box: it notes the parent and answers Ok at once, so
        // nothing waits for a user.
        sink.SetPresenter([&](TMessageKind, const QString&, TMessageButtons, QWidget* parent) {
            parents.append(parent);
            return TMessageAnswer::Ok;
        });
        IMessageSink* previous = SetMessageSink(&sink);
        TGridTable& layers = *form.Tables().NewerSoilLayer;
        QWidget* window = nullptr;
        RunWhileEditing(
            layers, [&] { form.SoilLayers1Click(); },
            [&] {
                TTableForm* table = FormOf(layers);
                window = table;
                QVERIFY(QTest::qWaitForWindowExposed(table));
                // The depth of the top of the first layer.
                ClickCell(*table, 0, 1);
                TypeInCell(*table, "abc");
                // Return tries to commit "abc". The refusal leaves the cell editor open, which is
                // why Escape can still be sent to it.
                PressKey(*table, Qt::Key_Return);
                // Closed without the refused text.
                QTest::keyClick(table->Grid()->CellEditor(), Qt::Key_Escape);
            });
        // Put back before the checks, because a failing one returns at once. The local sink is
        // destroyed before the window, which must not be left with a sink that is gone.
        SetMessageSink(previous);
        QVERIFY(window);
        // Expects exactly one message, with the table window as its parent although the sink was
        // given the main window. The pointers are only compared, so the table window need not
        // exist any more.
        QCOMPARE(parents, QList<QWidget*>{window});
    }
};

QTEST_MAIN(MainFormTablesTest)
#include "MainFormTablesTest.moc"
