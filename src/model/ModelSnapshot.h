#pragma once

#include "model/GrpData.h"

#include <optional>
#include <string>

// The tables of a model as its input file holds them, kept in memory while
// another file is opened: a file that opens nothing (its upgrade fails) then
// leaves the model that was open before it, tables included. The model object
// itself stays the caller's.
class TModelSnapshot {
public:
    // Nothing when the model cannot be saved as it stands (a name that is not
    // one word, a value that is not a number). The model keeps its Version.
    static std::optional<TModelSnapshot> Take(TGroupData& Model);

    // Reads the tables back into the main window's tables, without a message;
    // false when they could not all be read back. The unsaved-changes flag is
    // the caller's to set again.
    bool Restore() const;

private:
    explicit TModelSnapshot(std::string text) : fText(std::move(text)) {}

    std::string fText;
};
