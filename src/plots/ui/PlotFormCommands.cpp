// The "&Plot" menu of a plot window: its items, their states as it drops
// down, the display commands and the dialogs of the title, the legend texts
// and the active curves.
#include "plots/ui/PlotForm.h"

#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "plots/GraphPlot.h"
#include "plots/PlotLegendRows.h"
#include "plots/ui/ActiveLinesDialog.h"
#include "plots/ui/GraphCaptionDialog.h"
#include "plots/ui/LineNamesDialog.h"
#include "plots/ui/PlotLegend.h"
#include "plots/ui/PlotOutputDialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace {

// One item of the menu: a command (with the item's Tag when it takes one), a
// submenu (its items name it as their Parent) or a separator ("-").
struct TPlotMenuItem {
    // The object name MenuItem searches for; children name their submenu by it in Parent.
    const char* Name;
    // The shown text; exactly "-" makes the row a separator.
    const char* Caption;
    // nullptr puts the item directly in the plot menu. Otherwise the named submenu must stand
    // earlier in the table, because CreatePlotMenu looks it up while it walks the rows.
    const char* Parent;
    // Passed to TagCommand and kept as the action's data: a marker spacing, a text size in tenths
    // of the default (15 is 1.5 times) or a line width factor.
    int Tag;
    // At most one of Command and TagCommand is set; separators and submenus have neither.
    void (TPlotForm::*Command)();
    void (TPlotForm::*TagCommand)(int);
};

// Captions as the program has always shown them, typos included.
const TPlotMenuItem kPlotMenuItems[] = {
    {"PlotLegend", "Show &Legend", nullptr, 0, &TPlotForm::PlotLegendClick, nullptr},
    {"PlotSoilLayer", "Show &Soil Layer", nullptr, 0, &TPlotForm::PlotSoilLayerClick, nullptr},
    {"ShowWallGeometry", "Show &Wall Geometry", nullptr, 0, &TPlotForm::ShowWallGeometryClick,
     nullptr},
    {"PlotMarkers", "Show &Markers", nullptr, 0, nullptr, nullptr},
    {"Mark0", "&Never", "PlotMarkers", 0, nullptr, &TPlotForm::MarkClick},
    {"N2", "-", "PlotMarkers", 0, nullptr, nullptr},
    {"Mark1", "Every &Increment", "PlotMarkers", 1, nullptr, &TPlotForm::MarkClick},
    {"Mark2", "Every &2 Increments", "PlotMarkers", 2, nullptr, &TPlotForm::MarkClick},
    {"Mark3", "Every &3 Incrments", "PlotMarkers", 3, nullptr, &TPlotForm::MarkClick},
    {"Mark5", "Every &5 Increments", "PlotMarkers", 5, nullptr, &TPlotForm::MarkClick},
    {"Mark10", "Every &10 Incements", "PlotMarkers", 10, nullptr, &TPlotForm::MarkClick},
    {"FontSize", "&Font Size", nullptr, 0, nullptr, nullptr},
    {"DefaultSize", "&Default", "FontSize", 10, nullptr, &TPlotForm::SizeClick},
    {"N3", "-", "FontSize", 0, nullptr, nullptr},
    {"Size15", "1.5 * Default", "FontSize", 15, nullptr, &TPlotForm::SizeClick},
    {"Size2", "2 * Default", "FontSize", 20, nullptr, &TPlotForm::SizeClick},
    {"Size25", "2.5 * Default", "FontSize", 25, nullptr, &TPlotForm::SizeClick},
    {"Size3", "3 * Default", "FontSize", 30, nullptr, &TPlotForm::SizeClick},
    {"Size4", "4 * Default", "FontSize", 40, nullptr, &TPlotForm::SizeClick},
    {"LineWidth", "&Line Width", nullptr, 0, nullptr, nullptr},
    {"DefaultWidth", "&Default", "LineWidth", 1, nullptr, &TPlotForm::WidthClick},
    {"N4", "-", "LineWidth", 0, nullptr, nullptr},
    {"Width2", "2 * Default", "LineWidth", 2, nullptr, &TPlotForm::WidthClick},
    {"Width4", "4 * Default", "LineWidth", 4, nullptr, &TPlotForm::WidthClick},
    {"Width6", "6 * Default", "LineWidth", 6, nullptr, &TPlotForm::WidthClick},
    {"Width10", "10 * Default", "LineWidth", 10, nullptr, &TPlotForm::WidthClick},
    {"PlotCaption", "&Graph Title", nullptr, 0, &TPlotForm::PlotCaptionClick, nullptr},
    {"mLineName", "&Edit Legend", nullptr, 0, &TPlotForm::mLineNameClick, nullptr},
    {"ActiveGraphs", "&Active Curves", nullptr, 0, &TPlotForm::ActiveGraphsClick, nullptr},
    {"N5", "-", nullptr, 0, nullptr, nullptr},
    {"PlotPrint", "&Print...", nullptr, 0, &TPlotForm::PlotPrintClick, nullptr},
    {"PlotPage", "P&age Setup", nullptr, 0, &TPlotForm::PlotPageClick, nullptr},
    {"PlotSave", "&Save To Disk...", nullptr, 0, &TPlotForm::PlotSaveClick, nullptr},
    {"N1", "-", nullptr, 0, nullptr, nullptr},
};

