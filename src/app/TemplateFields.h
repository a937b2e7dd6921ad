#pragma once

#include "app/ModelTemplate.h"

class IDialogWindow;

// The template dialog (TDlgTemplate) as the template commands read it: its
// public fields, entry fields (numbers), check boxes and the "Flexible" radio
// button, by their names. A number given as an integer or a Boolean reads as
// that number.
double DialogNumber(const IDialogWindow& dialog, const char* name);
bool DialogFlag(const IDialogWindow& dialog, const char* name);

TModelTemplate ReadTemplateFields(const IDialogWindow& dialog);
