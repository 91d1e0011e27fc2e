/*
 * Runs the AR screen against simulated tracker reports and checks how the manager answers in text,
 * warning icon, speech and volume. A test opens the screen with OpenAR, whose first argument
 * decides whether there is a bill catalogue and whose second turns the reader on, then usually
 * reports a note side found or lost. Time moves on only as the test runs frames or seconds. Fades,
 * muting and the header slide depend on that clock, so waits end just before and just after a
 * change is due, and the order of the steps matters.
 */
#include "ARTestKit.h"
#include "ar/ARTargetTable.h"
#include "ar/AudioManager_AR.h"
#include "ar/Manager_AR.h"
#include "platform/media/AudioSource.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace artest {
namespace {

// The helpers look their object up at the moment of the call and dereference what they find, so
// OpenAR has to come first in a test.
class ManagerARTest : public ARTest {
protected:
    Manager_AR& Manager() { return *Find("ARManager").FindComponent<Manager_AR>(); }
    platform::Text& TextAR() { return *Manager().textAR; }
    float BarAlpha() { return Find("TextBar").FindComponent<platform::Image>()->color.a; }
    bool IconOn() { return Manager().iconWarning->Enabled(); }
    float Volume(const std::string& target) {
        const auto& sources =
            Find("ImageTarget_" + target).FindComponent<AudioManager_AR>()->audios;
        return sources.empty() ? -1.0f : sources.front()->Volume();
    }
};

TEST_F(ManagerARTest, TheTableHoldsTheTwelveSidesWithTheirBillsAndTexts) {
    OpenAR();
    const auto& table = Manager().targetBills;
    // The loop below looks up known rows only, so this count is what would reveal an entry too
    // many.
    ASSERT_EQ(table.size(), 12u);
    for (const ARTargetRow& row : arTargetRows) {
        const ARTargetBill& entry = Manager().GetTargetBill(row.targetName);
        // Must stop the test on failure, because the next lines dereference the bill.
        ASSERT_TRUE(entry.bill) << row.targetName;
        EXPECT_EQ(entry.bill->denomination, row.denomination);
        EXPECT_EQ(entry.bill->family, "G");
        EXPECT_EQ(entry.isFront, row.isFront) << row.targetName;
        EXPECT_FALSE(entry.text.empty()) << row.targetName;
    }
    // Both sides share the note's record.
    EXPECT_EQ(Manager().GetTargetBill("20G_Anverso").bill,
              Manager().GetTargetBill("20G_Reverso").bill);
    EXPECT_EQ(Manager().GetTargetBill("1000G_Reverso").text,
              "Aquí se muestra un jaguar. Esto es un mensaje de prueba.");
    EXPECT_EQ(Manager().GetTargetBill("1000G_Anverso").text,
              "Aquí se muestra un tren. Esto es un mensaje de prueba.");
    EXPECT_NE(Manager().GetTargetBill("500G_Anverso").text.find("\r\n"), std::string::npos)
        << "the shipped descriptions keep their line breaks";
    // An unknown side throws instead of adding an empty entry to the table.
    EXPECT_THROW(Manager().GetTargetBill("5G_Anverso"), std::out_of_range);
}

TEST_F(ManagerARTest, WithoutACatalogueTheTableStillHasSidesAndTexts) {
    OpenAR(false);
    const ARTargetBill& entry = Manager().GetTargetBill("200G_Reverso");
    // Side and text do not come from the catalogue, so an entry can be complete in both and still
    // have a null bill. Code that uses the bill has to check it.
    EXPECT_FALSE(entry.bill);
    EXPECT_FALSE(entry.isFront);
    EXPECT_NE(entry.text.find("águila"), std::string::npos);
}

TEST_F(ManagerARTest, AFindWarnsForSixSecondsAndALossPromptsAndShowsTheFocusSquare) {
    OpenAR();
    EXPECT_TRUE(Shown("FocusSquare"));
    Found("20G_Anverso");
    EXPECT_EQ(TextAR().text, "Esta aplicación no autentica billetes.");
    EXPECT_EQ(TextAR().color.a, 1.0f);
    EXPECT_EQ(BarAlpha(), 1.0f);
    EXPECT_TRUE(IconOn());
    EXPECT_FALSE(Shown("FocusSquare"));

    // The two waits bracket the limit: 5.8 s is still inside the six seconds, and 5.8 + 0.3 = 6.1
    // s is past them.
    RunSeconds(5.8f);
    EXPECT_EQ(TextAR().color.a, 1.0f) << "still shown just before six seconds";
    RunSeconds(0.3f);
    EXPECT_EQ(TextAR().color.a, 0.0f);
    EXPECT_EQ(BarAlpha(), 0.0f);
    EXPECT_FALSE(IconOn());

    // The loss comes after the fade has finished, so the prompt has to bring the text's alpha back
    // from 0 to 1. The bar and the icon belong to the warning alone and stay off.
    Lost("20G_Anverso");
    EXPECT_EQ(TextAR().text, "Coloca el billete frente a la cámara.");
    EXPECT_EQ(TextAR().color.a, 1.0f);
    EXPECT_EQ(BarAlpha(), 0.0f);
    EXPECT_FALSE(IconOn());
    EXPECT_TRUE(Shown("FocusSquare"));
}

TEST_F(ManagerARTest, AnEarlierFindsFadeIsNeverCancelled) {
    OpenAR();
    // Lost two seconds after the find: the prompt goes when the find's fade comes.
    Found("50G_Anverso");
    RunSeconds(2.0f);
    Lost("50G_Anverso");
    EXPECT_EQ(TextAR().text, std::string(arPlacementText));
    // Counted from the find, this is 2.0 + 3.8 = 5.8 s, and the next wait reaches 6.1 s. The
    // prompt has then been up for about four seconds only, because the loss did not restart the
    // count.
    RunSeconds(3.8f);
    EXPECT_EQ(TextAR().color.a, 1.0f);
    RunSeconds(0.3f);
    EXPECT_EQ(TextAR().color.a, 0.0f) << "the prompt hidden by the first find's fade";

    // Two finds three seconds apart: the second warning goes three seconds after it shows.
    Found("50G_Anverso");
    RunSeconds(3.0f);
    Lost("50G_Anverso");
    Found("50G_Reverso");
    EXPECT_EQ(TextAR().text, std::string(arWarningText));
    // The first find was 3.0 + 2.9 = 5.9 s ago here and 6.1 s ago after the next wait. A fade
    // counted from the second find would leave the text up for almost three seconds more.
    RunSeconds(2.9f);
    EXPECT_EQ(TextAR().color.a, 1.0f);
    RunSeconds(0.2f);
    EXPECT_EQ(TextAR().color.a, 0.0f);
    EXPECT_FALSE(IconOn());
}

TEST_F(ManagerARTest, WithTheReaderOnTheSceneIsMutedWhileItsDescriptionIsSpoken) {
    OpenAR(true, true);
    // The courtyard's music: one sound, at the volume the scene gives it.
    const float normal = Volume("100G_Anverso");
    ASSERT_GT(normal, 0.0f);
    const std::string& description = Manager().GetTargetBill("100G_Anverso").text;
    // The recording voice works out its speaking time from the text, so the waits below follow the
    // description if its wording changes.
    const double speaking = platform::RecordingVoice::SpeakingTime(description);
    ASSERT_GT(speaking, 20.0) << "a description long enough to outlast the ten seconds";
    Found("100G_Anverso");
    EXPECT_FLOAT_EQ(Volume("100G_Anverso"), normal) << "muted only a frame later";
    RunFrames(1);
    EXPECT_FLOAT_EQ(Volume("100G_Anverso"), 0.0f);
    ASSERT_FALSE(Spoken().empty());
    EXPECT_EQ(Spoken().back(), description);
    EXPECT_TRUE(Heard().empty());

    // Restored at the first whole-second check after the speech ends.
    RunSeconds(static_cast<float>(speaking) - 0.2f);
    EXPECT_FLOAT_EQ(Volume("100G_Anverso"), 0.0f);
    EXPECT_TRUE(Heard().empty());
    // The volume comes back at a whole-second check, up to a second after the speech ends. For a
    // speech of 20.4 s the test looks at 20.2 s, still muted, and at 21.5 s, after the check at 21
    // s.
    RunSeconds(1.3f);
    EXPECT_FLOAT_EQ(Volume("100G_Anverso"), normal);
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].clip, "PeriodMusic");
}

