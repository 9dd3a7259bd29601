// Makes the framework's own classes known to the definition reader.
#pragma once

namespace framework {

// Registers TForm, TButton, TSpinEdit, TMemo, TLabel, TImage, TGauge,
// TTimer, TCheckBox and TRadioButton. Safe to call more than once.
void RegisterFrameworkClasses();

}  // namespace framework
