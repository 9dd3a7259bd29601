// The program from start to end, shared by main() and the tests.
#pragma once

namespace sonimira {

// Initialises the application object (with the standard control classes
// and the media notifications routed to windows), sets the title
// "Sonimira", creates FrmMain from its definition and runs the message
// loop until the main window closes. Returns the exit code: 0, or 1 when
// the main window could not be created (the reason goes to the standard
// error stream and, when possible, a message box).
int RunProgram();

}  // namespace sonimira
