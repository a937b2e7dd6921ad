/*
 * Settles a close event: with nothing loaded it accepts at once, otherwise a refused field entry
 * prevents both store and close.
 */
#include "loads/ui/StoringClose.h"

#include "tables/ui/EditorActivation.h"

#include <QCloseEvent>

bool AcceptStoringClose(const TEditorActivation& activation, QCloseEvent& event,
                        const std::function<void()>& store) {
    if (activation.Loaded()) {
        if (!activation.FocusedFieldAccepts()) {
            event.ignore();
            return false;
        }
        store();
    }
    event.accept();
    return true;
}
