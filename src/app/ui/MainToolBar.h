#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QToolButton;
class TCommandTable;

// The main toolbar "GeneralToolBar", built from the toolbar table
// (app/MainToolBarButtons.h): 31 by 31 pixel buttons with their hints, in
// groups parted by separators, wrapping onto further rows when the window is
// too narrow. A button runs its command; the check buttons of a check group
// are exclusive.
class TMainToolBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int ButtonSize = 31;

    TMainToolBar(const TCommandTable& commands, QWidget* parent);

    // A button or separator by name; nullptr for none.
    QWidget* Item(const QString& name) const { return fItems.value(name); }
    // A button by name; nullptr for none (or a separator).
    QToolButton* Button(const QString& name) const;
    // Presses or releases a check button; releasing may leave no button of
    // its group pressed.
    void SetDown(const QString& name, bool down);
    bool Down(const QString& name) const;

private:
    QHash<QString, QWidget*> fItems;
    QHash<int, QButtonGroup*> fCheckGroups;
};
