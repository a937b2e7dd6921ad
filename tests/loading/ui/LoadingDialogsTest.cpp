/*
 * Makes three dialogs by name through the dialog registry and checks their parent and the fields
 * they accept. Two globals steer the result: the dialog parent, and GroupData, without which
 * nothing is made. A caller sets fields by name on the returned window, and the dialog sees them
 * in its Mode; a wrong name or type raises an assertion.
 */
#include "loading/ui/LoadingDialogs.h"

#include "loading/LoadCaseListFixture.h"
#include "loading/ui/ControlOptionsDialog.h"
#include "loading/ui/LoadCasesDialog.h"
#include "loading/ui/OutputVariablesDialog.h"
#include "model/DialogFactories.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"

#include <QTest>
#include <memory>

// The loading dialogs as the main window's commands make them by name.
class LoadingDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // One test walks through the whole life of the registration, because the steps build on each
    // other: install, create without and with a model, set fields, uninstall, tear down.
    void dialogsAreMadeOverTheDialogParentWithTheirFields() {
        TFakeLoadingWindow window;
        QWidget main;
        SetDialogParent(&main);
        InstallLoadingDialogs(&window);
        // The factories are registered by now, so the null result comes from the missing model and
        // not from an unknown name.
        QVERIFY2(!CreateDialog("TdlgLoadCases"), "no dialog without a model");

        GroupData = TGroupData::Create();
        std::unique_ptr<IDialogWindow> cases = CreateDialog("TdlgLoadCases");
        QVERIFY(cases);
        auto* casesDialog = static_cast<TQtDialogWindow&>(*cases).Dialog();
        QVERIFY(qobject_cast<TdlgLoadCases*>(casesDialog));
        QCOMPARE(casesDialog->parentWidget(), &main);
        // This dialog takes no case number, and the refusal is an exception, not a silent no.
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, cases->SetField("casenumber", 1));

        std::unique_ptr<IDialogWindow> variables = CreateDialog("TDlgOutputVariables");
        QVERIFY(variables);
        variables->SetField("defvalues", true);
        variables->SetField("loadcomb", 2);
        variables->SetField("combname", std::string("Service"));
        auto* dialog = qobject_cast<TDlgOutputVariables*>(
            static_cast<TQtDialogWindow&>(*variables).Dialog());
        QVERIFY(dialog);
        QVERIFY(dialog->Mode().defvalues);
        QCOMPARE(dialog->Mode().loadcomb, 2);
        QCOMPARE(std::get<std::string>(variables->Field("combname")), std::string("Service"));
        // The name is known but the type is wrong: a case number must be an int.
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, variables->SetField("loadcase", true));
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, variables->Field("springstype"));

        std::unique_ptr<IDialogWindow> options = CreateDialog("TDlgOptions");
        QVERIFY(options);
        options->SetField("loadcase", 3);
        options->SetField("casename", std::string("Wind"));
        auto* optionsDialog =
            qobject_cast<TDlgOptions*>(static_cast<TQtDialogWindow&>(*options).Dialog());
        QVERIFY(optionsDialog);
        QCOMPARE(optionsDialog->parentWidget(), &main);
        QCOMPARE(optionsDialog->Mode().loadcase, 3);
        // A field that was not set can still be read and gives its default.
        QCOMPARE(std::get<bool>(options->Field("defvalues")), false);
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, options->SetField("envelopes", true));

        // Installing with null takes the three names out of the registry. The windows made earlier
        // stay alive and are still owned here.
        InstallLoadingDialogs(nullptr);
        QVERIFY(!DialogFactoryRegistered("TdlgLoadCases"));
        QVERIFY(!DialogFactoryRegistered("TDlgOutputVariables"));
        QVERIFY(!DialogFactoryRegistered("TDlgOptions"));
        // The windows go before the model they were made for, and before main, their parent,
        // leaves scope.
        cases.reset();
        variables.reset();
        options.reset();
        GroupData.reset();
        SetDialogParent(nullptr);
    }
};

QTEST_MAIN(LoadingDialogsTest)
#include "LoadingDialogsTest.moc"
