// The hook through which an object stores data that is not a published
// property: it declares named binary properties with a reader and a writer,
// and the definition reader or writer calls the one it needs.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace framework {

using TBytes = std::vector<std::uint8_t>;

class TFiler {
 public:
  using ReadProc = std::function<void(std::span<const std::uint8_t> data)>;
  using WriteProc = std::function<TBytes()>;

  virtual ~TFiler() = default;

  // Declares the binary property `name`. `hasData` false means the writer
  // leaves it out.
  virtual void DefineBinaryProperty(const std::string& name, ReadProc read, WriteProc write,
                                    bool hasData) = 0;
};

}  // namespace framework
