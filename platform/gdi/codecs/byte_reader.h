// Bounds-checked little-endian reads from an untrusted byte span. Every read
// says whether it fitted, so decoders never index past the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform::codecs {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : m_data(data) {}

  std::size_t Size() const { return m_data.size(); }

  // True when [offset, offset + count) lies inside the data; computed so that
  // it cannot overflow.
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= m_data.size() && count <= m_data.size() - offset;
  }

  std::optional<std::uint8_t> U8(std::uint64_t offset) const {
    if (!Has(offset, 1)) return std::nullopt;
    return m_data[offset];
  }
  std::optional<std::uint16_t> U16(std::uint64_t offset) const {
    if (!Has(offset, 2)) return std::nullopt;
    return static_cast<std::uint16_t>(m_data[offset] | (m_data[offset + 1] << 8));
  }
  std::optional<std::uint32_t> U32(std::uint64_t offset) const {
    if (!Has(offset, 4)) return std::nullopt;
    return static_cast<std::uint32_t>(m_data[offset]) |
           (static_cast<std::uint32_t>(m_data[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(m_data[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(m_data[offset + 3]) << 24);
  }
  std::optional<std::int32_t> I32(std::uint64_t offset) const {
    auto v = U32(offset);
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(*v);
  }

  // The sub-span [offset, offset + count), or an empty optional when it does
  // not fit.
  std::optional<std::span<const std::uint8_t>> Bytes(std::uint64_t offset, std::uint64_t count) const {
    if (!Has(offset, count)) return std::nullopt;
    return m_data.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
  }

 private:
  std::span<const std::uint8_t> m_data;
};

// Little-endian appends for the encoders.
template <typename Vector>
void PutU16(Vector& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
template <typename Vector>
void PutU32(Vector& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace platform::codecs