// The curve items follow the window's own items.
constexpr int kOwnItems = 14;

// An item is a submenu when some other row gives its name as Parent, so no flag in the table has
// to be kept in step. The names are compared as text, not as pointers.
bool IsSubmenu(const TPlotMenuItem& item) {
    for (const TPlotMenuItem& other : kPlotMenuItems)
        if (other.Parent && std::string_view(other.Parent) == item.Name)
            return true;
    return false;
}

} // namespace

// Builds the menu in table order and connects the items to their commands. The submenus are
// collected by name on the way, so that later rows can be added to them.
void TPlotForm::CreatePlotMenu() {
    QMap<QString, QMenu*> submenus;
    auto* markers = new QActionGroup(this);
    // ExclusiveOptional allows no item to be ticked, which is the right picture for a spacing
    // without an item: with Markers() at 4, none of 0, 1, 2, 3, 5 and 10 matches.
    markers->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const TPlotMenuItem& item : kPlotMenuItems) {
        QMenu* parent = item.Parent ? submenus.value(QString::fromLatin1(item.Parent)) : fPlotMenu;
        const QString name = QString::fromLatin1(item.Name);
        if (IsSubmenu(item)) {
            QMenu* sub = parent->addMenu(QString::fromLatin1(item.Caption));
            sub->setObjectName(name);
            // MenuItem searches for actions, so the submenu's own action needs the name as well;
            // PlotMenuClick hides "FontSize" and "LineWidth" through it.
            sub->menuAction()->setObjectName(name);
            submenus.insert(name, sub);
            continue;
        }
        QAction* action = std::string_view(item.Caption) == "-"
                              ? parent->addSeparator()
                              : parent->addAction(QString::fromLatin1(item.Caption));
        action->setObjectName(name);
        action->setData(item.Tag);
        // Only the marker items become checkable here. The legend, soil layer and wall items are
        // made so in PlotMenuClick.
        if (item.TagCommand == &TPlotForm::MarkClick) {
            action->setCheckable(true);
            markers->addAction(action);
        }
        if (item.Command)
            connect(action, &QAction::triggered, this, [this, command = item.Command] {
                (this->*command)();
            });
        else if (item.TagCommand)
            connect(action, &QAction::triggered, this,
                    [this, command = item.TagCommand, tag = item.Tag] { (this->*command)(tag); });
    }
    connect(fPlotMenu, &QMenu::aboutToShow, this, &TPlotForm::PlotMenuClick);
    connect(submenus.value(QStringLiteral("PlotMarkers")), &QMenu::aboutToShow, this,
            &TPlotForm::PlotMarkersClick);
    // Asked once, as the menu is built; PlotMenuClick leaves these two items as they are.
    const bool printer = PlotOutputDialogs().HasPrinter();
    MenuItem("PlotPrint")->setEnabled(printer);
    MenuItem("PlotPage")->setEnabled(printer);
    // Comes last, because CurveItems counts off the window's own items from the front of the menu.
    RebuildCurveItems();
}

