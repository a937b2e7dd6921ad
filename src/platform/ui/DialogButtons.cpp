/*
 * Makes a parentless button, which the caller must give to a layout or parent.
 */
#include "platform/ui/DialogButtons.h"

#include <QPushButton>

QPushButton* NewDialogButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}
