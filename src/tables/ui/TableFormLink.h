#pragma once

#include "tables/TableEditor.h"

#include <QObject>

class TTableForm;

// The table's hold on its editor window. The table owns the link and may
// destroy it at any time, also while the window runs modally; the window then
// closes and frees itself once Qt lets it. When the window goes first (the
// user closed it, or its parent widget was destroyed), the link forgets it
// and does nothing more.
class TTableFormLink : public QObject, public ITableForm {
    Q_OBJECT
public:
    explicit TTableFormLink(TTableForm& window);
    ~TTableFormLink() override;

    TTableForm* Window() const { return fWindow; }
    void ForgetWindow() { fWindow = nullptr; }

    void Show() override;
    void ShowModal() override;
    bool IsModal() const override;
    void Close() override;
    int Width() const override;
    int Height() const override;
    void SetCaption(const std::string& caption) override;
    int TopRow() const override;
    int RowsVisible() const override;
    void ColEnterControl(TColumn& column, int gridCol, int gridRow) override;
    void HelpPictureChanged() override;
    void TableDestroyed() override;

private:
    TTableForm* fWindow;
};
