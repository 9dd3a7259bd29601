// The skin engine's only message to the user goes through here, so the
// window layer can show it in a message box and tests can record it.
#pragma once

#include <functional>
#include <string>

namespace skin {

inline constexpr char kOlderSkinMessage[] = "This is Older Skin File\rPlease update to new version !";

using SkinMessageFunction = std::function<void(const std::string& text)>;

// Installs `function` (an empty one restores the default, which writes to
// stderr) and returns the previous one.
SkinMessageFunction SetSkinMessageFunction(SkinMessageFunction function);

// Shows `text` through the installed function.
void ShowSkinMessage(const std::string& text);

}  // namespace skin
