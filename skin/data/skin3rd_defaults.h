// The 117 rows "class name=kind" that Skin3rd holds at creation.
#pragma once

#include <string>
#include <vector>

namespace skin {

const std::vector<std::string>& DefaultSkin3rd();

}  // namespace skin
