#pragma once

#include <functional>

class QLayout;
class QObject;
class QToolButton;

// The up and down buttons beside an entry field or a list: stacked, small,
// each calling step with +1 or -1.
struct TSpinButtons {
    QToolButton* Up;
    QToolButton* Down;
    QLayout* Layout;
};

TSpinButtons NewSpinButtons(QObject* context, const char* name, std::function<void(int)> step);

// Holding an arrow down repeats its step, first after 400 ms and then every
// 100 ms, as the desktop's spin-button control does.
void RepeatWhileHeld(const TSpinButtons& spin);
