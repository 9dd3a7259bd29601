// What the program does with bad input: minutes that give no valid
// maximum, a missing sound folder, letters typed into the minutes field and
// a malformed window definition. A failed start ends its period at once,
// so the program is idle and usable when the error is shown.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "app/embedded_resources.h"
#include "app/media_player_component.h"
#include "framework/application.h"
#include "framework/button.h"
#include "framework/edit_controls.h"
#include "framework/exception.h"
#include "framework/graphic_controls.h"
#include "framework/timer.h"
#include "tests/app/app_fixture.h"

namespace sonimira::test {
namespace {

// Each test gets a freshly created and shown main form.
class BadInput : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    CreateMainForm();
  }
};

// The parameter is the text typed into the minutes field.
class NegativeMaximum : public BadInput, public ::testing::WithParamInterface<const char*> {};

TEST_P(NegativeMaximum, EndsThePeriodAtOnceAndShowsTheGaugeError) {
  Form().cas().SetText(GetParam());
  ClickControl(Form().SoundButton(0));
  // A failed start must not be followed by a second box from the stop that ends the period.
  ASSERT_EQ(m_boxes.size(), 1u) << "one error, no second one from a stop";
  EXPECT_EQ(m_boxes[0].Text, "Value must be between 1 and 2147483647.");
  EXPECT_EQ(m_boxes[0].Caption, "Sonimira");
  EXPECT_EQ(m_boxes[0].Flags, framework::kMbIconError);
  ExpectIdle("after the failed start");
  // 100 is the gauge's maximum before any period; a rejected value must not replace it.
  EXPECT_EQ(Form().progress().MaxValue(), 100) << "the maximum stays as it was";
  EXPECT_FALSE(Form().MediaPlayer().Opened()) << "the file is not opened";
  EXPECT_EQ(TakeCommands(), std::vector<UINT>{}) << "nothing was sent to the device";
  // Ten virtual seconds would show any timer that had been left running.
  AdvanceTime(10000);
  ExpectIdle("ten seconds later");

  // The program is usable: a valid value starts a period.
  Form().cas().SetText("1");
  ClickControl(Form().SoundButton(1));
  EXPECT_EQ(Form().PeriodActive(), 1);
  // One minute gives 60 ticks, so the maximum is minutes × 60.
  EXPECT_EQ(Form().progress().MaxValue(), 60);
}

INSTANTIATE_TEST_SUITE_P(Minutes, NegativeMaximum,
                         // 35791395 × 60 = 2147483700 wraps in 32 bits to a negative product.
                         ::testing::Values("-1", "-1000000", "35791395"));

// The t3 period followed by Stop leaves a device open with t3's file, and TakeCommands drops that
// period's commands. The failed start may then send only MCI_STOP and must keep t3's file name.
TEST_F(BadInput, ANegativeMaximumAfterAPeriodStopsTheOpenDeviceAndEndsIdle) {
  ClickControl(Form().SoundButton(2));
  ClickControl(Form().stop());
  TakeCommands();
  Form().cas().SetText("-3");
  ClickControl(Form().SoundButton(3));
  ASSERT_EQ(m_boxes.size(), 1u);
  EXPECT_EQ(m_boxes[0].Text, "Value must be between 1 and 2147483647.");
  ExpectIdle("after the failed start");
  EXPECT_EQ(TakeCommands(), std::vector<UINT>{MCI_STOP});
  EXPECT_EQ(Form().MediaPlayer().FileName(), kSoundCatalogue[2].File) << "the new file was not set";
}

TEST_F(BadInput, AMissingSoundFolderShowsTheMediaErrorAndLeavesTheProgramUsable) {
  // mkdtemp fills in the XXXXXX in place, which is why the string's writable buffer is passed.
  // Inside the new empty directory the relative sound paths find no files.
  std::string empty = ::testing::TempDir() + "sonimira-no-sounds-XXXXXX";
  ASSERT_NE(mkdtemp(empty.data()), nullptr);
  ASSERT_EQ(chdir(empty.c_str()), 0);
  ClickControl(Form().SoundButton(0));
  ASSERT_EQ(m_boxes.size(), 1u);
  const MCIERROR error = Form().MediaPlayer().Device().Error();
  EXPECT_EQ(error, MCIERR_FILE_NOT_FOUND);
  std::string expected = MciErrorMessage(error);
  // The box text is the MCI message with '.' appended when its last byte is above '.'. A message
  // that ends in '.', or in any byte at or below it, is taken as it stands.
  if (!expected.empty() && static_cast<unsigned char>(expected.back()) > '.') expected += '.';
  EXPECT_EQ(m_boxes[0].Text, expected);
  EXPECT_EQ(m_boxes[0].Flags, framework::kMbIconError);
  ExpectIdle("after the failed open");
  EXPECT_FALSE(Form().MediaPlayer().Opened());
  AdvanceTime(10000);
  ExpectIdle("ten seconds later");

  // Stop now reports the closed device, as before any period.
  ClickControl(Form().stop());
  ASSERT_EQ(m_boxes.size(), 2u);
  EXPECT_EQ(m_boxes[1].Text, "No MCI device open.");

  // With the sounds back, a period runs.
  ASSERT_EQ(chdir(SONIMIRA_SOURCE_DIR), 0);
  // The directory was created empty and nothing is written to it, so rmdir can remove it once the
  // test has left it.
  rmdir(empty.c_str());
  ClickControl(Form().SoundButton(0));
  EXPECT_EQ(Form().PeriodActive(), 1);
  EXPECT_TRUE(Form().MediaPlayer().Opened());
  // No new box appears, so the start succeeded.
  EXPECT_EQ(m_boxes.size(), 2u);
}

