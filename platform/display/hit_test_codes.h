// The window layer's hit-test answers that matter to a back end: the caption
// (the desktop moves the surface) and the sizing borders (the desktop resizes
// it). The numbers are the platform's HT* codes.
#pragma once

namespace platform::display::hit {

inline constexpr int kCaption = 2;       // HTCAPTION
inline constexpr int kLeft = 10;         // HTLEFT
inline constexpr int kRight = 11;        // HTRIGHT
inline constexpr int kTop = 12;          // HTTOP
inline constexpr int kTopLeft = 13;      // HTTOPLEFT
inline constexpr int kTopRight = 14;     // HTTOPRIGHT
inline constexpr int kBottom = 15;       // HTBOTTOM
inline constexpr int kBottomLeft = 16;   // HTBOTTOMLEFT
inline constexpr int kBottomRight = 17;  // HTBOTTOMRIGHT

inline constexpr bool IsSizingBorder(int code) { return code >= kLeft && code <= kBottomRight; }
inline constexpr bool MovesLeftEdge(int code) {
  return code == kLeft || code == kTopLeft || code == kBottomLeft;
}
inline constexpr bool MovesRightEdge(int code) {
  return code == kRight || code == kTopRight || code == kBottomRight;
}
inline constexpr bool MovesTopEdge(int code) {
  return code == kTop || code == kTopLeft || code == kTopRight;
}
inline constexpr bool MovesBottomEdge(int code) {
  return code == kBottom || code == kBottomLeft || code == kBottomRight;
}

}  // namespace platform::display::hit
