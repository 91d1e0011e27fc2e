/*
 * Checks that features read from the cache equal freshly built ones. Loading a picture builds its
 * model and stores it in a file chosen by the picture's content; a later load reads that file
 * back. Damaged files and an unusable folder must not change the result, just cause another build.
 */
#include "platform/ar/TargetModelCache.h"

#include "NoteFixtures.h"
#include "platform/io/Files.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

cv::Mat Gray(const std::string& name) {
    cv::Mat gray;
    cv::cvtColor(artest::NoteBgr(name), gray, cv::COLOR_BGR2GRAY);
    return gray;
}

void ExpectSameFeatures(const TargetModel& a, const TargetModel& b) {
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(a.points.size(), b.points.size());
    EXPECT_EQ(a.pointIds, b.pointIds);
    // The Hamming norm counts differing bits, so zero means identical descriptors.
    EXPECT_EQ(cv::norm(a.descriptors, b.descriptors, cv::NORM_HAMMING), 0.0);
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        EXPECT_EQ(a.points[i], b.points[i]);
    }
    EXPECT_EQ(a.pictureSize, b.pictureSize);
    EXPECT_EQ(a.trackPoints, b.trackPoints);
}

TEST(TargetModelCacheTest, StoresOnceAndReadsBackTheSameFeatures) {
    testsupport::TempDirectory folder;
    const TargetModelCache cache(folder.Path());
    const cv::Mat gray = Gray("50G_Anverso");
    const TargetModel built = cache.Load("50G_Anverso", gray);
    ASSERT_TRUE(FileExists(cache.FileFor(gray)));
    // Another name finds the same file, since the file depends on the picture. The name in the
    // model comes from the call.
    const TargetModel read = cache.Load("otro nombre", gray);
    EXPECT_EQ(read.name, "otro nombre");
    ExpectSameFeatures(built, read);
    ExpectSameFeatures(built, BuildTargetModel("50G_Anverso", gray));
}

TEST(TargetModelCacheTest, AChangedPictureHasAFileOfItsOwn) {
    testsupport::TempDirectory folder;
    const TargetModelCache cache(folder.Path());
    cv::Mat gray = Gray("50G_Anverso");
    const auto before = cache.FileFor(gray);
    // Flips the lowest bit of one pixel, the smallest change a picture can have.
    gray.at<uchar>(10, 10) ^= 1;
    EXPECT_NE(cache.FileFor(gray), before);
}

TEST(TargetModelCacheTest, ABrokenFileIsBuiltAgainAndReplaced) {
    testsupport::TempDirectory folder;
    const TargetModelCache cache(folder.Path());
    const cv::Mat gray = Gray("200G_Reverso");
    const TargetModel built = cache.Load("200G_Reverso", gray);
    Bytes bytes = ReadFile(cache.FileFor(gray));
    // Three kinds of damage: cut to half, whole with one bit flipped, and empty. The size test
    // below picks out the whole copy for the flip.
    for (Bytes broken : {Bytes(bytes.begin(), bytes.begin() + bytes.size() / 2), bytes, Bytes{}}) {
        if (broken.size() == bytes.size()) {
            broken[bytes.size() / 3] ^= 0x40; // one flipped bit inside
        }
        WriteFileDurably(cache.FileFor(gray), broken);
        ExpectSameFeatures(cache.Load("200G_Reverso", gray), built);
        // The rebuilt file equals the first byte for byte, so building must be repeatable.
        EXPECT_EQ(ReadFile(cache.FileFor(gray)), bytes);
    }
}

TEST(TargetModelCacheTest, AFolderThatCannotBeWrittenOnlyCostsTime) {
    testsupport::TempDirectory folder;
    // A plain file occupies the path, so the folder cannot be created there.
    folder.Write("taken", "a file where the cache's folder should be");
    const TargetModelCache cache(folder / "taken");
    const cv::Mat gray = Gray("20G_Reverso");
    EXPECT_EQ(cache.Load("20G_Reverso", gray).points.size(),
              BuildTargetModel("20G_Reverso", gray).points.size());
}

} // namespace
} // namespace platform
