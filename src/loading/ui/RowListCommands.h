#pragma once

#include "loading/ui/RowControlGrid.h"
#include "platform/ui/QtMessageSink.h"

#include <QCheckBox>
#include <QPushButton>

#include <functional>

// The controls a list of load cases or combinations edits its rows with.
struct TRowListControls {
    TRowControlGrid* Grid;
    QPushButton* Add;
    QPushButton* Insert;
    QPushButton* Delete;
    QCheckBox* ConfirmDelete;
    int RunColumn;
};

// Ties the list's Add, Insert and Delete buttons and the run column's heading
// ("run all") to the list, which counts its rows with `count`; `show` shows
// the list again after each change. Messages of a deletion are parented to
// `dialog`.
template <class TList>
void BindRowListCommands(QWidget* dialog, const TRowListControls& c, TList& list,
                         int (TList::*count)() const, std::function<void()> show) {
    QObject::connect(c.Grid, &TRowControlGrid::HeadingClicked, dialog,
                     [c, &list, count](int column) {
                         if (column != c.RunColumn)
                             return;
                         list.RunAll();
                         for (int k = 1; k <= (list.*count)(); ++k)
                             c.Grid->SetChecked(k - 1, c.RunColumn, list.Row(k).RunAnalysis == 0);
                     });
    QObject::connect(c.Add, &QPushButton::clicked, dialog, [c, &list, count, show] {
        list.Add();
        show();
        c.Grid->ScrollToRow((list.*count)() - 1);
    });
    QObject::connect(c.Insert, &QPushButton::clicked, dialog, [&list, show] {
        list.Insert();
        show();
    });
    QObject::connect(c.Delete, &QPushButton::clicked, dialog, [dialog, c, &list, show] {
        const TMessageOwner owner(dialog);
        list.Delete(c.ConfirmDelete->isChecked());
        show();
    });
}
