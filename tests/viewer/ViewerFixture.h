// The banknote viewer as its tests run it: the app fixture with a resources folder of small
// pictures of its own, a shipped GIF, a 1000 x 500 bill with elements on both sides made the
// active bill, touches played through a script, and "BilleteMain" loaded on demand.
#pragma once

#include "app/DataValuesBetweenScenes.h"
#include "app/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/input/InputCollector.h"
#include "platform/input/ScriptedInput.h"
#include "platform/media/ImageDecoding.h"
#include "platform/reader/ScreenReader.h"
#include "platform/ui/UiRect.h"
#include "support/AppFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace viewertest {

inline std::shared_ptr<platform::Texture> Solid(int width, int height, std::uint8_t r,
                                                std::uint8_t g, std::uint8_t b) {
    auto texture = std::make_shared<platform::Texture>();
    texture->width = width;
    texture->height = height;
    for (int i = 0; i < width * height; ++i) {
        texture->pixels.insert(texture->pixels.end(), {r, g, b, 255});
    }
    return texture;
}

struct ElementRow {
    int id;
    bool isFront;
    float x, y, w, h;
    int type;
    const char* typeName;
    bool isDesign;
    bool isRightLock;
    bool isGif;
    const char* picture;
};

inline std::shared_ptr<Element> MakeElement(const ElementRow& row) {
    auto element = std::make_shared<Element>();
    element->idElement = row.id;
    element->isFront = row.isFront;
    element->coordX = row.x;
    element->coordY = row.y;
    element->width = row.w;
    element->height = row.h;
    element->elementType = {row.type, row.typeName};
    element->isDesign = row.isDesign;
    element->isRightLock = row.isRightLock;
    element->isGif = row.isGif;
    element->descriptionElement = std::string("Descripción del elemento ") + std::to_string(row.id);
    if (row.isGif) {
        element->gifPath = std::string("AnimatedElements/") + row.picture;
    } else {
        element->textureName = row.picture;
    }
    element->isActive = true;
    return element;
}

// Element 1: lower-left, drag-explored (type 3), padlock on the left, still picture 60 x 30.
// Element 2: centred, a design detail, still picture missing. Element 3: back, upper right, GIF.
inline std::shared_ptr<Bill> MakeBill() {
    auto bill = std::make_shared<Bill>();
    bill->idBill = 4;
    bill->nameBill = "Billete de prueba";
    bill->denomination = 200;
    bill->width = 1000;
    bill->height = 500;
    bill->infoFront = "Texto del anverso";
    bill->infoBack = "Texto del reverso";
    bill->infoUV = "Texto ultravioleta";
    bill->isActive = true;
    bill->isLocal = true;
    bill->frontTexture = Solid(100, 50, 200, 180, 60);
    bill->backTextureName = "V_Reverso";
    bill->uvTextureName = "V_Reverso_UV";
    bill->elements = {
        MakeElement({1, true, 0, 0, 100, 50, 3, "Relieve sensible al tacto", false, false, false,
                     "V_still"}),
        MakeElement(
            {2, true, 450, 225, 100, 50, 11, "Motivo histórico", true, true, false, "V_missing"}),
        MakeElement({3, false, 800, 400, 100, 50, 4, "Elemento que cambia de color", true, true,
                     true, "v.gif"}),
    };
    return bill;
}

class ViewerTest : public ::testing::Test {
protected:
    ViewerTest();

    // Loads "BilleteMain" for `bill` (the fixture's unless changed) and starts its components.
    void OpenViewer(bool readerOn = false);

    platform::Engine& Engine() { return app.Engine(); }
    void RunFrames(int count = 1) { app.RunFrames(count); }
    void RunSeconds(float seconds);
    bool RunUntil(const std::function<bool()>& pred, int maxFrames) {
        return app.RunUntil(pred, maxFrames);
    }
    // Any object of the scene by name, active or not; fails the test when there is none.
    platform::SceneObject& Find(const std::string& name);
    platform::SceneObject& Note() { return Find("Billete"); }
    platform::SceneObject& FrontSide() { return Note().Child(0); }
    platform::SceneObject& BackSide() { return Note().Child(1); }
    platform::ScreenReader& Reader() { return platform::Services::Get<platform::ScreenReader>(); }
    platform::FakeDevice& Device() { return app.Device(); }
    const std::vector<std::string>& Errors() { return app.App().Errors(); }
    void ClearLogs() { app.App().ClearLogs(); }
    bool HasLog(std::string_view line) { return app.App().HasLogLine(line); }

    // The middle of the object's rectangle on screen.
    static platform::Vec2 ScreenCenter(platform::SceneObject& object);
    void Tap(platform::SceneObject& object);
    void Drag(platform::Vec2 from, platform::Vec2 to, float seconds);

    testsupport::AppFixture app;
    std::filesystem::path resources;
    std::shared_ptr<Bill> bill = MakeBill();
    platform::InputCollector collector;
    platform::ScriptedInput script{collector};
};

} // namespace viewertest
