/*
 * Exercises TComponent ownership: an owner keeps its components in creation order, frees them
 * newest first, and sends opRemove notices to the remaining components and to any component linked
 * by FreeNotification. TRecorder logs its own destruction and the notices it hears into a vector
 * the test owns, so each test can check the exact order of events. Naming rules, meaning
 * case-insensitive uniqueness per owner and identifier syntax, and moving a component between
 * owners are covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/exception.h"

namespace framework {
namespace {

// Records its own destruction and every notice it receives into a shared log.
class TRecorder : public TComponent {
 public:
  TRecorder(TComponent* owner, std::string name, std::vector<std::string>* log)
      : TComponent(owner), m_log(log) {
    SetName(name);
  }
  ~TRecorder() override { m_log->push_back("free " + Name()); }
  void Notification(TComponent* component, TOperation operation) override {
    // Ignores its own removal and other operations; the base Notification is still called for
    // every notice.
    if (operation == TOperation::opRemove && component != this) {
      m_log->push_back(Name() + " hears " + Watched(component));
      // Clearing Partner here is what the tests check: no pointer to the removed component may
      // survive.
      if (component == Partner) Partner = nullptr;
    }
    TComponent::Notification(component, operation);
  }
  TComponent* Partner = nullptr;

 private:
  // The removed component may be half destroyed: only compare pointers.
  std::string Watched(TComponent* c) {
    return c == Partner ? "partner" : "other";
  }
  std::vector<std::string>* m_log;
};

TEST(Component, OwnerFreesItsComponentsLatestFirst) {
  std::vector<std::string> log;
  {
    TComponent root(nullptr);
    new TRecorder(&root, "A", &log);
    new TRecorder(&root, "B", &log);
    new TRecorder(&root, "C", &log);
    ASSERT_EQ(root.ComponentCount(), 3);
    EXPECT_EQ(root.Components(1)->Name(), "B");
    // Index 3 with three components and index -1 both give nullptr instead of failing.
    EXPECT_EQ(root.Components(3), nullptr);
    EXPECT_EQ(root.Components(-1), nullptr);
  }
  std::vector<std::string> frees;
  for (const auto& line : log)
    if (line.rfind("free ", 0) == 0) frees.push_back(line);
  // Only "free" lines are compared, since the owner's teardown can also log "hears" lines.
  EXPECT_EQ(frees, (std::vector<std::string>{"free C", "free B", "free A"}));
}

TEST(Component, FreeingOneComponentTellsItsSiblingsAndLeavesTheOwner) {
  std::vector<std::string> log;
  TComponent root(nullptr);
  auto* a = new TRecorder(&root, "A", &log);
  auto* b = new TRecorder(&root, "B", &log);
  auto* c = new TRecorder(&root, "C", &log);
  a->Partner = b;
  c->Partner = b;
  delete b;
  EXPECT_EQ(root.ComponentCount(), 2);
  EXPECT_EQ(root.FindComponent("B"), nullptr);
  EXPECT_EQ(a->Partner, nullptr) << "a sibling must drop its pointer on opRemove";
  EXPECT_EQ(c->Partner, nullptr);
  // "free B" comes first because TRecorder's destructor body runs before the TComponent destructor
  // that takes B out of root and notifies A and C.
  EXPECT_EQ(log, (std::vector<std::string>{"free B", "A hears partner", "C hears partner"}));
}

TEST(Component, FreeNotificationReachesComponentsOfAnotherOwner) {
  std::vector<std::string> log;
  TComponent left(nullptr);
  TComponent right(nullptr);
  auto* watcher = new TRecorder(&left, "Watcher", &log);
  auto* target = new TRecorder(&right, "Target", &log);
  watcher->Partner = target;
  // Watcher and target have different owners, so without this link the watcher would hear nothing.
  watcher->FreeNotification(target);
  delete target;
  EXPECT_EQ(watcher->Partner, nullptr);

  // Once the watcher is gone, freeing a former partner must not touch it.
  auto* target2 = new TRecorder(&right, "Target2", &log);
  watcher->FreeNotification(target2);
  delete watcher;
  delete target2;  // would use freed memory if the link survived
}

TEST(Component, FindComponentIgnoresCaseAndNamesAreUniquePerOwner) {
  TComponent root(nullptr);
  auto* first = new TComponent(&root);
  first->SetName("Button1");
  EXPECT_EQ(root.FindComponent("button1"), first);
  // An empty name never matches, even though unnamed components exist.
  EXPECT_EQ(root.FindComponent(""), nullptr);

  auto* second = new TComponent(&root);
  EXPECT_THROW(second->SetName("BUTTON1"), EComponentError);
  // A refused name leaves the previous one in place.
  EXPECT_EQ(second->Name(), "");
  // A leading digit, a space, a non-ASCII letter and a hyphen are all refused; a leading
  // underscore and later digits are allowed.
  for (const char* bad : {"1abc", "a b", "á", "a-b"})
    EXPECT_THROW(second->SetName(bad), EComponentError) << bad;
  second->SetName("_ok2");
  EXPECT_EQ(second->ComponentIndex(), 1);
  EXPECT_EQ(root.ComponentIndex(), -1);
}

TEST(Component, RemoveAndInsertMoveAComponentBetweenOwners) {
  TComponent a(nullptr);
  TComponent b(nullptr);
  auto* c = new TComponent(&a);
  c->SetName("Moved");
  b.InsertComponent(c);
  EXPECT_EQ(c->Owner(), &b);
  EXPECT_EQ(a.ComponentCount(), 0);
  EXPECT_EQ(b.FindComponent("Moved"), c);

  auto* clash = new TComponent(&a);
  clash->SetName("Moved");
  // A name clash in the new owner throws and leaves clash still owned by a.
  EXPECT_THROW(b.InsertComponent(clash), EComponentError);
  EXPECT_EQ(clash->Owner(), &a);
}

TEST(Component, LoadedClearsTheLoadingState) {
  TComponent c(nullptr);
  c.SetLoading(true);
  EXPECT_TRUE(c.ComponentState() & csLoading);
  c.Loaded();
  EXPECT_FALSE(c.ComponentState() & csLoading);
}

}  // namespace
}  // namespace framework
