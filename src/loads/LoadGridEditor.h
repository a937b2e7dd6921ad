#pragma once

#include "tables/GridCommands.h"
#include "tables/LoadGrid.h"

#include <functional>
#include <optional>
#include <string>

// The messages of a grid's commands.
struct TLoadGridTexts {
    std::string DeleteQuestion; // before the row number
    std::string NothingCopied = "No data was copied to Clipboard";
    // After the count of rows copied; alone when CountCopied is false.
    std::string Copied = " row(s) were copied to Clipboard";
    bool CountCopied = true;
    std::string NoClipboardText = "There is no text on the Clipboard";
    std::string NothingPasted = "No data was copied from Clipboard";
    std::string Pasted = " row(s) were copied from Clipboard"; // after the count
};

// The row and clipboard commands of a load editor's grid, with their
// messages: what every window built on the grid does alike. A command that
// changes the rows marks the model changed; the window writes the rows into
// the model itself.
class TLoadGridEditor : public IGridCommands {
public:
    // deleteQuestion: the text before the row number in the delete question.
    explicit TLoadGridEditor(std::string deleteQuestion) { fTexts.DeleteQuestion = std::move(deleteQuestion); }
    explicit TLoadGridEditor(TLoadGridTexts texts) : fTexts(std::move(texts)) {}

    TLoadGrid& Grid() override { return fGrid; }
    const TLoadGrid& Grid() const { return fGrid; }

    // "Add Row", "Insert Row".
    bool AddButtonClick() override;
    bool InsertButtonClick() override;
    // "Delete Row": with confirm, the question names the focus row and only
    // Yes deletes. True when a row was deleted.
    bool DeleteButtonClick(bool confirm) override;
    // "Copy Values": every row's text handed to SetClipboard, then the count
    // of rows reported; without rows "No data was copied to Clipboard" and
    // the clipboard is left alone (the messages of the texts given).
    void ToClipButtonClick(
        const std::function<void(const std::string&)>& SetClipboard) const override;
    // "Paste Values" with the clipboard's text (nothing when it holds no
    // text): the accepted lines replace every row and their count is
    // reported; without one the rows stay. Returns the count.
    int ClipButtonClick(const std::optional<std::string>& clipboardText) override;

private:
    TLoadGrid fGrid;
    TLoadGridTexts fTexts;
};
