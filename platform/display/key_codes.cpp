/*
 * Maps virtual-key codes to scan codes: digits and F1 to F10 by an offset from the first key of
 * their run, letters by their position in three QWERTY rows, and every other key by a linear
 * search of a fixed table.
 */
#include "platform/display/key_codes.h"

#include "platform/display/virtual_keys.h"

namespace platform::display {
namespace {

struct KeyScan {
  unsigned vk;
  unsigned scan;
};

// The US layout's key positions; letters and digits follow below.
constexpr KeyScan kNamedKeys[] = {
    {VK_ESCAPE, 0x01},    {VK_OEM_MINUS, 0x0C}, {VK_OEM_PLUS, 0x0D}, {VK_BACK, 0x0E},
    {VK_TAB, 0x0F},       {VK_OEM_4, 0x1A},     {VK_OEM_6, 0x1B},    {VK_RETURN, 0x1C},
    {VK_CONTROL, 0x1D},   {VK_LCONTROL, 0x1D},  {VK_RCONTROL, 0x1D}, {VK_OEM_1, 0x27},
    {VK_OEM_7, 0x28},     {VK_OEM_3, 0x29},     {VK_SHIFT, 0x2A},    {VK_LSHIFT, 0x2A},
    {VK_OEM_5, 0x2B},     {VK_OEM_COMMA, 0x33}, {VK_OEM_PERIOD, 0x34}, {VK_OEM_2, 0x35},
    {VK_DIVIDE, 0x35},    {VK_RSHIFT, 0x36},    {VK_MULTIPLY, 0x37}, {VK_MENU, 0x38},
    {VK_LMENU, 0x38},     {VK_RMENU, 0x38},     {VK_SPACE, 0x39},    {VK_CAPITAL, 0x3A},
    {VK_NUMLOCK, 0x45},   {VK_SCROLL, 0x46},    {VK_NUMPAD7, 0x47},  {VK_HOME, 0x47},
    {VK_NUMPAD8, 0x48},   {VK_UP, 0x48},        {VK_NUMPAD9, 0x49},  {VK_PRIOR, 0x49},
    {VK_SUBTRACT, 0x4A},  {VK_NUMPAD4, 0x4B},   {VK_LEFT, 0x4B},     {VK_NUMPAD5, 0x4C},
    {VK_CLEAR, 0x4C},     {VK_NUMPAD6, 0x4D},   {VK_RIGHT, 0x4D},    {VK_ADD, 0x4E},
    {VK_NUMPAD1, 0x4F},   {VK_END, 0x4F},       {VK_NUMPAD2, 0x50},  {VK_DOWN, 0x50},
    {VK_NUMPAD3, 0x51},   {VK_NEXT, 0x51},      {VK_NUMPAD0, 0x52},  {VK_INSERT, 0x52},
    {VK_DECIMAL, 0x53},   {VK_DELETE, 0x53},    {VK_OEM_102, 0x56},  {VK_F11, 0x57},
    {VK_F12, 0x58},       {VK_LWIN, 0x5B},      {VK_RWIN, 0x5C},     {VK_APPS, 0x5D},
    {VK_PAUSE, 0x45},     {VK_SNAPSHOT, 0x37},
};

// The rows are separated by NUL, and the array's own terminator ends the third row, so row reaches
// 3 only after the last letter and kLetterRowStart is never indexed past its end.
constexpr char kLetterRows[] = "QWERTYUIOP\0ASDFGHJKL\0ZXCVBNM";
constexpr unsigned kLetterRowStart[] = {0x10, 0x1E, 0x2C};

unsigned LetterScan(unsigned vk) {
  unsigned row = 0, column = 0;
  for (char c : kLetterRows) {
    if (c == '\0') {
      ++row;
      column = 0;
      continue;
    }
    // For example, 'E' is column 2 of row 0, which gives 0x10 + 2 = 0x12.
    if (static_cast<unsigned>(c) == vk) return kLetterRowStart[row] + column;
    ++column;
  }
  return 0;
}

}  // namespace

unsigned ScanCodeFromVk(unsigned vk) {
  // '1' to '9' take consecutive codes from 0x02 and '0' comes after them at 0x0B; '5' gives 0x02 +
  // 4 = 0x06.
  if (vk >= '1' && vk <= '9') return 0x02 + (vk - '1');
  if (vk == '0') return 0x0B;
  if (vk >= 'A' && vk <= 'Z') return LetterScan(vk);
  if (vk >= VK_F1 && vk <= VK_F10) return 0x3B + (vk - VK_F1);
  // The first entry with a matching vk wins; several virtual keys share one scan code, and a vk
  // matching no entry gives 0.
  for (const KeyScan& key : kNamedKeys)
    if (key.vk == vk) return key.scan;
  return 0;
}

}  // namespace platform::display
