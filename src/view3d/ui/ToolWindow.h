#pragma once

#include "model/ui/QtDialogWindow.h"
#include "view3d/View3DRecord.h"

#include <QDialog>
#include <QPointF>
#include <QSize>
#include <QStringList>
#include <optional>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class TDlg3DView;

// The base of the 3D view's tool windows: modeless, a tool window of the main
// window (above it, not above other programs), owned by the view through its
// hold (ToolWindowHold) and freed on close, which clears the window's
// ...Exists flag of the view. Every activation reloads the window from the
// view (FormActivate).
//
// Setting a control from code runs its handler when its state changes, as a
// user's action would: the windows connect their handlers to toggled,
// textChanged and valueChanged. A list choice made by code runs no handler
// (lists connect activated) unless the window calls it. The busy flag keeps
// the window's own writes into its fields from running their handlers.
class TToolWindow : public QDialog {
    Q_OBJECT
public:
    TToolWindow(const char* name, const QString& caption, bool T3DViewRecord::*flag);

    // What the view sets through the window's hold: "UpdateWindows" (a
    // refresh for the current load case), "EditHighlightPile" (a picked
    // number), "selected" and the kind fields "elemtype" and "beamtype".
    void SetWindowField(const std::string& name, const TDialogValue& value);
    TDialogValue WindowField(const std::string& name) const;

    // Loads every control from the view.
    virtual void FormActivate() {}
    virtual void UpdateWindows() {}

protected:
    // A control under its name, by which the tests find it.
    template <class T> static T* Named(const char* name, T* control) {
        control->setObjectName(QString::fromLatin1(name));
        return control;
    }
    // A titled group of radio buttons numbered from 0, none checked.
    static QGroupBox* RadioGroup(const char* name, const QString& title, const QStringList& items,
                                 QButtonGroup*& buttons);
    // The open view; nullptr once it has gone.
    static TDlg3DView* View();
    // Rebuilds and repaints the view.
    static void Redraw();

    bool Busy() const { return fBusy; }
    // Writes text into a field with the busy flag set.
    void WriteField(QLineEdit& field, const QString& text);
    class TBusy {
    public:
        explicit TBusy(TToolWindow& window) : fWindow(window), fWas(window.fBusy) {
            window.fBusy = true;
        }
        ~TBusy() { fWindow.fBusy = fWas; }
        TBusy(const TBusy&) = delete;
        TBusy& operator=(const TBusy&) = delete;

    private:
        TToolWindow& fWindow;
        bool fWas;
    };

    // Sizes the window to its layout and caption, at least to its designed
    // client size, and places it: centred on the fractions across and down
    // of the main window where given, else centred over it; then moved
    // inside the main window's frame where it fits there, else inside the
    // available area of the main window's screen.
    void FitAndPlace(QSize least, std::optional<QPointF> across);
    // Places the window at its size by the option windows' rule
    // (view3d/ToolWindowPlace.h), then keeps it in reach.
    void PlaceAsOptionWindow();
    // Sizes the window to its layout, at least to its designed client
    // size, and places it by the option windows' rule.
    void FitAsOptionWindow(QSize least);

    virtual void EditHighlightPile(const QString& text);
    // The view set "selected", "elemtype" or "beamtype".
    virtual void WindowFieldsChanged() {}
    // The window of a class that serves several of the view's windows
    // learns which one it is from its fields.
    void SetFlag(bool T3DViewRecord::*flag) { fFlag = flag; }
    bool Selected() const { return fSelected; }
    bool ElemType() const { return fElemType; }
    bool BeamType() const { return fBeamType; }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    [[noreturn]] void NoSuchField(const std::string& name) const;

    bool T3DViewRecord::*fFlag;
    bool fBusy = false;
    bool fSelected = false;
    bool fElemType = false;
    bool fBeamType = false;
};

// Moves a window inside the main window's frame where it fits, else inside
// the available area of the main window's screen.
void KeepInsideMainWindow(QWidget& window);

// The hold by which the view owns a tool window (model/DialogFactories.h).
class TToolWindowHold : public TQtDialogWindow {
public:
    explicit TToolWindowHold(TToolWindow* window) : TQtDialogWindow(window), fWindow(window) {}
    void SetField(const std::string& name, const TDialogValue& value) override;
    TDialogValue Field(const std::string& name) const override;

private:
    QPointer<TToolWindow> fWindow;
};

// Registers the factory of a tool window class.
template <class TWindow> void RegisterToolWindow(const char* name) {
    RegisterDialogFactory(name, [] { return std::make_unique<TToolWindowHold>(new TWindow); });
}