QAction* TPlotForm::MenuItem(const char* name) const {
    // The search goes down into the submenus, so "Size15" is found as well as "PlotLegend".
    return fPlotMenu->findChild<QAction*>(QString::fromLatin1(name));
}

QList<QAction*> TPlotForm::CurveItems() const {
    // Separators and submenus count, but not what the submenus hold. A top-level row added to or
    // taken from kPlotMenuItems must change kOwnItems too, or this list starts at the wrong item.
    return fPlotMenu->actions().mid(kOwnItems);
}

void TPlotForm::RebuildCurveItems() {
    // CurveItems returns a list of its own, so removing actions from the menu does not disturb the
    // loop. Deletion waits for the event loop, so an item is not destroyed within a signal it is
    // still sending.
    for (QAction* item : CurveItems()) {
        fPlotMenu->removeAction(item);
        item->deleteLater();
    }
    for (int row = 0; row < static_cast<int>(fRows.size()); ++row) {
        QAction* item = fPlotMenu->addAction(QString());
        item->setCheckable(true);
        // The row is looked up at the click from the item's position. An item no longer in the
        // menu gives -1, which ToggleCurve ignores.
        connect(item, &QAction::triggered, this, [this, item] {
            ToggleCurve(static_cast<int>(CurveItems().indexOf(item)));
        });
    }
    RefreshCurveItems();
}

// Needs as many curve items as rows, since it indexes fRows by item position; when the number of
// rows changes, RebuildCurveItems has to run instead.
void TPlotForm::RefreshCurveItems() {
    const QList<QAction*> items = CurveItems();
    for (int row = 0; row < static_cast<int>(items.size()); ++row) {
        const TLegendRow& r = fRows[static_cast<std::size_t>(row)];
        QAction* item = items[row];
        item->setText(ToQString(r.Text));
        item->setData(r.Curve);
        // A curve number beyond the graph's lines, or a graph that has let the window go, leaves
        // the item unticked.
        item->setChecked(fGraph && r.Curve < fGraph->LineCount() &&
                         fGraph->Lines(r.Curve).Visible());
    }
}

void TPlotForm::MarkChanged() {
    if (fGraph)
        fGraph->SetAnyChange(true);
}

// Takes every state from the graph each time the menu opens, so changes made elsewhere show
// without a notice to the menu.
void TPlotForm::PlotMenuClick() {
    if (!fGraph)
        return;
    QAction* legend = MenuItem("PlotLegend");
    legend->setVisible(true);
    legend->setCheckable(true);
    legend->setChecked(fGraph->ShowLegend());
    QAction* layers = MenuItem("PlotSoilLayer");
    layers->setCheckable(true);
    layers->setChecked(fGraph->ShowLayers());
    layers->setVisible(fGraph->LayerLineCount() > 0);
    QAction* wall = MenuItem("ShowWallGeometry");
    wall->setCheckable(true);
    wall->setVisible(fGraph->WallLineCount() > 0);
    // The wall item can be chosen only while the soil layers are shown, but its tick keeps the
    // wall setting meanwhile.
    wall->setEnabled(fGraph->ShowLayers());
    wall->setChecked(fGraph->ShowWall());
    MenuItem("FontSize")->setVisible(fGraph->ShowFontWidth());
    MenuItem("LineWidth")->setVisible(fGraph->ShowFontWidth());
    RefreshCurveItems();
}

void TPlotForm::PlotLegendClick() {
    if (!fGraph)
        return;
    fGraph->SetShowLegend(!fGraph->ShowLegend());
    ShowLegendAsSet();
    MarkChanged();
}

