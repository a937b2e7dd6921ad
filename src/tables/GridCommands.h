#pragma once

#include <functional>
#include <optional>
#include <string>

class TLoadGrid;

// The row and clipboard commands behind the buttons of a grid's box
// (tables/ui/LoadGridBox.h). The owner of the grid decides what each does to
// its rows, what it asks and reports and what it marks changed; the box only
// shows the rows again afterwards.
class IGridCommands {
public:
    virtual ~IGridCommands() = default;

    virtual TLoadGrid& Grid() = 0;

    // "Add Row", "Insert Row": true when a row was added.
    virtual bool AddButtonClick() = 0;
    virtual bool InsertButtonClick() = 0;
    // "Delete Row", confirmed first when confirm is set: true when a row was
    // deleted.
    virtual bool DeleteButtonClick(bool confirm) = 0;
    // "Copy Values": the rows' text handed to SetClipboard.
    virtual void ToClipButtonClick(
        const std::function<void(const std::string&)>& SetClipboard) const = 0;
    // "Paste Values" with the clipboard's text (nothing when it holds no
    // text): the count of rows pasted.
    virtual int ClipButtonClick(const std::optional<std::string>& clipboardText) = 0;
};