TEST_F(ManagerARTest, AScenesOwnVolumeChangesStayUnheardWhileTheDescriptionIsSpoken) {
    OpenAR(true, true);
    const std::string& description = Manager().GetTargetBill("100G_Reverso").text;
    Found("100G_Reverso");
    // The butterflies' sound follows the butterflies, setting its own volume as it starts
    // again; the description is still spoken over silence.
    const double speaking = platform::RecordingVoice::SpeakingTime(description);
    // Here t is the time reached once the wait inside the loop is over. With 21 s of speech the
    // last look is at 20.0 s, so the return of the sound at the end is never sampled.
    for (double t = 0.5; t < speaking - 0.5; t += 0.5) {
        RunSeconds(0.5f);
        // The message calls front() only when the check fails, and then the list has at least one
        // entry.
        EXPECT_TRUE(Heard().empty()) << "heard " << Heard().front().clip << " at " << t << " s";
    }
}

TEST_F(ManagerARTest, WithTheReaderOffNothingIsMutedButTheTextsAreStillAnnounced) {
    OpenAR();
    const float normal = Volume("1000G_Reverso");
    Found("1000G_Reverso");
    // With the reader on, the mute shows after one frame, so two frames are enough to prove that
    // it does not come.
    RunFrames(2);
    EXPECT_FLOAT_EQ(Volume("1000G_Reverso"), normal);
    EXPECT_EQ(Heard().size(), 1u);
    EXPECT_TRUE(std::none_of(Spoken().begin(), Spoken().end(), [](const std::string& text) {
        return text.find("jaguar") != std::string::npos;
    }));
}

