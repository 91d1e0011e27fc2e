// The catalogue store: its paths and version number, saving and reading the stored file (and
// what a failed write or a broken file leaves), loading with picture reports, the start-up load,
// and the banknote pictures.
#include "catalogue/DataManager.h"

#include "PictureFiles.h"
#include "StoreSamples.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/NetworkController.h"
#include "platform/io/FileFaults.h"
#include "platform/io/Files.h"
#include "platform/media/ImageDecoding.h"
#include "platform/media/Texture.h"
#include "support/AppFixture.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::ScriptedAnswer;
using storesamples::ShapeOf;
using storesamples::Shipped;
using storesamples::Text;
using testing::ElementsAre;
using testing::HasSubstr;

// The store is a single instance reached through Store(), while fx supplies the application around
// it: files, preferences, device settings, scenes and a web client that records the requested
// addresses.
class DataManagerTest : public testing::Test {
protected:
    DataManager& Store() { return DataManager::instance(); }

    // Counts jsonLoadedCallback calls and picture reports from now on.
    void CountCalls() {
        // Nothing here takes the callbacks off again, so a second call in the same test makes each
        // later load count twice.
        Store().jsonLoadedCallback.Add(platform::noOwner, [this] { ++loadedCalls; });
        Store().Network().imageCallback.Add(platform::noOwner, [this] { ++reports; });
    }

    // Compares the start of each address with the service's base address, so requests that go
    // elsewhere do not count.
    bool RequestedService() {
        const auto& urls = fx.Web().RequestedUrls();
        const std::string service = testsupport::AppFixture::ServiceUrl("");
        return std::any_of(urls.begin(), urls.end(),
                           [&](const std::string& url) { return url.starts_with(service); });
    }

    // Declared ahead of the counters, and so built before them and destroyed after them.
    testsupport::AppFixture fx;
    int loadedCalls = 0;
    int reports = 0;
};

TEST_F(DataManagerTest, PathsFollowTheDataDirectory) {
    const std::string data = fx.App().DataDir().string();
    EXPECT_EQ(Store().dbPath, data + "/fajovia.json");
    EXPECT_EQ(Store().imagesPath, data + "/Images/");
    EXPECT_EQ(Store().imagesPathLocal, "Textures/Bills/");

    struct Case {
        bool isElement;
        std::string local;
        std::string file;
    };
    // An element adds the folder Elements/ to both paths. The built-in path has no extension,
    // while the file path ends in .jpg.
    const Case cases[] = {
        {false, "Textures/Bills/20G_Reverso", data + "/Images/20G_Reverso.jpg"},
        {true, "Textures/Bills/Elements/20G_Reverso", data + "/Images/Elements/20G_Reverso.jpg"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Store().GetImageLocalPath("20G_Reverso", c.isElement), c.local);
        EXPECT_EQ(Store().GetImagePath("20G_Reverso", c.isElement), c.file);
    }
}

TEST_F(DataManagerTest, VersionNumberIsAndroidsOnlyOnAndroid) {
    Store().service.versionNumberAndroid = 41;
    Store().service.versionNumberiOS = 42;
    struct Case {
        platform::RuntimePlatform platform;
        int version;
    };
    // The two numbers differ, so the result tells which one was read. Desktop is listed to show
    // that a platform that is neither of the two phones gets the iOS number.
    const Case cases[] = {{platform::RuntimePlatform::Android, 41},
                          {platform::RuntimePlatform::IPhonePlayer, 42},
                          {platform::RuntimePlatform::Desktop, 42}};
    for (const Case& c : cases) {
        fx.Device().settings.platform = c.platform;
        EXPECT_EQ(Store().GetVersionNumber(), c.version) << platform::PlatformName(c.platform);
    }
}

