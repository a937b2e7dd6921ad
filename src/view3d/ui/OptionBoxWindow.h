#pragma once

#include "view3d/OptionBoxes.h"
#include "view3d/ui/ToolWindow.h"

#include <cstddef>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class TOptionFactor;

// The loading and springs option windows: one box per kind of load or
// spring (OptionBoxes.h), each committing its controls into the view's
// fields at once, the shading check box and "Close". The boxes keep their
// designed rectangles and grow only where the platform's font needs more
// room; the window is as wide as the cap model shows boxes.
class TOptionBoxWindow : public TToolWindow {
    Q_OBJECT
public:
    TOptionBoxWindow(const char* name, TOptionWindow kind, bool T3DViewRecord::*flag);

    void FormActivate() override;
    // The box shown under a caption; nullptr for none.
    QGroupBox* Box(const char* caption) const;

    QCheckBox* Shade = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    struct TBoxControls {
        const TOptionBox* Def = nullptr;
        QGroupBox* Box = nullptr;
        QCheckBox* Main = nullptr;
        std::vector<QCheckBox*> Extras;
        QCheckBox* Values = nullptr;
        QCheckBox* Colour = nullptr;
        QCheckBox* Tip = nullptr;
        QGroupBox* ScaleGroup = nullptr;
        QButtonGroup* Scale = nullptr;
        TOptionFactor* Factor = nullptr;
    };

private:
    TBoxControls BuildBox(const TOptionBox& def);
    void ConnectBox(std::size_t index);
    // A check box's click: side action, field, enabling of its box (none
    // for the shading box), redraw.
    void ConnectCheck(QCheckBox* control, const TOptionCheck& check, std::size_t box);
    // Shows the boxes of the cap model and sizes the window; true when its
    // size changed.
    bool Arrange(bool flexibleCap);
    void LoadBox(const TBoxControls& box);
    void ApplyEnabling(const TBoxControls& box);
    void CheckClicked(const TOptionCheck& check, bool checked, std::size_t box);
    void ScaleClicked(std::size_t box, int item);

    TOptionWindow fKind;
    std::vector<TBoxControls> fBoxes;
};
