// What the skin component asks of the application-wide skin manager. The
// manager itself belongs to the frame layer; until it exists the recording
// manager below stands in and only notes the requests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skin {

class TSkinData;

// Scheduled actions: 1 skin all windows, 2 unskin all, 3 refresh.
enum class SkinAction : int { SkinAll = 1, UnskinAll = 2, Refresh = 3 };

class ISkinManager {
 public:
  virtual ~ISkinManager() = default;
  // Adds a component; the first sfMainform one becomes the main skin data.
  virtual void RegisterSkinData(TSkinData* data) = 0;
  virtual void UnregisterSkinData(TSkinData* data) = 0;
  // Installs the window-creation hook for the current thread.
  virtual void InstallHook() = 0;
  // The component whose request comes next.
  virtual void SetActionSkinData(TSkinData* data) = 0;
  // Runs `action` once, `delayMs` later, from the manager's timer.
  virtual void ScheduleAction(SkinAction action, int delayMs) = 0;
  virtual int StartedCount() const = 0;
  virtual void SetStartedCount(int count) = 0;
  virtual void SetSkinningOn(bool on) = 0;
  // Skins the window that owns the component at once (sfOnlyThisForm ...).
  virtual void SkinOwnerForm(TSkinData* data) = 0;
  // A new skin was decoded into `data`: re-read the skin objects of every
  // window skinned with it.
  virtual void SkinObjectsChanged(TSkinData* data) = 0;
};

// The application-wide manager, created on first use by the factory.
ISkinManager* CurrentSkinManager();
ISkinManager& EnsureSkinManager();
using SkinManagerFactory = std::function<std::unique_ptr<ISkinManager>()>;
// Replaces the factory (an empty one restores the recording manager) and
// destroys the current manager.
void SetSkinManagerFactory(SkinManagerFactory factory);

// Notes every request as one line of text, in order.
class RecordingSkinManager final : public ISkinManager {
 public:
  void RegisterSkinData(TSkinData* data) override;
  void UnregisterSkinData(TSkinData* data) override;
  void InstallHook() override { Note("InstallHook"); }
  void SetActionSkinData(TSkinData* data) override;
  void ScheduleAction(SkinAction action, int delayMs) override;
  int StartedCount() const override { return m_started; }
  void SetStartedCount(int count) override;
  void SetSkinningOn(bool on) override { Note(on ? "SkinningOn" : "SkinningOff"); }
  void SkinOwnerForm(TSkinData* data) override;
  void SkinObjectsChanged(TSkinData* data) override;

  const std::vector<std::string>& Log() const { return m_log; }
  const std::vector<TSkinData*>& Registered() const { return m_registered; }
  TSkinData* MainSkinData() const { return m_main; }

 private:
  void Note(std::string line) { m_log.push_back(std::move(line)); }

  std::vector<std::string> m_log;
  std::vector<TSkinData*> m_registered;
  TSkinData* m_main = nullptr;
  int m_started = 0;
};

}  // namespace skin
