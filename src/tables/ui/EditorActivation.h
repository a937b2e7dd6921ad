#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class TWindowActivation;

// The activation of a dialog that edits values of the model: it loads them
// before it first appears (and is then placed over the main window), stores
// them when the focus moves to another window of the program that is not
// modal (TWindowActivation), and loads them again when the focus comes back.
// A numeric field of the dialog holding an invalid entry refuses the
// deactivation: it has said why, the dialog takes the focus back, nothing is
// stored and the user goes on with what is shown. Closing is the dialog's
// own business: it asks FocusedFieldAccepts and stores itself.
class TEditorActivation : public QObject {
    Q_OBJECT
public:
    // Watches dialog, which owns the watcher.
    explicit TEditorActivation(QWidget* dialog);

    // The values shown are loaded and not stored since.
    bool Loaded() const { return fLoaded; }
    // The dialog's focused numeric field accepts its entry, or none has the
    // focus; a refusal has been reported by the field, which keeps the focus.
    bool FocusedFieldAccepts() const;

signals:
    void Load();
    void Store();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activated();
    void Deactivated();

    QPointer<QWidget> fDialog;
    TWindowActivation* fActivation;
    bool fPlaced = false;
    bool fLoaded = false;
    bool fResumeEditing = false;
};
