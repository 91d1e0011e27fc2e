#include "catalogue/NetworkController.h"

#include "catalogue/CatalogueDate.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueMerge.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"
#include "catalogue/DataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/io/Paths.h"
#include "platform/io/RequestAwait.h"
#include "platform/io/UrlEncoding.h"
#include "platform/io/WebClient.h"
#include "platform/media/ResourceTextures.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr const char* webCatalogueDate = "1605160800000";
constexpr const char* emptyCatalogue = "{ \"bills\": [] }";
constexpr const char* shippedUnreadable = "the shipped catalogue cannot be read";

platform::WebClient& Client() {
    return platform::Services::Get<platform::WebClient>();
}

bool Failed(const platform::WebRequest& request) {
    return request.Result() != platform::WebResult::Success;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::string FailureText(const platform::WebRequest& request) {
    if (request.Result() == platform::WebResult::HttpError) {
        return "HTTP " + std::to_string(request.Status());
    }
    return request.Error();
}

// The answers as read, or none (and one error line naming `what`) when they do not read.
std::optional<bool> ReadFlagAnswer(const std::string& body, const std::string& what) {
    try {
        return ParseTrueFalse(body);
    } catch (const CatalogueError& error) {
        platform::LogError(what + " answered what cannot be read: " + error.what());
        return std::nullopt;
    }
}

std::optional<Save> ReadBillsAnswer(const std::string& body, const std::string& what) {
    try {
        Save save = ReadBillArray(body);
        CheckUniqueKeys(save);
        return save;
    } catch (const CatalogueError& error) {
        platform::LogError(what + " answered what cannot be read: " + error.what());
        return std::nullopt;
    }
}

} // namespace

bool ParseTrueFalse(const std::string& body) {
    const auto first = body.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) {
        throw CatalogueError("an empty answer where \"true\" or \"false\" was expected");
    }
    const auto last = body.find_last_not_of(" \t\r\n\f\v");
    std::string word = body.substr(first, last - first + 1);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "true") {
        return true;
    }
    if (word == "false") {
        return false;
    }
    throw CatalogueError("the answer is neither \"true\" nor \"false\"");
}

std::string UpToFirstDot(const std::string& text) {
    return text.substr(0, text.find('.'));
}

NetworkController::NetworkController() : hostUrl(DataManager::instance().service.hostUrl) {}

void NetworkController::OnStarted() {
    StartSequence(GetLocalDate());
}

void NetworkController::OutliveScene() {
    platform::Engine& engine = OwnerEngine();
    engine.Keep(Object());
    sceneLeft = false;
    if (!outlivesScene) {
        outlivesScene = true;
        engine.SceneChanged().Add(*this, &NetworkController::SceneLeft);
    }
}

void NetworkController::SceneLeft(const std::string& /*scene*/) {
    if (!sceneLeft && HasRunningSequences()) {
        platform::Log("the start-up screen was left; its catalogue work goes on");
    }
    sceneLeft = true;
}

void NetworkController::OnLateFrame() {
    // After this frame's sequences: nothing running means nothing can come any more.
    if (outlivesScene && sceneLeft && !HasRunningSequences() && !Object().IsDestroying()) {
        platform::Log("the catalogue work of the start-up screen has ended");
        Object().Destroy();
    }
}

void NetworkController::OnDestroyed() {
    if (outlivesScene && platform::Engine::Exists()) {
        OwnerEngine().SceneChanged().RemoveOwner(*this);
    }
}

std::string NetworkController::ServiceUrl(const std::string& path) const {
    return hostUrl + wsAppName + path;
}

std::string NetworkController::ShippedCatalogueUrl() {
    // The content folder is a folder of this machine on every platform the engine runs on (an
    // Android package's folder is an address already only where the platform reads it itself),
    // so it is always read as a file address: a bare path is no address the web client takes.
    return platform::FileUrl(platform::ContentDirectory() / "bills.json");
}

std::string NetworkController::CurrentEpoch() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// --- The version question ---------------------------------------------------------------------

void NetworkController::IsVersionCompatible() {
    const bool android = platform::Services::Get<platform::Device>().Platform() ==
                         platform::RuntimePlatform::Android;
    const std::string path = std::string("/isCompatibleVersion") + (android ? "Android" : "iOS") +
                             "/" + std::to_string(DataManager::instance().GetVersionNumber());
    StartSequence(VersionQuestion(ServiceUrl(path)));
}

