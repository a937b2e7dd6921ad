/*
 * Turns activation changes and hiding into FormActivate and FormDeactivate; closing an active
 * dialog may call FormDeactivate twice, so it must tolerate repetition.
 */
#include "app/ui/CommittingDialog.h"

#include <QEvent>

void TCommittingDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        FormActivate();
    else
        FormDeactivate();
}

void TCommittingDialog::hideEvent(QHideEvent* event) {
    FormDeactivate();
    QDialog::hideEvent(event);
}
