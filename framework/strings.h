// A list of text lines: a memo's Lines, the skin component's Skin3rd rows.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/object.h"

namespace framework {

class TStrings : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  int Count() const { return static_cast<int>(m_lines.size()); }
  // The line at `index`; empty text out of range.
  const std::string& Strings(int index) const;
  const std::string& operator[](int index) const { return Strings(index); }
  // Replaces the line at `index`; does nothing out of range.
  void Put(int index, const std::string& line);

  // Appends a line; returns its index.
  int Add(const std::string& line);
  // Inserts before `index` (clamped to 0 .. Count()).
  void Insert(int index, const std::string& line);
  void Delete(int index);
  void Clear();
  // First line equal to `line` (letter case ignored), -1 when none.
  int IndexOf(std::string_view line) const;

  // Every line followed by CR LF. Setting it splits at CR LF, CR or LF; a
  // final line break adds no empty line.
  std::string Text() const;
  void SetText(std::string_view text);

  // "Name=Value" rows: the part before the first "=" and the part after it.
  std::string Names(int index) const;
  std::string ValueFromIndex(int index) const;
  // The value of the first row whose name is `name` (letter case ignored).
  std::string Values(std::string_view name) const;
  // Index of the first row named `name`, -1 when none.
  int IndexOfName(std::string_view name) const;

  const std::vector<std::string>& Lines() const { return m_lines; }
  void Assign(const TPersistent& source) override;
  bool Equals(const TStrings& other) const { return m_lines == other.m_lines; }

  // Called after every change (the memo repaints from it).
  std::function<void()> OnChange;

 private:
  void Changed();

  std::vector<std::string> m_lines;
};

class TStringList : public TStrings {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
};

}  // namespace framework
