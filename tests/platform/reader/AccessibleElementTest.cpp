/*
 * Checks what an accessible element says, when it counts as active, where it is placed and what
 * interacting with it does. The shared reader fixture supplies the objects, texts and buttons and
 * records the clicks. Each test builds elements, changes a field or the state of an object, and
 * asks the element again, so the answers have to follow the current state. Most changes are seen
 * at once; the loss of a destroyed object is checked after one frame has run.
 */
#include "ReaderFixture.h"

namespace platform {
namespace {

using readertest::ReaderTest;

// Supplies its own label, as the carousel's items do.
class OwnLabel : public AccessibleElement {
public:
    // Returning true keeps SpokenLabel from falling back to the text on the object: the label
    // stays empty until code sets it.
    bool AutoFillTextLabel() override { return true; }
};

class AccessibleElementTest : public ReaderTest {};

// Walks through the order of sources: a label set in code wins over the text, then comes text on
// the object itself or below it, and with neither the result is an empty string.
TEST_F(AccessibleElementTest, LabelComesFromCodeElseFromTheTextOnTheObjectOrBelowIt) {
    AccessibleElement& ownText = AddText("Own", "Billete de 100 pesos", 0, 0);
    AccessibleElement& childText = AddButton("Child", "Acepto", 0, 50);
    AccessibleElement& named = AddText("Named", "texto", 0, 100);
    named.label = "Anverso de: Billete de 200 pesos";
    SceneObject& own = Place("OwnLabel", 0, 150);
    // A text that would be spoken for a plain AccessibleElement, so the empty label expected below
    // shows that the override takes effect.
    own.Attach<Text>().text = "no se lee";
    AccessibleElement& supplied = own.Attach<OwnLabel>();
    AccessibleElement& bare = Place("Bare", 0, 200).Attach<AccessibleElement>();

    EXPECT_EQ(ownText.SpokenLabel(), "Billete de 100 pesos");
    EXPECT_EQ(childText.SpokenLabel(), "Acepto");
    EXPECT_EQ(named.SpokenLabel(), "Anverso de: Billete de 200 pesos");
    EXPECT_EQ(supplied.SpokenLabel(), "");
    supplied.label = "Familias anteriores";
    EXPECT_EQ(supplied.SpokenLabel(), "Familias anteriores");
    EXPECT_EQ(bare.SpokenLabel(), "");

    // The text is read when spoken, not when the element was made.
    ownText.Object().FindComponent<Text>()->text = "Billete de 500 pesos";
    EXPECT_EQ(ownText.SpokenLabel(), "Billete de 500 pesos");
}

TEST_F(AccessibleElementTest, ActiveWhenShownAndUsable) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture anything; they work on the
        // element and reference object handed to them.
        void (*change)(AccessibleElement&, SceneObject& reference);
        bool active;
    };
    const Case cases[] = {
        {"as made", [](AccessibleElement&, SceneObject&) {}, true},
        {"component off", [](AccessibleElement& e, SceneObject&) { e.SetEnabled(false); }, false},
        {"object inactive", [](AccessibleElement& e, SceneObject&) { e.Object().SetActive(false); },
         false},
        {"reference inactive",
         [](AccessibleElement& e, SceneObject& r) {
             // The reference is a second condition: the element's own object stays active here,
             // and the element is inactive all the same.
             e.referenceObject = &r;
             r.SetActive(false);
         },
         false},
        {"reference active", [](AccessibleElement& e, SceneObject& r) { e.referenceObject = &r; },
         true},
        {"button not interactable",
         [](AccessibleElement& e, SceneObject&) {
             e.Object().FindComponent<Button>()->interactable = false;
         },
         false},
        {"text kind, button off",
         [](AccessibleElement& e, SceneObject&) {
             // As a label the element ignores its button, so the same switched-off button that
             // made the case above inactive does not matter here.
             e.kind = AccessibleKind::Label;
             e.Object().FindComponent<Button>()->interactable = false;
         },
         true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh button and reference object, so changes do not carry over. A
        // reference has no effect until a case assigns it.
        AccessibleElement& element = AddButton(c.name, "Botón", 0, 0);
        SceneObject& reference = Place(std::string(c.name) + " reference", 100, 0);
        c.change(element, reference);
        EXPECT_EQ(element.IsElementActive(), c.active) << c.name;
    }
}

TEST_F(AccessibleElementTest, AReferenceObjectGivesThePlaceAndItsLossDeactivates) {
    AccessibleElement& element = AddText("Label", "Billete", 0, 0);
    // With no reference set, the element's own object gives the place.
    EXPECT_EQ(&element.PlaceObject(), &element.Object());
    SceneObject& item = Place("Item", 0, 100);
    element.referenceObject = &item;
    EXPECT_EQ(&element.PlaceObject(), &item);

    item.Destroy();
    // Destroy is followed by one frame before the result is checked.
    app.RunFrames(1);
    EXPECT_EQ(&element.PlaceObject(), &element.Object());
    // A lost reference is not the same as none: the place falls back to the element's own object,
    // but the element turns inactive, whereas one that never had a reference stays active.
    EXPECT_FALSE(element.IsElementActive());
}

TEST_F(AccessibleElementTest, InteractClicksTheButtonWhileItIsInteractable) {
    AccessibleElement& button = AddButton("Accept", "Acepto", 0, 0);
    EXPECT_TRUE(button.IsInteractable());
    button.Interact();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Accept"}));

    // From here on the click count has to stay at 1, first with the button switched off and then
    // on an element that has no button.
    button.Object().FindComponent<Button>()->interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    button.Interact();
    EXPECT_EQ(clicks.size(), 1u);

    AccessibleElement& text = AddText("Title", "Título", 0, 50);
    EXPECT_FALSE(text.IsInteractable());
    text.Interact(); // no button: nothing to do
    EXPECT_EQ(clicks.size(), 1u);
}

} // namespace
} // namespace platform
