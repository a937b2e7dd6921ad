/*
 * Answers the program's file dialogs without opening one: a test fills the answer lists before it
 * runs the code under test and reads the request lists afterwards. An asking method first records
 * its request, then takes the front answer off its own list, so answers are used up in the order
 * they were queued.
 */
#pragma once

#include "app/ui/FileDialogs.h"

#include <QList>
#include <QStringList>

// File dialogs answered from queues (cancelled when a queue is empty); each
// request is recorded.
class TFakeFileDialogs : public IFileDialogs {
public:
    struct TSaveRequest {
        QString Title;
        QString Folder;
        QString Proposal;
    };

    QList<TOpenChoice> OpenAnswers;
    QStringList SaveAnswers;
    QStringList OpenFolders;
    QList<TSaveRequest> SaveRequests;
    // The workbook dialogs: answers and the folders (titles) they were asked with.
    QStringList OpenWorkbookAnswers;
    QStringList SaveWorkbookAnswers;
    // Both workbook dialogs write here, so the order between them is kept; a save titled "Export"
    // is recorded as "Save Export".
    QStringList WorkbookRequests;

    TOpenChoice AskOpenFile(QWidget*, const QString& folder) override {
        OpenFolders.append(folder);
        return OpenAnswers.isEmpty() ? TOpenChoice{} : OpenAnswers.takeFirst();
    }
    QString AskSaveFile(QWidget*, const QString& title, const QString& folder,
                        const QString& proposal) override {
        SaveRequests.append({title, folder, proposal});
        return SaveAnswers.isEmpty() ? QString() : SaveAnswers.takeFirst();
    }
    QString AskOpenWorkbook(QWidget*, const QString& folder) override {
        WorkbookRequests.append(QStringLiteral("Open ") + folder);
        return OpenWorkbookAnswers.isEmpty() ? QString() : OpenWorkbookAnswers.takeFirst();
    }
    // The unnamed last argument is not recorded, so a test can't check it here.
    QString AskSaveWorkbook(QWidget*, const QString& title, const QString&) override {
        WorkbookRequests.append(QStringLiteral("Save ") + title);
        return SaveWorkbookAnswers.isEmpty() ? QString() : SaveWorkbookAnswers.takeFirst();
    }
};