void TPlotForm::PlotSoilLayerClick() {
    if (!fGraph)
        return;
    fGraph->SetShowLayers(!fGraph->ShowLayers());
    // The layout is made anew for the changed setting, and the legend goes back to its place at
    // the graph's bottom right, even if it had been dragged.
    Relayout(true);
    MarkChanged();
}

void TPlotForm::ShowWallGeometryClick() {
    if (!fGraph)
        return;
    fGraph->SetShowWall(!fGraph->ShowWall());
    Relayout(true);
    MarkChanged();
}

void TPlotForm::PlotMarkersClick() {
    if (!fGraph)
        return;
    for (const char* name : {"Mark0", "Mark1", "Mark2", "Mark3", "Mark5", "Mark10"}) {
        QAction* item = MenuItem(name);
        // The data is the item's Tag, so the spacing is compared directly: Markers() of 5 ticks
        // "Mark5".
        item->setChecked(item->data().toInt() == fGraph->Markers());
    }
}

void TPlotForm::MarkClick(int tag) {
    if (!fGraph)
        return;
    fGraph->SetMarkers(tag);
    update();
    MarkChanged();
}

void TPlotForm::SizeClick(int tag) {
    if (!fGraph)
        return;
    fGraph->SetSizeFont(tag);
    // The legend takes its new font and row height before the layout, which places it by its size.
    SetupLegend(tag);
    Relayout(true);
    MarkChanged();
}

void TPlotForm::WidthClick(int tag) {
    if (!fGraph)
        return;
    fGraph->SetWidthLine(tag);
    // The line width does not move anything, so a repaint is enough.
    update();
    MarkChanged();
}

// Reached from the menu with a position and from the legend with a row; both are checked here, as
// is the curve number the row holds.
void TPlotForm::ToggleCurve(int row) {
    if (!fGraph || row < 0 || row >= static_cast<int>(fRows.size()))
        return;
    const int curve = fRows[static_cast<std::size_t>(row)].Curve;
    if (curve >= fGraph->LineCount())
        return;
    TLine& line = fGraph->Lines(curve);
    line.SetVisible(!line.Visible());
    // Clicking a checkable item flips its tick by itself; this sets the tick from the curve again,
    // and also covers a double click on the legend, which touches no item.
    RefreshCurveItems();
    fLegend->update();
    update();
}

void TPlotForm::PlotCaptionClick() {
    if (!fGraph)
        return;
    TfrmGraphCaption dialog(this);
    dialog.edtCaption->setText(ToQString(fGraph->UserCaption));
    (fGraph->UserCaptionOnTop ? dialog.rbTop : dialog.rbBottom)->setChecked(true);
    // The dialog runs its own event loop, in which the graph may let the window go; fGraph has to
    // be tested again afterwards.
    dialog.exec();
    // Taken however the dialog closed: it has no cancel button.
    if (!fGraph)
        return;
    fGraph->UserCaption = FromQString(dialog.edtCaption->text());
    fGraph->UserCaptionOnTop = dialog.rbTop->isChecked();
    // The title may change sides, so the layout is redone, but the legend is not sent back to its
    // corner.
    Relayout(false);
    MarkChanged();
}

void TPlotForm::mLineNameClick() {
    if (!fGraph)
        return;
    TfrmLineNames dialog(CurveNames(*fGraph), this);
    if (dialog.exec() != QDialog::Accepted || !fGraph)
        return;
    ApplyCurveNames(*fGraph, fRows, dialog.LineNames());
    // New texts leave the rows in place, so the existing items only need refreshing.
    RefreshCurveItems();
    FitLegendToRows();
    MarkChanged();
}

void TPlotForm::ActiveGraphsClick() {
    if (!fGraph)
        return;
    TfrmActiveLines dialog(CurveNames(*fGraph), ActiveMarks(*fGraph), this);
    if (dialog.exec() != QDialog::Accepted || !fGraph)
        return;
    ApplyActiveMarks(*fGraph, fRows, dialog.KodeLines());
    // Another choice of active curves can change the number of rows, so the items are made anew
    // before the legend is fitted to them.
    RebuildCurveItems();
    FitLegendToRows();
    update();
    MarkChanged();
}