platform::Sequence NetworkController::VersionQuestion(std::string url) {
    const auto body = co_await Ask(std::move(url), "version question");
    // An answer that does not read is a failed request: the start-up must not wait for one.
    const std::optional<bool> compatible =
        body ? ReadFlagAnswer(*body, "version question") : std::nullopt;
    if (!compatible) {
        DataManager::instance().DownloadData();
        co_return;
    }
    if (compareVersionsCallback.Count() == 0) {
        // The start-up screen was left before the answer came: there is no dialog to show, and
        // a supported version goes on loading and updating the catalogue as a failed question
        // would (its one-time store reset waits for a start that hears the answer on time).
        platform::Log(std::string("version answer after the start-up screen: ") +
                      TrueFalse(*compatible));
        if (*compatible) {
            DataManager::instance().DownloadData();
        }
        co_return;
    }
    compareVersionsCallback.Invoke(*compatible);
}

// --- New data since a date --------------------------------------------------------------------

void NetworkController::AreNewData(std::string date) {
    const std::string path = "/areNewData/" + platform::PercentEncodePathSegment(date);
    platform::Log(path);
    StartSequence(NewDataQuestion(ServiceUrl(path), std::move(date)));
}

platform::Sequence NetworkController::NewDataQuestion(std::string url, std::string date) {
    const auto body = co_await Ask(std::move(url), "new-data question");
    if (!body) {
        co_return;
    }
    StartSequence(GetLocalDate());
    const bool areNewData = ParseTrueFalse(*body);
    DecideUpdate(areNewData, date);
}

void NetworkController::DecideUpdate(bool areNewData, const std::string& date) {
    const std::int64_t stored = ParseDateOrZero(date);
    const std::int64_t shipped = ParseDateOrZero(localPastDate);
    const bool shippedIsNewer = stored < shipped;
    platform::Log("aux y local: " + std::to_string(stored) + " - " + std::to_string(shipped));
    platform::Log(std::string("+++++++++++++VALOOOOOR:") + TrueFalse(areNewData));
    platform::Log(std::string("Local check was: ") + TrueFalse(shippedIsNewer));
    if (areNewData) {
        platform::Log("fue online true, a actualizar!");
        GetNewData(date);
    } else if (shippedIsNewer) {
        platform::Log("fue local true, a actualizar!");
        LoadLocalJSON();
    } else {
        DataManager::instance().LoadData();
    }
}

// --- Changes since a date ---------------------------------------------------------------------

void NetworkController::GetNewData(std::string date) {
    const std::string path =
        "/getBillsByUpdateDateGreaterThanEqual/" + platform::PercentEncodePathSegment(date);
    StartSequence(ChangesSince(ServiceUrl(path)));
}

platform::Sequence NetworkController::ChangesSince(std::string url) {
    const auto body = co_await Ask(std::move(url), "changes request");
    if (!body) {
        co_return;
    }
    // The answer's bills under the current time (with its leading blank): read as one array,
    // so a body can never add keys of its own to the document around it.
    std::optional<Save> changes = ReadBillsAnswer(*body, "changes request");
    if (!changes) {
        co_return;
    }
    changes->update_date = " " + CurrentEpoch();
    MergeIntoStore(std::move(*changes));
}

// --- The whole catalogue ----------------------------------------------------------------------

void NetworkController::CreateDataBase() {
    const std::string path = "/getActiveBills";
    platform::Log(path);
    StartSequence(WholeCatalogue(ServiceUrl(path)));
}

platform::Sequence NetworkController::WholeCatalogue(std::string url) {
    const std::chrono::duration<float> limit =
        DataManager::instance().service.catalogueRequestTimeout;
    const auto body = co_await Ask(std::move(url), "catalogue request", limit.count());
    // An answer that does not read, or that no later merge could go into, is refused before
    // anything is stored, as a failed request.
    std::optional<Save> answer = body ? ReadBillsAnswer(*body, "catalogue request") : std::nullopt;
    if (!answer) {
        LoadSaveJSON(emptyCatalogue);
        co_return;
    }
    LoadSave(std::move(*answer));
}

void NetworkController::LoadSaveJSON(std::string text) {
    LoadSave(ReadSave(text));
}

void NetworkController::LoadSave(Save save) {
    if (!save.bills.empty()) {
        save.update_date = webCatalogueDate;
        try {
            DataManager::instance().SaveJson(save);
        } catch (const std::exception& error) {
            // The shipped catalogue is merged next: with no stored file it is used instead.
            platform::LogError(std::string("the web catalogue cannot be stored: ") + error.what());
        }
        platform::Log("WS");
    } else {
        platform::Log("Local");
        StartSequence(LoadLocalJSONAndSaveIt());
    }
    StartSequence(LoadLocalJSONSequence());
}

// --- The shipped catalogue --------------------------------------------------------------------

platform::Task<std::optional<Save>> NetworkController::ShippedCatalogue() {
    const auto body = co_await Ask(ShippedCatalogueUrl(), "shipped catalogue");
    if (!body) {
        co_return std::nullopt;
    }
    co_return ReadSave(*body);
}

