#include "model/InputFileSections.h"

void WritePileCrossSections(TInputFileWriter&, TModelFile&) {}

void ReadPileCrossSections(TWordReader&, TModelFile&) {}
