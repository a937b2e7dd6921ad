/*
 * Keeps one process-wide pointer to the installed query and answers with a static object that
 * reports no view while it is null.
 */
#include "app/View3DQuery.h"

namespace {

class TNoView : public I3DViewQuery {
public:
    std::optional<T3DViewState> ViewState() const override { return std::nullopt; }
};

TNoView NoView;
I3DViewQuery* Installed = nullptr;

} // namespace

const I3DViewQuery& View3DQuery() {
    return Installed ? *Installed : NoView;
}

I3DViewQuery* SetView3DQuery(I3DViewQuery* query) {
    I3DViewQuery* previous = Installed;
    Installed = query;
    return previous;
}
