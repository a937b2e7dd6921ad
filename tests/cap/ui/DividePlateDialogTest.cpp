/*
 * Drives the dialog with simulated typing and clicks and checks which counts reach two recording
 * callbacks. Three tests build the dialog directly; the last one goes through the dialog factory
 * and a modal run, as a caller that knows only the registered name would.
 */
#include "cap/ui/DividePlateDialog.h"
#include "model/DialogFactories.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "tables/ui/DataEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The divide dialog: its two modes, the spin buttons that never go below 1,
// a count below 1 refused, and OK handing the counts to the main window.
class DividePlateDialogTest : public QObject {
    Q_OBJECT

    struct TCalls {
        std::vector<std::pair<int, int>> Elements;
        std::vector<int> Beams;
    };

    // Both callbacks write into calls by reference, so calls must outlive every dialog or
    // registration that holds the result. The tests declare it first for that reason.
    static TdlgDividePlate::TDivide Recorder(TCalls& calls) {
        return {[&calls](int ny, int nz) { calls.Elements.push_back({ny, nz}); },
                [&calls](int n) { calls.Beams.push_back(n); }};
    }

private slots:
    void plateModeDividesBothWaysAndBeamModeOne() {
        TCalls calls;
        TdlgDividePlate plates(Recorder(calls));
        plates.show();
        QCOMPARE(plates.windowTitle(), QStringLiteral("Divide Plate(s)"));
        QVERIFY(plates.TargetZ()->isVisible());
        TypeInto(plates.TargetY(), QStringLiteral("2"));
        TypeInto(plates.TargetZ(), QStringLiteral("3"));
        QTest::mouseClick(plates.OKButton(), Qt::LeftButton);
        QCOMPARE(calls.Elements, (std::vector<std::pair<int, int>>{{2, 3}}));
        QVERIFY(!plates.isVisible());

        TdlgDividePlate beams(Recorder(calls));
        // The mode is chosen before show(), as the title, caption and visible fields are checked
        // right after it.
        beams.kodebeam = true;
        beams.show();
        QCOMPARE(beams.windowTitle(), QStringLiteral("Divide Beam(s)"));
        QCOMPARE(beams.TargetY()->Caption(), QStringLiteral("X direction"));
        QVERIFY(!beams.TargetZ()->isVisible());
        QTest::mouseClick(beams.SpinUpY(), Qt::LeftButton);
        QTest::mouseClick(beams.SpinUpY(), Qt::LeftButton);
        QTest::mouseClick(beams.OKButton(), Qt::LeftButton);
        // The count starts at 1, so two clicks up give 3, sent as a single number to the beam
        // callback.
        QCOMPARE(calls.Beams, std::vector<int>{3});
    }

    void spinButtonsStayAtOneOrMore() {
        TCalls calls;
        TdlgDividePlate dialog(Recorder(calls));
        dialog.show();
        QTest::mouseClick(dialog.SpinDownY(), Qt::LeftButton);
        QCOMPARE(dialog.TargetY()->Number(), 1.0);
        // Typing can put the field below the limit. The next step down then lands on 1 instead of
        // -5, and a step up from there gives 2.
        TypeInto(dialog.TargetY(), QStringLiteral("-4"));
        QTest::mouseClick(dialog.SpinDownY(), Qt::LeftButton);
        QCOMPARE(dialog.TargetY()->Number(), 1.0);
        QTest::mouseClick(dialog.SpinUpY(), Qt::LeftButton);
        QCOMPARE(dialog.TargetY()->Number(), 2.0);
    }

    void aCountBelowOneIsRefusedAndTheDialogStays() {
        TRecordingMessageSink messages;
        IMessageSink* previous = SetMessageSink(&messages);
        TCalls calls;
        TdlgDividePlate dialog(Recorder(calls));
        dialog.show();
        // Y keeps its valid 1, so one bad count is enough to hold back both.
        TypeInto(dialog.TargetZ(), QStringLiteral("0"));
        QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
        QVERIFY(calls.Elements.empty());
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages.Texts(),
                 std::vector<std::string>{"The number of divisions must be 1 or more"});
        SetMessageSink(previous);
    }

    void eachOpeningStartsFromOne() {
        TCalls calls;
        RegisterDividePlateDialog(Recorder(calls));
        for (int opening = 0; opening < 2; ++opening) {
            std::unique_ptr<IDialogWindow> window = CreateDialog("TdlgDividePlate");
            QVERIFY(window);
            window->SetField("kodebeam", false);
            // The steps are queued before ShowModal(), because that call does not return until the
            // dialog closes; the click on OK is what ends it.
            WhenModal([](QWidget* modal) {
                auto* divide = qobject_cast<TdlgDividePlate*>(modal);
                QVERIFY(divide);
                // The second pass is the telling one: the first typed 4 here, and that must not
                // carry over.
                QCOMPARE(divide->TargetY()->Number(), 1.0);
                QCOMPARE(divide->TargetZ()->Number(), 1.0);
                TypeInto(divide->TargetY(), QStringLiteral("4"));
                QTest::mouseClick(divide->OKButton(), Qt::LeftButton);
            });
            window->ShowModal();
            QVERIFY(window->Closed());
        }
        QCOMPARE(calls.Elements, (std::vector<std::pair<int, int>>{{4, 1}, {4, 1}}));
        // Registering empty callbacks removes the factory, so no registration keeps a reference to
        // the local calls.
        RegisterDividePlateDialog({});
        QVERIFY(!DialogFactoryRegistered("TdlgDividePlate"));
    }
};

QTEST_MAIN(DividePlateDialogTest)
#include "DividePlateDialogTest.moc"
