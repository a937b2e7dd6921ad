#pragma once

#include "exchange/SondrexPreview.h"
#include "exchange/SondrexSoilFile.h"

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDataEdit;

// "Import Soil Layers from an Sondrex Soil FIle": the user picks a Sondrex
// soil file, sees its layers in the preview grid and copies them into the
// model's soil layers, which they replace, measured from the depth of the
// ground surface. The preview and the file read stay between showings until
// another file is read or "Close" is used; the copy may be repeated.
class TSondrexRead : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Copied = "Soil Layer Data was Copied to Current Model.\r";

    explicit TSondrexRead(QWidget* parent = nullptr);

    // The layers read, 0 when nothing is read; the unit words of depth,
    // undrained strength and unit weight of the file read last.
    int nlay = 0;
    std::string sd;
    std::string su;
    std::string sg;

    void FormActivate();
    // "Browse and Open File".
    void Button3Click();
    // Reads the file into the preview; on any fault the preview is emptied.
    void ReadingPYJSON(const QString& filename);
    // "Copy Soil Layer Data to Current Model".
    void Button5Click();
    // "Close": empties the preview and closes.
    void btnCloseClick();

    QTableWidget* Grid() const { return StringGrid1; }
    QPushButton* CopyButton() const { return Button5; }
    TDataEdit* GroundField() const { return GroundSurfaceElevationDataEdit; }
    QLabel* VersionLabel() const { return Label1; }
    QLabel* CountLabel() const { return Label2; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowFile(const TSondrexSoilFile& file);
    void ClearPreview();
    void SetGridRows(int rows);
    void SetRow(int row, const TSondrexPreviewRow& texts);
    void EnableCopy(bool enabled);
    void SetUnitLabels(const TSondrexSoilFile& file);

    std::optional<TSondrexSoilFile> fFile;
    QLineEdit* Edit5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label12 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    TDataEdit* GroundSurfaceElevationDataEdit = nullptr;
    QPushButton* Button5 = nullptr;
};

// Registers "TSondrexRead": the window is made at its first showing and kept
// by the command's slot (field nlay, sd, su, sg to read).
void RegisterSondrexReadWindow();
