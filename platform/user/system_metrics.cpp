// System metrics and parameters of the classic look, and the version.
#include <cstring>

#include "platform/base/utf.h"
#include "platform/gdi/gdi.h"
#include "platform/user/internal/ops.h"
#include "platform/user/system_calls.h"

using namespace platform::user::detail;

int GetSystemMetrics(int index) {
  // Every screen-dependent value is derived from the back end's screen size on each call.
  const SIZE screen = ScreenSize();
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXVIRTUALSCREEN:
      return screen.cx;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
      return screen.cy;
    // Screen height minus the 19-pixel caption: a 600-pixel screen gives 581.
    case SM_CYFULLSCREEN: return screen.cy - 19;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
      return 16;
    case SM_CYCAPTION: return 19;  // an 18-pixel caption and its line
    case SM_CYSMCAPTION: return 16;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
      return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
      return 16;
    case SM_CYMENU: return 19;
    case SM_CXSIZE:
    case SM_CYSIZE:
      return 18;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE:
      return 12;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE:
      return 18;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXMINTRACK: return 112;
    case SM_CYMINTRACK: return 27;
    case SM_CXMAXTRACK: return screen.cx + 12;
    case SM_CYMAXTRACK: return screen.cy + 12;
    // Grows the screen size by 8 in each direction, so an 800 by 600 screen gives 808 by 608.
    case SM_CXMAXIMIZED: return screen.cx + 8;
    case SM_CYMAXIMIZED: return screen.cy + 8;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 24;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
      return 4;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
      return 13;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_MOUSEWHEELPRESENT: return 1;
    case SM_CMONITORS: return 1;
    default: return 0;
  }
}

namespace {

// Declared only; each LOGFONT form has its own specialisation below.
template <typename LF>
void SetFace(LF& font, const char* face);

template <>
void SetFace(LOGFONTW& font, const char* face) {
  // The UTF-8 face name is converted to UTF-16 for the wide structure.
  const std::u16string wide = platform::Utf8ToUtf16(face);
  std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
  // At most LF_FACESIZE - 1 units are copied after the zero fill, so the last unit always stays a
  // terminator.
  std::copy_n(wide.data(), std::min<std::size_t>(wide.size(), LF_FACESIZE - 1), font.lfFaceName);
}

template <>
void SetFace(LOGFONTA& font, const char* face) {
  std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
  // The memset and the LF_FACESIZE - 1 limit together leave a terminator even when the face name
  // is too long.
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
}

template <typename LF>
LF UiFont(int weight) {
  LF font{};
  // A negative height asks for that character height in GDI's convention, not a cell height.
  font.lfHeight = -11;  // 8 points at 96 dpi
  font.lfWeight = weight;
  font.lfCharSet = DEFAULT_CHARSET;
  SetFace(font, "Tahoma");
  return font;
}

template <typename NCM>
void FillMetrics(NCM& m) {
  using LF = decltype(m.lfCaptionFont);
  m.iBorderWidth = 1;
  m.iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  m.iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
  m.iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
  m.iCaptionHeight = GetSystemMetrics(SM_CYSIZE);
  // Caption fonts are bold (700); the menu, status and message fonts are normal weight (400).
  m.lfCaptionFont = UiFont<LF>(700);
  m.iSmCaptionWidth = GetSystemMetrics(SM_CXSMSIZE);
  m.iSmCaptionHeight = GetSystemMetrics(SM_CYSMSIZE);
  m.lfSmCaptionFont = UiFont<LF>(700);
  m.iMenuWidth = GetSystemMetrics(SM_CXMENUSIZE);
  m.iMenuHeight = GetSystemMetrics(SM_CYMENUSIZE);
  m.lfMenuFont = UiFont<LF>(400);
  m.lfStatusFont = UiFont<LF>(400);
  m.lfMessageFont = UiFont<LF>(400);
}

template <typename NCM>
BOOL Parameters(UINT action, UINT param, LPVOID data) {
  switch (action) {
    case SPI_GETNONCLIENTMETRICS: {
      auto* m = static_cast<NCM*>(data);
      // cbSize must equal the structure's size for this A or W form, and param must be 0 or that
      // same size; anything else fails without writing.
      if (!m || m->cbSize != sizeof(NCM) || (param != 0 && param != sizeof(NCM))) return FALSE;
      FillMetrics(*m);
      return TRUE;
    }
    case SPI_GETWORKAREA: {
      auto* r = static_cast<RECT*>(data);
      if (!r) return FALSE;
      const SIZE screen = ScreenSize();
      *r = RECT{0, 0, screen.cx, screen.cy};
      return TRUE;
    }
    case SPI_GETGRADIENTCAPTIONS:
    case SPI_GETDRAGFULLWINDOWS:
    case SPI_GETFLATMENU: {
      auto* flag = static_cast<BOOL*>(data);
      if (!flag) return FALSE;
      *flag = action == SPI_GETFLATMENU ? FALSE : TRUE;
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

// The winIni argument is ignored; nothing is ever stored.
BOOL SystemParametersInfoW(UINT action, UINT param, LPVOID data, UINT) {
  return Parameters<NONCLIENTMETRICSW>(action, param, data);
}

BOOL SystemParametersInfoA(UINT action, UINT param, LPVOID data, UINT) {
  return Parameters<NONCLIENTMETRICSA>(action, param, data);
}

DWORD GetVersion() {
  // Major 5, minor 1 in the low word; build 2600 in the high word; the top
  // bit clear marks the NT family.
  return 0x0A280105u;
}
