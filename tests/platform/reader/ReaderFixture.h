// A small screen for the reader's tests: a 200 x 400 canvas drawn one unit per pixel, texts and
// buttons placed by their top-left corner, the screen reader on, and a recording voice timed by
// the engine's clock.
#pragma once

#include "platform/core/Services.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/reader/StandardScreenReader.h"
#include "platform/render/ScreenArea.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace readertest {

inline constexpr float kScreenWidth = 200.0f;
inline constexpr float kScreenHeight = 400.0f;

class ReaderTest : public ::testing::Test {
protected:
    ReaderTest() {
        platform::NoteSurfaceSize(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
        platform::Services::Set<platform::Speech>(voice);
        reader = platform::InstallScreenReader(true);
        canvas = &app.Engine().CreateObject("Canvas");
        canvas->Attach<platform::Canvas>().referenceResolution = {kScreenWidth, kScreenHeight};
    }

    // An object with a rectangle at (x, y) from the screen's top-left corner, w x h.
    platform::SceneObject& Place(std::string name, float x, float y, float w = 50, float h = 20,
                                 platform::SceneObject* parent = nullptr) {
        platform::SceneObject& object =
            app.Engine().CreateObject(std::move(name), parent ? parent : canvas);
        platform::UiRect& rect = object.Attach<platform::UiRect>();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetPivotOffset({x, -y});
        rect.SetSizeOverAnchors({w, h});
        return object;
    }

    // A text that the reader reads from its Text.
    platform::AccessibleElement& AddText(std::string name, std::string text, float x, float y,
                                         platform::SceneObject* parent = nullptr) {
        platform::SceneObject& object = Place(std::move(name), x, y, 50, 20, parent);
        object.Attach<platform::Text>().text = std::move(text);
        return object.Attach<platform::AccessibleElement>();
    }

    // A button with its caption in a child Text; clicks are recorded by name.
    platform::AccessibleElement& AddButton(std::string name, std::string caption, float x,
                                           float y) {
        platform::SceneObject& object = Place(name, x, y);
        object.Attach<platform::Image>();
        object.Attach<platform::Button>().onClick.Add(platform::noOwner,
                                                      [this, name] { clicks.push_back(name); });
        Place(name + "Caption", 0, 0, 50, 20, &object).Attach<platform::Text>().text =
            std::move(caption);
        auto& element = object.Attach<platform::AccessibleElement>();
        element.kind = platform::AccessibleKind::Button;
        return element;
    }

    const std::vector<std::string>& Spoken() const { return voice->Spoken(); }
    std::string LastSpoken() const { return Spoken().empty() ? "" : Spoken().back(); }

    std::vector<std::string> OrderNames() {
        std::vector<std::string> names;
        for (platform::AccessibleElement* element : reader->ReadingOrder()) {
            names.push_back(element->Object().Name());
        }
        return names;
    }

    std::string FocusedName() const {
        platform::SceneObject* focused = reader->FocusedObject();
        return focused ? focused->Name() : "";
    }

    testsupport::TestApp app;
    std::shared_ptr<platform::RecordingVoice> voice =
        std::make_shared<platform::RecordingVoice>([this] { return app.Engine().TimePrecise(); });
    std::shared_ptr<platform::StandardScreenReader> reader;
    platform::SceneObject* canvas = nullptr;
    std::vector<std::string> clicks;
};

} // namespace readertest