// Scene A has no ImagesDownloader object, so asking for the client has to create both. Scene B has
// the object without a client, and the client must go onto it instead of onto a second object.
TEST_F(DataManagerTest, NetworkIsTheClientOnTheScenesImagesDownloader) {
    fx.AddScene("A", [](platform::Scene&) {});
    fx.AddScene("B", [](platform::Scene& scene) { scene.CreateObject("ImagesDownloader"); });
    fx.ShowScene("A");
    NetworkController& made = Store().Network();
    EXPECT_EQ(made.Object().Name(), "ImagesDownloader");
    // A second request has to find the client made by the first; the count below would be 2 if
    // each call made its own.
    EXPECT_EQ(&Store().Network(), &made);
    EXPECT_EQ(fx.Engine().FindComponentsInScene<NetworkController>().size(), 1u);

    // A scene that has the object but no client gets the client added to that object.
    fx.ShowScene("B");
    // Looked up before Network() is called, so the comparison below shows that the scene's own
    // object was used and not one made by the call.
    platform::SceneObject* holder = fx.Engine().FindActiveObject("ImagesDownloader");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(&Store().Network().Object(), holder);
    EXPECT_EQ(fx.Engine().FindComponentsInScene<NetworkController>().size(), 1u);
}

TEST_F(DataManagerTest, ExistsAndDeleteFollowTheStoredFile) {
    EXPECT_FALSE(Store().DBExists());
    fx.WriteStore(Shipped());
    EXPECT_TRUE(Store().DBExists());
    Store().DeleteDBJson();
    EXPECT_FALSE(Store().DBExists());
    // Asks the fixture too, so the result does not rest on DBExists alone.
    EXPECT_FALSE(fx.StoreExists());
}

// Saving writes the file, the dateUpdated preference and a log line. It does not load: Data is
// still null afterwards, and a caller who wants the saved records in memory has to load them.
TEST_F(DataManagerTest, SaveStoresTheDocumentAndItsDateButLeavesDataAlone) {
    Save save = Shipped();
    save.update_date = storesamples::webCatalogueDate;
    Store().SaveJson(save);
    EXPECT_EQ(fx.ReadStore(), Text(save));
    EXPECT_EQ(fx.Prefs().GetString("dateUpdated"), "1605160800000");
    EXPECT_TRUE(fx.App().HasLogLine("fecha JSON save db: 1605160800000"));
    EXPECT_EQ(Store().Data, nullptr);
}

// A write can fail while writing, flushing or renaming. After each of these the old file must be
// there byte for byte and the preference must still have the old date, so the two never disagree.
TEST_F(DataManagerTest, FailedWriteKeepsTheOldFileWholeAndItsDate) {
    const Save old = Shipped();
    Store().SaveJson(old);
    Save newer = storesamples::Web();
    newer.update_date = storesamples::webCatalogueDate;
    for (platform::WriteStage stage :
         {platform::WriteStage::Write, platform::WriteStage::Flush, platform::WriteStage::Rename}) {
        // Makes one write fail at this stage, the one that SaveJson attempts on the next line.
        platform::FailNextWrites(1, stage);
        EXPECT_THROW(Store().SaveJson(newer), std::runtime_error) << static_cast<int>(stage);
        EXPECT_EQ(fx.ReadStore(), Text(old)) << static_cast<int>(stage);
        EXPECT_EQ(fx.Prefs().GetString("dateUpdated"), storesamples::shippedDate);
    }
    // Nothing half-written is left beside it.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(fx.App().DataDir())) {
        files.push_back(entry.path().filename().string());
    }
    // An exact match on the whole folder, so a leftover temporary file under whatever name fails
    // the test.
    EXPECT_THAT(files, ElementsAre("fajovia.json"));
}

TEST_F(DataManagerTest, ReadingAMissingFileFailsAndChangesNothing) {
    CountCalls();
    try {
        Store().LoadPersistantJson();
        // Reached when nothing was thrown; FAIL leaves the test at once.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Internal database doesn't exist");
    }
    EXPECT_EQ(Store().Data, nullptr);
    // LoadData fails in the same way, and does so before it calls any of the registered callbacks,
    // as the zero counts show.
    EXPECT_THROW(Store().LoadData(), std::runtime_error);
    EXPECT_EQ(loadedCalls, 0);
    EXPECT_EQ(reports, 0);
}

TEST_F(DataManagerTest, ReadingABrokenFileFailsAndKeepsData) {
    fx.WriteStore(Shipped());
    Store().LoadData();
    // Holds the loaded catalogue itself, so the comparison in the loop fails even if Data is
    // replaced by an equal copy.
    const auto before = Store().Data;
    // Registered after the good load, so that load is not counted and both counters must stay at
    // zero.
    CountCalls();
    // In turn: JSON that breaks off, a list where an object is expected, an empty file, a number
    // in place of the bill list, and bytes that are not UTF-8.
    for (const char* broken : {"{\"bills\": [", "[]", "", "{\"bills\": 5}", "\xff\xfe{}"}) {
        fx.WriteStore(broken);
        EXPECT_THROW(Store().LoadPersistantJson(), CatalogueError) << broken;
        EXPECT_THROW(Store().LoadData(), CatalogueError) << broken;
        EXPECT_EQ(Store().Data, before) << broken;
    }
    EXPECT_EQ(loadedCalls, 0);
    EXPECT_EQ(reports, 0);
}

