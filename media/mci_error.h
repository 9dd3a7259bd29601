// The error TMediaPlayer raises, carrying the message shown to the user.
// It stands alone until the framework has its own exception base; swapping
// the base class is the only change needed then.
#pragma once

#include <stdexcept>
#include <string>

class EMCIDeviceError : public std::runtime_error {
 public:
  explicit EMCIDeviceError(const std::string& message) : std::runtime_error(message) {}
};