platform::Sequence NetworkController::GetLocalDate() {
    platform::Log("inicio getlocaldate");
    const std::optional<Save> shipped = co_await ShippedCatalogue();
    if (!shipped) {
        co_return;
    }
    platform::Log("fecha localSave: " + shipped->update_date);
    localPastDate = shipped->update_date;
}

platform::Sequence NetworkController::LoadLocalJSONAndSaveIt() {
    const std::optional<Save> shipped = co_await ShippedCatalogue();
    if (!shipped) {
        throw std::runtime_error(shippedUnreadable);
    }
    DataManager::instance().StoreAndLoad(*shipped);
}

void NetworkController::LoadLocalJSON() {
    StartSequence(LoadLocalJSONSequence());
}

platform::Sequence NetworkController::LoadLocalJSONSequence() {
    const std::optional<Save> shipped = co_await ShippedCatalogue();
    if (!shipped) {
        throw std::runtime_error(shippedUnreadable);
    }
    platform::Log("fechaaaaaa localSave: " + shipped->update_date);
    DataManager& store = DataManager::instance();
    if (!store.DBExists()) {
        store.StoreAndLoad(*shipped);
        co_return;
    }
    store.LoadPersistantJson();
    const std::string text = WriteSave(*shipped);
    // Its size, not the document: a catalogue of thousands of bills would flood the log.
    platform::Log("shipped catalogue: " + std::to_string(shipped->bills.size()) + " bills, " +
                  std::to_string(text.size()) + " bytes");
    CheckAndReplaceData(text);
    store.LoadData();
}

// --- Asking -----------------------------------------------------------------------------------

platform::Task<std::optional<std::string>>
NetworkController::Ask(std::string url, std::string what, std::optional<float> limitSeconds) {
    const std::shared_ptr<platform::WebRequest> answer = Client().Get(url);
    if (limitSeconds) {
        // Named: a predicate that holds a shared pointer is not written inside co_await.
        const auto answered = [answer] { return answer->IsDone(); };
        if (!co_await platform::until(answered, platform::realtime_seconds(*limitSeconds))) {
            answer->Cancel();
            platform::Log(what + " timed out: " + url);
            co_return std::nullopt;
        }
    } else {
        co_await platform::request(answer);
    }
    if (Failed(*answer)) {
        platform::Log(what + " failed (" + FailureText(*answer) + "): " + url);
        co_return std::nullopt;
    }
    co_return answer->Text();
}

// --- The merge --------------------------------------------------------------------------------

void NetworkController::CheckAndReplaceData(const std::string& newJSON) {
    MergeIntoStore(ReadSave(newJSON));
}

void NetworkController::MergeIntoStore(Save incoming) {
    DataManager& store = DataManager::instance();
    if (!store.Data) {
        throw std::logic_error("the stored catalogue must be loaded before a merge");
    }
    MergeCatalogue(*store.Data, std::move(incoming));
    // Held: storing may replace Data.
    const std::shared_ptr<Save> merged = store.Data;
    store.StoreAndLoad(*merged);
}

// --- Pictures ---------------------------------------------------------------------------------

void NetworkController::Report() {
    imageCallback.Invoke();
}

void NetworkController::LoadImage(Bill& bill) {
    LoadLocalImage(bill);
}

void NetworkController::LoadLocalImage(Bill& bill) {
    bill.frontTexture =
        platform::LoadResourceTexture(wsAppNameImg + UpToFirstDot(bill.urlImgFront));
    bill.backTextureName = UpToFirstDot(bill.urlImgBack);
    bill.uvTextureName = UpToFirstDot(bill.urlImgUv);
    Report();
    Report();
    Report();
}

void NetworkController::LoadImage(Element& el, bool isLocal) {
    if (isLocal) {
        el.textureName = UpToFirstDot(el.urlMultimedia);
    }
    // A still picture of a non-local bill is a file below the picture folder, named by the
    // textureName it was stored with; it is reported too, so the start-up progress counts every
    // element and can reach 100.
    Report();
}

void NetworkController::LoadGif(Element& el, bool /*isLocal*/) {
    // The animated picture must stay inside the shipped content directory.
    const std::filesystem::path relative(el.urlMultimedia);
    bool confined = !el.urlMultimedia.empty() && !relative.is_absolute();
    for (const auto& part : relative) {
        confined = confined && part != "..";
    }
    el.gifPath = confined ? wsAppNameImgElem + el.urlMultimedia : "";
    if (!confined && !el.urlMultimedia.empty()) {
        platform::LogError("animated picture refused, it would lead out of the content folder: " +
                           el.urlMultimedia);
    }
    Report();
}
