// The wide entry points: UTF-16 in and out, the narrow ones underneath.
#include <algorithm>
#include <array>
#include <string>

#include "media/mci.h"
#include "platform/base/utf.h"

MCIERROR mciSendCommandW(MCIDEVICEID id, UINT command, DWORD_PTR flags, DWORD_PTR param) {
  // Only an open with a parameter block carries strings to convert. Every other command, and an
  // open without a block, goes to the narrow entry unchanged.
  if (command != MCI_OPEN || !param) return mciSendCommandA(id, command, flags, param);
  auto* wide = reinterpret_cast<MCI_OPEN_PARMSW*>(param);
  // A null wide string becomes an empty narrow string here, but the pointers below test the wide
  // field, so a name that was not given stays null rather than becoming "".
  auto narrow = [](LPCWSTR text) {
    return text ? platform::Utf16ToUtf8(std::u16string_view(text)) : std::string();
  };
  const std::string type = narrow(wide->lpstrDeviceType);
  const std::string element = narrow(wide->lpstrElementName);
  const std::string alias = narrow(wide->lpstrAlias);
  // The narrow strings point into type, element and alias, which live until this function returns,
  // past the narrow call.
  MCI_OPEN_PARMSA parms;
  parms.dwCallback = wide->dwCallback;
  parms.lpstrDeviceType = wide->lpstrDeviceType ? type.c_str() : nullptr;
  parms.lpstrElementName = wide->lpstrElementName ? element.c_str() : nullptr;
  parms.lpstrAlias = wide->lpstrAlias ? alias.c_str() : nullptr;
  const MCIERROR error = mciSendCommandA(id, command, flags, reinterpret_cast<DWORD_PTR>(&parms));
  // The new device id is copied back only on success.
  if (error == 0) wide->wDeviceID = parms.wDeviceID;
  return error;
}

BOOL mciGetErrorStringW(MCIERROR error, LPWSTR buffer, UINT length) {
  if (!buffer || length == 0) return FALSE;
  buffer[0] = 0;
  // Narrow text goes through a fixed 1024-byte buffer, so a longer message would be cut before
  // conversion.
  std::array<char, 1024> text{};
  if (!mciGetErrorStringA(error, text.data(), static_cast<UINT>(text.size()))) return FALSE;
  const std::u16string wide = platform::Utf8ToUtf16(text.data());
  // Counts are in UTF-16 units: with length 5, four units are copied plus the terminator.
  const std::size_t count = std::min<std::size_t>(wide.size(), length - 1);
  std::copy_n(wide.begin(), count, buffer);
  buffer[count] = 0;
  return TRUE;
}
