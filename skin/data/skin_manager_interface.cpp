/*
 * Holds the one application-wide skin manager in a function-local slot. EnsureSkinManager creates
 * it on first use from the installed factory, or as a RecordingSkinManager when no factory is set.
 * SetSkinManagerFactory destroys the current manager, so the next EnsureSkinManager builds one
 * from the new factory. RecordingSkinManager logs each request as text and tracks the registered
 * components and its main one.
 */
#include "skin/data/skin_manager_interface.h"

#include <algorithm>

#include "skin/data/skin_data.h"

namespace skin {

namespace {

struct ManagerSlot {
  SkinManagerFactory factory;
  std::unique_ptr<ISkinManager> manager;
};

ManagerSlot& Slot() {
  static ManagerSlot slot;
  return slot;
}

}  // namespace

// Returns null before EnsureSkinManager has run, and again after SetSkinManagerFactory.
ISkinManager* CurrentSkinManager() { return Slot().manager.get(); }

ISkinManager& EnsureSkinManager() {
  ManagerSlot& slot = Slot();
  if (!slot.manager) slot.manager = slot.factory ? slot.factory() : std::make_unique<RecordingSkinManager>();
  return *slot.manager;
}

void SetSkinManagerFactory(SkinManagerFactory factory) {
  // The old manager is destroyed before the factory is replaced.
  Slot().manager.reset();
  Slot().factory = std::move(factory);
}

void RecordingSkinManager::RegisterSkinData(TSkinData* data) {
  m_registered.push_back(data);
  // Only the first sfMainform component becomes main. A later one can take over only after the
  // current main one is unregistered and registers again.
  if (!m_main && data->SkinFormtype() == TSkinFormType::sfMainform) m_main = data;
  Note("RegisterSkinData");
}

void RecordingSkinManager::UnregisterSkinData(TSkinData* data) {
  // Removes every occurrence of `data`, so a component registered twice is fully removed.
  m_registered.erase(std::remove(m_registered.begin(), m_registered.end(), data), m_registered.end());
  if (m_main == data) m_main = nullptr;
  Note("UnregisterSkinData");
}

void RecordingSkinManager::SetActionSkinData(TSkinData*) { Note("SetActionSkinData"); }

void RecordingSkinManager::ScheduleAction(SkinAction action, int delayMs) {
  Note("ScheduleAction " + std::to_string(static_cast<int>(action)) + " " + std::to_string(delayMs));
}

void RecordingSkinManager::SetStartedCount(int count) {
  m_started = count;
  Note("SetStartedCount " + std::to_string(count));
}

void RecordingSkinManager::SkinOwnerForm(TSkinData*) { Note("SkinOwnerForm"); }
void RecordingSkinManager::SkinObjectsChanged(TSkinData*) { Note("SkinObjectsChanged"); }

}  // namespace skin
