#include "ARTestKit.h"

#include "app/AppServices.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/DataManager.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/reader/ReaderGestures.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/Button.h"
#include "scenes/ARScene.h"

namespace artest {
namespace {

// The picture names the store works out when it makes the catalogue's pictures ready.
void NamePictures(Save& catalogue) {
    // The name is cut at the first dot, so "coin.gif" gives the texture name "coin", and for an
    // animated element the path "AnimatedElements/coin.gif". A name without a dot is kept whole.
    // An element that is not animated gets an empty path.
    for (const auto& bill : catalogue.bills) {
        for (const auto& element : bill->elements) {
            const std::string& file = element->urlMultimedia;
            element->textureName = file.substr(0, file.find('.'));
            element->gifPath = element->isGif ? "AnimatedElements/" + file : std::string();
        }
    }
}

} // namespace

platform::TrackerReport FacingPose(const std::string& target) {
    return platform::TrackerReport::Pose(target, {0.0f, 0.0f, 0.3f},
                                         platform::Quat::FromEuler(-90.0f, 0.0f, 0.0f));
}

ARTest::ARTest() {
    // Created here because its clock reads the engine's time through this fixture, so recorded
    // sounds are timed in game time.
    audio = std::make_shared<platform::RecordingAudioOutput>(
        [this] { return app.Engine().TimePrecise(); });
    platform::Services::Set<platform::ImageTracker>(tracker);
    platform::Services::Set<platform::Camera>(camera);
    platform::Services::Set<platform::AudioOutput>(audio);
    platform::Services::Set<platform::Input>(collector.SharedFrame());
    // The order matters: the script puts its touches into the collector, the collector makes the
    // frame's input from them, and the reader gestures then work on that finished frame.
    app.Engine().SetInputHook([this] {
        PollAppServices();
        script.Step(platform::FrameTime());
        collector.BuildFrame(Engine().RealTimePrecise());
        platform::ApplyReaderGestures(collector.Frame());
    });
    app.AddScene(std::string(scenenames::ARScene), BuildARScene);
}

// The hook set in the constructor uses the script and collector, which are destroyed before the
// app. It is replaced first so that the engine is not left with a hook into dead members.
ARTest::~ARTest() {
    app.Engine().SetInputHook(PollAppServices);
}

void ARTest::OpenAR(bool withCatalogue, bool readerOn) {
    // The catalogue and the reader's state are set before the scene is shown, so the screen
    // already finds them while it is built and in its first frame.
    if (withCatalogue) {
        auto catalogue = std::make_shared<Save>(
            ReadSave(platform::ReadTextFile(platform::ContentDirectory() / "bills.json")));
        NamePictures(*catalogue);
        DataManager::instance().Data = catalogue;
    }
    Reader().SetEnabled(readerOn, false);
    app.ShowScene(scenenames::ARScene);
    // One frame starts the screen (the targets register, the header starts to slide).
    RunFrames(1);
}

void ARTest::RunSeconds(float seconds) {
    app.App().RunSeconds(seconds);
}

platform::SceneObject& ARTest::Find(const std::string& name) {
    if (platform::SceneObject* found = app.App().FindNamed(name)) {
        return *found;
    }
    ADD_FAILURE() << "no object named " << name;
    // A reference must be returned, so after recording the failure the test is ended by an
    // exception.
    throw std::runtime_error("no object named " + name);
}

ImageTargetController& ARTest::Target(const std::string& name) {
    return *Find("ImageTarget_" + name).FindComponent<ImageTargetController>();
}

void ARTest::Found(const std::string& target) {
    // Both reports are queued before the frame, the finding first and then the pose.
    tracker->Push(platform::TrackerReport::Found(target));
    tracker->Push(FacingPose(target));
    RunFrames(1);
}

void ARTest::Lost(const std::string& target) {
    tracker->Push(platform::TrackerReport::Lost(target));
    RunFrames(1);
}

void ARTest::TapOn(const platform::SceneObject& object) {
    const platform::Vec3 seen =
        platform::SceneCamera::Main()->WorldToScreen(object.WorldPosition());
    TapAt({seen.x, seen.y});
}

void ARTest::TapAt(platform::Vec2 point) {
    script.Tap(point);
    RunFrames(3);
}

void ARTest::Drag(platform::Vec2 from, platform::Vec2 to, float seconds) {
    script.Swipe(from, to, seconds);
    // The extra tenth of a second leaves time for the end of the swipe to be played.
    RunSeconds(seconds + 0.1f);
}

void ARTest::Click(const std::string& button) {
    // Calls the button component directly, so neither its position nor anything lying over it
    // matters, unlike TapOn.
    Find(button).FindComponent<platform::Button>()->Click();
    RunFrames(1);
}

platform::ScreenReader& ARTest::Reader() {
    return platform::Services::Get<platform::ScreenReader>();
}

const std::vector<std::string>& ARTest::Spoken() {
    // The cast is to a reference: if the speech service is not the recording voice it throws
    // std::bad_cast.
    return dynamic_cast<platform::RecordingVoice&>(platform::Services::Get<platform::Speech>())
        .Spoken();
}

std::vector<platform::PlayingSound> ARTest::Heard() const {
    // Holds copies, so the result is a snapshot that later frames do not change.
    std::vector<platform::PlayingSound> heard;
    for (const platform::PlayingSound& sound : audio->Playing()) {
        if (sound.Heard()) {
            heard.push_back(sound);
        }
    }
    return heard;
}

} // namespace artest
