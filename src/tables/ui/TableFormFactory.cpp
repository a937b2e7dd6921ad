#include "tables/ui/TableFormFactory.h"

#include "tables/TableChart.h"
#include "tables/ui/TableChartForm.h"
#include "tables/ui/TableForm.h"
#include "tables/ui/TableFormLink.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A system menu and a minimize box, no maximize box.
constexpr Qt::WindowFlags kWindowButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

void PlaceAsWindow(TTableForm& window, QMdiArea* area) {
    // A separate window stays over the main window.
    QWidget* owner = area ? area->window() : nullptr;
    window.setParent(owner, Qt::Window | kWindowButtons);
    window.setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace

std::unique_ptr<ITableForm>
TQtTableFormFactory::CreateTableForm(TGridTable& table, TFormStyle style, TWinControl* FormParent) {
    auto* chart = dynamic_cast<TGridTableChart*>(&table);
    TTableForm* window = chart ? new TTableChartForm(*chart) : new TTableForm(table);
    auto link = std::make_unique<TTableFormLink>(*window);
    auto* host = dynamic_cast<QWidget*>(FormParent);
    if (style == TFormStyle::Embedded && host) {
        window->setParent(host, Qt::Widget);
        window->move(0, 0);
        window->setAttribute(Qt::WA_DeleteOnClose);
    } else if (style == TFormStyle::MdiChild && fMdiArea) {
        QMdiSubWindow* frame = fMdiArea->addSubWindow(window, Qt::SubWindow | kWindowButtons);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        window->SetFrame(frame);
    } else {
        PlaceAsWindow(*window, fMdiArea);
    }
    return link;
}

TQtTableFormFactory& QtTableFormFactory() {
    static TQtTableFormFactory factory;
    return factory;
}

void InstallTableFormFactory() {
    SetTableFormFactory(&QtTableFormFactory());
}
