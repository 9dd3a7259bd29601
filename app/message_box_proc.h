// The application's message boxes (the About message, the default error
// display) shown with the platform's modal message box, owned by the main
// window so that it is centred on it and disables it while open.
#pragma once

#include <string>

namespace sonimira {

int ShowPlatformMessageBox(const std::string& text, const std::string& caption, unsigned flags);

// Makes Application().MessageBox use ShowPlatformMessageBox.
void UsePlatformMessageBoxes();

}  // namespace sonimira
