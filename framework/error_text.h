// Texts the application shows for errors and simple messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace framework {

// The default error handler's text: the message with a full stop appended
// when it is not empty and its last character lies above "." ("No MCI
// device open" becomes "No MCI device open."; "Done." and "Why?" stay).
std::string ErrorDisplayText(std::string_view message);

// ShowMessage's lines: the text broken at carriage returns (CR LF and LF
// count as one break too); a final break adds no empty line.
std::vector<std::string> MessageLines(std::string_view text);

}  // namespace framework
