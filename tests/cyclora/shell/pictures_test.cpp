/*
 * Checks how the picture accessors load from the resource folder: which file is read, that a
 * loaded picture is kept, that a failed load is tried again, and how masks and transparency are
 * applied. The tests write small generated images under the expected file names and tell the
 * loaded pictures apart by width, pointer or pixel alpha. Files are added or removed between calls
 * to show whether an accessor goes back to the disk.
 */
#include "shell/pictures.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell_support.h"

namespace cyclora::testing {
namespace {

using Accessor = platform::PicturePtr (*)();

struct PictureFile {
  // Used in failure messages only.
  const char* picture;
  Accessor accessor;
  const char* file;
};

// The names differ from the files on purpose in several rows.
const std::vector<PictureFile> kPictures{
    {"men1", pictures::men1, "men.png"},
    {"ovu1", pictures::ovu1, "ovu.png"},
    {"fer1", pictures::fer1, "fer.png"},
    {"heart3", pictures::heart3, "heart.png"},
    {"male1", pictures::male1, "male.png"},
    {"female1", pictures::female1, "female.png"},
    {"forbid1", pictures::forbid1, "forbid.png"},
    {"calendar", pictures::calendar, "calendar.png"},
    {"backg1vd", pictures::backg1vd, "backg1vd1.gif"},
    {"backg1", pictures::backg1, "backg1vd.gif"},
    {"cycicon", pictures::cycicon, "cycicon.png"},
    {"hoy1", pictures::hoy1, "hoy.png"},
    {"hoyn", pictures::hoyn, "hoyn.png"},
    {"mesant", pictures::mesant, "mesant.png"},
    {"mesantn", pictures::mesantn, "mesantn.png"},
    {"mesprox", pictures::mesprox, "mesprox.png"},
    {"mesproxn", pictures::mesproxn, "mesproxn.png"},
    {"Picture6", pictures::Picture6, "Picture 6.png"},
    {"close", pictures::close, "close.png"},
    {"mesantp", pictures::mesantp, "mesantp.png"},
    {"mesantpn", pictures::mesantpn, "mesantpn.png"},
    {"mesproxp", pictures::mesproxp, "mesproxp.png"},
    {"mesproxpn", pictures::mesproxpn, "mesproxpn.png"},
    {"REFLeftMask", pictures::REFLeftMask, "REFLeftMask.gif"},
    {"REFLeftPic", pictures::REFLeftPic, "REFLeftPic.gif"},
    {"REFMiddleMask", pictures::REFMiddleMask, "REFMiddlePic.gif"},
    {"REFMiddlePic", pictures::REFMiddlePic, "REFMiddlePic1.gif"},
    {"REFRightMask", pictures::REFRightMask, "REFRightMask.gif"},
    {"REFRightPic", pictures::REFRightPic, "REFRightPic.gif"},
};

// Every file gets a width of its own, so a picture shows which file it came from.
TEST(Pictures, EachReadsItsOwnFileOnceAndKeepsIt) {
  TestRuntime run;
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    // The width is the row's index plus one: backg1vd1.gif gets 9 and backg1vd.gif gets 10, so
    // backg1 must report 10, and mixing up the two would show. All files are in place before the
    // first load, because loading a frame end also loads its mask.
    run.Folders().PutPicture(kPictures[i].file, Filled(static_cast<int>(i) + 1, 3, qRgb(10, 20, 30)));
  }
  std::vector<platform::PicturePtr> loaded;
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    const platform::PicturePtr picture = kPictures[i].accessor();
    ASSERT_NE(picture, nullptr) << kPictures[i].picture;
    EXPECT_EQ(picture->Width(), static_cast<int>(i) + 1) << kPictures[i].picture << " reads another file";
    loaded.push_back(picture);
  }
  // With the files gone another read could only fail, so getting the same pointer back shows that
  // the picture was kept.
  for (const PictureFile& p : kPictures) run.Folders().Remove(p.file);
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    EXPECT_EQ(kPictures[i].accessor(), loaded[i]) << kPictures[i].picture << " is read again";
  }
}

TEST(Pictures, AMissingFileIsLookedForAgainAtEveryCall) {
  TestRuntime run;
  EXPECT_EQ(pictures::hoyn(), nullptr);
  EXPECT_EQ(pictures::hoyn(), nullptr);
  run.Folders().PutPicture("hoyn.png", Filled(20, 20, qRgb(1, 2, 3)));
  const platform::PicturePtr hover = pictures::hoyn();
  ASSERT_NE(hover, nullptr);
  EXPECT_EQ(pictures::hoyn(), hover);

  // The file hoy.png exists but the resource folder is reported as absent, so hoy1 fails for want
  // of the folder. The picture already loaded by hoyn is not affected.
  run.Folders().SetHasResources(false);
  run.Folders().PutPicture("hoy.png", Filled(20, 20, qRgb(1, 2, 3)));
  EXPECT_EQ(pictures::hoy1(), nullptr) << "without a resource folder";
  EXPECT_EQ(pictures::hoyn(), hover);
  run.Folders().SetHasResources(true);
  EXPECT_NE(pictures::hoy1(), nullptr);

  // A file that is there but cannot be decoded counts as a failed load too, and the failure is not
  // remembered once a valid picture replaces it.
  run.Folders().PutFile("mesant.png", "not a picture");
  EXPECT_EQ(pictures::mesant(), nullptr);
  run.Folders().PutPicture("mesant.png", Filled(20, 20, qRgb(1, 2, 3)));
  EXPECT_NE(pictures::mesant(), nullptr);
}

