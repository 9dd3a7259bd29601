// Window properties and global atoms.
#include <gtest/gtest.h>

#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

using namespace test_support;

namespace {

// The window is a hidden popup; TearDown checks IsWindow because one test destroys it itself.
class PropertiesTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    m_hwnd = CreateWindowExA(0, MessageRecorder::RecordingClass(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
  }
  void TearDown() override {
    if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
    HeadlessFixture::TearDown();
  }
  // Turns a number into a HANDLE so property values can be stored and compared as plain handles.
  HANDLE H(ULONG_PTR v) { return reinterpret_cast<HANDLE>(v); }
  HWND m_hwnd = nullptr;
};

TEST_F(PropertiesTest, NamesAreAtomsAndCompareWithoutCase) {
  // The property name goes into the global atom table, so lookups in another letter case, by atom
  // and through the wide call all find the same entry.
  ASSERT_TRUE(SetProp(m_hwnd, "ControlOfs00400000000004D2", H(11)));
  EXPECT_EQ(GetProp(m_hwnd, "controlofs00400000000004d2"), H(11));
  const ATOM atom = GlobalFindAtom("CONTROLOFS00400000000004D2");
  ASSERT_NE(atom, 0);
  EXPECT_EQ(GetProp(m_hwnd, MAKEINTATOM(atom)), H(11));
  EXPECT_EQ(GetPropW(m_hwnd, u"ControlOfs00400000000004D2"), H(11));
  // Setting again replaces the value.
  SetProp(m_hwnd, "ControlOfs00400000000004D2", H(12));
  EXPECT_EQ(GetProp(m_hwnd, "ControlOfs00400000000004D2"), H(12));
  // RemoveProp hands back the value it removed; a second removal finds nothing and returns null.
  EXPECT_EQ(RemoveProp(m_hwnd, "ControlOfs00400000000004D2"), H(12));
  EXPECT_EQ(GetProp(m_hwnd, "ControlOfs00400000000004D2"), nullptr);
  EXPECT_EQ(RemoveProp(m_hwnd, "ControlOfs00400000000004D2"), nullptr);
  // The property's hold on the atom is gone with it.
  EXPECT_EQ(GlobalFindAtom("ControlOfs00400000000004D2"), 0);
}

// Destroying the window drops its properties and their atom references; GetProp on the stale
// handle then gives null.
TEST_F(PropertiesTest, PropertiesGoWithTheWindowAndReleaseTheirAtoms) {
  SetProp(m_hwnd, "Temporary", H(1));
  ASSERT_NE(GlobalFindAtom("Temporary"), 0);
  DestroyWindow(m_hwnd);
  EXPECT_EQ(GlobalFindAtom("Temporary"), 0);
  EXPECT_EQ(GetProp(m_hwnd, "Temporary"), nullptr);
}

TEST_F(PropertiesTest, AtomsAreCountedAndIntegerAtomsNeedNoTable) {
  const ATOM a = GlobalAddAtom("Sonimira");
  // Added string atoms are numbered from 0xC000 up, apart from the integer atoms below it.
  ASSERT_GE(a, 0xC000);
  EXPECT_EQ(GlobalAddAtom("SONIMIRA"), a);
  char name[32];
  EXPECT_EQ(GlobalGetAtomNameA(a, name, sizeof name), 8u);
  EXPECT_STREQ(name, "Sonimira");
  // Two adds of the name hold two references; success returns 0, and the first delete leaves the
  // atom findable.
  EXPECT_EQ(GlobalDeleteAtom(a), 0);
  EXPECT_EQ(GlobalFindAtom("Sonimira"), a);  // one reference left
  EXPECT_EQ(GlobalDeleteAtom(a), 0);
  EXPECT_EQ(GlobalFindAtom("Sonimira"), 0);
  EXPECT_EQ(GlobalDeleteAtom(a), a);  // already gone: the atom comes back

  // "#123" is read as the integer atom 123 and takes no table entry; its name reads back as
  // "#123", 4 characters.
  EXPECT_EQ(GlobalAddAtom("#123"), 123);
  EXPECT_EQ(GlobalAddAtom(MAKEINTATOM(77)), 77);
  EXPECT_EQ(GlobalGetAtomNameA(123, name, sizeof name), 4u);
  EXPECT_STREQ(name, "#123");
  // An empty name, a 256-character name and a null pointer are each refused with 0.
  EXPECT_EQ(GlobalAddAtom(""), 0);
  EXPECT_EQ(GlobalAddAtom(std::string(256, 'x').c_str()), 0);
  EXPECT_EQ(GlobalAddAtom(nullptr), 0);
}

}  // namespace
