#pragma once

#include "model/EngineProtocol.h"

// One run of the engine on the files of the list: reads the input file with
// the program's own reader, analyses it, and writes the status, results,
// notes, output and summary files, the status file last. Shows nothing;
// messages go into the notes. Not reentrant: one run at a time (the entry
// point sees to it).
TEngineResult RunEngine(const TEngineFileNames& names);
