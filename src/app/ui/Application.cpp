#include "app/ui/Application.h"

#include "platform/ui/UserLocale.h"
#include "tables/ColumnTypes.h"
#include "tables/ui/TableFormFactory.h"

#include <QApplication>

QString ApplicationTitle() {
    return QStringLiteral("Torvi 2022");
}

void InitialiseApplication(QApplication& application) {
    application.setOrganizationName(QStringLiteral("Halvex"));
    application.setApplicationName(ApplicationTitle());
    ApplyUserLocaleToCore();
    RegisterColumnTypes();
    InstallTableFormFactory();
}
