// Each decoder must return cleanly on any input; the sanitizers turn a bad
// read, a leak or an overflow into a report.
#include "tests/fuzz/codecs/codecs_fuzz_entry.h"

#include "platform/gdi/codecs/bmp.h"
#include "platform/gdi/codecs/ico.h"
#include "platform/gdi/codecs/jpeg.h"
#include "platform/gdi/codecs/png.h"

namespace codecs_fuzz {

int DecodeWithEveryCodec(std::span<const std::uint8_t> bytes) {
  using namespace platform::codecs;
  int accepted = 0;
  accepted += DecodeBmp(bytes).has_value();
  accepted += DecodeDib(bytes).has_value();
  accepted += DecodeJpeg(bytes).has_value();
  accepted += DecodePng(bytes).has_value();
  const auto icons = DecodeIco(bytes);
  if (!icons.empty()) {
    ++accepted;
    if (!PickIconImage(icons, 32, 32)) return -1;  // a non-empty list always yields a pick
  }
  return accepted;
}

}  // namespace codecs_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  codecs_fuzz::DecodeWithEveryCodec(std::span<const std::uint8_t>(data, size));
  return 0;
}
