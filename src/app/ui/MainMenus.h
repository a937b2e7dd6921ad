#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QWidget;
class TCommandTable;
class TMenuStates;

// The main window's menus, built from the menu table (app/MainMenuItems.h):
// each item runs its command and each menu its drop-down command as it opens.
// Also what the framework adds to the menus of a multiple-document window:
// the active child window's own menu after "&File", and the list of open
// child windows at the end of the Window menu.
class TMainMenus : public QObject {
    Q_OBJECT
public:
    // The pop-up menus are made with window as their parent.
    TMainMenus(QMenuBar& bar, QMdiArea& area, const TCommandTable& commands, QWidget& window);

    // An item, a separator or the item of a submenu, by name; nullptr for none.
    QAction* Item(const QString& name) const;
    // A menu, submenu or pop-up menu, by name; nullptr for none.
    QMenu* Menu(const QString& name) const;
    // Sets the check mark of an item, making it able to carry one.
    void SetChecked(const QString& name, bool checked);
    // Sets on the items what a drop-down rule decided.
    void Apply(const TMenuStates& states);

private:
    void Build(QMenuBar& bar, QWidget& window);
    // Shows the menu of the active child window, or none.
    void MergeMenuOf(QMdiSubWindow* window);
    void ListChildWindows();

    QMenuBar& fBar;
    QMdiArea& fArea;
    const TCommandTable& fCommands;
    QHash<QString, QAction*> fItems;
    QHash<QString, QMenu*> fMenus;
    QHash<int, QActionGroup*> fRadioGroups;
    QPointer<QMenu> fMergedMenu;
    QList<QPointer<QAction>> fWindowItems;
};
