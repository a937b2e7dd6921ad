#include "model/InputFileSections.h"

void WriteLoadCases(TInputFileWriter&, TModelFile&) {}

void ReadLoadCases(TWordReader&, TModelFile&) {}

void WriteLoadCombinations(TInputFileWriter&, TModelFile&) {}

void ReadLoadCombinations(TWordReader&, TModelFile&) {}
