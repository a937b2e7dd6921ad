/*
 * Keeps two process-wide hooks, the factory of the nonlinear editor and the EI sets command, and
 * makes the editor that suits a section. Each hook is a function-local static, created at first
 * use, so it can be set at any point of the start-up.
 */
#include "section/ui/SectionEditors.h"

#include "section/ui/ElasticSectionDialog.h"

namespace {

TSectionEditorFactory& NonlinearEditorFactory() {
    static TSectionEditorFactory factory;
    return factory;
}

} // namespace

TSectionEditorFactory RegisterNonlinearSectionEditor(TSectionEditorFactory factory) {
    // After the swap the parameter holds the previous factory, which the caller can register again
    // later.
    std::swap(NonlinearEditorFactory(), factory);
    return factory;
}

QDialog* CreateSectionEditor(bool nonlinear, QWidget* owner, int sectionnumber,
                             const std::string& sectionname) {
    if (nonlinear) {
        const TSectionEditorFactory& factory = NonlinearEditorFactory();
        return factory ? factory(owner, sectionnumber, sectionname) : nullptr;
    }
    auto* editor = new Tdlgsections(owner);
    editor->sectionnumber = sectionnumber;
    editor->sectionname = sectionname;
    return editor;
}

namespace {
std::function<void()>& UserEISets() {
    static std::function<void()> command;
    return command;
}
} // namespace

void SetUserEISetsCommand(std::function<void()> command) {
    UserEISets() = std::move(command);
}

const std::function<void()>& UserEISetsCommand() {
    return UserEISets();
}
