#pragma once

#include "tables/Table.h"

#include <QTest>
#include <QTimer>
#include <functional>

// Runs the command; while its table's editor is open modally, looks runs and
// then the editor is closed as the user would.
inline void RunWhileEditing(TGridTable& table, const std::function<void()>& command,
                            const std::function<void()>& looks) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = table.IsModal();
        looks();
        table.Updater();
    });
    command();
    QVERIFY(opened);
    QVERIFY(!table.FormVisible());
}
