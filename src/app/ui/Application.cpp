/*
 * Gathers the start-up wiring of the program in InitialiseApplication, which names the
 * application, applies the user's locale and then registers the windows, dialogs and importers of
 * the other modules. The title and the release date used elsewhere in the shell come from here
 * too.
 */
#include "app/ui/Application.h"

#include "cap/ui/CapBeamDialog.h"
#include "cap/ui/CapPlateDialog.h"
#include "cap/ui/CapSizeDialog.h"
#include "cap/ui/DefineSetsDialog.h"
#include "cap/ui/ElementDialog.h"
#include "cap/ui/NewPileDialog.h"
#include "cap/ui/PlacementDialogs.h"
#include "exchange/KorvanOlderInputImports.h"
#include "exchange/KorvanVersion12Import.h"
#include "exchange/WorkbookExchange.h"
#include "exchange/ui/MCSetsDlg.h"
#include "exchange/ui/NewTemplate.h"
#include "exchange/ui/ReadSondrex.h"
#include "model/VersionTags.h"
#include "platform/ui/UserLocale.h"
#include "plots/ui/PlotFormFactory.h"
#include "plots/ui/PushOverPlotDialog.h"
#include "plots/ui/ReductionFactorsDialog.h"
#include "plots/ui/SoilResponseDialog.h"
#include "plots/ui/PlotSpcDialog.h"
#include "section/ui/SectionListDialog.h"
#include "tables/ColumnTypes.h"
#include "tables/ui/TableFormFactory.h"
#include "view3d/ui/ToolWindows.h"

#include <QApplication>
#include <QDate>
#include <QLocale>

QString ApplicationTitle() {
    return QStringLiteral("Torvi 2022");
}

// Builds a QDate from the stored year, month and day; parts that form no real date, such as month
// 13, give an empty string.
QString GetReleaseDate() {
    const TReleaseDate date = GetReleaseDateParts();
    return QLocale().toString(QDate(date.Year, date.Month, date.Day), QLocale::LongFormat);
}

void InitialiseApplication(QApplication& application) {
    // A default-constructed QSettings finds its store by the organization and application names,
    // so changing either text, the title included, makes such settings start afresh.
    application.setOrganizationName(QStringLiteral("Halvex"));
    application.setApplicationName(ApplicationTitle());
    ApplyUserLocaleToCore();
    RegisterColumnTypes();
    InstallTableFormFactory();
    InstallPlotFormFactory();
    RegisterSectionListDialog();
    RegisterDefineSetsDialog();
    RegisterCapSizeDialog();
    RegisterCapPlateDialog();
    RegisterCapBeamDialog();
    RegisterNewPileDialog();
    RegisterElementDialogs();
    RegisterPlacementDialogs();
    RegisterSondrexReadWindow();
    RegisterTemplateDialog();
    RegisterSoilResponseDialog();
    RegisterReductionFactorsDialog();
    RegisterPushOverPlotDialog();
    RegisterSpecialPlotDialog();
    RegisterMCSetsDialog();
    RegisterView3DToolWindows();
    // The exchange is handed over by address, so the object behind it has to live as long as that
    // pointer is used.
    SetExcelExchange(&WorkbookExchange());
    RegisterKorvanVersion12Import();
    RegisterKorvanOlderInputImports();
}
