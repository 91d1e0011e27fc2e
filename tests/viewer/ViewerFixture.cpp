/*
 * Prepares the world the viewer tests run in and the helpers that drive it. The constructor writes
 * small pictures and a GIF into folders of the test's own, replaces the input service with a
 * scripted one and registers the viewer scene; OpenViewer then shows that scene for the fixture's
 * bill. Taps and drags are queued in the script and take effect only as frames run, so those
 * helpers advance frames themselves.
 */
#include "ViewerFixture.h"

#include "app/AppServices.h"
#include "platform/core/Time.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/GifTestFiles.h"
#include "platform/reader/ReaderGestures.h"
#include "scenes/BilleteMainScene.h"

#include <cstdio>
#include <functional>

namespace viewertest {
namespace {

void WritePicture(const std::filesystem::path& folder, const std::string& name,
                  const platform::Texture& texture) {
    platform::WritePng(folder / (name + ".png"), texture);
}

} // namespace

ViewerTest::ViewerTest() {
    resources = app.UseOwnResources();
    WritePicture(resources, "Textures/Bills/V_Reverso", *Solid(100, 50, 40, 90, 200));
    WritePicture(resources, "Textures/Bills/V_Reverso_UV", *Solid(100, 50, 120, 40, 200));
    // Twice as wide as high, which gives the ratio of 2 the panel tests expect. No file is written
    // for V_missing, and the missing picture tests depend on that.
    WritePicture(resources, "Textures/Bills/Elements/V_still", *Solid(60, 30, 20, 200, 20));
    for (const char* icon :
         {"Flip", "UVOn", "UVOff", "Info", "Padlock", "Art", "Close", "Back", "Menu", "Help"}) {
        WritePicture(resources, std::string("Icons/") + icon, *Solid(8, 8, 255, 255, 255));
    }
    for (int i = 0; i < 12; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "Frames/SwipeHint/Swipe_%02d", i);
        // Each frame has its own red value, 0 to 11, so the hint's frames differ.
        WritePicture(resources, name, *Solid(16, 8, static_cast<std::uint8_t>(i), 0, 0));
    }
    WritePicture(resources, "UI/Circle", *Solid(8, 8, 255, 255, 255));

    // The content directory is the test's own too: a 40 x 20 GIF of two frames.
    app.UseShippedCatalogue("{\"bills\": []}");
    giftest::SampleFrame first = giftest::Filled(0, 0, 40, 20, giftest::kRed);
    giftest::SampleFrame second = giftest::Filled(0, 0, 40, 20, giftest::kBlue);
    platform::WriteFileDurably(platform::ContentDirectory() / "AnimatedElements/v.gif",
                               giftest::EncodeGif(40, 20, {first, second}));

    platform::Services::Set<platform::Input>(collector.SharedFrame());
    // The order matters: the script emits this frame's pointer events, the collector turns them
    // into the input frame, and only then can the reader's gestures be applied to it.
    app.Engine().SetInputHook([this] {
        PollAppServices();
        script.Step(platform::FrameTime());
        collector.BuildFrame(Engine().RealTimePrecise());
        platform::ApplyReaderGestures(collector.Frame());
    });
    app.AddScene(std::string(scenenames::BilleteMain), BuildBilleteMain);
}

void ViewerTest::OpenViewer(bool readerOn) {
    // The reader's state and the active bill are set before the scene is shown, because the viewer
    // reads both as it starts.
    Reader().SetEnabled(readerOn, false);
    DataValuesBetweenScenes::instance().activeBill = bill;
    app.ShowScene(scenenames::BilleteMain);
    // One frame starts the viewer, which makes the markers; the next one starts them.
    RunFrames(2);
}

void ViewerTest::RunSeconds(float seconds) {
    app.App().RunSeconds(seconds);
}

platform::SceneObject& ViewerTest::Find(const std::string& name) {
    if (platform::SceneObject* found = app.App().FindNamed(name)) {
        return *found;
    }
    ADD_FAILURE() << "no object named " << name;
    // There is no object to return a reference to, so the test is ended by throwing.
    throw std::runtime_error("no object named " + name);
}

platform::Vec2 ViewerTest::ScreenCenter(platform::SceneObject& object) {
    const auto corners = platform::EnsureUiRect(object).ScreenCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the centre, even for a rotated
    // rectangle.
    return (corners[0] + corners[2]) * 0.5f;
}

void ViewerTest::Tap(platform::SceneObject& object) {
    script.Tap(ScreenCenter(object));
    RunFrames(3);
}

void ViewerTest::Drag(platform::Vec2 from, platform::Vec2 to, float seconds) {
    script.Swipe(from, to, seconds);
    // The extra 0.1 s lets the release at the end of the swipe be handled too.
    RunSeconds(seconds + 0.1f);
}

} // namespace viewertest
