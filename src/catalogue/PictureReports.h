// How many picture reports loading a catalogue gives, the total the start-up progress counts on.
#pragma once

#include "catalogue/Save.h"

#include <cstddef>

// Three per bill, one per animated element, and one per still element of a local bill (still
// pictures of other bills are not reported).
std::size_t CountPictureReports(const Save& save);
