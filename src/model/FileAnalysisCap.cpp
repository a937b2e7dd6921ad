#include "model/InputFileSections.h"

void WriteAnalysisParameters(TInputFileWriter&, TModelFile&) {}

void ReadAnalysisParameters(TWordReader&, TModelFile&) {}

void WritePileCapDimensions(TInputFileWriter&, TModelFile&) {}

void ReadPileCapDimensions(TWordReader&, TModelFile&) {}
