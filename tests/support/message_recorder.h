// Records the messages windows receive, with their main parameters and how
// they arrived, and compares them with a table of expected messages in the
// manner of a conformance suite. On a mismatch the expected and actual
// sequences are printed side by side.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/user/user.h"

namespace test_support {

// Entry flags. A table row states how the message must have arrived
// (kSent or kPosted, with kDefWinProc when DefWindowProc sent it, kParent
// when the parent got it, kHook for a CBT hook call) and which parameters
// must match (kWParam, kLParam); kOptional rows may be missing.
enum : unsigned {
  kSent = 1u << 0,
  kPosted = 1u << 1,
  kParent = 1u << 2,
  kDefWinProc = 1u << 3,
  kHook = 1u << 4,
  kOptional = 1u << 5,
  kWParam = 1u << 6,
  kLParam = 1u << 7,
};

struct Expected {
  UINT message = 0;  // for kHook rows: the HCBT_ code
  unsigned flags = kSent;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

struct Recorded {
  HWND hwnd = nullptr;
  UINT message = 0;
  unsigned flags = 0;  // kSent / kPosted / kParent / kDefWinProc / kHook
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

std::string MessageName(UINT message);
std::string HookCodeName(int code);

class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  // A class whose windows are recorded from their very first message
  // (WM_GETMINMAXINFO / WM_NCCREATE), then handed to DefWindowProc.
  // Registered once per process and name; returns the class name.
  static const char* RecordingClass(UINT style = 0);
  static const char* RecordingClassDblClks() { return RecordingClass(CS_DBLCLKS); }

  // Subclasses the window: its messages are recorded, then passed to the
  // procedure it had. Undone by Detach or the destructor.
  void Attach(HWND hwnd);
  // Records the messages of the parent too, flagged kParent.
  void AttachParent(HWND parent);
  void Detach();
  // Records the CBT hook calls (HCBT_CREATEWND, HCBT_ACTIVATE, ...).
  void RecordCbtHook();

  // Messages never recorded (noise such as WM_SETCURSOR, WM_GETICON).
  void Ignore(std::initializer_list<UINT> messages);
  void IgnoreNone() { m_ignored.clear(); }

  void Clear() { m_log.clear(); }
  const std::vector<Recorded>& Log() const { return m_log; }
  // Messages of one kind, in order.
  std::vector<Recorded> Only(UINT message) const;
  bool Contains(UINT message) const;

  ::testing::AssertionResult Compare(const std::vector<Expected>& expected, const char* context = "") const;

  // Used by the recording procedures.
  void Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, unsigned extraFlags);
  static MessageRecorder* Current();

 private:
  struct Subclass {
    HWND hwnd = nullptr;
    WNDPROC previous = nullptr;
    bool parent = false;
  };
  static LRESULT SubclassProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT ClassProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CbtProc(int code, WPARAM wParam, LPARAM lParam);
  const Subclass* FindSubclass(HWND hwnd) const;
  std::string Describe(const Recorded& r) const;

  std::vector<Subclass> m_subclasses;
  std::vector<Recorded> m_log;
  std::set<UINT> m_ignored;
  HHOOK m_hook = nullptr;
};

}  // namespace test_support
