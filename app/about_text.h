// The text of the About message: nine lines, each ended by a carriage
// return (the last one too).
#pragma once

#include <string>

namespace sonimira {

std::string AboutText();

}  // namespace sonimira
