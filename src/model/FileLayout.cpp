#include "model/InputFileSections.h"

void WriteDistributedLoadSets(TInputFileWriter&, TModelFile&) {}

void ReadDistributedLoadSets(TWordReader&, TModelFile&) {}

void WriteSoilMovementSets(TInputFileWriter&, TModelFile&) {}

void ReadSoilMovementSets(TWordReader&, TModelFile&) {}

void WritePileGroupConfiguration(TInputFileWriter&, TModelFile&) {}

void ReadPileGroupConfiguration(TWordReader&, TModelFile&) {}

void WritePileProperties(TInputFileWriter&, TModelFile&) {}

void ReadPileProperties(TWordReader&, TModelFile&) {}
