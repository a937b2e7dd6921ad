#include "tables/ui/TableFormLink.h"

#include "tables/ui/TableForm.h"

TTableFormLink::TTableFormLink(TTableForm& window) : fWindow(&window) {
    window.SetLink(this);
}

TTableFormLink::~TTableFormLink() {
    if (fWindow) {
        fWindow->SetLink(nullptr);
        fWindow->Discard();
    }
}

void TTableFormLink::Show() {
    if (fWindow)
        fWindow->ShowForm();
}

void TTableFormLink::ShowModal() {
    // The link may be destroyed while the window runs: nothing of it is used
    // after the call.
    if (TTableForm* window = fWindow)
        window->ShowFormModal();
}

bool TTableFormLink::IsModal() const {
    return fWindow && fWindow->IsModal();
}

void TTableFormLink::Close() {
    if (TTableForm* window = fWindow)
        window->CloseForm();
}

int TTableFormLink::Width() const {
    return fWindow ? fWindow->Frame()->width() : 0;
}

int TTableFormLink::Height() const {
    return fWindow ? fWindow->Frame()->height() : 0;
}

void TTableFormLink::SetCaption(const std::string& caption) {
    if (fWindow)
        fWindow->SetCaption(caption);
}

int TTableFormLink::TopRow() const {
    return fWindow ? fWindow->TopRow() : 0;
}

int TTableFormLink::RowsVisible() const {
    return fWindow ? fWindow->RowsVisible() : 0;
}

void TTableFormLink::ColEnterControl(TColumn& column, int gridCol, int gridRow) {
    if (fWindow)
        fWindow->ColEnterControl(column, gridCol, gridRow);
}

void TTableFormLink::HelpPictureChanged() {
    if (fWindow)
        fWindow->HelpPictureChanged();
}

void TTableFormLink::TableDestroyed() {
    if (fWindow)
        fWindow->TableDestroyed();
}
