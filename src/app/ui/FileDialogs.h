#pragma once

#include <QString>

class QWidget;

// The system's file dialogs of the file commands, behind an interface so that
// tests answer them.
class IFileDialogs {
public:
    struct TOpenChoice {
        QString FileName;      // empty when the user cancelled
        int FileTypeIndex = 1; // 1-based position of the chosen file type
    };

    virtual ~IFileDialogs() = default;
    // An existing input file, starting in folder.
    virtual TOpenChoice AskOpenFile(QWidget* parent, const QString& folder) = 0;
    // The name to save under, proposal preselected in folder; empty when the
    // user cancelled.
    virtual QString AskSaveFile(QWidget* parent, const QString& title, const QString& folder,
                                const QString& proposal) = 0;
    // An existing Excel workbook ("Open Excel File"), starting in folder;
    // empty when the user cancelled.
    virtual QString AskOpenWorkbook(QWidget* parent, const QString& folder) = 0;
    // The name of a new workbook; empty when the user cancelled.
    virtual QString AskSaveWorkbook(QWidget* parent, const QString& title,
                                    const QString& folder) = 0;
};

// The dialogs of the desktop.
class TQtFileDialogs : public IFileDialogs {
public:
    TOpenChoice AskOpenFile(QWidget* parent, const QString& folder) override;
    QString AskSaveFile(QWidget* parent, const QString& title, const QString& folder,
                        const QString& proposal) override;
    QString AskOpenWorkbook(QWidget* parent, const QString& folder) override;
    QString AskSaveWorkbook(QWidget* parent, const QString& title, const QString& folder) override;
};
