#pragma once

#include <functional>

class QWidget;
class TWorkbook;

// The end of the graph workbook exports: the user chooses the file (the
// model's name with ".xlsx" proposed in its folder), the workbook is built and
// written there completely or not at all under the wait cursor, and a message
// tells the outcome. build returns the workbook and whether a chart was cut.
using TBuildGraphWorkbook = std::function<TWorkbook(bool& more255)>;

void SaveGraphWorkbook(QWidget* parent, const TBuildGraphWorkbook& build);
