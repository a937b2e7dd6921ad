#pragma once

#include "tables/ui/TableForm.h"

#include <string>

class QChart;
class QChartView;
class QLineEdit;
class QLineSeries;
class QCategoryAxis;
class TGridTableChart;
class TRowsPreview;

// The editor window of a chart table: the table window with, as the table's
// settings ask, an x-y preview of the stored values above the grid (or the
// rows-option preview), reading rows from a value file, pasting rows from the
// clipboard and copying them to it, and opening the named file in the user's
// text editor. Values are read and written with the user's decimal separator,
// and ";" between values when that is ",". The cursor may stand in the cells
// of the in-grid controls.
class TTableChartForm : public TTableForm {
    Q_OBJECT
public:
    explicit TTableChartForm(TGridTableChart& table, QWidget* parent = nullptr);

    TGridTableChart* ChartData() const;

    QChartView* Chart1() const { return fChartView; }
    QLineSeries* Series1() const { return fSeries1; }
    QLineSeries* Series2() const { return fSeries2; }
    QCategoryAxis* BottomAxis() const { return fBottomAxis; }
    QCategoryAxis* LeftAxis() const { return fLeftAxis; }
    TRowsPreview* PaintBox1() const { return fPaintBox; }
    QLabel* FileNameLabel() const { return fFileNameLabel; }
    QLineEdit* FileNameEdit() const { return fFileNameEdit; }
    QPushButton* BtnBrowse() const { return fBtnBrowse; }
    QPushButton* BtnEdit() const { return fBtnEdit; }
    QPushButton* BtnRead() const { return fBtnRead; }
    QPushButton* BtnClip() const { return fBtnClip; }
    QPushButton* BtnCpy() const { return fBtnCpy; }
    QPushButton* BtnOK() const { return fBtnOK; }
    QPushButton* BtnCancel() const { return fBtnCancel; }

    // Redraws the preview from the table's stored values.
    void RefreshPreview();
    // The row first, then the column.
    void ColEnterControl(TColumn& column, int gridCol, int gridRow) override;

    void BtnBrowseClick();
    void BtnEditClick();
    void BtnReadClick();
    void BtnClipClick();
    void BtnCpyClick();

protected:
    void FormShow() override;
    int RowsLimit() const override;
    int GridTop() const override;
    int ArrangeBelowRowButtons(int buttonsTop, int buttonsStep) override;
    int ContentRight() const override;
    bool CursorEntersControlColumns() const override { return true; }
    void AfterRebuild() override;
    void AfterCellChange() override;

private:
    void CreateChart();
    void CreateFileControls();
    bool PreviewShown() const;
    void UpdateFileButtons();
    // Reads the rows of text into the table; the number of rows read (0:
    // the table is unchanged).
    int ReadRows(const std::string& text);
    void SchedulePreview();
    // Grows the chart from its design size so that no axis title is cut.
    void FitChartToAxisTitles();

    QChart* fChart = nullptr;
    QChartView* fChartView = nullptr;
    QLineSeries* fSeries1 = nullptr;
    QLineSeries* fSeries2 = nullptr;
    QCategoryAxis* fBottomAxis = nullptr;
    QCategoryAxis* fLeftAxis = nullptr;
    TRowsPreview* fPaintBox = nullptr;
    QLabel* fFileNameLabel = nullptr;
    QLineEdit* fFileNameEdit = nullptr;
    QPushButton* fBtnBrowse = nullptr;
    QPushButton* fBtnEdit = nullptr;
    QPushButton* fBtnRead = nullptr;
    QPushButton* fBtnClip = nullptr;
    QPushButton* fBtnCpy = nullptr;
    QPushButton* fBtnOK = nullptr;
    QPushButton* fBtnCancel = nullptr;
    bool fPreviewPending = false;
};
