#pragma once

#include "tables/TableEditor.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

// An in-grid control of the editor window: the pick-only drop-down list of a
// choice column or the button of a nested-table column, placed over a grid
// cell. The column owns it; freeing it removes the widget (later, since it
// may be freed from inside one of its own handlers). The handlers report
// what they raise; they never reach Qt.
class TQtGridControl : public TGridControl {
public:
    // OnChange runs when the user picks an entry, OnEnter when the list gets the focus.
    static std::unique_ptr<TQtGridControl>
    CreateDropDownList(QWidget& parent, const std::vector<std::string>& items, int dropDownCount,
                       TGridControlEvent OnChange, TGridControlEvent OnEnter);
    static std::unique_ptr<TQtGridControl> CreateButton(QWidget& parent, TGridControlEvent OnClick);
    ~TQtGridControl() override;

    void SetVisible(bool visible) override;
    void BringToFront() override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetCaption(const std::string& caption) override;
    int ItemIndex() const override;
    void SetItemIndex(int index) override;

    // The combo box or the push button.
    QWidget* Widget() const { return fWidget; }

private:
    explicit TQtGridControl(QWidget* widget) : fWidget(widget) {}
    void Run(const TGridControlEvent& handler);

    QPointer<QWidget> fWidget;
    std::vector<QMetaObject::Connection> fConnections;
    QObject* fFilter = nullptr;
};
