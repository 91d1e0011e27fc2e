// The start-up screen under test: the app fixture with a small shipped catalogue, scripted
// answers for the service's questions, and a "SplashScreen" built by the test with few frames,
// so each animation part can be followed frame by frame.
#pragma once

#include "app/AlertPopup.h"
#include "catalogue/CatalogueWriter.h"
#include "catalogue/DataManager.h"
#include "catalogue/NetworkController.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "startup/Loading.h"
#include "startup/PlayAnimation.h"
#include "support/AppFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace startuptest {

// Later than the dates of the bills and elements below, so the catalogue is newer than its parts.
// Dates are kept as text.
inline constexpr const char* shippedDate = "1700000000000";

// `bills` local bills with `elementsPerBill` still elements each.
inline Save SmallCatalogue(int bills, int elementsPerBill, std::string date = shippedDate) {
    Save save;
    save.update_date = std::move(date);
    for (int b = 0; b < bills; ++b) {
        auto bill = std::make_shared<Bill>();
        // Ids start at 1, so a catalogue of two bills has ids 1 and 2; cases compare against these
        // numbers.
        bill->idBill = b + 1;
        bill->nameBill = "Billete " + std::to_string(b + 1);
        bill->urlImgFront = "20G_Anverso.jpg";
        bill->isLocal = true;
        bill->isActive = true;
        bill->updateDate = "1600000000000";
        for (int e = 0; e < elementsPerBill; ++e) {
            auto element = std::make_shared<Element>();
            // The bill's number times 100 plus the position: the second bill's elements are 200,
            // 201 and so on. Ids stay unique while a bill has at most 100 elements.
            element->idElement = (b + 1) * 100 + e;
            // Repeats the owner's id, which has to agree with the bill whose list the element is
            // put in.
            element->idBill = bill->idBill;
            element->urlMultimedia = "20G_relieve.png";
            element->isActive = true;
            element->updateDate = "1600000000000";
            bill->elements.push_back(element);
        }
        save.bills.push_back(bill);
    }
    return save;
}

// A named one-pixel picture, so a test can tell which frame a display shows.
inline platform::Sprite Frame(const std::string& name) {
    auto texture = std::make_shared<platform::Texture>();
    texture->name = name;
    texture->width = 1;
    texture->height = 1;
    // Four bytes for the single pixel, matching the width and height of 1.
    texture->pixels = {255, 255, 255, 255};
    return platform::Sprite::FromTexture(texture);
}

inline std::vector<platform::SpriteSource> Frames(const std::string& part, int count) {
    std::vector<platform::SpriteSource> frames;
    for (int i = 0; i < count; ++i) {
        // Names count from 0, so Frames("p1", 3) gives p1_0, p1_1 and p1_2.
        frames.push_back(Frame(part + "_" + std::to_string(i)));
    }
    return frames;
}

// Few enough frames that a case can step through a whole part; the glide case passes a longer part
// 2.
struct FrameCounts {
    int part1 = 3;
    int part2 = 25;
    int part3 = 3;
};

// Version question of this build on the fake device (a desktop asks as iOS).
inline std::string VersionUrl() {
    return testsupport::AppFixture::ServiceUrl("/isCompatibleVersioniOS/40");
}

// Registers its scenes in the constructor but builds none. A case first sets withAnimation, the
// scripted answers and the store, then opens the screen, and only after that uses the handles and
// accessors below.
class StartupFixture : public testsupport::AppFixture {
public:
    explicit StartupFixture(FrameCounts counts = {}, platform::DeviceSettings device = {})
        : AppFixture(std::move(device)) {
        UseShippedCatalogue(WriteSave(SmallCatalogue(2, 2)));
        // The counts are copied because the builder runs when the scene is shown, after the
        // constructor has returned. It keeps a pointer to this fixture, which therefore has to
        // stay in place while scenes can be shown.
        AddScene("SplashScreen", [this, counts](platform::Scene& scene) { Build(scene, counts); });
        // The possible next scenes need only exist under their names, so that a case can tell
        // where the start-up screen went.
        for (const char* name : {"ContractScene", "Tutorial", "MainUI"}) {
            AddScene(name, [](platform::Scene& scene) { scene.CreateObject("Root"); });
        }
    }

