/*
 * Builds the root class records once each, TPersistent's parented by TObject's, and gives Assign
 * and DefineProperties their base behaviour.
 */
#include "framework/object.h"

#include "framework/exception.h"

namespace framework {

const TClassInfo& TObject::StaticClass() {
  static const TClassInfo info("TObject", nullptr);
  return info;
}

const TClassInfo& TPersistent::StaticClass() {
  static const TClassInfo info("TPersistent", &TObject::StaticClass());
  return info;
}

void TPersistent::Assign(const TPersistent& source) {
  // Example message: "Cannot assign a TLabel to a TButton".
  throw EConvertError("Cannot assign a " + source.ClassName() + " to a " + ClassName());
}

void TPersistent::DefineProperties(TFiler&) {}

}  // namespace framework
