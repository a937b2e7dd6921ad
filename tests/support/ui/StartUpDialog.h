#pragma once

#include "model/DialogFactories.h"
#include "model/ui/QtDialogWindow.h"
#include "support/ui/WindowFocus.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>
#include <memory>
#include <string>

// A dialog made by its registered factory and shown again and again, as the
// commands show a dialog made once at start-up (without blocking, so that
// the test can act on it). Its controls are found by name.
class TStartUpDialog {
public:
    explicit TStartUpDialog(std::string name) : fName(std::move(name)) {}

    QDialog& Show() {
        if (!fWindow)
            fWindow = CreateDialog(fName);
        Q_ASSERT(fWindow);
        fWindow->Show();
        HasFocus(Dialog());
        return Dialog();
    }
    QDialog& Dialog() const { return *static_cast<TQtDialogWindow*>(fWindow.get())->Dialog(); }
    bool Closed() const { return fWindow->Closed(); }

    template <class T> T& Control(const char* name) const {
        T* control = Dialog().findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return *control;
    }
    // On the button's caption: a radio wider than its caption takes no click beside it.
    void Click(const char* name) const {
        auto& button = Control<QAbstractButton>(name);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
    }

private:
    std::string fName;
    std::unique_ptr<IDialogWindow> fWindow;
};
