// Makes TSkinData known to the definition reader.
#pragma once

namespace skin {

// Registers "TSkinData" with the framework's class registry. Safe to call
// more than once.
void RegisterSkinDataClass();

}  // namespace skin
