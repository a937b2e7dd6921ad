#pragma once

class TGroupData;

// The model's half of the switch between 2-D and 3-D analysis: the question
// whether to convert the pile layout, and the layout converted or emptied.
// The window refreshes its columns and toolbar afterwards.

enum class TModeAnswer { Cancel, Convert, Empty };

// With pile data entered, asks whether the layout is to be converted to the
// form of mode (2 or 3); without, the answer is Empty and nothing is asked.
TModeAnswer AskModeConversion(const TGroupData& model, int mode);

// No 2-D layout: both 2-D pile tables empty, no pile data, no 2-D piles.
void EmptyLayout2D(TGroupData& model);
// No 3-D layout: both 3-D pile tables hold one empty row, no pile data and
// no 3-D piles.
void EmptyLayout3D(TGroupData& model);
