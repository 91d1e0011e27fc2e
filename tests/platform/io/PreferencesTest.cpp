/*
 * Checks first that the memory and file backends of Preferences behave alike, then what the file
 * backend does with its file on disk. The contract test runs once for each backend type. The file
 * tests often open a second FilePreferences on the same folder, which sees only what reached the
 * disk, and compare it with the first, which holds the values of the session. Trouble with the
 * file is reported as error lines and not thrown, so LogCapture counts them.
 */
#include "platform/io/FileFaults.h"
#include "platform/io/FilePreferences.h"
#include "platform/io/Files.h"
#include "platform/io/MemoryPreferences.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <filesystem>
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
        // The choice is made at compile time because the constructors differ. A type other than
        // FilePreferences falls to the else branch, so a third backend added to the list without
        // its own branch here would just test MemoryPreferences again.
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
    // The fixture is a template, so its members are found only through "this->".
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
    // A key holds one value of one type, so asking for the other type gives the default, with no
    // conversion: the digits in dateUpdated do not read as an int.
    EXPECT_EQ(prefs->GetInt("dateUpdated", -7), -7);
    prefs->SetString("AcceptContract", "yes");
    EXPECT_EQ(prefs->GetInt("AcceptContract", 5), 5);
    EXPECT_EQ(prefs->GetString("AcceptContract"), "yes");

    prefs->DeleteKey("AcceptContract");
    // Deleting a key that was never set does nothing.
    prefs->DeleteKey("never set");
    EXPECT_FALSE(prefs->HasKey("AcceptContract"));
    EXPECT_TRUE(prefs->HasKey("dateUpdated"));
}

class FilePreferencesTest : public ::testing::Test {
protected:
    // Faults are shared by the whole process, and one left waiting would break a write in a later
    // test.
    void TearDown() override { ClearWriteFaults(); }

    std::filesystem::path File() const { return dir / "preferences.json"; }
    std::filesystem::path Broken() const { return dir / "preferences.json.broken"; }

    TempDirectory dir;
};

TEST_F(FilePreferencesTest, ValuesSurviveARestart) {
    {
        FilePreferences prefs(dir.Path());
        prefs.SetInt("TutorialSeen", 1);
        // The smallest int. Written as a plain -2147483648 it would be the negation of a number
        // too large for int, and so of a wider type.
        prefs.SetInt("negative", -2147483647 - 1);
        prefs.SetString("dateUpdated", "1605160800000");
        // Quotes, a line break and accented letters have to pass through JSON escaping and UTF-8
        // unchanged.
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
    // The folder itself is missing. Reading treats that as having no values, and the first change
    // creates both the folder and the file.
    FilePreferences prefs(dir / "not yet made");
    EXPECT_FALSE(prefs.HasKey("AcceptContract"));
    EXPECT_TRUE(log.errors.empty());
    prefs.SetInt("AcceptContract", 1);
    EXPECT_TRUE(FileExists(dir / "not yet made" / "preferences.json"));
}

TEST_F(FilePreferencesTest, TornOrForeignFileReadsAsEmptyAndIsKeptAside) {
    // In each of these the outer shape fails: cut short, empty, no object at the top, no format
    // mark, a mark that is text, "values" that is no object, or bytes that are not UTF-8. No
    // single value can be trusted then, so the whole file is put aside. The last case gives its
    // length of 11 because it holds a zero byte.
    const std::string cases[] = {
        R"({"fajoviaPreferences":1,"values":{"AcceptCon)",
        "",
        "[1, 2, 3]",
        R"({"AcceptContract": 1})",
        R"({"fajoviaPreferences":"1","values":{}})",
        R"({"fajoviaPreferences":1,"values":[]})",
        std::string("\xff\xfe{\0garbage", 11),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        WriteFileDurably(File(), text);
        // The file is read in the constructor, so the capture must exist before the preferences
        // do.
        LogCapture log;
        FilePreferences prefs(dir.Path());
        EXPECT_FALSE(prefs.HasKey("AcceptContract"));
        EXPECT_EQ(log.errors.size(), 1u);
        EXPECT_FALSE(FileExists(File()));
        ASSERT_TRUE(FileExists(Broken()));
        // From the second case on, a broken file from the round before is already there, so the
        // new one has to replace it. The bytes must match exactly, as this copy is what remains of
        // the user's data.
        EXPECT_EQ(ReadTextFile(Broken()), text);

        prefs.SetInt("AcceptContract", 1);
        EXPECT_EQ(FilePreferences(dir.Path()).GetInt("AcceptContract", 0), 1);
        // The fresh file from this round goes; the next round starts by writing its own text.
        RemoveFile(File());
    }
}

