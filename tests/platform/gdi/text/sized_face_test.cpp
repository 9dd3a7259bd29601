// The layer under the fonts: face files read once, synthetic styles, and
// the glyph cache that makes repeated drawing render nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/gdi/text/face_file.h"
#include "platform/gdi/text/font_resolver.h"
#include "platform/gdi/text/sized_face.h"

using namespace platform::text;

namespace {

// Arial is resolved without bold or italic, so any weight or slant in the result comes from the
// SizeRequest.
std::shared_ptr<SizedFace> Regular(SizeRequest request) {
  const ResolvedFace found = ResolveFace("Arial", false, false);
  return SizedFace::Create(LoadFaceFile(found.file, found.index), request);
}

// The total of all coverage bytes, used as a measure of how much ink a glyph has.
long Coverage(const Glyph& g) {
  long sum = 0;
  for (std::uint8_t c : g.coverage) sum += c;
  return sum;
}

// Mean ink column of a glyph's row, in 1/256 pixels.
long RowCentre(const Glyph& g, int row) {
  // For a row with coverage {0, 255, 255, 0}: weighted = 255*256 + 255*512, total = 510, so the
  // result is 384, which is 1.5 pixels. A row with no ink gives -1.
  long weighted = 0, total = 0;
  for (int x = 0; x < g.width; ++x) {
    const int c = g.coverage[static_cast<std::size_t>(row * g.width + x)];
    weighted += static_cast<long>(c) * x * 256;
    total += c;
  }
  return total ? weighted / total : -1;
}

TEST(FaceFile, IsReadOnceAndBadFilesAreRefused) {
  const ResolvedFace found = ResolveFace("Arial", false, false);
  auto first = LoadFaceFile(found.file, found.index);
  ASSERT_NE(first, nullptr);
  // A second load with the same path and index must return the very same shared object, so the
  // face file is read only once.
  EXPECT_EQ(LoadFaceFile(found.file, found.index), first);
  EXPECT_EQ(LoadFaceFile("/nonexistent/font.ttf", 0), nullptr);
  EXPECT_EQ(LoadFaceFile("", 0), nullptr);

  const std::string junk = ::testing::TempDir() + "not_a_font.ttf";
  std::ofstream(junk, std::ios::binary) << "this is not a font file at all";
  auto junkFile = LoadFaceFile(junk, 0);
  ASSERT_NE(junkFile, nullptr);
  EXPECT_EQ(SizedFace::Create(junkFile, SizeRequest{-13}), nullptr);
  EXPECT_EQ(SizedFace::Create(nullptr, SizeRequest{-13}), nullptr);
  EXPECT_NE(SizedFace::Create(first, SizeRequest{-13}), nullptr);
}

TEST(SizedFace, SyntheticBoldIsWiderAndDarker) {
  auto regular = Regular(SizeRequest{-20});
  // In these requests the third and fourth fields ask for synthetic bold and synthetic italic.
  auto bold = Regular(SizeRequest{-20, 0, true, false});
  ASSERT_TRUE(regular && bold);
  for (char32_t c : {U'l', U'm', U'Ř'}) {
    EXPECT_GT(bold->GlyphFor(c).advance, regular->GlyphFor(c).advance);
    // Bold must carry more than 1.25 times the regular ink, in integer arithmetic: regular
    // coverage of 400 needs bold above 500.
    EXPECT_GT(Coverage(bold->GlyphFor(c)), Coverage(regular->GlyphFor(c)) * 5 / 4);
  }
  EXPECT_GT(bold->Metrics().aveCharWidth, regular->Metrics().aveCharWidth);
  // Emboldening widens glyphs and the average width but must leave the cell height as it is.
  EXPECT_EQ(bold->Metrics().height, regular->Metrics().height);
}

TEST(SizedFace, SyntheticItalicLeansRight) {
  auto upright = Regular(SizeRequest{-30});
  auto oblique = Regular(SizeRequest{-30, 0, false, true});
  ASSERT_TRUE(upright && oblique);
  const Glyph& l = oblique->GlyphFor(U'l');
  const Glyph& u = upright->GlyphFor(U'l');
  ASSERT_GT(l.height, 10);
  // Compares rows 1 and height-2 of the stem. Oblique must put the top more than 3 pixels (768 in
  // 1/256) right of the foot; upright must keep them within 1 pixel.
  EXPECT_GT(RowCentre(l, 1) - RowCentre(l, l.height - 2), 256 * 3) << "top of the stem right of its foot";
  EXPECT_LT(std::abs(RowCentre(u, 1) - RowCentre(u, u.height - 2)), 256);
  EXPECT_EQ(l.advance, u.advance) << "slanting keeps the advance";
}

TEST(SizedFace, GlyphsAreRenderedOnceAndKept) {
  auto face = Regular(SizeRequest{-13});
  ASSERT_TRUE(face);
  const Glyph* a = &face->GlyphFor(U'á');
  const std::uint8_t* pixels = a->coverage.data();
  ASSERT_NE(pixels, nullptr);
  // Asks for every 7th code point from 0x20 to 0x3000, about 1500 glyphs. The 'á' entry must keep
  // both its address and its pixel buffer through this load.
  for (char32_t c = 0x20; c < 0x3000; c += 7) face->GlyphFor(c);
  EXPECT_EQ(&face->GlyphFor(U'á'), a);
  EXPECT_EQ(face->GlyphFor(U'á').coverage.data(), pixels) << "not rendered again";
  // Unmapped characters share the missing-glyph box.
  EXPECT_EQ(&face->GlyphFor(0x10FFFD), &face->GlyphFor(0xE000));
}

TEST(SizedFace, ControlCharactersAreEmpty) {
  auto face = Regular(SizeRequest{-13});
  ASSERT_TRUE(face);
  // NUL, CR, LF, tab and DEL must have zero advance and no pixels, while the space still advances.
  for (char32_t c : {U'\0', U'\r', U'\n', U'\t', char32_t(0x7F)}) {
    EXPECT_EQ(face->GlyphFor(c).advance, 0);
    EXPECT_TRUE(face->GlyphFor(c).coverage.empty());
  }
  EXPECT_GT(face->GlyphFor(U' ').advance, 0);
}

TEST(SizedFace, DecorationsLieInsideTheCell) {
  // Mixes negative and positive heights from 8 to 60 so the stroke limits are checked at both
  // small and large sizes.
  for (int height : {-8, -11, -19, 30, -60}) {
    auto face = Regular(SizeRequest{height});
    ASSERT_TRUE(face);
    const FontMetrics& m = face->Metrics();
    const Stroke ul = face->Underline(), so = face->StrikeOut();
    // The underline must start at or below the ascent line and end inside the cell. The strike-out
    // must end at or above the ascent line and begin below the internal leading.
    EXPECT_GT(ul.top, m.ascent - 1) << height;
    EXPECT_LE(ul.top + ul.thickness, m.height) << height;
    EXPECT_LT(so.top + so.thickness, m.ascent + 1) << height;
    EXPECT_GT(so.top, m.internalLeading) << height;
  }
}

}  // namespace
