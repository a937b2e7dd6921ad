#pragma once

class TGroupData;

// The cap made rigid (FLEXCAP 0) or flexible (1). A cap of that type already
// stays as it is. A flexible cap with nodes, plates or plate properties
// becomes rigid only when the user agrees (its tables are kept). True when
// the type changed.
bool SetCapType(TGroupData& model, int flexcap);
