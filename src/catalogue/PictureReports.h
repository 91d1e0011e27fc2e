// How many picture reports loading a catalogue gives, the total the start-up progress counts on.
#pragma once

#include "catalogue/Save.h"

#include <cstddef>

// Three per bill and one per element: animated pictures, still pictures of local bills, and
// the still pictures of other bills too, which are reported so that the progress reaches 100.
std::size_t CountPictureReports(const Save& save);
