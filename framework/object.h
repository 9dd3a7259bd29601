// The root of the framework's classes: every object knows its class, its
// class name ("TButton", "TFrmMain") and which classes it descends from.
#pragma once

#include <string>
#include <string_view>

#include "framework/class_info.h"

namespace framework {

class TFiler;

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClass();
  // Every class with published properties or its own class name overrides
  // this to return its StaticClass().
  virtual const TClassInfo& ClassInfo() const { return StaticClass(); }

  const std::string& ClassName() const { return ClassInfo().Name(); }
  bool InheritsFrom(std::string_view className) const { return ClassInfo().InheritsFrom(className); }
  bool InheritsFrom(const TClassInfo& info) const { return ClassInfo().InheritsFrom(info); }
};

// An object whose published properties a definition can store, and that can
// copy another of its kind with Assign.
class TPersistent : public TObject {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Copies `source`; a class that cannot copy it raises EConvertError.
  virtual void Assign(const TPersistent& source);
  // Declares properties that are not published, such as binary data the
  // object stores itself (the skin component's SkinStream, a picture).
  virtual void DefineProperties(TFiler& filer);
};

}  // namespace framework
