#include "model/InputFileSections.h"

void WriteSoilLayers(TInputFileWriter&, TModelFile&) {}

void ReadSoilLayers(TWordReader&, TModelFile&) {}

void WritePrintPyCurves(TInputFileWriter&, TModelFile&) {}

void ReadPrintPyCurves(TWordReader&, TModelFile&) {}

void WriteUserPyCurves(TInputFileWriter&, TModelFile&) {}

void ReadUserPyCurves(TWordReader&, TModelFile&) {}

void WriteGeneratedLDCurves(TInputFileWriter&, TModelFile&) {}

void ReadGeneratedLDCurves(TWordReader&, TModelFile&) {}

void WriteGeneratedTRCurves(TInputFileWriter&, TModelFile&) {}

void ReadGeneratedTRCurves(TWordReader&, TModelFile&) {}

void WriteUserLDCurves(TInputFileWriter&, TModelFile&) {}

void ReadUserLDCurves(TWordReader&, TModelFile&) {}

void WriteUserTRCurves(TInputFileWriter&, TModelFile&) {}

void ReadUserTRCurves(TWordReader&, TModelFile&) {}

void WriteUserMCCurves(TInputFileWriter&, TModelFile&) {}

void ReadUserMCCurves(TWordReader&, TModelFile&) {}

void WriteGeneratedMCCurves(TInputFileWriter&, TModelFile&) {}

void ReadGeneratedMCCurves(TWordReader&, TModelFile&) {}

void WriteGeneratedEPCurves(TInputFileWriter&, TModelFile&) {}

void ReadGeneratedEPCurves(TWordReader&, TModelFile&) {}

void WriteReductionFactorsAlongDepth(TInputFileWriter&, TModelFile&) {}

void ReadReductionFactorsAlongDepth(TWordReader&, TModelFile&) {}

void WriteSoilMovementData(TInputFileWriter&, TModelFile&) {}

void ReadSoilMovementData(TWordReader&, TModelFile&) {}

void WriteSoilResponseInformation(TInputFileWriter&, TModelFile&) {}

void ReadSoilResponseInformation(TWordReader&, TModelFile&) {}
