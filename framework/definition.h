// Window definitions: a text format of our own that holds a form and its
// components with their properties.
//
//   object FrmMain: TFrmMain
//     Caption = "Tonaliva - Lullowave"      strings in UTF-8, \" \\ \r \n \t \xHH
//     BorderIcons = [biSystemMenu, biMinimize]
//     Font.Height = -11                     properties of contained objects
//     Color = clBtnFace                     integers, identifiers, $hex
//     Lines = (                             string lists
//       "first line"
//     )
//     Picture = file "Image2.Picture.jpg"   binary data from a file beside it
//     SkinStream = {00000000}               or inline as hexadecimal
//     OnClick = t1Click                     event bound to a handler by name
//     object t1: TButton                    nested components
//     end
//   end
//
// Comments run from "//" to the end of the line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/filer.h"

namespace framework {

class TComponent;

struct TReadOptions {
  // Names the definition in error messages ("FrmMain.def:12: ...").
  std::string SourceName = "definition";
  // Loads a binary file referenced by name; nothing when it cannot.
  std::function<std::optional<TBytes>(const std::string& fileName)> LoadBinary;
  // Objects of these classes are checked for form and then left out (with
  // everything nested in them): for programs and tests that do not link the
  // layer a class lives in.
  std::vector<std::string> SkipClasses;
};

// Reads `text` into the existing `root`: the outer object's class must be
// the root's class, its components are created by class name from the class
// registry, owned by the root, and their properties set by name. After the
// whole definition was read every new component and the root get Loaded().
// A malformed definition raises EReadError naming the line; the components
// created by the failed read are freed again.
void ReadDefinition(TComponent& root, std::string_view text, const TReadOptions& options = {});

// Reads the file at `path`; binary files are looked up beside it.
void ReadDefinitionFile(TComponent& root, const std::string& path);

struct TWriteOptions {
  // Stores binary data under `fileName` (chosen by the writer); when unset,
  // binary data is written inline as hexadecimal.
  std::function<void(const std::string& fileName, const TBytes& data)> SaveBinary;
};

// Writes `root` and the components it owns; values equal to their default
// are left out. Reading the result and writing again gives the same text.
std::string WriteDefinition(TComponent& root, const TWriteOptions& options = {});

}  // namespace framework
