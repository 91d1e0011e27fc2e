/*
 * Puts small scenes in front of the screen reader and checks which element has the focus, what the
 * order of reading is, and which texts reached the recording voice. Gestures are made by calling
 * the reader directly, with no input step between. Speech lasts as long as the voice's clock says,
 * and that clock is the engine's, so a text stays in progress until frames are run. The order is
 * read through OrderNames(), which asks the reader for it again, so a test can change the scene
 * and look at the order at once.
 */
#include "ReaderFixture.h"
#include "platform/core/Engine.h"
#include "platform/reader/ReadingScope.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/ScrollPanel.h"

#include <stdexcept>

namespace platform {
namespace {

using readertest::ReaderTest;
using Names = std::vector<std::string>;

// Records what the reader asks of a derived element.
class ProbeElement : public AccessibleElement {
public:
    // The label comes from the object's name here, so hearing that name shows that the element was
    // initialized before it was read.
    void AutoInitialize() override {
        ++initializations;
        label = Object().Name();
    }
    void HoverHighlight(bool enable) override { highlights.push_back(enable); }
    int initializations = 0;
    std::vector<bool> highlights;
};

// A component that only owns subscriptions.
class Owning : public Component {};

class StandardScreenReaderTest : public ReaderTest {};

TEST_F(StandardScreenReaderTest, FocusReadsTheLabelAndTheRoleOfButtons) {
    AddText("Title", "Billete de 20 pesos", 0, 0);
    AddButton("Accept", "Acepto", 0, 50);
    // The child Text says icono, but a label that is set wins over the caption, so the reader says
    // Ordenar, botón.
    AccessibleElement& named = AddButton("Sort", "icono", 0, 100);
    named.label = "Ordenar";

    struct Case {
        const char* object;
        const char* said;
    };
    const Case cases[] = {
        {"Title", "Billete de 20 pesos"},
        {"Accept", "Acepto, botón"},
        {"Sort", "Ordenar, botón"},
    };
    for (const Case& c : cases) {
        reader->SetFocus(app.Engine().FindActiveObject(c.object));
        EXPECT_EQ(FocusedName(), c.object);
        EXPECT_EQ(LastSpoken(), c.said);
    }
}

TEST_F(StandardScreenReaderTest, FocusOnAnObjectTakesItsFirstElementBelowAndSkipsTheUnusable) {
    SceneObject& panel = Place("Panel", 0, 0, 200, 200);
    // The panel has no element of its own, so focusing it goes down to this one.
    AddText("Inner", "Ayuda", 0, 0, &panel);
    AddText("Hidden", "Oculto", 0, 50).Object().SetActive(false);
    AddButton("Off", "Apagado", 0, 100).Object().FindComponent<Button>()->interactable = false;

    Place("Plain", 0, 150);

    reader->SetFocus(&panel);
    EXPECT_EQ(FocusedName(), "Inner");
    const std::size_t said = Spoken().size();
    for (const char* name : {"Hidden", "Off", "Plain"}) {
        reader->SetFocus(canvas->FindChild(name));
        EXPECT_EQ(FocusedName(), "Inner") << name;
    }
    // A null object is ignored; it does not clear the focus.
    reader->SetFocus(nullptr);
    EXPECT_EQ(FocusedName(), "Inner");
    EXPECT_EQ(Spoken().size(), said);
}

TEST_F(StandardScreenReaderTest, OrderPutsManualPositionsFirstThenLinesThenColumns) {
    // The row is added right, left, middle, so the order of creation cannot pass for the order on
    // the screen.
    AddText("RowTopRight", "b", 100, 0);
    AddText("RowTopLeft", "a", 0, 0);
    // Half a pixel lower still reads as the same line.
    AddText("RowTopMiddle", "m", 50, 0.4f);
    AddText("Below", "c", 0, 60);
    // Manual positions are compared with one another, gaps allowed: 0 comes before 5 although its
    // text stands lower, at y 350 against 300.
    AddText("ManualSecond", "2", 150, 300).manualPosition = 5;
    AddText("ManualFirst", "1", 0, 350).manualPosition = 0;
    // These three stand at y 30, between the row and Below, so any that was let in would show up
    // in the middle of the list.
    AddText("Inactive", "x", 0, 30).Object().SetActive(false);
    AddText("Disabled", "y", 0, 30).SetEnabled(false);
    AddButton("NotPressable", "z", 0, 30).Object().FindComponent<Button>()->interactable = false;

    reader->RecomputeReadingOrder();
    EXPECT_EQ(OrderNames(), (Names{"ManualFirst", "ManualSecond", "RowTopLeft", "RowTopMiddle",
                                   "RowTopRight", "Below"}));
}

TEST_F(StandardScreenReaderTest, OrderOfARootComesBeforeTheRestOfTheScreen) {
    AddText("Top", "arriba", 0, 0);
    SceneObject& panel = Place("Panel", 0, 200, 200, 200);
    AddText("PanelSecond", "dos", 0, 50, &panel);
    AddText("PanelFirst", "uno", 0, 0, &panel);

    reader->RecomputeReadingOrder(&panel);
    EXPECT_EQ(OrderNames(), (Names{"PanelFirst", "PanelSecond", "Top"}));
    // A call without a root goes back to plain screen order; the earlier root is not remembered.
    reader->RecomputeReadingOrder();
    EXPECT_EQ(OrderNames(), (Names{"Top", "PanelFirst", "PanelSecond"}));
}

TEST_F(StandardScreenReaderTest, ObjectsWithoutARectangleAreOrderedAsTheCameraSeesThem) {
    SceneObject& cameraObject = app.Engine().CreateObject("Camera");
    cameraObject.Attach<SceneCamera>();
    struct Placed {
        const char* name;
        Vec3 position;
    };
    // High stands at x 1, right of Left at x -1, and still comes first: height counts before side.
    // Left and Right share a height, so x decides between them.
    const Placed placed[] = {{"Right", {1, 0, 5}}, {"Left", {-1, 0, 5}}, {"High", {1, 2, 5}}};
    for (const Placed& p : placed) {
        SceneObject& object = app.Engine().CreateObject(p.name);
        object.SetWorldPosition(p.position);
        object.Attach<AccessibleElement>().label = p.name;
    }
    reader->RecomputeReadingOrder();
    EXPECT_EQ(OrderNames(), (Names{"High", "Left", "Right"}));
}

TEST_F(StandardScreenReaderTest, NextAndPreviousWalkTheOrderAndCallTheBoundHandlersAtTheEnds) {
    AddText("First", "Billete de 20 pesos", 0, 0);
    AddText("Second", "Billete de 50 pesos", 0, 50);
    AddButton("Third", "Familias anteriores", 0, 100);
    Owning& owner = app.Engine().CreateObject("Owner").Attach<Owning>();
    int left = 0;
    int right = 0;

    // Without handlers the ends keep the focus.
    reader->Next();
    EXPECT_EQ(FocusedName(), "First");
    reader->Previous();
    EXPECT_EQ(FocusedName(), "First");

    reader->SetLeftBoundHandler(owner, [&] { ++left; });
    reader->SetRightBoundHandler(owner, [&] { ++right; });
    reader->Next();
    reader->Next();
    EXPECT_EQ(FocusedName(), "Third");
    // The first text is there once: the Previous that stopped at the left end did not read it
    // again.
    EXPECT_EQ(Spoken(),
              (Names{"Billete de 20 pesos", "Billete de 50 pesos", "Familias anteriores, botón"}));
    reader->Next();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(FocusedName(), "Third");
    reader->Previous();
    reader->Previous();
    // The first two steps go from Third to Second to First; this one is at the end, so it runs the
    // handler and keeps the focus.
    reader->Previous();
    EXPECT_EQ(FocusedName(), "First");
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);

