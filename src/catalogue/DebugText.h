// How the records' debug texts print flags and floats: "True"/"False", and floats in the general
// format with the shortest digits that read back to the same float.
#pragma once

#include <string>

std::string DebugFlag(bool value);
std::string DebugFloat(float value);
