#include "model/InputFileSections.h"

void WriteSetsAndFlexCap(TInputFileWriter&, TModelFile&) {}

void ReadSetsAndFlexCap(TWordReader&, TModelFile&) {}
