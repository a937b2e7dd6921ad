#pragma once

#include <QIcon>

// The pictures of the template dialog's layout buttons, drawn in plan: a row
// of piles (rectangular 2-D), a grid of piles (rectangular 3-D) and a ring of
// piles round a centre pile (circular).
QIcon TemplateLayoutIcon(int layout);