TEST(Pictures, OnlyTheIconDrawsItsWhiteTransparent) {
  TestRuntime run;
  // Asked for while its file is missing, so the accessor has to get past a failed load before it
  // can set anything on the picture.
  EXPECT_EQ(pictures::cycicon(), nullptr);
  // Both pictures are solid white, so the different Transparent values come from the accessors and
  // not from the pixels.
  run.Folders().PutPicture("cycicon.png", Filled(32, 32, qRgb(255, 255, 255)));
  run.Folders().PutPicture("men.png", Filled(12, 12, qRgb(255, 255, 255)));
  const platform::PicturePtr icon = pictures::cycicon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Transparent(), 1);
  EXPECT_EQ(pictures::men1()->Transparent(), 0);
}

// A mask picture whose left half is opaque (black) and right half transparent (white).
QImage HalfMask() {
  // Columns 0 to 3 of 8 turn black, which puts pixel (1, 1) in the opaque half and (6, 1) in the
  // transparent half; the tests below sample those points.
  QImage mask = Filled(8, 4, qRgb(255, 255, 255));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) mask.setPixel(x, y, qRgb(0, 0, 0));
  }
  return mask;
}

struct FramePiece {
  const char* name;
  Accessor piece;
  const char* pieceFile;
  Accessor mask;
  const char* maskFile;
};

// The middle piece is not listed because it is expected to load without a mask; it has a test of
// its own.
const FramePiece kEnds[] = {
    {"left", pictures::REFLeftPic, "REFLeftPic.gif", pictures::REFLeftMask, "REFLeftMask.gif"},
    {"right", pictures::REFRightPic, "REFRightPic.gif", pictures::REFRightMask, "REFRightMask.gif"},
};

TEST(Pictures, AFrameEndGetsItsMaskDrawnInWhenItLoads) {
  for (const FramePiece& end : kEnds) {
    TestRuntime run;
    run.Folders().PutPicture(end.pieceFile, Filled(8, 4, qRgb(200, 0, 0)));
    run.Folders().PutPicture(end.maskFile, HalfMask());
    const platform::PicturePtr piece = end.piece();
    ASSERT_NE(piece, nullptr) << end.name;
    // Only the piece has been asked for so far. With the mask file deleted, the mask accessor can
    // answer only if loading the piece loaded and kept the mask as well.
    run.Folders().Remove(end.maskFile);
    const platform::PicturePtr mask = end.mask();
    ASSERT_NE(mask, nullptr) << end.name << ": the mask was loaded with its piece";
    ASSERT_TRUE(piece->HasMask()) << end.name;
    EXPECT_EQ(piece->Mask(false)->Image(), mask->Image()) << end.name;
    // The piece is solid red and fully opaque, so the alpha of 0 at x = 6 can come only from the
    // mask.
    EXPECT_EQ(qAlpha(piece->Composite().pixel(1, 1)), 255) << end.name;
    EXPECT_EQ(qAlpha(piece->Composite().pixel(6, 1)), 0) << end.name;
  }
}

TEST(Pictures, AFrameEndLoadedWithoutItsMaskPictureIsKeptUnmasked) {
  for (const FramePiece& end : kEnds) {
    TestRuntime run;
    run.Folders().PutPicture(end.pieceFile, Filled(8, 4, qRgb(200, 0, 0)));
    const platform::PicturePtr piece = end.piece();
    ASSERT_NE(piece, nullptr) << end.name;
    // The mask arrives after the piece was loaded. Its own accessor failed before and now reads
    // the file, but the piece must stay the same object and keep alpha 255 where the mask is
    // transparent.
    run.Folders().PutPicture(end.maskFile, HalfMask());
    EXPECT_EQ(end.piece(), piece) << end.name;
    EXPECT_NE(end.mask(), nullptr) << end.name;
    EXPECT_EQ(qAlpha(piece->Composite().pixel(6, 1)), 255) << end.name << ": the mask is not drawn in later";
  }
}

TEST(Pictures, TheMiddlePieceGetsNoMaskWhenItLoads) {
  TestRuntime run;
  // The piece reads REFMiddlePic1.gif, and REFMiddlePic.gif belongs to the REFMiddleMask accessor.
  // Both are present, so a missing file cannot explain the absent mask.
  run.Folders().PutPicture("REFMiddlePic1.gif", Filled(8, 4, qRgb(200, 0, 0)));
  run.Folders().PutPicture("REFMiddlePic.gif", HalfMask());
  ASSERT_NE(pictures::REFMiddlePic(), nullptr);
  EXPECT_FALSE(pictures::REFMiddlePic()->HasMask());
}

}  // namespace
}  // namespace cyclora::testing
