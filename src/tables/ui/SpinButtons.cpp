/*
 * Builds a stacked pair of arrow buttons that call a step function. The buttons and their layout
 * start without a parent, so the caller has to put the layout into a widget that then owns them.
 */
#include "tables/ui/SpinButtons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* SpinButton(Qt::ArrowType arrow, const QString& name) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setFixedSize(18, 12);
    return button;
}

} // namespace

TSpinButtons NewSpinButtons(QObject* context, const char* name, std::function<void(int)> step) {
    const QString base = QString::fromLatin1(name);
    TSpinButtons spin{SpinButton(Qt::UpArrow, base + QStringLiteral("Up")),
                      SpinButton(Qt::DownArrow, base + QStringLiteral("Down")), new QVBoxLayout};
    spin.Layout->setSpacing(0);
    spin.Layout->addWidget(spin.Up);
    spin.Layout->addWidget(spin.Down);
    // Both connections end when context is destroyed, so step is not called after that.
    QObject::connect(spin.Up, &QToolButton::clicked, context, [step] { step(1); });
    QObject::connect(spin.Down, &QToolButton::clicked, context, [step] { step(-1); });
    return spin;
}

void RepeatWhileHeld(const TSpinButtons& spin) {
    for (QToolButton* button : {spin.Up, spin.Down}) {
        // Auto-repeat emits clicked again and again while the button is held, which runs the
        // connected step each time.
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(400);
        button->setAutoRepeatInterval(100);
    }
}
