// Makes sure the store holds a catalogue with bills before the home screen builds its carousel:
// the stored one when there is one that reads, else the shipped one (kept in memory only, so a
// stored file is never overwritten here). Either way every picture is made ready.
#pragma once

// True when the store holds a catalogue afterwards (it may still have no bills when even the
// shipped file has none). Every failure is one error line.
bool EnsureCatalogueLoaded();
