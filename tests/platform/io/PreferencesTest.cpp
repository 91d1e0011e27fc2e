#include "platform/io/FileFaults.h"
#include "platform/io/FilePreferences.h"
#include "platform/io/Files.h"
#include "platform/io/MemoryPreferences.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>
#include <memory>

namespace platform {
namespace {

using testsupport::LogCapture;
using testsupport::TempDirectory;

// The same behaviour from both backends.
template <typename Backend> class PreferencesContract : public ::testing::Test {
protected:
    std::unique_ptr<Preferences> Make() {
        if constexpr (std::is_same_v<Backend, FilePreferences>) {
            return std::make_unique<FilePreferences>(dir.Path());
        } else {
            return std::make_unique<MemoryPreferences>();
        }
    }
    TempDirectory dir;
};

using Backends = ::testing::Types<MemoryPreferences, FilePreferences>;
TYPED_TEST_SUITE(PreferencesContract, Backends);

TYPED_TEST(PreferencesContract, StoresIntsAndTextsByKey) {
    auto prefs = this->Make();
    EXPECT_FALSE(prefs->HasKey("AcceptContract"));
    EXPECT_EQ(prefs->GetInt("AcceptContract", 0), 0);
    EXPECT_EQ(prefs->GetString("dateUpdated", "none"), "none");

    prefs->SetInt("AcceptContract", 1);
    prefs->SetString("dateUpdated", "1605160800000");
    EXPECT_TRUE(prefs->HasKey("AcceptContract"));
    EXPECT_EQ(prefs->GetInt("AcceptContract", 0), 1);
    EXPECT_EQ(prefs->GetString("dateUpdated"), "1605160800000");

    // The other type reads as the default; writing with the other type replaces.
    EXPECT_EQ(prefs->GetString("AcceptContract", "d"), "d");
    EXPECT_EQ(prefs->GetInt("dateUpdated", -7), -7);
    prefs->SetString("AcceptContract", "yes");
    EXPECT_EQ(prefs->GetInt("AcceptContract", 5), 5);
    EXPECT_EQ(prefs->GetString("AcceptContract"), "yes");

    prefs->DeleteKey("AcceptContract");
    prefs->DeleteKey("never set");
    EXPECT_FALSE(prefs->HasKey("AcceptContract"));
    EXPECT_TRUE(prefs->HasKey("dateUpdated"));
}

class FilePreferencesTest : public ::testing::Test {
protected:
    void TearDown() override { ClearWriteFaults(); }

    std::filesystem::path File() const { return dir / "preferences.json"; }
    std::filesystem::path Broken() const { return dir / "preferences.json.broken"; }

    TempDirectory dir;
};

TEST_F(FilePreferencesTest, ValuesSurviveARestart) {
    {
        FilePreferences prefs(dir.Path());
        prefs.SetInt("TutorialSeen", 1);
        prefs.SetInt("negative", -2147483647 - 1);
        prefs.SetString("dateUpdated", "1605160800000");
        prefs.SetString("accents", "Año \"único\"\nsí");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
    }
    FilePreferences again(dir.Path());
    EXPECT_EQ(again.GetInt("TutorialSeen", 0), 1);
    EXPECT_EQ(again.GetInt("negative", 0), -2147483647 - 1);
    EXPECT_EQ(again.GetString("dateUpdated"), "1605160800000");
    EXPECT_EQ(again.GetString("accents"), "Año \"único\"\nsí");
    EXPECT_FALSE(again.HasKey("gone"));
}

TEST_F(FilePreferencesTest, NoFileMeansNoPreferencesAndNoError) {
    LogCapture log;
    FilePreferences prefs(dir / "not yet made");
    EXPECT_FALSE(prefs.HasKey("AcceptContract"));
    EXPECT_TRUE(log.errors.empty());
    prefs.SetInt("AcceptContract", 1);
    EXPECT_TRUE(FileExists(dir / "not yet made" / "preferences.json"));
}

TEST_F(FilePreferencesTest, TornOrForeignFileReadsAsEmptyAndIsKeptAside) {
    const std::string cases[] = {
        R"({"fajoviaPreferences":1,"values":{"AcceptCon)",
        "",
        "[1, 2, 3]",
        R"({"AcceptContract": 1})",
        R"({"fajoviaPreferences":2,"values":{}})",
        R"({"fajoviaPreferences":1,"values":{"AcceptContract":1.5}})",
        R"({"fajoviaPreferences":1,"values":{"big":4294967296}})",
        R"({"fajoviaPreferences":1,"values":{"list":[1]}})",
        std::string("\xff\xfe{\0garbage", 11),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        WriteFileDurably(File(), text);
        LogCapture log;
        FilePreferences prefs(dir.Path());
        EXPECT_FALSE(prefs.HasKey("AcceptContract"));
        EXPECT_EQ(log.errors.size(), 1u);
        EXPECT_FALSE(FileExists(File()));
        ASSERT_TRUE(FileExists(Broken()));
        EXPECT_EQ(ReadTextFile(Broken()), text);

        prefs.SetInt("AcceptContract", 1);
        EXPECT_EQ(FilePreferences(dir.Path()).GetInt("AcceptContract", 0), 1);
        RemoveFile(File());
    }
}

TEST_F(FilePreferencesTest, FailedWriteKeepsTheOldValueInMemoryAndOnDisk) {
    FilePreferences prefs(dir.Path());
    prefs.SetInt("AcceptContract", 0);
    prefs.SetString("dateUpdated", "1");

    for (WriteStage stage : {WriteStage::Write, WriteStage::Flush, WriteStage::Rename}) {
        FailNextWrites(1, stage);
        EXPECT_THROW(prefs.SetInt("AcceptContract", 1), std::runtime_error);
        FailNextWrites(1, stage);
        EXPECT_THROW(prefs.DeleteKey("dateUpdated"), std::runtime_error);
    }
    // Text that is not UTF-8 cannot go into the file.
    EXPECT_THROW(prefs.SetString("dateUpdated", "\xff\xfe"), std::runtime_error);

    EXPECT_EQ(prefs.GetInt("AcceptContract", -1), 0);
    EXPECT_EQ(prefs.GetString("dateUpdated"), "1");
    FilePreferences reread(dir.Path());
    EXPECT_EQ(reread.GetInt("AcceptContract", -1), 0);
    EXPECT_EQ(reread.GetString("dateUpdated"), "1");
}

TEST_F(FilePreferencesTest, WritesOnlyWhenAValueChanges) {
    FilePreferences prefs(dir.Path());
    prefs.SetInt("AcceptContract", 1);
    prefs.SetString("dateUpdated", "1");

    FailNextWrites(1, WriteStage::Rename);
    prefs.SetInt("AcceptContract", 1);
    prefs.SetString("dateUpdated", "1");
    prefs.DeleteKey("absent");
    // The planned fault is still waiting, so none of the above wrote.
    EXPECT_THROW(prefs.SetInt("AcceptContract", 2), std::runtime_error);
}

TEST(PreferencesJson, RoundTripsEveryValue) {
    const PreferenceValues values = {
        {"a", 0}, {"b", -1}, {"c", std::string()}, {"é", std::string("ñ")}, {"", 3}};
    EXPECT_EQ(PreferencesFromJson(PreferencesToJson(values)), values);
}

} // namespace
} // namespace platform
