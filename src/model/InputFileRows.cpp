/*
 * Moves cells between table rows and the input file along column runs given by the caller, and
 * keeps a table and its stored count in step when reading stops early. AddCells and WriteCells
 * walk the runs in the same order as ReadCells, so one list of runs serves both directions.
 * ReadTableRows checks the count first, then ReadRows sizes the table and fills it row by row.
 * FinishLine and PassHeader move the reader from the values of one section to those of the next.
 */
#include "model/InputFileRows.h"

#include "model/InputFileReading.h"

void AddCells(TInputFileWriter::TValues& Values, const TGridTable& Table, int Row, TCellRuns Runs) {
    for (const TCellRun& run : Runs) {
        for (int col = run.First; col <= run.Last; ++col) {
            switch (run.Form) {
            case TCellForm::Int:
                Values.push_back(IntToStr(Table.GetIntValue(col, Row)));
                break;
            case TCellForm::G8:
                Values.push_back(FloatToStrG8(Table.GetFloatValue(col, Row)));
                break;
            case TCellForm::S23:
                Values.push_back(FloatToStrS23(Table.GetFloatValue(col, Row)));
                break;
            }
        }
    }
}

void WriteCells(TInputFileWriter& Out, TLineForm Form, const TGridTable& Table, int Row,
                TCellRuns Runs) {
    for (const TCellRun& run : Runs) {
        for (int col = run.First; col <= run.Last; ++col) {
            switch (run.Form) {
            case TCellForm::Int:
                Out.AddInt(Table.GetIntValue(col, Row));
                break;
            case TCellForm::G8:
                Out.AddG8(Table.GetFloatValue(col, Row));
                break;
            case TCellForm::S23:
                Out.AddS23(Table.GetFloatValue(col, Row));
                break;
            }
        }
    }
    // The line is written even when the runs are empty.
    Out.EndLine(Form);
}

TInputFileWriter::TValues RowCells(const TGridTable& Table, int Row, TCellRuns Runs) {
    TInputFileWriter::TValues values;
    AddCells(values, Table, Row, Runs);
    return values;
}

void ReadCells(TWordReader& In, TGridTable& Table, int Row, TCellRuns Runs) {
    for (const TCellRun& run : Runs) {
        for (int col = run.First; col <= run.Last; ++col) {
            // G8 and S23 differ only in how they are written; both read back as a real.
            if (run.Form == TCellForm::Int)
                Table.SetIntValue(col, Row, In.ReadInteger());
            else
                Table.SetFloatValue(col, Row, In.ReadFloat());
        }
    }
}

int ReadTableRows(TWordReader& In, TGridTable& Table) {
    const int count = ReadRowCount(In, Table);
    Table.SetRowCount(count);
    return count;
}

void ReadRows(TGridTable& Table, int Count, const std::function<void(int Row)>& ReadRow,
              const TRowReading& How) {
    // The rows must exist before ReadRow stores into them.
    Table.SetRowCount(Count);
    if (How.SetCount)
        How.SetCount(Count);
    // Declared outside the try so that the handler knows which row the reading stopped in.
    int row = 0;
    try {
        for (; row < Count; ++row) {
            ReadRow(row);
            if (How.Finish)
                How.Finish(row);
        }
    } catch (const EInOutError&) {
        // Without a name column the begun row always counts. With one, a stop in row index 2 keeps
        // 3 rows if its name was read, else 2.
        const bool named = How.NameCol < 0 || !Table.GetStringValue(How.NameCol, row).empty();
        const int kept = named ? row + 1 : row;
        // The table is cut before Finish and SetCount run, so both see its final size.
        Table.SetRowCount(kept);
        if (named && How.Finish)
            How.Finish(row);
        if (How.SetCount)
            How.SetCount(kept);
        // Passes the same error on, so the caller still learns that the reading stopped.
        throw;
    }
}

int ReadTableRows(TWordReader& In, TGridTable& Table, const std::function<void(int Row)>& ReadRow,
                  const TRowReading& How) {
    const int count = ReadRowCount(In, Table);
    ReadRows(Table, count, ReadRow, How);
    return count;
}

void ReadThenFinish(const std::function<void()>& Read, const std::function<void()>& Finish) {
    try {
        Read();
    } catch (const EInOutError&) {
        Finish();
        throw;
    }
    // Kept outside the try so that an error raised by Finish itself does not run it a second time.
    Finish();
}

void FinishLine(TWordReader& In) {
    // At the start of a line the previous one is already consumed, and another ReadLine would
    // swallow the line that follows.
    if (!In.AtStartOfLine())
        In.ReadLine();
}

void PassHeader(TWordReader& In) {
    FinishLine(In);
    In.ReadLine();
}
