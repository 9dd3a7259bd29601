// Sonimira: calm listening, eight looping sounds for a chosen number of minutes.
#include "app/program.h"

int main() { return sonimira::RunProgram(); }
