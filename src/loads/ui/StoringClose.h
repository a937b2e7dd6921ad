#pragma once

#include <functional>

class QCloseEvent;
class TEditorActivation;

// The closing of a load editor that stores what it shows: refused while its
// focused numeric field refuses the entry (the field has said why); otherwise
// the values loaded since the last store are stored first. True when the
// window closes.
bool AcceptStoringClose(const TEditorActivation& activation, QCloseEvent& event,
                        const std::function<void()>& store);
