// Start-up cost of the main window definition: reading it (controls created,
// properties set, pictures loaded from files) and writing it back.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>

#include "framework/definition.h"
#include "framework/register_classes.h"
#include "tests/framework/main_window_classes.h"

namespace {

using framework::TBytes;

struct Resources {
  std::string text;
  std::map<std::string, TBytes> files;
};

// Reads the definition text and the five picture files on the first call only, into a
// function-local static, so neither benchmark's timed loop touches the disk; a file that cannot be
// opened reads as an empty string.
const Resources& Loaded() {
  static const Resources r = [] {
    Resources res;
    const std::string dir = SONIMIRA_RESOURCES;
    auto read = [&](const std::string& name) {
      std::ifstream in(dir + "/" + name, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    res.text = read("FrmMain.def");
    for (const char* name : {"FrmMain.Icon.ico", "Image1.Picture.ico", "Image2.Picture.jpg",
                             "Image3.Picture.jpg", "Image4.Picture.jpg"}) {
      std::string data = read(name);
      res.files[name] = TBytes(data.begin(), data.end());
    }
    return res;
  }();
  return r;
}

// LoadBinary serves pictures from the preloaded map and reports any name that is not one of the
// five as absent by returning nullopt.
framework::TReadOptions Options() {
  framework::TReadOptions o;
  o.SourceName = "FrmMain.def";
  o.SkipClasses = {"TSkinData"};  // a layer above the framework
  o.LoadBinary = [](const std::string& name) -> std::optional<TBytes> {
    auto it = Loaded().files.find(name);
    if (it == Loaded().files.end()) return std::nullopt;
    return it->second;
  };
  return o;
}

void BM_ReadMainWindowDefinition(benchmark::State& state) {
  framework::RegisterFrameworkClasses();
  framework::RegisterClass(framework::test::TMediaPlayer::StaticClass());
  const auto options = Options();
  // Each iteration builds and destroys a fresh form, so the timing covers creating every control,
  // setting its properties and copying the picture bytes, not just parsing the text.
  for (auto _ : state) {
    framework::test::TFrmMain form;
    framework::ReadDefinition(form, Loaded().text, options);
    benchmark::DoNotOptimize(form.ComponentCount());
  }
}
BENCHMARK(BM_ReadMainWindowDefinition)->Unit(benchmark::kMicrosecond);

void BM_WriteMainWindowDefinition(benchmark::State& state) {
  framework::RegisterFrameworkClasses();
  framework::RegisterClass(framework::test::TMediaPlayer::StaticClass());
  framework::test::TFrmMain form;
  // The form is read once, outside the loop, so only WriteDefinition is timed.
  framework::ReadDefinition(form, Loaded().text, Options());
  for (auto _ : state) benchmark::DoNotOptimize(framework::WriteDefinition(form));
}
BENCHMARK(BM_WriteMainWindowDefinition)->Unit(benchmark::kMicrosecond);

}  // namespace