    // Opens the start-up screen with the terms accepted (unless told otherwise) and runs the
    // frame in which its components start.
    void Start(bool accepted = true) {
        // Written before the scene is shown, since PlayAnimation decides by it whether to play or
        // go to the terms. It replaces a value a case stored earlier.
        Prefs().SetInt("AcceptContract", accepted ? 1 : 0);
        ShowScene("SplashScreen");
        RunFrames(1);
    }

    // Dereferences the result, so it may only be called while a scene with a Loading is showing.
    // Animation() hands back the pointer because a scene can be without one.
    Loading& TheLoading() { return *Engine().FindComponentInScene<Loading>(true); }
    PlayAnimation* Animation() { return Engine().FindComponentInScene<PlayAnimation>(true); }
    NetworkController& Network() { return DataManager::instance().Network(); }
    const std::string& SceneName() { return Engine().ActiveSceneName(); }
    bool WebAsked(const std::string& fragment) {
        // Looks through the requests made so far for the fragment anywhere in the address, so a
        // query or id after it does not matter.
        for (const std::string& url : Web().RequestedUrls()) {
            if (url.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    bool withAnimation = true;
    // These handles are filled by Build() and are empty until the start-up scene is first shown.
    platform::Ref<platform::SceneObject> alert;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Text> progress;
    std::vector<platform::Ref<platform::SceneObject>> displays;

private:
    void Build(platform::Scene& scene, FrameCounts counts) {
        platform::SceneObject& animation = scene.CreateObject("Animacion");
        // Drops handles from an earlier build of the scene, whose objects are not the ones created
        // now.
        displays.clear();
        platform::SceneObject& first = scene.CreateObject("Parte1", &animation);
        auto& image = first.Attach<platform::Image>();
        platform::SceneObject& text = scene.CreateObject("Progreso", &animation);
        progress = text.Attach<platform::Text>();
        // Hidden like parts 2 and 3, so only part 1 shows at first; the animation turns the others
        // on when their turn comes.
        text.SetActive(false);
        platform::SceneObject& second = scene.CreateObject("Parte2", &animation);
        second.Attach<platform::Image>();
        second.SetActive(false);
        platform::SceneObject& third = scene.CreateObject("Parte3", &animation);
        third.Attach<platform::Image>();
        third.SetActive(false);
        // In the order of the parts, which lets a case find part n at index n - 1.
        displays = {first, second, third};
        platform::SceneObject& backdrop = scene.CreateObject("BackgroundBuild");
        background = backdrop.Attach<platform::Image>();

        platform::SceneObject& dialog = scene.CreateObject("Alert");
        auto& popup = dialog.Attach<AlertPopup>();
        platform::SceneObject& title = scene.CreateObject("Titulo", &dialog);
        popup.text = title.Attach<platform::Text>();
        // Gives the screen reader something inside the dialog to land on.
        title.Attach<platform::AccessibleElement>();
        popup.textButtonUpdate = scene.CreateObject("Update", &dialog).Attach<platform::Text>();
        popup.textButtonContinue = scene.CreateObject("Continue", &dialog).Attach<platform::Text>();
        // Hidden only after its children are in place; Loading shows it when the version is
        // unsupported.
        dialog.SetActive(false);
        alert = dialog;

        platform::SceneObject& controller = scene.CreateObject("SplashController");
        auto& loading = controller.Attach<Loading>();
        loading.Alert = dialog;
        if (!withAnimation) {
            return;
        }
        // Loading must not ask the service before the terms are checked, so it waits here until
        // PlayAnimation enables it.
        loading.SetEnabled(false);
        auto& play = controller.Attach<PlayAnimation>();
        play.framesPart1 = Frames("p1", counts.part1);
        play.framesPart2 = Frames("p2", counts.part2);
        play.framesPart3 = Frames("p3", counts.part3);
        // The running display starts as part 1's image. The other displays are not passed to
        // PlayAnimation here.
        play.image = image;
        play.uiText = progress.Get();
        play.backgroundBuild = background.Get();
    }
};

} // namespace startuptest