TEST_F(DataManagerTest, EachLoadReadsFreshRecordsAndReportsEveryPicture) {
    fx.WriteStore(Shipped());
    CountCalls();
    Store().LoadData();
    const auto first = Store().Data;
    Store().LoadData();
    const auto second = Store().Data;
    ASSERT_NE(first, nullptr);
    // Each load makes a new document and new bills, so someone who kept the first one does not see
    // it change. The texts are still equal.
    EXPECT_NE(first, second);
    EXPECT_NE(first->bills[0], second->bills[0]);
    EXPECT_EQ(Text(*first), Text(*second));
    EXPECT_EQ(loadedCalls, 2);
    // Three per bill, one per element: (3 + 2) + (3 + 1), twice.
    EXPECT_EQ(reports, 2 * 9);
    // The index is the bill's position in the list, set when loading.
    EXPECT_EQ(second->bills[0]->index, 0);
    EXPECT_EQ(second->bills[1]->index, 1);
}

TEST_F(DataManagerTest, CallbacksOfAGoneOwnerAreNotCalled) {
    fx.AddScene("A", [](platform::Scene& scene) { scene.CreateObject("screen"); });
    fx.AddScene("B", [](platform::Scene&) {});
    fx.ShowScene("A");
    int ownedCalls = 0;
    // Owned by the object "screen" of scene A. Showing scene B removes that object, and from then
    // on the callback must be skipped, so ownedCalls stays at 1.
    Store().jsonLoadedCallback.Add(*fx.Engine().FindActiveObject("screen"), [&] { ++ownedCalls; });
    CountCalls();
    fx.WriteStore(Shipped());
    Store().LoadData();
    EXPECT_EQ(ownedCalls, 1);

    fx.ShowScene("B");
    // Adds a second pair of callbacks, so the next load raises loadedCalls by 2 on top of the 1
    // from the first load.
    CountCalls();
    Store().LoadData();
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(loadedCalls, 1 + 2); // the nobody-owned ones, registered twice by now
}

// With a stored file and no network, start-up is a plain load: the service is not asked and the
// file is not rewritten.
TEST_F(DataManagerTest, StartUpWithAStoredFileOfflineLoadsAndAsksNothing) {
    fx.Device().settings.reachability = platform::NetworkReachability::NotReachable;
    fx.UseShippedCatalogue(Text(Shipped()));
    Save stored = storesamples::Web();
    stored.update_date = "1700000000001";
    fx.WriteStore(stored);
    CountCalls();
    Store().DownloadData();
    // Gives anything that DownloadData might have started a few frames to show itself before the
    // test claims that nothing was requested.
    fx.RunFrames(5);
    ASSERT_NE(Store().Data, nullptr);
    EXPECT_EQ(ShapeOf(*Store().Data), ShapeOf(stored));
    // Three reports a bill and one an element, for two bills with two elements and one.
    EXPECT_EQ(reports, 3 + 2 + 3 + 1);
    EXPECT_TRUE(fx.App().HasLogLine("fecha JSON: 1700000000001"));
    EXPECT_FALSE(RequestedService());
    EXPECT_EQ(fx.ReadStore(), Text(stored));
}

TEST_F(DataManagerTest, StartUpWithAStoredFileOnlineAsksForNewerData) {
    Save stored = Shipped();
    fx.WriteStore(stored);
    Store().DownloadData();
    // The last part of the address is the date of the stored file, which the service compares
    // against. The request is already recorded when DownloadData returns, with no frame run.
    EXPECT_THAT(fx.Web().RequestedUrls(), testing::Contains(testsupport::AppFixture::ServiceUrl(
                                              "/areNewData/1768435200000")));
}