// One value that does not read costs only itself, with one error line; the file stays.
TEST_F(FilePreferencesTest, OneBadValueDropsOnlyItself) {
    // Only numbers written as whole and fitting an int are taken: 1.0 is refused for its form,
    // 4294967296 would turn into 0 if cut to 32 bits, and -2147483649 is one below the smallest
    // int. The good value stands before the bad one in some cases and after it in others, so
    // reading has to go on past the bad one.
    const std::string cases[] = {
        R"({"fajoviaPreferences":1,"values":{"TutorialSeen":1,"AcceptContract":1.0}})",
        R"({"fajoviaPreferences":1,"values":{"AcceptContract":1e20,"TutorialSeen":1}})",
        R"({"fajoviaPreferences":1,"values":{"TutorialSeen":1,"AcceptContract":4294967296}})",
        R"({"fajoviaPreferences":1,"values":{"AcceptContract":-2147483649,"TutorialSeen":1}})",
        R"({"fajoviaPreferences":1,"values":{"AcceptContract":[1],"TutorialSeen":1}})",
        R"({"fajoviaPreferences":1,"values":{"AcceptContract":null,"TutorialSeen":1}})",
        R"({"fajoviaPreferences":1,"values":{"AcceptContract":true,"TutorialSeen":1}})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        WriteFileDurably(File(), text);
        LogCapture log;
        FilePreferences prefs(dir.Path());
        EXPECT_EQ(prefs.GetInt("TutorialSeen", 0), 1);
        EXPECT_FALSE(prefs.HasKey("AcceptContract"));
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("AcceptContract"), std::string::npos) << log.errors[0];
        // Loading does not write: the file keeps even the value that was dropped, and nothing is
        // put aside.
        EXPECT_EQ(ReadTextFile(File()), text);
        EXPECT_FALSE(FileExists(Broken()));
    }
}

TEST_F(FilePreferencesTest, NewerFormatIsReadForWhatThisVersionUnderstands) {
    WriteFileDurably(File(), R"({"fajoviaPreferences":2,"values":{"TutorialSeen":1,"x":{}}})");
    LogCapture log;
    FilePreferences prefs(dir.Path());
    // A higher format number costs an error line but not the file. TutorialSeen reads as usual,
    // and only "x", whose value is an object, is dropped.
    EXPECT_EQ(prefs.GetInt("TutorialSeen", 0), 1);
    EXPECT_EQ(log.errors.size(), 2u) << "the format and the value it cannot read";
    EXPECT_FALSE(FileExists(Broken()));
}

// A value that cannot be stored still holds for the session; the file keeps the old one and
// one error line says so, each time.
TEST_F(FilePreferencesTest, FailedWriteKeepsTheNewValueForTheSessionAndTheOldOnDisk) {
    FilePreferences prefs(dir.Path());
    // These two writes succeed and set what the disk must still hold after all the failures below:
    // 0 and "1".
    prefs.SetInt("AcceptContract", 0);
    prefs.SetString("dateUpdated", "1");

    int round = 0;
    for (WriteStage stage : {WriteStage::Write, WriteStage::Flush, WriteStage::Rename}) {
        LogCapture log;
        FailNextWrites(1, stage);
        // The value differs in each round (1, 2, 3), because setting an unchanged value would not
        // write and the fault would stay unused.
        prefs.SetInt("AcceptContract", ++round);
        EXPECT_EQ(prefs.GetInt("AcceptContract", -1), round);
        EXPECT_EQ(log.errors.size(), 1u);
        // A second object reads the file afresh and still finds 0, while the first one already
        // answers with the new value.
        EXPECT_EQ(FilePreferences(dir.Path()).GetInt("AcceptContract", -1), 0);
    }
    {
        // Text that is not UTF-8 cannot go into the file.
        LogCapture log;
        prefs.SetString("dateUpdated", "\xff\xfe");
        EXPECT_EQ(prefs.GetString("dateUpdated"), "\xff\xfe");
        EXPECT_EQ(log.errors.size(), 1u);
    }
    FilePreferences reread(dir.Path());
    EXPECT_EQ(reread.GetInt("AcceptContract", -1), 0);
    EXPECT_EQ(reread.GetString("dateUpdated"), "1");

    // Once the disk takes writes again, the next change stores every value of the session.
    prefs.SetString("dateUpdated", "2");
    // Each write carries all values, so the 3 from the last failed round reaches the disk with a
    // change to another key. It can do so because "2" has also replaced the text that was not
    // UTF-8.
    EXPECT_EQ(FilePreferences(dir.Path()).GetInt("AcceptContract", -1), round);
}

// A folder where the file should be: nothing can be stored, the app still goes on.
TEST_F(FilePreferencesTest, FolderInPlaceOfTheFileKeepsValuesForTheSession) {
    // Makes a folder that is itself called preferences.json.
    std::filesystem::create_directories(File());
    LogCapture log;
    FilePreferences prefs(dir.Path());
    prefs.SetInt("AcceptContract", 1);
    EXPECT_EQ(prefs.GetInt("AcceptContract", 0), 1);
    // The capture covers both the constructor and the SetInt, and the two together give one error
    // line.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(FilePreferencesTest, WritesOnlyWhenAValueChanges) {
    FilePreferences prefs(dir.Path());
    prefs.SetInt("AcceptContract", 1);
    prefs.SetString("dateUpdated", "1");

    // The fault serves as a probe. If one of the next three calls wrote, it would use up the fault
    // before the capture exists, and the SetInt at the end would then succeed with no error line.
    FailNextWrites(1, WriteStage::Rename);
    prefs.SetInt("AcceptContract", 1);
    prefs.SetString("dateUpdated", "1");
    prefs.DeleteKey("absent");
    // The planned fault is still waiting, so none of the above wrote.
    LogCapture log;
    prefs.SetInt("AcceptContract", 2);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(PreferencesJson, RoundTripsEveryValue) {
    // Zero, the empty text and the empty key must come back as values of their own and not be
    // taken for missing ones.
    const PreferenceValues values = {
        {"a", 0}, {"b", -1}, {"c", std::string()}, {"é", std::string("ñ")}, {"", 3}};
    EXPECT_EQ(PreferencesFromJson(PreferencesToJson(values)), values);
}

} // namespace
} // namespace platform
