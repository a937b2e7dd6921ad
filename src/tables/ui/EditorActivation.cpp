/*
 * Turns the window events of a dialog into Load and Store signals. fLoaded ties the two together:
 * whichever comes first of the Show event and Activated sets it and emits Load, and Deactivated
 * emits Store only while it is set. Hiding the dialog clears it without a Store, so the next
 * showing loads afresh.
 */
#include "tables/ui/EditorActivation.h"

#include "platform/ui/WindowActivation.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/DataEdit.h"

#include <QEvent>
#include <QWidget>

TEditorActivation::TEditorActivation(QWidget* dialog)
    : QObject(dialog), fDialog(dialog), fActivation(new TWindowActivation(dialog)) {
    dialog->installEventFilter(this);
    connect(fActivation, &TWindowActivation::Activated, this, &TEditorActivation::Activated);
    connect(fActivation, &TWindowActivation::Deactivated, this, &TEditorActivation::Deactivated);
}

bool TEditorActivation::FocusedFieldAccepts() const {
    auto* field = fDialog ? qobject_cast<TDataEdit*>(fDialog->focusWidget()) : nullptr;
    return !field || field->CloseQuery();
}

// Loaded before the window appears, so that it is placed at its size.
bool TEditorActivation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fDialog && event->type() == QEvent::Show && !fLoaded) {
        // Set before Load is emitted, so that an Activated arriving during or after the loading
        // does not load a second time.
        fLoaded = true;
        emit Load();
        if (!fPlaced) {
            PlaceOverMainWindow(*fDialog);
            fPlaced = true;
        }
    } else if (watched == fDialog && event->type() == QEvent::Resize && fPlaced &&
               fDialog->isVisible()) {
        // A dialog that grows with what it loads stays in reach.
        MoveIntoReach(*fDialog, fDialog->x(), fDialog->y());
    } else if (watched == fDialog && event->type() == QEvent::Hide) {
        fLoaded = false;
        fResumeEditing = false;
    }
    return QObject::eventFilter(watched, event);
}

void TEditorActivation::Activated() {
    if (fResumeEditing) {
        fResumeEditing = false;
        return;
    }
    if (fLoaded)
        return;
    fLoaded = true;
    emit Load();
}

void TEditorActivation::Deactivated() {
    if (!fLoaded)
        return;
    if (!FocusedFieldAccepts()) {
        // fLoaded stays true on this path, so the activation that follows does not emit Load over
        // the entry the user has to correct.
        fResumeEditing = true;
        fDialog->activateWindow();
        fDialog->raise();
        return;
    }
    fLoaded = false;
    emit Store();
}
