// The standard look of buttons: raised push buttons (a dark frame for the
// default one), check boxes and radio buttons left of their text, etched
// group boxes, focus rectangles, and owner-drawn buttons by WM_DRAWITEM.
#include <string>

#include "platform/user/widgets/button.h"
#include "platform/user/widgets/control_defs.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/menu_defs.h"
#include "platform/user/widgets/window_data.h"

namespace platform::user::widgets {

namespace {

// Side of the check or radio box in pixels. It is used both to place the box and to move the text
// past it.
constexpr int kBoxSize = 13;
// Pixels between the box and its text.
constexpr int kTextGap = 4;

// Asks the parent for the background brush with the given WM_CTLCOLOR message; the parent may also
// set text colours in dc. With no parent or a null answer, the face brush and standard colours are
// used.
HBRUSH Background(HWND hwnd, HDC dc, UINT ctlColor) {
  HWND parent = GetParent(hwnd);
  HBRUSH brush = nullptr;
  if (parent) brush = reinterpret_cast<HBRUSH>(SendMessageW(parent, ctlColor, reinterpret_cast<WPARAM>(dc),
                                                           reinterpret_cast<LPARAM>(hwnd)));
  if (!brush) {
    brush = GetSysColorBrush(COLOR_3DFACE);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(COLOR_3DFACE));
  }
  return brush;
}

// BS_CENTER equals BS_LEFT | BS_RIGHT, so the masked value picks one alignment, and 0 takes
// defaultAlign. For example, BS_RIGHT | BS_MULTILINE gives DT_WORDBREAK | DT_RIGHT, with no
// vertical centring.
UINT TextFormat(DWORD style, UINT defaultAlign) {
  UINT f = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
  switch (style & BS_CENTER) {
    case BS_LEFT: return f | DT_LEFT;
    case BS_RIGHT: return f | DT_RIGHT;
    case BS_CENTER: return f | DT_CENTER;
    default: return f | defaultAlign;
  }
}

// Text in the DC's colour, or embossed gray when disabled; returns the
// rectangle the text took (for the focus rectangle).
RECT DrawLabel(HDC dc, const std::u16string& text, RECT r, UINT format, bool enabled) {
  RECT measured = r;
  // Measures on a copy, so `r` stays the drawing area.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
  SetBkMode(dc, TRANSPARENT);
  if (enabled) {
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
  } else {
    // Disabled look: the text is drawn first in the highlight colour one pixel down and right,
    // then in gray text colour on top. The old colour is restored afterwards.
    const COLORREF old = SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    RECT shadow = r;
    OffsetRect(&shadow, 1, 1);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &shadow, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
    SetTextColor(dc, old);
  }
  // Where the text really stands inside `r`.
  const int w = measured.right - measured.left;
  const int h = measured.bottom - measured.top;
  int x = r.left;
  // DT_CALCRECT gives only the size, so the position is worked out as DrawTextW aligns it. For r
  // 0..100 and text 40 wide, centred gives x = 30 and right-aligned gives x = 60.
  if (format & DT_CENTER) x = r.left + (r.right - r.left - w) / 2;
  else if (format & DT_RIGHT) x = r.right - w;
  int y = r.top;
  // Vertical centring applies only to single-line text, which matches TextFormat.
  if ((format & DT_VCENTER) && (format & DT_SINGLELINE)) y = r.top + (r.bottom - r.top - h) / 2;
  return RECT{x, y, x + w, y + h};
}

void DrawImage(HDC dc, const ButtonLook& look, const RECT& r, bool pushed) {
  const int shift = pushed ? 1 : 0;
  if (look.style & BS_ICON) {
    // Icons are placed as 32 by 32 and centred in r. When pushed, they move one pixel down and
    // right, like the text.
    const int x = (r.left + r.right - 32) / 2 + shift;
    const int y = (r.top + r.bottom - 32) / 2 + shift;
    DrawIconEx(dc, x, y, reinterpret_cast<HICON>(look.image), 0, 0, 0, nullptr, DI_NORMAL);
    return;
  }
  auto bitmap = reinterpret_cast<HBITMAP>(look.image);
  BITMAP info{};
  // A handle that is not a bitmap fails GetObjectA, and then nothing is drawn.
  if (!GetObjectA(bitmap, sizeof info, &info)) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  const int x = (r.left + r.right - info.bmWidth) / 2 + shift;
  const int y = (r.top + r.bottom - info.bmHeight) / 2 + shift;
  BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  // The bitmap is selected out before DeleteDC, so the memory DC is deleted holding its original
  // object.
  SelectObject(memory, old);
  DeleteDC(memory);
}

void PaintPush(HWND hwnd, HDC dc, const ButtonLook& look, RECT r, const std::u16string& text) {
  // The background is filled first, so the frames and text that follow land on it.
  FillRect(dc, &r, Background(hwnd, dc, WM_CTLCOLORBTN));
  if (look.type == BS_DEFPUSHBUTTON) {
    // The default button wears a one-pixel dark frame outside its edge.
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    // Everything after this works inside the one-pixel frame.
    InflateRect(&r, -1, -1);
  }
  if (look.pushed) {
    // The pressed look is a flat shadow frame with a plain face, in place of the raised
    // DrawFrameControl edge.
    FrameRect(dc, &r, GetSysColorBrush(COLOR_3DSHADOW));
    RECT inner = r;
    InflateRect(&inner, -1, -1);
    FillSys(dc, inner, COLOR_3DFACE);
  } else {
    RECT face = r;
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH);
  }
  RECT content = r;
  // Text or image sits 4 pixels inside the edge; the focus rectangle sits at 3, just outside that
  // area.
  InflateRect(&content, -4, -4);
  // The picture replaces the text only when there is an image handle and BS_BITMAP or BS_ICON is
  // set.
  if (look.image && (look.style & (BS_BITMAP | BS_ICON))) {
    DrawImage(dc, look, content, look.pushed);
  } else {
    if (look.pushed) OffsetRect(&content, 1, 1);
    // Push faces always use the button text colour, whatever the parent set in WM_CTLCOLORBTN.
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawLabel(dc, text, content, TextFormat(look.style, DT_CENTER), look.enabled);
  }
  if (look.focus) {
    RECT focus = r;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

void PaintCheck(HWND hwnd, HDC dc, const ButtonLook& look, RECT r, const std::u16string& text) {
  FillRect(dc, &r, Background(hwnd, dc, WM_CTLCOLORSTATIC));
  const bool right = (look.style & BS_LEFTTEXT) != 0;
  // The box is centred vertically: a client area 20 high gives top = (0 + 20 - 13) / 2 = 3.
  const int top = (r.top + r.bottom - kBoxSize) / 2;
  // BS_LEFTTEXT puts the box at the right edge and the text to its left.
  RECT box{right ? r.right - kBoxSize : r.left, top, right ? r.right : r.left + kBoxSize, top + kBoxSize};
  const bool radio = look.type == BS_RADIOBUTTON || look.type == BS_AUTORADIOBUTTON;
  UINT state = radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
  if (look.check == BST_CHECKED) state |= DFCS_CHECKED;
  // Indeterminate is drawn with both DFCS_BUTTON3STATE and DFCS_CHECKED.
  if (look.check == BST_INDETERMINATE) state |= DFCS_BUTTON3STATE | DFCS_CHECKED;
  if (look.pushed) state |= DFCS_PUSHED;
  if (!look.enabled) state |= DFCS_INACTIVE;
  DrawFrameControl(dc, &box, DFC_BUTTON, state);
  RECT textRect = r;
  // The text rectangle loses the box plus the gap on the box's side, 17 pixels in all.
  if (right) textRect.right -= kBoxSize + kTextGap;
  else textRect.left += kBoxSize + kTextGap;
  const RECT took = DrawLabel(dc, text, textRect, TextFormat(look.style, DT_LEFT), look.enabled);
  // The focus rectangle frames only the text, one pixel larger and clipped to the client area.
  // With no text, none is drawn.
  if (look.focus && !text.empty()) {
    RECT focus = took;
    InflateRect(&focus, 1, 1);
    IntersectRect(&focus, &focus, &r);
    DrawFocusRect(dc, &focus);
  }
}

void PaintGroup(HWND hwnd, HDC dc, const ButtonLook& look, RECT r, const std::u16string& text) {
  // Only the label patch below is filled; the rest of the client area is left as it is.
  HBRUSH brush = Background(hwnd, dc, WM_CTLCOLORSTATIC);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  RECT frame = r;
  // The etched frame starts half a text line down, so its top edge runs through the middle of the
  // label.
  frame.top += tm.tmHeight / 2;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (text.empty()) return;
  RECT label{r.left + 8, r.top, r.right - 8, r.top + tm.tmHeight};
  RECT measured = label;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, DT_SINGLELINE | DT_CALCRECT);
  // A background patch reaching 2 pixels either side of the text, capped at label.right, breaks
  // the frame line behind the label.
  RECT back{label.left - 2, label.top, std::min(label.left + (measured.right - measured.left) + 2, label.right),
            label.bottom};
  FillRect(dc, &back, brush);
  DrawLabel(dc, text, label, DT_SINGLELINE | DT_LEFT, look.enabled);
}

void PaintOwnerDrawn(HWND hwnd, HDC dc, const ButtonLook& look, const RECT& r) {
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  dis.itemAction = ODA_DRAWENTIRE;
  // The parent learns pressed, focus and disabled through itemState, and draws the whole button
  // itself.
  dis.itemState = (look.pushed ? ODS_SELECTED : 0) | (look.focus ? ODS_FOCUS : 0) | (look.enabled ? 0 : ODS_DISABLED);
  dis.hwndItem = hwnd;
  dis.hDC = dc;
  dis.rcItem = r;
  // Without a parent, nothing is drawn.
  if (HWND parent = GetParent(hwnd)) SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

}  // namespace

// Owner-drawn buttons skip font selection and SaveDC; the parent gets the DC as it is.
void PaintButton(HWND hwnd, HDC dc, const ButtonLook& look) {
  RECT r{};
  GetClientRect(hwnd, &r);
  if (look.type == BS_OWNERDRAW) {
    PaintOwnerDrawn(hwnd, dc, look, r);
    return;
  }
  const std::u16string text = WindowText(hwnd);
  // SaveDC and RestoreDC undo the font, colours and background mode the painters set.
  const int saved = SaveDC(dc);
  SelectObject(dc, look.font);
  switch (look.type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      if (look.style & BS_PUSHLIKE) {
        ButtonLook pushLike = look;
        // A push-like check box or radio button looks pressed while checked or indeterminate, as
        // well as while held down.
        pushLike.pushed = look.pushed || look.check != BST_UNCHECKED;
        PaintPush(hwnd, dc, pushLike, r, text);
      } else {
        PaintCheck(hwnd, dc, look, r, text);
      }
      break;
    case BS_GROUPBOX: PaintGroup(hwnd, dc, look, r, text); break;
    // Push, default push and user buttons, and any other type value, get the push-button look.
    default: PaintPush(hwnd, dc, look, r, text); break;
  }
  RestoreDC(dc, saved);
}

std::u16string WindowText(HWND hwnd) {
  const int length = static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
  if (length <= 0) return {};
  // One extra unit leaves room for the terminator WM_GETTEXT writes.
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  const auto copied = SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  // Keeps only what was copied, clamped to 0..length, so a short or failed copy leaves no trailing
  // zeros.
  text.resize(static_cast<std::size_t>(std::max<LRESULT>(0, std::min<LRESULT>(copied, length))));
  return text;
}

}  // namespace platform::user::widgets
