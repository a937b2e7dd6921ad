#pragma once

// Hands the decimal and list separators of the user's locale to the core, which
// uses them for what is shown and typed (never for files).
void ApplyUserLocaleToCore();
