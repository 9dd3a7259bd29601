/*
 * Routes skin messages to a replaceable function held in a static. The default writes the text to
 * stderr, turning carriage returns into line breaks.
 */
#include "skin/data/skin_message.h"

#include <cstdio>
#include <utility>

namespace skin {

namespace {

void WriteToStderr(const std::string& text) {
  std::string line = text;
  for (char& c : line) {
    // kOlderSkinMessage separates its lines with '\r'.
    if (c == '\r') c = '\n';
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

SkinMessageFunction& Installed() {
  static SkinMessageFunction function = WriteToStderr;
  return function;
}

}  // namespace

SkinMessageFunction SetSkinMessageFunction(SkinMessageFunction function) {
  // Calling an empty std::function throws, so the default is put back instead.
  if (!function) function = WriteToStderr;
  return std::exchange(Installed(), std::move(function));
}

void ShowSkinMessage(const std::string& text) { Installed()(text); }

}  // namespace skin
