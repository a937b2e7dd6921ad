/*
 * Wraps a combo box or a push button as a grid control and routes its signals and focus events to
 * the handlers given at creation. The handlers go through Run, which passes over an empty one and
 * reports what the others raise. The lambdas hold a bare pointer to the control, so the destructor
 * cuts the connections and the filter before it lets the widget go. The widget belongs to its Qt
 * parent and may be destroyed first; the QPointer then reads null and the setters do nothing.
 */
#include "tables/ui/GridControls.h"

#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <functional>

namespace {

// Tells a list that got the focus, and hands the mouse wheel to the grid so
// that turning it over a list scrolls the grid instead of changing the choice.
class TListEvents : public QObject {
public:
    TListEvents(QObject* parent, std::function<void()> onFocusIn)
        : QObject(parent), fOnFocusIn(std::move(onFocusIn)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            fOnFocusIn();
        } else if (event->type() == QEvent::Wheel) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->parentWidget())
                QCoreApplication::sendEvent(widget->parentWidget(), event);
            // True ends the event here, so the list does not see the wheel; a focus event falls
            // through to false and reaches the list as usual.
            return true;
        }
        return false;
    }

private:
    std::function<void()> fOnFocusIn;
};

} // namespace

std::unique_ptr<TQtGridControl>
TQtGridControl::CreateDropDownList(QWidget& parent, const std::vector<std::string>& items,
                                   int dropDownCount, TGridControlEvent OnChange,
                                   TGridControlEvent OnEnter) {
    auto* list = new QComboBox(&parent);
    list->hide();
    list->setEditable(false);
    list->setFocusPolicy(Qt::StrongFocus);
    list->setMaxVisibleItems(dropDownCount);
    for (const std::string& item : items)
        list->addItem(ToQString(item));
    // Adding the first entry to an empty combo box makes it current; -1 goes back to no choice.
    list->setCurrentIndex(-1);
    std::unique_ptr<TQtGridControl> control(new TQtGridControl(list));
    TQtGridControl* self = control.get();
    // QComboBox emits activated for a pick by the user, even of the entry already current, but not
    // for setCurrentIndex, so SetItemIndex does not run OnChange.
    self->fConnections.push_back(
        QObject::connect(list, &QComboBox::activated,
                         [self, OnChange = std::move(OnChange)](int) { self->Run(OnChange); }));
    self->fFilter =
        new TListEvents(list, [self, OnEnter = std::move(OnEnter)] { self->Run(OnEnter); });
    list->installEventFilter(self->fFilter);
    return control;
}

std::unique_ptr<TQtGridControl> TQtGridControl::CreateButton(QWidget& parent,
                                                             TGridControlEvent OnClick) {
    auto* button = new QPushButton(&parent);
    button->hide();
    button->setFocusPolicy(Qt::StrongFocus);
    std::unique_ptr<TQtGridControl> control(new TQtGridControl(button));
    TQtGridControl* self = control.get();
    self->fConnections.push_back(
        QObject::connect(button, &QPushButton::clicked,
                         [self, OnClick = std::move(OnClick)] { self->Run(OnClick); }));
    return control;
}

TQtGridControl::~TQtGridControl() {
    for (const QMetaObject::Connection& connection : fConnections)
        QObject::disconnect(connection);
    // When the widget is gone, its child fFilter went with it, so the raw pointer must not be used
    // past this point.
    if (!fWidget)
        return;
    if (fFilter) {
        fWidget->removeEventFilter(fFilter);
        fFilter->deleteLater();
    }
    // Hidden at once, because deleteLater leaves the widget in place until the event loop runs
    // again.
    fWidget->hide();
    fWidget->deleteLater();
}

void TQtGridControl::Run(const TGridControlEvent& handler) {
    if (!handler)
        return;
    // Messages go over the table window the control lies in.
    TMessageOwner owner(fWidget.data());
    RunReported([&] { handler(*this); });
}

void TQtGridControl::SetVisible(bool visible) {
    if (fWidget)
        fWidget->setVisible(visible);
}

void TQtGridControl::BringToFront() {
    if (fWidget)
        fWidget->raise();
}

void TQtGridControl::SetBounds(int left, int top, int width, int height) {
    if (fWidget)
        fWidget->setGeometry(left, top, width, height);
}

void TQtGridControl::SetCaption(const std::string& caption) {
    // The cast gives null for a list and for a destroyed widget, so a caption set on either is
    // ignored.
    if (auto* button = qobject_cast<QPushButton*>(fWidget.data()))
        button->setText(ToQString(caption));
}

int TQtGridControl::ItemIndex() const {
    auto* list = qobject_cast<QComboBox*>(fWidget.data());
    return list ? list->currentIndex() : -1;
}

void TQtGridControl::SetItemIndex(int index) {
    auto* list = qobject_cast<QComboBox*>(fWidget.data());
    if (!list)
        return;
    // An index outside the list clears the choice: with 3 entries, 0 to 2 are taken, while 3 and
    // -5 both become -1.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}
