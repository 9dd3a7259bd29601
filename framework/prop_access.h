// Published properties read and written by name, as the skin engine and the
// definition reader use them. A missing property reads as -1, empty text or
// nil, and writing one does nothing. Names ignore letter case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/class_info.h"

namespace framework {

class TObject;
class TPersistent;

const TPropInfo* GetPropInfo(const TObject& instance, std::string_view name);
bool IsPublishedProp(const TObject& instance, std::string_view name);
// The property's kind, or nothing when it is missing.
std::optional<TPropKind> PropKind(const TObject& instance, std::string_view name);

// Integer, enumeration (the ordinal) and set (the member bits); -1 for a
// missing property or one of another kind.
std::int64_t GetOrdProp(const TObject& instance, std::string_view name);
void SetOrdProp(TObject& instance, std::string_view name, std::int64_t value);

// Enumeration member name ("bsSingle", "True"); empty for a missing property
// or one of another kind. Setting an unknown member does nothing.
std::string GetEnumProp(const TObject& instance, std::string_view name);
void SetEnumProp(TObject& instance, std::string_view name, std::string_view value);

// Set members as text: "[biSystemMenu,biMinimize]".
std::string GetSetProp(const TObject& instance, std::string_view name);
void SetSetProp(TObject& instance, std::string_view name, std::string_view value);

std::string GetStrProp(const TObject& instance, std::string_view name);
void SetStrProp(TObject& instance, std::string_view name, const std::string& value);

// Object and string-list properties: the contained object, or nullptr.
TPersistent* GetObjectProp(TObject& instance, std::string_view name);

TMethod GetMethodProp(const TObject& instance, std::string_view name);
void SetMethodProp(TObject& instance, std::string_view name, TMethod method);

// Any ordinal or string property as text (integers by identifier when they
// have one); empty for a missing property or another kind.
std::string GetPropValue(const TObject& instance, std::string_view name);
// Converts `text` to the property's kind (integer, enumeration, set or
// string) and writes it. Returns false, changing nothing, for a missing
// property, another kind or text that does not convert.
bool SetPropValue(TObject& instance, std::string_view name, std::string_view text);

// The text conversions the definition reader and writer share.
std::optional<std::int64_t> ParseIntegerText(std::string_view text, const TIdentTable* idents);
std::string IntegerToText(std::int64_t value, const TIdentTable* idents);
std::optional<std::int64_t> ParseEnumText(const TPropInfo& prop, std::string_view text);
std::string EnumToText(const TPropInfo& prop, std::int64_t ordinal);
std::optional<std::uint32_t> ParseSetText(const TPropInfo& prop, std::string_view text);
std::string SetToText(const TPropInfo& prop, std::uint32_t bits);

}  // namespace framework
