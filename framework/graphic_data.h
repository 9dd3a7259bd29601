// Picture data as a definition stores it: the bytes of a JPEG, icon or BMP
// file, kept as they are. Drawing decodes them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "framework/filer.h"

namespace framework {

enum class TGraphicFormat { None, Jpeg, Icon, Bitmap, Unknown };

class TGraphicData {
 public:
  const TBytes& Data() const { return m_data; }
  void SetData(std::span<const std::uint8_t> data);
  void Clear() { SetData({}); }
  bool Empty() const { return m_data.empty(); }
  // Told by the first bytes of the data.
  TGraphicFormat Format() const;

  // Called after every change.
  std::function<void()> OnChange;
  // The decoded picture, kept by the drawing side; dropped with the data.
  std::shared_ptr<void> Decoded;

 private:
  TBytes m_data;
};

}  // namespace framework