TEST_F(BadInput, TypedLettersNeverReachTheMinutesField) {
  HWND edit = Form().cas().Handle();
  SetFocus(edit);
  // EM_SETSEL from 0 to -1 selects the whole text, so the typed text replaces the "10" instead of
  // being added to it.
  SendMessageW(edit, 0x00B1 /* EM_SETSEL */, 0, -1);
  PumpUntilIdle();
  // Only the digits survive, so "a1b,x2 ZŽ3!" leaves "123".
  Display().TypeText("a1b,x2 ZŽ3!");
  PumpUntilIdle();
  EXPECT_EQ(Form().cas().Text(), "123");
  EXPECT_EQ(Form().cas().Value(), 123);
  ClickControl(Form().SoundButton(0));
  // 123 minutes × 60 gives a maximum of 7380 ticks.
  EXPECT_EQ(Form().progress().MaxValue(), 123 * 60);
}

// The compiled-in definition with one change.
std::string ChangedDefinition(const std::string& from, const std::string& to) {
  // The embedded bytes are copied into a string, which is then edited.
  auto data = FindEmbeddedFile("FrmMain.def");
  std::string text(reinterpret_cast<const char*>(data->data()), data->size());
  std::size_t at = text.find(from);
  // An empty result means the expected text is no longer in the definition; the callers assert on
  // this.
  if (at == std::string::npos) return {};
  // Only the first occurrence is replaced.
  return text.replace(at, from.size(), to);
}

int LineOf(const std::string& text, const std::string& what) {
  std::size_t at = text.find(what);
  // The line is 1-based and equals one plus the number of newlines before the first match. Callers
  // pass text that the changed definition contains.
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

std::string ReadError(const std::string& definition) {
  try {
    // The form is destroyed when the try block ends. If construction succeeds, the result is the
    // string "no error".
    TFrmMain form(nullptr, definition, EmbeddedReadOptions());
  } catch (const framework::EReadError& error) {
    return error.what();
  }
  return "no error";
}

TEST(Definition, AMalformedDefinitionFailsWithAMessageNamingTheLine) {
  // Dropping the closing quote leaves the string value unterminated.
  const std::string badValue = ChangedDefinition("Caption = \"Moře\"", "Caption = \"Moře");
  ASSERT_FALSE(badValue.empty());
  const std::string error = ReadError(badValue);
  EXPECT_NE(error.find("FrmMain.def:" + std::to_string(LineOf(badValue, "Caption = \"Moře"))),
            std::string::npos)
      << error;

  // The object line loses the colon between the name and the class.
  const std::string badObject = ChangedDefinition("object t3: TButton", "object t3 TButton");
  ASSERT_FALSE(badObject.empty());
  const std::string objectError = ReadError(badObject);
  EXPECT_NE(objectError.find("FrmMain.def:" + std::to_string(LineOf(badObject, "object t3 TButton"))),
            std::string::npos)
      << objectError;
}

TEST(Definition, ADefinitionWithoutAControlThePeriodDrivesFailsNamingIt) {
  // After the rename, the form has no control named progress.
  const std::string renamed = ChangedDefinition("object progress: TGauge", "object bar: TGauge");
  ASSERT_FALSE(renamed.empty());
  const std::string error = ReadError(renamed);
  EXPECT_NE(error.find("progress"), std::string::npos) << error;

  // The timer becomes a TButton, and its OnTimer line is dropped along with it. The error must
  // then name the class that was expected.
  const std::string wrongClass =
      ChangedDefinition("object progresstimer: TTimer\n    Enabled = False\n    OnTimer = progresstimerTimer",
                        "object progresstimer: TButton\n    Enabled = False");
  ASSERT_FALSE(wrongClass.empty());
  const std::string classError = ReadError(wrongClass);
  EXPECT_NE(classError.find("progresstimer of class TTimer"), std::string::npos) << classError;
}

}  // namespace
}  // namespace sonimira::test
