// Errors the program raises and the application's default handler shows.
// Every error carries the text the user will read.
#pragma once

#include <stdexcept>
#include <string>

namespace framework {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// An operation that the object's state does not allow (a gauge maximum below
// its minimum, a timer the system cannot give).
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// A malformed window definition; the message names the file and the line.
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

// Text that does not convert to the kind a property needs.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A component name that is invalid or already taken in its owner.
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace framework
