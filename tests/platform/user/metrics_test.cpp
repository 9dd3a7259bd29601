// System metrics, parameters and version of the classic look.
#include <gtest/gtest.h>

#include "tests/support/headless_fixture.h"

using namespace test_support;

namespace {

class MetricsTest : public HeadlessFixture {};

TEST_F(MetricsTest, ClassicMetricsAndTheScreen) {
  struct Case {
    int index, value;
  } cases[] = {
      {SM_CXSMICON, 16}, {SM_CYSMICON, 16}, {SM_CYCAPTION, 19}, {SM_CXFRAME, 4}, {SM_CYFRAME, 4},
      {SM_CXDLGFRAME, 3}, {SM_CXBORDER, 1}, {SM_CXEDGE, 2}, {SM_CYMENU, 19}, {SM_CXHSCROLL, 16},
      {SM_CYHSCROLL, 16}, {SM_CXVSCROLL, 16}, {SM_CYVSCROLL, 16}, {SM_CXSIZE, 18}, {SM_CYSIZE, 18},
      {SM_CXSCREEN, 1280}, {SM_CYSCREEN, 1024}, {12345, 0},
  };
  // An unknown index such as 12345 yields 0.
  for (const Case& c : cases) EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;
}

TEST_F(MetricsTest, NonClientMetricsGiveABoldCaptionFont) {
  NONCLIENTMETRICSW wide;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof wide, &wide, 0));
  // The caption font has weight 700, which is bold, and the menu font 400, which is normal.
  EXPECT_EQ(wide.lfCaptionFont.lfWeight, 700);
  EXPECT_EQ(wide.lfMenuFont.lfWeight, 400);
  // The caption height equals SM_CYSIZE, which is 18.
  EXPECT_EQ(wide.iCaptionHeight, GetSystemMetrics(SM_CYSIZE));
  EXPECT_EQ(std::u16string(wide.lfCaptionFont.lfFaceName), u"Tahoma");
  NONCLIENTMETRICSA narrow;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof narrow, &narrow, 0));
  EXPECT_STREQ(narrow.lfCaptionFont.lfFaceName, "Tahoma");
  // A cbSize that does not match the structure makes the call fail.
  narrow.cbSize = 12;  // a structure of another size is refused
  EXPECT_FALSE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 0, &narrow, 0));
  // An unknown action code is refused.
  EXPECT_FALSE(SystemParametersInfoA(0xBEEF, 0, &narrow, 0));
}

TEST_F(MetricsTest, AnNtFamilySystemVersionFiveOne) {
  const DWORD version = GetVersion();
  // A clear high bit marks the NT family. The low byte of the low word is the major version 5, and
  // the high byte is the minor version 1.
  EXPECT_EQ(version & 0x80000000u, 0u);
  EXPECT_EQ(LOBYTE(LOWORD(version)), 5);
  EXPECT_EQ(HIBYTE(LOWORD(version)), 1);
  EXPECT_NE(GetCurrentThreadId(), 0u);
  // 500 ms is the double-click limit that the input tests' 100 and 600 ms gaps fall either side
  // of.
  EXPECT_EQ(GetDoubleClickTime(), 500u);
}

}  // namespace
