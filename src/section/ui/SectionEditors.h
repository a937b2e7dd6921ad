#pragma once

#include <functional>
#include <string>

class QDialog;
class QWidget;

// The editors that the list of cross sections opens on one section: the
// elastic editor, and the nonlinear editor once it has registered itself. A
// factory makes the editor owned by owner, with its sectionnumber (the 1-based
// section) and sectionname set; the list shows it modally. The editor stores
// the section when it loses the focus and when it closes, and frees itself on
// closing.
using TSectionEditorFactory =
    std::function<QDialog*(QWidget* owner, int sectionnumber, const std::string& sectionname)>;

// Registers the factory of the nonlinear editor (an empty one removes it) and
// returns the one registered before.
TSectionEditorFactory RegisterNonlinearSectionEditor(TSectionEditorFactory factory);

// The main window's command that edits the user-defined bending-stiffness
// sets of the model ("User Defined EI Sets" of the nonlinear editor); the
// editor's button does nothing while none is set.
void SetUserEISetsCommand(std::function<void()> command);
const std::function<void()>& UserEISetsCommand();

// A new editor of the kind; nullptr for a nonlinear section while no
// nonlinear editor is registered.
QDialog* CreateSectionEditor(bool nonlinear, QWidget* owner, int sectionnumber,
                             const std::string& sectionname);
