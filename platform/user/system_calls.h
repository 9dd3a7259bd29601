// System metrics and parameters, version and thread identity: the classic
// look's numbers, consistent with the frame this layer draws.
#pragma once

#include "platform/user/messages.h"
#include "platform/user/user_types.h"

// Classic values (SM_CYCAPTION 19 = an 18-pixel caption plus its line,
// SM_CXFRAME 4, SM_CXDLGFRAME 3, SM_CXBORDER 1, SM_CXEDGE 2, SM_CYMENU 19,
// SM_CXSIZE 18, scroll bars 16, small icons 16); the screen from the back
// end. Unknown indices give 0.
int GetSystemMetrics(int index);
// SPI_GETNONCLIENTMETRICS (caption font bold, menu and message fonts),
// SPI_GETWORKAREA, SPI_GETGRADIENTCAPTIONS (TRUE), SPI_GETFLATMENU (FALSE),
// SPI_GETDRAGFULLWINDOWS (TRUE). FALSE for others or a bad cbSize.
BOOL SystemParametersInfoW(UINT action, UINT param, LPVOID data, UINT winIni);
BOOL SystemParametersInfoA(UINT action, UINT param, LPVOID data, UINT winIni);
inline BOOL SystemParametersInfo(UINT action, UINT param, LPVOID data, UINT winIni) {
  return SystemParametersInfoA(action, param, data, winIni);
}
// An NT-family system, version 5.1, build 2600: 0x0A280105 (high bit clear).
DWORD GetVersion();
