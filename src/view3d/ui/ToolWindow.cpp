/*
 * Supplies what the 3D view's tool windows share: construction, named access to fields, placement
 * and the link back to the view. The view reaches a window through TToolWindowHold, which forwards
 * names and values to SetWindowField and WindowField; unknown names end in an exception.
 * Activation runs the derived class's FormActivate, and closing clears the view's flag for the
 * window before Qt deletes it. Derived constructors build their controls first and then call one
 * of the fitting methods, since the placement depends on the finished size.
 */
#include "view3d/ui/ToolWindow.h"

#include "platform/Exception.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/WindowPlacement.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ToolWindowPlace.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

TToolWindow::TToolWindow(const char* name, const QString& caption, bool T3DViewRecord::*flag)
    : QDialog(DialogParent(), Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fFlag(flag) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setModal(false);
    // The window deletes itself after closing, so outside pointers to it must be guarded, as the
    // QPointer in TToolWindowHold is.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    setFont(arial);
}

QGroupBox* TToolWindow::RadioGroup(const char* name, const QString& title,
                                   const QStringList& items, QButtonGroup*& buttons) {
    auto* group = Named(name, new QGroupBox(title));
    auto* layout = new QVBoxLayout(group);
    buttons = new QButtonGroup(group);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i]);
        layout->addWidget(button);
        // The id is the item's index, so the order of items decides the numbers that callers get
        // from the button group.
        buttons->addButton(button, i);
    }
    return group;
}

TDlg3DView* TToolWindow::View() {
    return Dlg3DView();
}

void TToolWindow::Redraw() {
    if (TDlg3DView* view = View())
        view->RedrawComplete();
}

void TToolWindow::WriteField(QLineEdit& field, const QString& text) {
    // TBusy puts back the earlier flag value rather than false, so a write nested inside another
    // busy scope does not end that scope early.
    TBusy busy(*this);
    field.setText(text);
}

void TToolWindow::SetWindowField(const std::string& name, const TDialogValue& value) {
    // Null unless the value holds a bool. A known name with the wrong kind of value, such as
    // "selected" with a string, therefore falls through to NoSuchField.
    const bool* flag = std::get_if<bool>(&value);
    if (name == "UpdateWindows") {
        UpdateWindows();
    } else if (name == "EditHighlightPile" && std::holds_alternative<std::string>(value)) {
        EditHighlightPile(QString::fromStdString(std::get<std::string>(value)));
    } else if (name == "EditHighlightPile" && std::holds_alternative<int>(value)) {
        // A pick hands over the number it reached.
        EditHighlightPile(QString::number(std::get<int>(value)));
    } else if (name == "selected" && flag) {
        fSelected = *flag;
        WindowFieldsChanged();
    } else if (name == "elemtype" && flag) {
        fElemType = *flag;
        WindowFieldsChanged();
    } else if (name == "beamtype" && flag) {
        fBeamType = *flag;
        WindowFieldsChanged();
    } else {
        NoSuchField(name);
    }
}

TDialogValue TToolWindow::WindowField(const std::string& name) const {
    if (name == "selected")
        return fSelected;
    if (name == "elemtype")
        return fElemType;
    if (name == "beamtype")
        return fBeamType;
    // NoSuchField is [[noreturn]], which is why no return statement follows.
    NoSuchField(name);
}

// The default refuses the field; a window that accepts picked pile numbers has to override this.
void TToolWindow::EditHighlightPile(const QString&) {
    NoSuchField("EditHighlightPile");
}

void TToolWindow::NoSuchField(const std::string& name) const {
    throw EAssertionFailed(objectName().toStdString() + " has no field " + name +
                           " of that kind");
}

void TToolWindow::FitAndPlace(QSize least, std::optional<QPointF> across) {
    setMinimumSize(least);
    FitToContents(*this);
    if (across)
        PlaceOnMainWindow(*this, across->x(), across->y());
    else
        PlaceOverMainWindow(*this);
    // Runs last because it corrects the position chosen above, using the window's final size.
    KeepInsideMainWindow(*this);
}

void TToolWindow::PlaceAsOptionWindow() {
    const QWidget* main = MainWindowOf(parentWidget());
    if (!main)
        return;
    const QRect frame = main->frameGeometry();
    // The window's frame is known once shown: the main window's stands in for it.
    const QSize size = this->size() + (frame.size() - main->size());
    const TScreenRect placed = ToolWindowPlace({frame.x(), frame.y(), frame.width(), frame.height()},
                                               size.width(), size.height());
    MoveIntoReach(*this, placed.Left, placed.Top);
}

void TToolWindow::FitAsOptionWindow(QSize least) {
    setMinimumSize(least);
    FitToContents(*this);
    PlaceAsOptionWindow();
}

bool TToolWindow::event(QEvent* event) {
    // The reload happens before QDialog handles the activation, and again on each later
    // activation, so FormActivate must be repeatable.
    if (event->type() == QEvent::WindowActivate)
        RunReported([this] { FormActivate(); });
    return QDialog::event(event);
}

void TToolWindow::closeEvent(QCloseEvent* event) {
    // The view may already be gone when its window closes; then there is no flag left to clear.
    if (TDlg3DView* view = View())
        view->*fFlag = false;
    QDialog::closeEvent(event);
}

namespace {

// left within [low, high - size], or at low when it is larger.
int Within(int left, int size, int low, int high) {
    // With low 100, high 1100 and size 300, a left of 900 becomes 800. With size 1200 the upper
    // limit is -100, so max picks 100 and the left or top edge stays visible.
    return std::max(low, std::min(left, high - size));
}

} // namespace

void KeepInsideMainWindow(QWidget& window) {
    const QWidget* main = MainWindowOf(window.parentWidget());
    if (!main)
        return;
    const QRect frame = main->frameGeometry();
    // The window's frame is known once shown: the main window's stands in for it.
    const QSize size = window.size() + (frame.size() - main->size());
    // The size compared here includes the borrowed frame: if the main window's frame is 16 by 40
    // larger than its client area, a 300 by 200 window counts as 316 by 240. If either dimension
    // exceeds the frame, the screen's area replaces it for both directions.
    QRect area = frame;
    if (size.width() > frame.width() || size.height() > frame.height()) {
        if (const QScreen* screen = main->screen())
            area = screen->availableGeometry();
    }
    // The upper bound is left plus width because QRect::right() lies one pixel short of it.
    const int left = Within(window.x(), size.width(), area.left(), area.left() + area.width());
    const int top = Within(window.y(), size.height(), area.top(), area.top() + area.height());
    window.move(left, top);
}

void TToolWindowHold::SetField(const std::string& name, const TDialogValue& value) {
    // fWindow turns null by itself when the closed window is deleted, so a late call raises an
    // exception instead of using a dead pointer.
    if (!fWindow)
        throw EAssertionFailed("The window has gone");
    fWindow->SetWindowField(name, value);
}

TDialogValue TToolWindowHold::Field(const std::string& name) const {
    if (!fWindow)
        throw EAssertionFailed("The window has gone");
    return fWindow->WindowField(name);
}
