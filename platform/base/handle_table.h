// Checked handles: a handle is a slot index plus a generation number, so a
// handle to a destroyed object never finds a new object that reuses its slot.
// Lookups of unknown, stale or foreign handles return nullptr; callers turn
// that into the platform's failure value (0, FALSE) and never touch freed
// memory.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <typename T>
class HandleTable {
 public:
  // `tag` (1..15) is mixed into every handle value, so that a handle of one
  // table (a brush, say) is never mistaken for one of another (a font).
  explicit HandleTable(unsigned tag) : m_tag(tag & 0xF) {}

  // Takes ownership of `object`; returns its handle value, or 0 when the
  // table is full (kMaxObjects alive at once), as the platform runs out of
  // handles.
  std::uintptr_t Add(std::unique_ptr<T> object) {
    std::uint32_t index;
    if (!m_free.empty()) {
      index = m_free.back();
      m_free.pop_back();
    } else {
      if (m_slots.size() >= kMaxObjects) return 0;
      index = static_cast<std::uint32_t>(m_slots.size());
      m_slots.push_back(Slot{});
    }
    Slot& slot = m_slots[index];
    slot.object = std::move(object);
    return Encode(index, slot.generation);
  }

  T* Get(std::uintptr_t handle) const {
    const Slot* slot = Find(handle);
    return slot ? slot->object.get() : nullptr;
  }

  // Destroys the object; returns false for an unknown or stale handle.
  bool Remove(std::uintptr_t handle) {
    std::unique_ptr<T> doomed = Take(handle);
    return doomed != nullptr;
  }

  // Removes the object from the table and hands it back to the caller, so
  // that its destructor may run after the table is consistent again.
  std::unique_ptr<T> Take(std::uintptr_t handle) {
    Slot* slot = const_cast<Slot*>(Find(handle));
    if (!slot) return nullptr;
    std::unique_ptr<T> object = std::move(slot->object);
    slot->generation = (slot->generation + 1) & kGenerationMask;
    if (slot->generation == 0) slot->generation = 1;
    m_free.push_back(IndexOf(handle));
    return object;
  }

  static constexpr std::size_t kMaxObjects = 0xFFFF;  // the index field's range

  std::size_t Count() const { return m_slots.size() - m_free.size(); }

  template <typename F>
  void ForEach(F&& visit) const {
    for (std::uint32_t i = 0; i < m_slots.size(); ++i)
      if (m_slots[i].object) visit(Encode(i, m_slots[i].generation), *m_slots[i].object);
  }

 private:
  static constexpr std::uint32_t kIndexBits = 16;
  static constexpr std::uint32_t kGenerationMask = 0x7FF;  // 11 bits

  struct Slot {
    std::unique_ptr<T> object;
    std::uint32_t generation = 1;
  };

  // Value layout (32 bits, fits in an lParam): tag:4 | generation:11 |
  // index+1:16 | 1 — the low bit keeps handles odd so they never look like
  // aligned pointers.
  std::uintptr_t Encode(std::uint32_t index, std::uint32_t generation) const {
    return (static_cast<std::uintptr_t>(m_tag) << 28) |
           (static_cast<std::uintptr_t>(generation) << 17) |
           (static_cast<std::uintptr_t>(index + 1) << 1) | 1u;
  }
  static std::uint32_t IndexOf(std::uintptr_t handle) {
    return static_cast<std::uint32_t>((handle >> 1) & 0xFFFF) - 1;
  }

  const Slot* Find(std::uintptr_t handle) const {
    if ((handle & 1u) == 0 || (handle >> 32) != 0) return nullptr;
    if (((handle >> 28) & 0xF) != m_tag) return nullptr;
    const std::uint32_t index1 = static_cast<std::uint32_t>((handle >> 1) & 0xFFFF);
    if (index1 == 0 || index1 > m_slots.size()) return nullptr;
    const Slot& slot = m_slots[index1 - 1];
    const std::uint32_t generation = static_cast<std::uint32_t>((handle >> 17) & kGenerationMask);
    if (!slot.object || slot.generation != generation) return nullptr;
    return &slot;
  }

  unsigned m_tag;
  std::vector<Slot> m_slots;
  std::vector<std::uint32_t> m_free;
};

// Converts between a table value and a typed handle such as HBRUSH.
template <typename H>
H ToHandle(std::uintptr_t value) { return reinterpret_cast<H>(value); }
template <typename H>
std::uintptr_t FromHandle(H handle) { return reinterpret_cast<std::uintptr_t>(handle); }

}  // namespace platform
