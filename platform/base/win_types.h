// The platform's basic types and helper macros, with the platform's own names
// and sizes, so that code written against the window system reads as it does
// there. Every layer of the platform and everything above includes this.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ATOM = WORD;
using COLORREF = DWORD;
using WCHAR = char16_t;
using LPCSTR = const char*;
using LPSTR = char*;
using LPCWSTR = const char16_t*;
using LPWSTR = char16_t*;
using LPVOID = void*;
using LPCVOID = const void*;
using HANDLE = void*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Handles are distinct pointer types to incomplete structs, so one kind of
// handle never converts silently into another. Their values are table keys
// (see handle_table.h), never addresses.
#define SONIMIRA_DECLARE_HANDLE(name) \
  struct name##__;                    \
  using name = name##__*

SONIMIRA_DECLARE_HANDLE(HWND);
SONIMIRA_DECLARE_HANDLE(HINSTANCE);
SONIMIRA_DECLARE_HANDLE(HDC);
SONIMIRA_DECLARE_HANDLE(HBITMAP);
SONIMIRA_DECLARE_HANDLE(HBRUSH);
SONIMIRA_DECLARE_HANDLE(HPEN);
SONIMIRA_DECLARE_HANDLE(HFONT);
SONIMIRA_DECLARE_HANDLE(HRGN);
SONIMIRA_DECLARE_HANDLE(HICON);
SONIMIRA_DECLARE_HANDLE(HMENU);
SONIMIRA_DECLARE_HANDLE(HHOOK);
SONIMIRA_DECLARE_HANDLE(HPALETTE);
SONIMIRA_DECLARE_HANDLE(HIMAGELIST__HANDLE);
using HIMAGELIST = HIMAGELIST__HANDLE;
using HGDIOBJ = void*;
using HCURSOR = HICON;
using HMODULE = HINSTANCE;

struct POINT {
  LONG x = 0;
  LONG y = 0;
};

struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
};

struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};

using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}
inline constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
inline constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
inline constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

inline constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
inline constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
inline constexpr BYTE LOBYTE(std::uintptr_t v) { return static_cast<BYTE>(v & 0xFF); }
inline constexpr BYTE HIBYTE(std::uintptr_t v) { return static_cast<BYTE>((v >> 8) & 0xFF); }
inline constexpr DWORD MAKELONG(WORD lo, WORD hi) {
  return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16);
}
inline constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return MAKELONG(lo, hi); }
inline constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
  return static_cast<LPARAM>(static_cast<std::int32_t>(MAKELONG(lo, hi)));
}
inline constexpr LRESULT MAKELRESULT(WORD lo, WORD hi) { return MAKELPARAM(lo, hi); }
// Signed coordinates packed in an lParam (screen points may be negative).
inline constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lp))); }
inline constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lp))); }
inline constexpr LPARAM POINTTOLPARAM(POINT p) {
  return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

// A colour with its top byte set names a system colour (index in the low
// byte); gdi's ResolveColor turns any COLORREF into plain RGB.
inline constexpr bool IsSystemColorRef(COLORREF c) { return (c & 0xFF000000u) != 0; }
