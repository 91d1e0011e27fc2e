// Text comparison in Spanish alphabetical order, for the sort by family: letter case and accents
// only break ties, and "ñ" is its own letter between "n" and "o".
#pragma once

#include <string_view>

// Negative, zero or positive as `a` sorts before, with or after `b`. Uses the system's Spanish
// collation when the system has one (es_ES.UTF-8 or es_MX.UTF-8), else CompareSpanishFolded.
int CompareSpanish(std::string_view a, std::string_view b);

// The built-in form: letters compared without accents and case first (ñ after n), then
// unaccented before accented, then lower case before upper case, then byte by byte. UTF-8 that
// does not decode compares by its bytes.
int CompareSpanishFolded(std::string_view a, std::string_view b);
