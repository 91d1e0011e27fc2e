#include "viewer/ReaderManager_MainBill.h"

#include "ViewerFixture.h"
#include "platform/reader/AccessibleElement.h"
#include "viewer/BilleteManager.h"
#include "viewer/ElementoS.h"

namespace viewertest {
namespace {

using ReaderManagerMainBillTest = ViewerTest;

TEST_F(ReaderManagerMainBillTest, TheFrontGetsTheFirstFocus) {
    OpenViewer(true);
    RunFrames(1);
    EXPECT_EQ(Reader().FocusedObject(), &FrontSide());
}

// What the reader would say for each stop of the order, in order.
std::vector<std::string> OrderLabels(platform::ScreenReader& reader) {
    std::vector<std::string> labels;
    for (platform::AccessibleElement* element : reader.ReadingOrder()) {
        labels.push_back(element->SpokenLabel());
    }
    return labels;
}

const std::vector<std::string> header{"Atrás", "Ayuda", "Menú"};

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

TEST_F(ReaderManagerMainBillTest, ForwardsTheOrderFollowsWhatTheNoteShowsAsItChanges) {
    OpenViewer(true);
    RunFrames(1);
    // The front: its markers after it, top to bottom; the UV button is hidden.
    EXPECT_EQ(OrderLabels(Reader()),
              Then({"Billete de prueba", "Anverso de: Billete de prueba",
                    "Motivo histórico ubicado en la parte central",
                    "Relieve sensible al tacto ubicado en la parte inferior izquierda",
                    "Voltear billete", "Información del billete"},
                   header));

    // Turned over from the flip button, which keeps the focus: the back's side, its marker and
    // the UV button come forwards.
    Reader().SetFocus(&Find("FlipButton"));
    Reader().Activate();
    RunSeconds(1.0f);
    EXPECT_EQ(Reader().FocusedObject(), &Find("FlipButton"));
    EXPECT_EQ(OrderLabels(Reader()),
              Then({"Billete de prueba", "Reverso de: Billete de prueba",
                    "Elemento que cambia de color ubicado en la parte superior derecha",
                    "Voltear billete", "Información del billete", "Luz ultravioleta"},
                   header));
    Reader().Next();
    Reader().Next();
    EXPECT_EQ(Reader().FocusedObject(), &Find("ShowUVButton"));

    // Under ultraviolet light the back's markers are gone, the button keeps the focus.
    Reader().Activate();
    RunFrames(1);
    EXPECT_EQ(Reader().FocusedObject(), &Find("ShowUVButton"));
    EXPECT_EQ(OrderLabels(Reader()),
              Then({"Billete de prueba", "Reverso de: Billete de prueba", "Voltear billete",
                    "Información del billete", "Luz ultravioleta"},
                   header));
}

TEST_F(ReaderManagerMainBillTest, AFocusWhoseElementWentAwayGoesOnFromWhereItWas) {
    OpenViewer(true);
    RunFrames(1);
    // The front's lower marker has the focus when the note turns (by touch): its side is hidden,
    // so the next stop is the first one after it that is still there, the flip button.
    Reader().SetFocus(&FrontSide().FindComponentsBelow<ElementoS>()[0]->Object());
    Reader().ReadingOrder();
    Tap(Find("FlipButton"));
    RunSeconds(1.0f);
    Reader().Next();
    EXPECT_EQ(Reader().FocusedObject(), &Find("FlipButton"));
}

TEST_F(ReaderManagerMainBillTest, AnOpenPanelKeepsTheFocusToItselfAndTheHeader) {
    OpenViewer(true);
    RunFrames(1);
    // The element panel, opened from the central marker.
    Reader().SetFocus(&FrontSide().FindComponentsBelow<ElementoS>()[1]->Object());
    Reader().Activate();
    RunSeconds(2.5f);
    EXPECT_EQ(Reader().FocusedObject(), &Find("CombineText"));
    EXPECT_EQ(OrderLabels(Reader()),
              Then({"Motivo histórico. Descripción del elemento 2"}, header));
    for (int i = 0; i < 6; ++i) {
        Reader().Next();
        EXPECT_TRUE(Reader().FocusedObject()->IsDescendantOf(Find("Header")))
            << Reader().FocusedObject()->Name();
    }
    Reader().Previous();
    Reader().Previous();
    Reader().Previous();
    EXPECT_EQ(Reader().FocusedObject(), &Find("CombineText"));
    Reader().Previous();
    EXPECT_EQ(Reader().FocusedObject(), &Find("CombineText"));

    // The header's back button closes it; the note is on the way again, the focus on the marker.
    Reader().SetFocus(&Find("BackButton"));
    Reader().Activate();
    RunFrames(2);
    EXPECT_EQ(OrderLabels(Reader()).size(), 6u + header.size());

    // The information panel: its close button (at its top) and its text, then the header.
    Reader().SetFocus(&Find("b_info"));
    Reader().Activate();
    RunSeconds(1.5f);
    EXPECT_EQ(OrderLabels(Reader()),
              Then({"Cerrar", "Información\n Billete 200 pesos. Texto del anverso"}, header));
    EXPECT_EQ(Reader().FocusedObject()->Name(), "CombineText");
    EXPECT_TRUE(Reader().FocusedObject()->IsDescendantOf(Find("BilleteInfo")));
}

TEST_F(ReaderManagerMainBillTest, SwipingBackPastTheTitleGoesToHelp) {
    OpenViewer(true);
    RunFrames(1);
    Reader().SetFocus(&Find("TitleText"));
    ClearLogs();
    Reader().Previous();
    EXPECT_TRUE(HasLog("Left border! Current element: TitleText"));
    EXPECT_TRUE(HasLog("Go to Help Button!"));
    EXPECT_EQ(Reader().FocusedObject(), &Find("HelpButton"));
}

TEST_F(ReaderManagerMainBillTest, SwipingPastTheEndOnlyLogs) {
    OpenViewer(true);
    RunFrames(1);
    const auto order = Reader().ReadingOrder();
    ASSERT_FALSE(order.empty());
    Reader().SetFocus(&order.back()->Object());
    ClearLogs();
    Reader().Next();
    EXPECT_TRUE(HasLog("Right border! Current element: " + order.back()->Object().Name()));
    EXPECT_EQ(Reader().FocusedObject(), &order.back()->Object());
}

TEST_F(ReaderManagerMainBillTest, LeavingTheScreenClearsItsHandlers) {
    OpenViewer(true);
    RunFrames(1);
    app.AddScene("Other", [](platform::Scene& scene) {
        scene.CreateObject("Label").Attach<platform::AccessibleElement>().label = "Otra";
    });
    app.ShowScene("Other");
    RunFrames(1);
    Reader().SetFocus(&Find("Label"));
    ClearLogs();
    Reader().Previous();
    EXPECT_FALSE(HasLog("Left border! Current element: Label"));
}

TEST_F(ReaderManagerMainBillTest, WithTheReaderOffNothingIsRegistered) {
    OpenViewer(false);
    RunFrames(1);
    EXPECT_FALSE(Find("Canvas").FindComponent<ReaderManager_MainBill>()->isAccesibilityEnabled);
    EXPECT_EQ(Reader().FocusedObject(), nullptr);
}

} // namespace
} // namespace viewertest
