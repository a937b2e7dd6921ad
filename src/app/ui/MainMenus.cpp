/*
 * Turns the menu table into Qt menus and runs a command when an item is triggered or a menu is
 * about to open. Names tie the parts together: Build files menus and actions under them, and the
 * lookups, SetChecked and Apply find them there again. A drop-down command can answer with a set
 * of states, which Apply puts on the items before the menu shows. Two parts change while the
 * program runs: the active child's menu in the bar and the list of child windows.
 */
#include "app/ui/MainMenus.h"

#include "app/Commands.h"
#include "app/MainMenuItems.h"
#include "app/MenuStates.h"
#include "platform/ui/ChildWindow.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Drop-down and item handlers both pass through here, so every menu command runs inside
// RunReported.
void RunCommand(const TCommandTable& commands, const std::string& command,
                const std::string& sender) {
    RunReported([&] { commands.Run(command, sender); });
}

} // namespace

// Build has to run first, since the lookup of the Window menu finds only what Build has filed. Qt
// calls slots in the order of connection, so that menu's own command runs before its window list
// is rebuilt.
TMainMenus::TMainMenus(QMenuBar& bar, QMdiArea& area, const TCommandTable& commands,
                       QWidget& window)
    : fBar(bar), fArea(area), fCommands(commands) {
    Build(bar, window);
    connect(&area, &QMdiArea::subWindowActivated, this, &TMainMenus::MergeMenuOf);
    if (QMenu* windowMenu = Menu(QStringLiteral("ArrangeMenu")))
        connect(windowMenu, &QMenu::aboutToShow, this, &TMainMenus::ListChildWindows);
}

QAction* TMainMenus::Item(const QString& name) const {
    return fItems.value(name);
}

QMenu* TMainMenus::Menu(const QString& name) const {
    return fMenus.value(name);
}

// Only a checkable action shows a mark, so the action is made checkable first. Unknown names are
// ignored.
void TMainMenus::SetChecked(const QString& name, bool checked) {
    if (QAction* item = Item(name)) {
        item->setCheckable(true);
        item->setChecked(checked);
    }
}

// Each property of a state is optional, and one left unset keeps what the item has. A state with
// only Enabled = false greys the item and leaves its caption, mark and visibility alone. Names
// without an item are skipped.
void TMainMenus::Apply(const TMenuStates& states) {
    for (const auto& [name, state] : states.Items()) {
        QAction* item = Item(ToQString(name));
        if (!item)
            continue;
        if (state.Visible)
            item->setVisible(*state.Visible);
        if (state.Enabled)
            item->setEnabled(*state.Enabled);
        if (state.Checked)
            SetChecked(ToQString(name), *state.Checked);
        if (state.Caption)
            item->setText(ToQString(*state.Caption));
    }
}

// Works through the table once, in order. A parent's row must stand before the rows of its
// children, because the parent is looked up among the menus made so far, and separators and items
// use it without a test.
void TMainMenus::Build(QMenuBar& bar, QWidget& window) {
    for (const TMenuItemDef& row : MainMenuItems()) {
        const QString name = ToQString(row.Name);
        const QString caption = ToQString(row.Caption);
        QMenu* parent = Menu(ToQString(row.Parent));
        QAction* action = nullptr;
        switch (row.Kind) {
        case TMenuKind::Menu:
        case TMenuKind::PopupMenu: {
            // A pop-up menu hangs in no other menu and is owned by the window. Another menu
            // becomes a submenu when its parent is found, and otherwise a menu of the bar.
            QMenu* menu = row.Kind == TMenuKind::PopupMenu ? new QMenu(&window)
                          : parent                         ? parent->addMenu(caption)
                                                           : bar.addMenu(caption);
            menu->setObjectName(name);
            menu->setToolTipsVisible(true);
            fMenus.insert(name, menu);
            // The menu's own action is filed as an item too, so that Apply can disable, hide or
            // rename a whole menu.
            action = menu->menuAction();
            connect(menu, &QMenu::aboutToShow, this,
                    [this, command = row.Command, sender = row.Name] {
                        RunCommand(fCommands, command, sender);
                    });
            break;
        }
        case TMenuKind::Separator:
            action = parent->addSeparator();
            break;
        case TMenuKind::Item:
            action = parent->addAction(caption);
            connect(action, &QAction::triggered, this,
                    [this, command = row.Command, sender = row.Name] {
                        RunCommand(fCommands, command, sender);
                    });
            break;
        }
        action->setObjectName(name);
        if (!row.Name.empty())
            fItems.insert(name, action);
        if (!row.Hint.empty()) {
            action->setToolTip(ToQString(row.Hint));
            action->setStatusTip(ToQString(row.Hint));
        }
        if (!row.Shortcut.empty())
            action->setShortcut(QKeySequence(ToQString(row.Shortcut), QKeySequence::PortableText));
        if (row.RadioGroup > 0) {
            // The reference points into the hash, so storing the new group files it under its
            // number. The first row of a set creates the group and gets the mark; later rows find
            // it and join unmarked.
            QActionGroup*& group = fRadioGroups[row.RadioGroup];
            const bool first = group == nullptr;
            if (first)
                group = new QActionGroup(this);
            action->setCheckable(true);
            group->addAction(action);
            // Exactly one of the set carries the mark from the start.
            action->setChecked(first);
        }
        if (row.Disabled)
            action->setEnabled(false);
        if (row.Hidden)
            action->setVisible(false);
    }
}

// The merged menu is held in a QPointer, which turns null if the child destroys its menu, so only
// a living menu is taken out of the bar. Going from a child with a menu to one without removes the
// old menu and inserts none.
void TMainMenus::MergeMenuOf(QMdiSubWindow* window) {
    // Without an active child (the main window itself is not active) the
    // menu of the child that was active last stays.
    if (!window)
        window = fArea.currentSubWindow();
    auto* child = window ? dynamic_cast<IMainChildWindow*>(window->widget()) : nullptr;
    QMenu* menu = child ? child->MergedMenu() : nullptr;
    if (menu == fMergedMenu)
        return;
    if (fMergedMenu)
        fBar.removeAction(fMergedMenu->menuAction());
    fMergedMenu = menu;
    // insertMenu places the menu in front of the given action, so the table must contain a
    // DataMenu.
    if (menu)
        fBar.insertMenu(Menu(QStringLiteral("DataMenu"))->menuAction(), menu);
}

// Rebuilds the list each time the Window menu opens. The entries of the last opening are deleted
// first, or they would pile up; an entry already gone is a null QPointer, and deleting null does
// nothing.
void TMainMenus::ListChildWindows() {
    for (const QPointer<QAction>& item : fWindowItems)
        delete item.data();
    fWindowItems.clear();
    QMenu* windowMenu = Menu(QStringLiteral("ArrangeMenu"));
    const QList<QMdiSubWindow*> children = fArea.subWindowList();
    for (int index = 0; index < children.size(); ++index) {
        QMdiSubWindow* child = children.at(index);
        QString title = child->windowTitle();
        // A single ampersand would be taken as a mnemonic mark: "Piles & Cap" becomes "Piles &&
        // Cap" and shows as typed.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is filled in before the title, so a percent sign in a title is never taken
        // for a placeholder.
        QAction* item = windowMenu->addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(title));
        item->setCheckable(true);
        item->setChecked(child == fArea.currentSubWindow());
        // The child may be destroyed while its entry still exists; the QPointer is then null and
        // the click does nothing.
        connect(item, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(child)] {
            if (window)
                fArea.setActiveSubWindow(window);
        });
        fWindowItems.append(item);
    }
}
