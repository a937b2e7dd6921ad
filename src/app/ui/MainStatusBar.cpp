#include "app/ui/MainStatusBar.h"

#include <QLabel>

namespace {

constexpr int FixedPanelWidths[] = {130, 160, 240};

} // namespace

TMainStatusBar::TMainStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (int panel = 0; panel < PanelCount; ++panel) {
        QLabel* label = new QLabel(this);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        if (panel == 0) {
            // A long progress text must never keep the window from shrinking.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            addWidget(label, 1);
        } else {
            // At least the panel's width, wider when its text needs it: a
            // status cut short ("Analysis not perform") misleads.
            label->setMinimumWidth(FixedPanelWidths[panel - 1]);
            label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            addWidget(label);
        }
        fPanels[panel] = label;
    }
}

QString TMainStatusBar::PanelText(int panel) const {
    return fPanels.at(panel)->text();
}

void TMainStatusBar::SetPanelText(int panel, const QString& text) {
    fPanels.at(panel)->setText(text);
}

int TMainStatusBar::PanelWidth(int panel) const {
    return fPanels.at(panel)->width();
}

void TMainStatusBar::InitStatusBar() {
    for (int panel = 0; panel < 3; ++panel)
        SetPanelText(panel, QString());
}