    // Setting a handler replaces the one before; clearing removes both.
    int replaced = 0;
    reader->SetLeftBoundHandler(noOwner, [&] { ++replaced; });
    reader->Previous();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(replaced, 1);
    reader->ClearBoundHandlers();
    reader->Previous();
    // Back to the right end, so that the cleared right handler is tried as well as the left one.
    reader->SetFocus(app.Engine().FindActiveObject("Third"));
    reader->Next();
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(right, 1);
}

TEST_F(StandardScreenReaderTest, AHandlerWhoseOwnerIsDestroyedNeverRuns) {
    AddText("Only", "Solo", 0, 0);
    SceneObject& ownerObject = app.Engine().CreateObject("Owner");
    Owning& owner = ownerObject.Attach<Owning>();
    bool called = false;
    reader->SetRightBoundHandler(owner, [&] { called = true; });
    // One handler belongs to the component and one to its object, so destroying the object has to
    // end both.
    reader->SetLeftBoundHandler(ownerObject, [&] { called = true; });
    ownerObject.Destroy();
    app.RunFrames(1);

    reader->Next();
    // With a single element both ends are the same stop: this Next runs into the right end and the
    // Previous below into the left.
    reader->Next();
    reader->Previous();
    EXPECT_FALSE(called);
    EXPECT_EQ(FocusedName(), "Only");
}

TEST_F(StandardScreenReaderTest, AFailingHandlerIsReportedAndTheReaderGoesOn) {
    AddText("Only", "Solo", 0, 0);
    reader->SetRightBoundHandler(noOwner, [] { throw std::runtime_error("sin página"); });
    reader->Next();
    // The handler throws inside this call. The exception is caught and reported, so it does not
    // reach the caller.
    reader->Next();
    EXPECT_TRUE(app.HasErrorContaining("sin página"));
    reader->Previous();
    EXPECT_EQ(FocusedName(), "Only");
}

TEST_F(StandardScreenReaderTest, ActivateClicksTheFocusedButtonOnly) {
    AddText("Title", "Título", 0, 0);
    AddButton("Accept", "Acepto", 0, 50);
    reader->Activate(); // nothing focused
    reader->Next();
    reader->Activate(); // a text
    EXPECT_TRUE(clicks.empty());
    reader->Next();
    reader->Activate();
    EXPECT_EQ(clicks, (Names{"Accept"}));
}

TEST_F(StandardScreenReaderTest, PausedReaderIgnoresGesturesAndReadsNothingButSpeaks) {
    AddText("First", "Uno", 0, 0);
    AddButton("Second", "Dos", 0, 50);
    reader->Next();
    reader->Pause();
    EXPECT_TRUE(reader->IsPaused());
    EXPECT_TRUE(reader->IsEnabled());
    EXPECT_FALSE(reader->IsActive());

    reader->Next();
    EXPECT_EQ(FocusedName(), "First");
    // Pausing does not block SetFocus. The focus moves to Second without being read, which the
    // click after Resume shows.
    reader->SetFocus(app.Engine().FindActiveObject("Second"));
    reader->Activate();
    EXPECT_TRUE(clicks.empty());
    // A text passed to Speak still goes out, unlike what the reader would read by itself.
    reader->Speak("Cargando aplicación, espere un momento", SpeechPriority::Interruptible);
    EXPECT_EQ(Spoken(), (Names{"Uno", "Cargando aplicación, espere un momento"}));

    reader->Resume();
    reader->Activate();
    EXPECT_EQ(clicks, (Names{"Second"}));
    reader->Previous();
    EXPECT_EQ(LastSpoken(), "Uno");
}

TEST_F(StandardScreenReaderTest, InterruptibleSpeechCutsAndSkippableSpeechDoesNot) {
    reader->Speak("Aquí se muestra un jaguar.", SpeechPriority::Skippable);
    EXPECT_TRUE(reader->IsSpeaking());
    // Said while the description is still being said: dropped.
    reader->Speak("Aleja el billete", SpeechPriority::Skippable);
    EXPECT_EQ(Spoken(), (Names{"Aquí se muestra un jaguar."}));
    reader->Speak("Ordenado por familia", SpeechPriority::Interruptible);
    EXPECT_EQ(LastSpoken(), "Ordenado por familia");

    // The 20 characters of the last text take 20 * 0.06 = 1.2 s, or 72 frames at 60 a second, so
    // 120 frames are enough.
    ASSERT_TRUE(app.RunUntil([&] { return !reader->IsSpeaking(); }, 120));
    reader->Speak("Coloca el billete frente a la cámara.", SpeechPriority::Skippable);
    EXPECT_EQ(LastSpoken(), "Coloca el billete frente a la cámara.");
    reader->StopSpeaking();
    EXPECT_FALSE(reader->IsSpeaking());
    // The one stop is StopSpeaking; cutting in with interruptible speech went through Speak alone.
    EXPECT_EQ(voice->StopCount(), 1);
}

TEST_F(StandardScreenReaderTest, TurningOnAndOffSpeaksTheNoticeOnlyWhenAsked) {
    AddText("Only", "Solo", 0, 0);
    auto& probe = Place("Probe", 0, 50).Attach<ProbeElement>();
    probe.label = "Sonda";
    reader->SetFocus(&probe.Object());

    // The notice has to go out although the reader is being turned off, and the focus is dropped
    // with its highlight taken back.
    reader->SetEnabled(false, true);
    EXPECT_FALSE(reader->IsEnabled());
    EXPECT_EQ(LastSpoken(), "Lector de pantalla desactivado");
    EXPECT_EQ(reader->FocusedElement(), nullptr);
    EXPECT_EQ(probe.highlights, (std::vector<bool>{true, false}));

    // Off: silent, and gestures do nothing.
    const std::size_t said = Spoken().size();
    reader->Speak("Hola", SpeechPriority::Interruptible);
    reader->Next();
    EXPECT_EQ(Spoken().size(), said);
    EXPECT_EQ(reader->FocusedElement(), nullptr);

    reader->SetEnabled(true, true);
    EXPECT_EQ(LastSpoken(), "Lector de pantalla activado");
    reader->SetEnabled(false, false);
    reader->SetEnabled(true, false);
    EXPECT_EQ(LastSpoken(), "Lector de pantalla activado");
    EXPECT_TRUE(reader->IsActive());
}

TEST_F(StandardScreenReaderTest, DisabledButtonsAreSkippedUnlessTheReaderSpeaksThem) {
    AddText("Title", "Título", 0, 0);
    AccessibleElement& off = AddButton("Off", "Girar", 0, 50);
    off.Object().FindComponent<Button>()->interactable = false;
    AddText("Last", "Fin", 0, 100);

    reader->Next();
    reader->Next();
    EXPECT_EQ(FocusedName(), "Last");

    reader->SetSpeaksDisabledControls(true);
    reader->RecomputeReadingOrder();
    EXPECT_EQ(OrderNames(), (Names{"Title", "Off", "Last"}));
    reader->Previous();
    // From Last back to Off, which is now a stop. It is announced as unavailable, and Activate
    // below still does not press it.
    EXPECT_EQ(LastSpoken(), "Girar, botón, no disponible");
    reader->Activate();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(StandardScreenReaderTest, OrderDropsWhatWentAwayAndFindsAFocusItHasNotSeen) {
    AddText("First", "Uno", 0, 0);
    AccessibleElement& second = AddText("Second", "Dos", 0, 50);
    AddText("Third", "Tres", 0, 100);
    EXPECT_EQ(OrderNames(), (Names{"First", "Second", "Third"}));

    second.Object().SetActive(false);
    EXPECT_EQ(OrderNames(), (Names{"First", "Third"}));
    reader->Next();
    reader->Next();
    EXPECT_EQ(FocusedName(), "Third");

    // A panel opens and its first entry takes the focus before anyone rebuilt the order.
    SceneObject& panel = Place("Panel", 0, 150, 200, 100);
    AddText("PanelFirst", "Menú", 0, 0, &panel);
    AddText("PanelSecond", "Ayuda", 0, 30, &panel);
    // The focus lands on PanelFirst, which was not in the order when it was last made. Next has to
    // find it there, at y 150, to go on to PanelSecond at y 180.
    reader->SetFocus(&panel);
    reader->Next();
    EXPECT_EQ(FocusedName(), "PanelSecond");
}

TEST_F(StandardScreenReaderTest, TheOrderIsMadeAfreshForEveryGestureAndKeepsTheFocus) {
    AddText("Title", "Billete", 0, 0);
    AccessibleElement& front = AddText("Front", "Anverso", 0, 50);
    // Shares Front's place, so which side is in the order depends on which is shown.
    AccessibleElement& back = AddText("Back", "Reverso", 0, 50);
    back.Object().SetActive(false);
    AddButton("Flip", "Voltear", 0, 100);
    AccessibleElement& uv = AddButton("UV", "Ultravioleta", 0, 150);
    uv.Object().SetActive(false);
    reader->SetFocus(canvas->FindChild("Flip"));
    EXPECT_EQ(OrderNames(), (Names{"Title", "Front", "Flip"}));

    // The note turns: nothing rebuilt the order by hand, yet the back and its button are on the
    // way, and the focus is still on the flip button.
    front.Object().SetActive(false);
    back.Object().SetActive(true);
    uv.Object().SetActive(true);
    reader->Next();
    EXPECT_EQ(FocusedName(), "UV");
    reader->Previous();
    reader->Previous();
    EXPECT_EQ(FocusedName(), "Back");

    // The focused element goes away: the next gesture goes on from where it was.
    back.Object().SetActive(false);
    reader->Next();
    EXPECT_EQ(FocusedName(), "Flip");
    // Shown again first, as a hidden object cannot take the focus; then it is hidden to try the
    // other direction: from y 50, back means Title at y 0.
    back.Object().SetActive(true);
    reader->SetFocus(&back.Object());
    back.Object().SetActive(false);
    reader->Previous();
    EXPECT_EQ(FocusedName(), "Title");
}

TEST_F(StandardScreenReaderTest, AShownScopeKeepsTheFocusToItselfAndWhatItLetsThrough) {
    AddButton("Back", "Atrás", 0, 0);
    AddText("Note", "Billete", 0, 50);
    AddButton("Flip", "Voltear", 0, 100);
    SceneObject& panel = Place("Panel", 0, 200, 200, 200);
    AddText("PanelText", "Motivo histórico", 0, 0, &panel);
    // AddButton places under the canvas, so the button is moved into the panel afterwards. Its
    // offset of 50 then counts from the panel's corner, which puts it at y 250, below PanelText.
    AddButton("PanelClose", "Cerrar", 0, 50).Object().SetParent(&panel, false);
    ReadingScope& scope = panel.Attach<ReadingScope>();
    // Back is at the top of the screen, yet it is read after the panel's own elements.
    scope.alsoReadable = {canvas->FindChild("Back")};
    panel.SetActive(false);
    reader->SetFocus(canvas->FindChild("Flip"));
    EXPECT_EQ(OrderNames(), (Names{"Back", "Note", "Flip"}));

    // Opened: its own elements first, then what it lets through; the note behind is not on the
    // way, from wherever the focus was.
    panel.SetActive(true);
    EXPECT_EQ(OrderNames(), (Names{"PanelText", "PanelClose", "Back"}));
    reader->Next();
    EXPECT_EQ(FocusedName(), "PanelText");
    // Two steps reach PanelClose and Back; the other two stay there. The order does not wrap round
    // or run on into the note.
    for (int i = 0; i < 4; ++i) {
        reader->Next();
    }
    EXPECT_EQ(FocusedName(), "Back");
    for (int i = 0; i < 4; ++i) {
        reader->Previous();
    }
    EXPECT_EQ(FocusedName(), "PanelText");

    // A dialog over the panel holds the order while it shows; the panel again once it goes.
    SceneObject& dialog = Place("Dialog", 0, 0, 200, 100);
    AddButton("DialogOk", "Continuar", 0, 0).Object().SetParent(&dialog, false);
    // This scope lets nothing else through, so even Back drops out although the panel's scope is
    // still shown.
    dialog.Attach<ReadingScope>();
    EXPECT_EQ(OrderNames(), (Names{"DialogOk"}));
    dialog.SetActive(false);
    EXPECT_EQ(OrderNames(), (Names{"PanelText", "PanelClose", "Back"}));

    panel.SetActive(false);
    EXPECT_EQ(OrderNames(), (Names{"Back", "Note", "Flip"}));
}

TEST_F(StandardScreenReaderTest, AScreenSaysWhereTheUserIsBeforeItsFirstElement) {
    AddText("Title", "Términos y condiciones de uso", 0, 0);
    reader->AnnounceScreen("Términos y condiciones", canvas->FindChild("Title"));
    EXPECT_EQ(FocusedName(), "Title");
    // Said as one text. Two separate texts would not do, as a new one can cut the one before it
    // short.
    EXPECT_EQ(Spoken(), (Names{"Términos y condiciones. Términos y condiciones de uso"}));
    reader->AnnounceScreen("Cargando", nullptr);
    EXPECT_EQ(LastSpoken(), "Cargando");
    // Speak goes through while paused, but the announcement of a screen counts as reading and
    // stays silent.
    reader->Pause();
    reader->AnnounceScreen("Ayuda", canvas->FindChild("Title"));
    EXPECT_EQ(LastSpoken(), "Cargando") << "a paused reader reads nothing";
}

TEST_F(StandardScreenReaderTest, ALongTextInAScrollPanelReadsWholeAndEachStopScrollsIntoView) {
    AddText("Header", "Atrás", 0, 0);
    // A 200-pixel panel holding a column of five 100-pixel paragraphs, and a button below it.
    SceneObject& panel = Place("Panel", 0, 50, 200, 200);
    SceneObject& column = Place("Column", 0, 0, 200, 500, &panel);
    ScrollPanel& scroll = panel.Attach<ScrollPanel>();
    scroll.content = column.FindComponent<UiRect>();
    for (int i = 0; i < 5; ++i) {
        SceneObject& paragraph =
            Place("Paragraph" + std::to_string(i), 0, 100.0f * i, 200, 90, &column);
        paragraph.Attach<Text>().text = "Párrafo " + std::to_string(i);
        paragraph.Attach<AccessibleElement>();
    }
    AddButton("Accept", "Acepto", 0, 300);
    // The panel is read as a block. By place alone Accept, at y 300, would fall between Paragraph2
    // at 250 and Paragraph3 at 350. Paragraphs out of view are in the order as well.
    EXPECT_EQ(OrderNames(), (Names{"Header", "Paragraph0", "Paragraph1", "Paragraph2", "Paragraph3",
                                   "Paragraph4", "Accept"}));

    reader->SetFocus(canvas->FindChild("Header"));
    for (int i = 0; i < 5; ++i) {
        reader->Next();
    }
    EXPECT_EQ(FocusedName(), "Paragraph4");
    EXPECT_EQ(LastSpoken(), "Párrafo 4");
    // Its foot at the panel's foot: scrolled up by 290 of the 300 pixels the panel can.
    EXPECT_NEAR(scroll.ScrollOffset(), 290.0f, 0.5f);
    // The panel shows 290 to 490 of the column and this paragraph spans 100 to 190, so it scrolls
    // back just far enough to show its top.
    reader->SetFocus(column.FindChild("Paragraph1"));
    EXPECT_NEAR(scroll.ScrollOffset(), 100.0f, 0.5f) << "its top at the panel's top";
}

TEST_F(StandardScreenReaderTest, ElementsAreInitializedOnceAndHighlightedOnFocusChanges) {
    auto& a = Place("A", 0, 0).Attach<ProbeElement>();
    auto& b = Place("B", 0, 50).Attach<ProbeElement>();
    reader->RecomputeReadingOrder();
    reader->RecomputeReadingOrder();
    EXPECT_EQ(a.initializations, 1);
    EXPECT_EQ(b.initializations, 1);

    reader->Next();
    reader->Next();
    reader->SetFocus(&b.Object()); // already focused: no second highlight
    EXPECT_EQ(a.highlights, (std::vector<bool>{true, false}));
    EXPECT_EQ(b.highlights, (std::vector<bool>{true}));
    // B is there twice: focusing it again reads it again, though its highlight is not repeated.
    EXPECT_EQ(Spoken(), (Names{"A", "B", "B"}));

    // Focused before any order saw it: initialized first, so it may set its label there.
    auto& c = Place("C", 0, 100).Attach<ProbeElement>();
    reader->SetFocus(&c.Object());
    EXPECT_EQ(c.initializations, 1);
    EXPECT_EQ(LastSpoken(), "C");
}

// Focuses its own object as soon as it is enabled, as a screen's reader manager may.
class FocusOnEnable : public Component {
public:
    // Runs while the scene is still being built, so the reader must not clear this focus when the
    // change of scene is completed.
    void OnEnabled() override { Services::Get<ScreenReader>().SetFocus(&Object()); }
};

TEST_F(StandardScreenReaderTest, ASceneChangeForgetsTheOldScreen) {
    bool handlerCalled = false;
    // Points the fixture's canvas at the new scene's one, because AddText places under canvas and
    // the old one goes with its scene.
    auto screen = [&](Scene& scene) {
        canvas = &scene.CreateObject("Canvas");
        canvas->Attach<Canvas>().referenceResolution = {readertest::kScreenWidth,
                                                        readertest::kScreenHeight};
    };
    app.Engine().RegisterScene("One", [&](Scene& scene) {
        screen(scene);
        AddText("OldText", "Antes", 0, 0);
        Owning& owner = scene.CreateObject("Owner").Attach<Owning>();
        // The owner belongs to this scene, so the handler has to end with it.
        reader->SetRightBoundHandler(owner, [&] { handlerCalled = true; });
    });
    app.Engine().RegisterScene("Two", [&](Scene& scene) {
        screen(scene);
        AddText("Welcome", "Bienvenido", 0, 0).Object().Attach<FocusOnEnable>();
        AddText("NewText", "Después", 0, 50);
    });
    app.Engine().LoadScene("One");
    app.RunFrames(1);
    reader->SetFocus(canvas->FindChild("OldText"));
    EXPECT_EQ(FocusedName(), "OldText");
    EXPECT_EQ(OrderNames(), (Names{"OldText"}));

    app.Engine().LoadScene("Two");
    app.RunFrames(1);
    // The focus taken while the new screen was built stays; the old order is gone.
    EXPECT_EQ(FocusedName(), "Welcome");
    EXPECT_EQ(OrderNames(), (Names{"Welcome", "NewText"}));
    reader->Next();
    // Already at NewText, the last element: a handler left over from scene One would run here.
    reader->Next();
    EXPECT_FALSE(handlerCalled);
    EXPECT_EQ(FocusedName(), "NewText");

    // Kept objects outlive the scene, but not its focus.
    SceneObject& overlay = app.Engine().CreateObject("Overlay");
    overlay.Attach<AccessibleElement>().label = "Aviso";
    app.Engine().Keep(overlay);
    reader->SetFocus(&overlay);
    EXPECT_EQ(FocusedName(), "Overlay");
    app.Engine().LoadScene("One");
    app.RunFrames(1);
    // Overlay still exists, but the focus is given up on the change, and scene One focuses nothing
    // by itself.
    EXPECT_EQ(reader->FocusedElement(), nullptr);
}

} // namespace
} // namespace platform