// Without a stored file the service is asked for the whole catalogue even though the device
// reports no network. The shipped catalogue takes over when that request fails.
TEST_F(DataManagerTest, FirstStartOfflineSetsDataOnlyFromTheShippedCatalogue) {
    fx.Device().settings.reachability = platform::NetworkReachability::NotReachable;
    fx.UseShippedCatalogue(Text(Shipped()));
    Store().DownloadData();
    // Checked before any frame has run: Data must stay null until the fallback has finished, not
    // be filled early.
    EXPECT_EQ(Store().Data, nullptr);
    EXPECT_THAT(fx.Web().RequestedUrls(),
                ElementsAre(testsupport::AppFixture::ServiceUrl("/getActiveBills")));
    ASSERT_TRUE(fx.RunUntilSettled());
    ASSERT_NE(Store().Data, nullptr);
    EXPECT_EQ(ShapeOf(*Store().Data), ShapeOf(Shipped()));
    EXPECT_EQ(fx.ReadStoredSave().update_date, storesamples::shippedDate);
}

// Each text must be rejected at start-up, moved aside and replaced by a rebuilt store. Some do not
// parse or have a value of the wrong type or out of range. Others parse, but have repeated keys or
// a date that is missing, empty or not a number, which would make every later merge throw.
TEST_F(DataManagerTest, BrokenStoreAtStartUpIsKeptAsideAndRebuilt) {
    fx.UseShippedCatalogue(Text(Shipped()));
    // Files that do not read, and files no update could ever be merged into.
    for (const char* broken :
         {"{\"bills\": [{\"idBill\": 1,", "{\"bills\": [{\"idBill\": \"x\"}]}",
          "{\"update_date\": \"1\", \"bills\": [{\"idBill\": 1, \"width\": 100000}]}",
          "{\"update_date\": \"1\", \"bills\": [{\"idBill\": 4}, {\"idBill\": 4}]}",
          "{\"update_date\": \"1\", \"bills\": [{\"idBill\": 4, \"elements\": "
          "[{\"idElement\": 2}, {\"idElement\": 2}]}]}",
          "{\"update_date\": \"\", \"bills\": []}", "{\"bills\": [{\"idBill\": 1}]}",
          "{\"update_date\": \"ayer\", \"bills\": []}"}) {
        // Clears the lines of the previous case, so the count of one error below belongs to this
        // file alone.
        fx.App().ClearLogs();
        fx.WriteStore(broken);
        Store().DownloadData();
        EXPECT_EQ(fx.App().Errors().size(), 1u) << broken;
        EXPECT_TRUE(fx.App().HasErrorContaining("fajovia.json.broken")) << broken;
        // The file set aside has one fixed name, so each pass finds its own text there and the one
        // from the pass before is gone.
        EXPECT_EQ(platform::ReadTextFile(fx.StorePath().string() + ".broken"), broken);
        // Checked before the frames run: the broken file has already been moved away when
        // DownloadData returns, and the rebuild comes later.
        EXPECT_FALSE(fx.StoreExists()) << broken;

        // The rebuild is a first start: the service has nothing to give, the shipped one is kept.
        ASSERT_TRUE(fx.RunUntilSettled()) << broken;
        ASSERT_TRUE(fx.StoreExists()) << broken;
        EXPECT_EQ(ShapeOf(fx.ReadStoredSave()), ShapeOf(Shipped()));
        ASSERT_NE(Store().Data, nullptr);
        EXPECT_EQ(Store().Data->update_date, storesamples::shippedDate);
    }
}

// A catalogue that cannot be stored (a full disk, a folder where the file should be) is used
// from memory for the session, so the start-up still shows it.
TEST_F(DataManagerTest, CatalogueThatCannotBeStoredIsUsedForTheSession) {
    CountCalls();
    const Save shipped = Shipped();
    for (platform::WriteStage stage :
         {platform::WriteStage::Write, platform::WriteStage::Flush, platform::WriteStage::Rename}) {
        fx.App().ClearLogs();
        // The callbacks are registered once, before the loop, so the counter has to start again at
        // zero for each stage.
        reports = 0;
        platform::FailNextWrites(1, stage);
        // The failed write does not reach the caller as an exception here, unlike with SaveJson;
        // it is logged as one error and the catalogue is loaded from memory.
        Store().StoreAndLoad(shipped);
        EXPECT_FALSE(fx.StoreExists());
        ASSERT_NE(Store().Data, nullptr);
        EXPECT_EQ(ShapeOf(*Store().Data), ShapeOf(shipped));
        // The session must not share records with the document passed in, just as a load from the
        // file would not.
        EXPECT_NE(Store().Data->bills.front(), shipped.bills.front()) << "fresh records";
        // Two bills at three reports and three elements at one: 9, the same as for a load from the
        // file.
        EXPECT_EQ(reports, 3 * 2 + 3) << "three a bill, one an element";
        ASSERT_EQ(fx.App().Errors().size(), 1u);
        EXPECT_THAT(fx.App().Errors().front(), HasSubstr("for this session only"));
    }
    // The failure set up above applied to one write, so this one succeeds and the catalogue
    // reaches the file after all.
    Store().StoreAndLoad(shipped);
    EXPECT_EQ(fx.ReadStore(), Text(shipped));
}

