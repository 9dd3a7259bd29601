// A small window on the real desktop: the standard frame (caption drag,
// minimise, close), a few child windows that paint and react to the mouse,
// and a one-second timer. Closing the window ends the program.
#include <cstdio>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace {

// Builds a demo window from three registered window classes whose procedures share the file-level
// counters and status handle. A button procedure bumps the click count on each completed press,
// and the main procedure bumps the seconds count on each timer tick. Both then call UpdateStatus
// to rewrite and repaint the status label. main stores the label in g_status before the first
// UpdateStatus call and before starting the timer, then runs the message loop until WM_DESTROY
// posts quit.
constexpr COLORREF kFace = RGB(212, 208, 200);
int g_clicks = 0;
int g_seconds = 0;
HWND g_status = nullptr;

void UpdateStatus() {
  // The text is rebuilt from both counters on every call, so with 3 clicks and 12 seconds it
  // carries 3 and then 12.
  const std::string text = "Kliknutí: " + std::to_string(g_clicks) + "   Sekundy: " + std::to_string(g_seconds);
  SetWindowTextA(g_status, text.c_str());
  // TRUE erases the background, which matters because the label draws its text transparently, so
  // without it the old digits would stay under the new ones.
  InvalidateRect(g_status, nullptr, TRUE);
}

void PaintText(HWND hwnd, HDC dc, UINT format) {
  char16_t text[128];
  // The 128-element buffer caps the drawn text at 127 characters plus the terminator.
  GetWindowTextW(hwnd, text, 128);
  RECT r;
  GetClientRect(hwnd, &r);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text, -1, &r, format);
}

// A push button: raised, sunken while held, counts clicks.
LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      // Mouse capture doubles as the pressed state; it is held only from WM_LBUTTONDOWN until
      // WM_LBUTTONUP or until capture is lost.
      const bool pressed = GetCapture() == hwnd;
      DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
      // Shifts the caption one pixel right and down so it looks pushed in.
      if (pressed) OffsetViewportOrgEx(dc, 1, 1, nullptr);
      HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
      PaintText(hwnd, dc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      SelectObject(dc, old);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetCapture(hwnd);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_LBUTTONUP:
      // A click counts only if this button still holds capture, meaning the press began here and
      // was not interrupted.
      if (GetCapture() == hwnd) {
        ReleaseCapture();
        InvalidateRect(hwnd, nullptr, TRUE);
        ++g_clicks;
        UpdateStatus();
      }
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

// A sunken text field.
LRESULT LabelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    RECT r;
    GetClientRect(hwnd, &r);
    // Insets the text 6 pixels from the left and right edges.
    InflateRect(&r, -6, 0);
    SetBkMode(dc, TRANSPARENT);
    char16_t text[128];
    GetWindowTextW(hwnd, text, 128);
    DrawTextW(dc, text, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_TIMER:
      ++g_seconds;
      UpdateStatus();
      return 0;
    case WM_DESTROY:
      // Timer id 1 matches the SetTimer call in main.
      KillTimer(hwnd, 1);
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

void Register(const char* name, WNDPROC proc, HBRUSH background) {
  WNDCLASSEXA wc;
  wc.lpfnWndProc = proc;
  wc.hbrBackground = background;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassExA(&wc);
}

}  // namespace

int main() {
  if (!platform::user::CurrentBackend()) return 1;
  platform::user::CurrentBackend()->SetApplicationName("Sonimira");
  HBRUSH face = CreateSolidBrush(kFace);
  Register("DemoMain", MainProc, face);
  Register("DemoButton", ButtonProc, face);
  // Win32 convention: a system colour index plus one may stand in for a brush.
  Register("DemoLabel", LabelProc, reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1)));

  // WS_CLIPCHILDREN keeps the main window's erase and paint from drawing over the buttons and
  // label.
  HWND main = CreateWindowExA(0, "DemoMain", "Sonimira – okno", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU |
                                                                  WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                              CW_USEDEFAULT, CW_USEDEFAULT, 540, 431, nullptr, nullptr, nullptr, nullptr);
  if (!main) return 1;
  const char* names[] = {"Les", "Moře", "Déšť", "Ptáci", "Melodie 1", "Melodie 2", "Melodie 3", "Brain vlny"};
  // Lays out two rows of four with steps of 125 by 60 pixels, so i=5 lands at column 1, row 1,
  // which is x=145, y=90; control ids run from 100 to 107.
  for (int i = 0; i < 8; ++i)
    CreateWindowExA(0, "DemoButton", names[i], WS_CHILD | WS_VISIBLE, 20 + (i % 4) * 125, 30 + (i / 4) * 60, 110,
                    40, main, reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(100 + i)), nullptr, nullptr);
  g_status = CreateWindowExA(WS_EX_CLIENTEDGE, "DemoLabel", "", WS_CHILD | WS_VISIBLE, 20, 330, 485, 28, main,
                             reinterpret_cast<HMENU>(200), nullptr, nullptr);
  UpdateStatus();
  SetTimer(main, 1, 1000, nullptr);
  ShowWindow(main, SW_SHOW);
  UpdateWindow(main);

  MSG msg;
  // GetMessage returns 0 for WM_QUIT and -1 on error, and the > 0 test ends the loop on either.
  while (GetMessage(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  DeleteObject(face);
  // After WM_QUIT, wParam holds the code passed to PostQuitMessage, here 0.
  return static_cast<int>(msg.wParam);
}
