#include "plots/ui/PlotOutputDialogs.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

namespace {

class TQtPlotOutputDialogs : public IPlotOutputDialogs {
public:
    bool HasPrinter() override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
    QString AskPictureFile(QWidget* parent) override {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QStringLiteral("Bitmap (*.bmp)"));
        dialog.setDefaultSuffix(QStringLiteral("bmp"));
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().first();
    }
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    bool RunPageSetup(QWidget* parent, QPrinter& printer) override {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

IPlotOutputDialogs*& Installed() {
    static IPlotOutputDialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

IPlotOutputDialogs& PlotOutputDialogs() {
    static TQtPlotOutputDialogs qtDialogs;
    IPlotOutputDialogs* installed = Installed();
    return installed ? *installed : qtDialogs;
}

IPlotOutputDialogs* SetPlotOutputDialogs(IPlotOutputDialogs* dialogs) {
    IPlotOutputDialogs* previous = Installed();
    Installed() = dialogs;
    return previous;
}
