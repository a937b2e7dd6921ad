#pragma once

#include "app/ToolBarInput.h"

#include <optional>

// How the main window learns the state of the 3D view that its toolbar
// follows: the view's fields, or nothing while no view is open.
class I3DViewQuery {
public:
    virtual ~I3DViewQuery() = default;
    virtual std::optional<T3DViewState> ViewState() const = 0;
};

// The query in use. Until the 3D view registers one it reports no view.
const I3DViewQuery& View3DQuery();
// Installs a query (nullptr restores the one that reports no view) and
// returns the previous one. Not owned.
I3DViewQuery* SetView3DQuery(I3DViewQuery* query);
