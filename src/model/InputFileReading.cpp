#include "model/InputFileReading.h"

#include <string>

int ReadRowCount(TWordReader& In, const TGridTable& Table) {
    const int count = In.ReadInteger();
    const int limit = Table.MaxRows() > 0 ? Table.MaxRows() : kLargestRowCount;
    if (count < 0 || count > limit)
        In.RaiseInvalidValue("The count " + std::to_string(count) + " of " + Table.Caption() +
                             " lies outside 0 to " + std::to_string(limit) + ".");
    return count;
}

int ReadRowNumber(TWordReader& In, int Rows, bool zeroAllowed) {
    const int number = In.ReadInteger();
    if ((number == 0 && !zeroAllowed) || number < 0 || number > Rows)
        In.RaiseInvalidValue("The number " + std::to_string(number) + " names no row (1 to " +
                             std::to_string(Rows) + ").");
    return number;
}