class PictureTest : public DataManagerTest {
protected:
    // The path is relative to the Images folder and includes the extension, whereas LoadTexture
    // takes the name without it.
    void WriteImage(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        platform::WriteFileDurably(fx.App().DataDir() / "Images" / relative, bytes);
    }
};

// With the last argument true the picture comes from the built-in resources. One that is not there
// gives a null pointer, not an exception as for picture files.
TEST_F(PictureTest, LocalPicturesAreBuiltInAndMissingOnesAreNone) {
    const auto resources = fx.UseOwnResources();
    platform::WriteFileDurably(resources / "Textures/Bills/20G_Reverso.png",
                               picturefiles::Png(4, 2));
    platform::WriteFileDurably(resources / "Textures/Bills/Elements/hilo.png",
                               picturefiles::Png(3, 5));
    const auto back = Store().LoadTexture("20G_Reverso", false, true);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width, 4);
    EXPECT_EQ(back->height, 2);
    const auto element = Store().LoadTexture("hilo", true, true);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->height, 5);
    // The picture exists only under Elements, so asking for it as a bill picture finds nothing.
    EXPECT_EQ(Store().LoadTexture("hilo", false, true), nullptr);
    // The path would lead back to a picture that does exist, so null shows that a name with ".."
    // in it is not followed.
    EXPECT_EQ(Store().LoadTexture("../Bills/20G_Reverso", false, true), nullptr);
}

// The format is taken from the contents: the second file is named .jpg but holds a PNG, and it
// still decodes.
TEST_F(PictureTest, FilePicturesAreDecodedFromThePictureFolder) {
    WriteImage("reverso.jpg", picturefiles::Jpeg(8, 6));
    WriteImage("Elements/hilo.jpg", picturefiles::Png(2, 3)); // named .jpg, holds a PNG
    struct Case {
        std::string name;
        bool isElement;
        int width;
        int height;
    };
    for (const Case& c : {Case{"reverso", false, 8, 6}, Case{"hilo", true, 2, 3}}) {
        const auto texture = Store().LoadTexture(c.name, c.isElement, false);
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->width, c.width) << c.name;
        EXPECT_EQ(texture->height, c.height) << c.name;
        // Four values a pixel: 8 x 6 gives 192 and 2 x 3 gives 24.
        EXPECT_EQ(texture->pixels.size(), static_cast<std::size_t>(c.width * c.height * 4));
    }
}

TEST_F(PictureTest, MissingBrokenOrEscapingFilePicturesFail) {
    WriteImage("roto.jpg", {0xff, 0xd8, 0xff, 0x00, 0x01});
    // A valid picture just outside the Images folder. Both "../x" and "Elements/../../x" would
    // reach it if the path were followed, so the error has to come from the name and not from a
    // missing file.
    platform::WriteFileDurably(fx.App().DataDir() / "x.jpg", picturefiles::Png(2, 2));
    struct Case {
        std::string name;
        std::string message;
    };
    // The expected parts of the message tell the causes apart: a missing file is named, one that
    // cannot be read is said not to decode, and a name that is empty, absolute or climbs out of
    // the folder is refused.
    const Case cases[] = {
        {"falta", "falta.jpg"}, {"roto", "does not decode"},     {"../x", "refused"},
        {"/x", "refused"},      {"Elements/../../x", "refused"}, {"", "refused"}};
    for (const Case& c : cases) {
        try {
            Store().LoadTexture(c.name, false, false);
            // Records the failure and goes on with the next name.
            ADD_FAILURE() << "no error for \"" << c.name << "\"";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.name;
        }
    }
}

} // namespace