TEST_F(ManagerARTest, TheDescriptionIsSpokenFirstAndTheSkippableWarningGivesWay) {
    OpenAR(true, true);
    Found("20G_Anverso");
    RunFrames(1);
    ASSERT_FALSE(Spoken().empty());
    EXPECT_NE(Spoken().back().find("Trigarante"), std::string::npos);
    // Skippable: dropped while the description is still being said.
    RunFrames(1);
    // Counts over everything spoken so far, so a warning said before the description would be
    // caught as well.
    EXPECT_EQ(std::count(Spoken().begin(), Spoken().end(), std::string(arWarningText)), 0);
}

TEST_F(ManagerARTest, ALossStopsTheSpeechAndSpeaksThePromptAFrameLater) {
    OpenAR(true, true);
    Found("1000G_Reverso");
    RunFrames(2);
    EXPECT_EQ(Spoken().back(), "Aquí se muestra un jaguar. Esto es un mensaje de prueba.");
    EXPECT_TRUE(Reader().IsSpeaking());
    // Pushed straight to the tracker so that the frames after the loss are counted here: the first
    // silences the description, the second speaks the prompt.
    tracker->Push(platform::TrackerReport::Lost("1000G_Reverso"));
    RunFrames(1);
    EXPECT_FALSE(Reader().IsSpeaking());
    RunFrames(1);
    EXPECT_EQ(Spoken().back(), std::string(arPlacementText));
}

TEST_F(ManagerARTest, TheHeaderSlidesOutWhenTheScreenOpensAndBackOnTheShowButton) {
    OpenAR();
    platform::SceneObject& header = Find("Header");
    // The slide started with the screen: its goal is one header height above the rest place.
    const float top = Manager().goalPos.y - 170.0f;
    EXPECT_TRUE(Shown("HeaderBackground"));
    EXPECT_FALSE(Shown("ShowBar"));
    EXPECT_FALSE(Shown("HideBar"));
    // 170 units at 300 a second, canvas scale 1: about 0.57 s.
    RunSeconds(0.3f);
    // After 0.3 s at 300 units a second the header has moved about 90. The bounds of 60 and 120
    // leave a tenth of a second either way for frames run while opening.
    EXPECT_GT(header.LocalPosition().y, top + 60.0f);
    EXPECT_LT(header.LocalPosition().y, top + 120.0f);
    EXPECT_NEAR(Find("HeaderBackground").LocalPosition().y, header.LocalPosition().y, 1e-3f);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(header.LocalPosition().y, top + 170.0f);
    EXPECT_FALSE(Shown("Header"));
    EXPECT_FALSE(Shown("HeaderBackground"));
    EXPECT_TRUE(Shown("ShowBar"));

    Click("ShowBar");
    EXPECT_FALSE(Shown("ShowBar"));
    EXPECT_FALSE(Shown("Header")) << "only the strip is seen sliding in";
    EXPECT_TRUE(Shown("HeaderBackground"));
    // The way back is the same 170 units, so 0.7 s again covers the 0.57 s it takes.
    RunSeconds(0.7f);
    EXPECT_TRUE(Shown("Header"));
    EXPECT_TRUE(Shown("HideBar"));
    EXPECT_FLOAT_EQ(header.LocalPosition().y, top);

    Click("HideBar");
    EXPECT_FALSE(Shown("HideBar"));
    RunSeconds(0.7f);
    EXPECT_FALSE(Shown("Header"));
    EXPECT_TRUE(Shown("ShowBar"));
}

} // namespace
} // namespace artest
