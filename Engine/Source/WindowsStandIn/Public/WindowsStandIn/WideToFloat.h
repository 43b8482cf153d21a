// Stands in for the C runtime's _wtof: a decimal number read from the start of 16-bit text.
// Gives exactly what strtod gives on the same ASCII text; hexadecimal, "inf" and "nan" are not numbers here.
#pragma once

#include "WindowsStandIn/WindowsTypes.h"

/**
 * Skips leading white space, then reads an optional sign, digits with an optional decimal point and an optional
 * exponent (e or E, an optional sign, at least one digit), stopping at the first character that does not fit.
 * White space is ASCII's and the Unicode space separators that the C runtime counts (the no-break space among them);
 * any other character outside ASCII ends the number. Returns 0 when the text (or a null pointer) does not begin with a number.
 */
double _wtof(const WCHAR* Text);
