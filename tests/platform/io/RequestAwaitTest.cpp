/*
 * Checks how a sequence waits for a web request with co_await. The engine's input hook polls the
 * scripted client in each frame before sequences resume, so an answer can be seen in the same
 * frame it arrives. The sequences run on a component, and switching off its scene object stops
 * them along with their requests.
 */
#include "platform/io/RequestAwait.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/io/ScriptedWebClient.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class Waiter : public Component {};

// The shared pointer is taken by value, so the suspended coroutine holds the request itself; a
// reference would dangle once the temporary from client.Get is gone. The answer pointer leads to a
// local of the test, which has to outlive the sequence.
Sequence Fetch(std::shared_ptr<WebRequest> webRequest, std::string* answer) {
    co_await request(webRequest);
    *answer = webRequest->Text();
}

// The wait written in place, braced: it must be released once, however the compiler treats
// temporaries in a co_await operand.
Sequence FetchBraced(std::shared_ptr<WebRequest> webRequest, std::string* answer) {
    co_await RequestWait{webRequest};
    *answer = webRequest->Text();
}

class RequestAwaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Where the program's frame loop polls: before the sequences of the frame resume.
        app.Engine().SetInputHook([this] { client.Poll(); });
    }

    // object and waiter are made from app in their initialisers, and members are built in the
    // order they are declared, so app must come before them.
    testsupport::TestApp app;
    ScriptedWebClient client;
    SceneObject& object = app.Engine().CreateObject("ImagesDownloader");
    Waiter& waiter = object.Attach<Waiter>();
};

TEST_F(RequestAwaitTest, ResumesInTheFrameTheRequestFinishes) {
    client.Answer("https://service.test/Fajovia/areNewData/1", ScriptedAnswer::Ok("true").After(2));
    std::string answer = "none";
    waiter.StartSequence(Fetch(client.Get("https://service.test/Fajovia/areNewData/1"), &answer));
    // After(2) lets two polls pass without an answer. The third poll finishes the request, and the
    // sequence resumes in that same frame, not one later.
    app.RunFrames(2);
    EXPECT_EQ(answer, "none");
    app.RunFrames(1);
    EXPECT_EQ(answer, "true");
}

TEST_F(RequestAwaitTest, AFinishedRequestStillWaitsForTheNextFrame) {
    auto webRequest = std::make_shared<WebRequest>("file:///bills.json");
    webRequest->FinishWithAnswer(0, "{}");
    std::string answer;
    waiter.StartSequence(Fetch(webRequest, &answer));
    // The request was done before the wait began, yet starting the sequence does not run it
    // through to the end; it takes one frame.
    EXPECT_EQ(answer, "");
    app.RunFrames(1);
    EXPECT_EQ(answer, "{}");
}

TEST_F(RequestAwaitTest, StoppedSequenceAbandonsItsRequest) {
    client.Answer("https://service.test/slow", ScriptedAnswer::Never());
    std::string answer;
    waiter.StartSequence(Fetch(client.Get("https://service.test/slow"), &answer));
    app.RunFrames(3);
    EXPECT_EQ(client.PendingCount(), 1u);
    // The test keeps no pointer to the request. Stopping the sequence lets go of it, so it leaves
    // the pending count although it was never answered.
    object.SetActive(false);
    app.RunFrames(1);
    EXPECT_EQ(client.PendingCount(), 0u);
    EXPECT_EQ(answer, "");
}

TEST_F(RequestAwaitTest, ABracedWaitHoldsTheRequestOnlyWhileWaiting) {
    auto webRequest = std::make_shared<WebRequest>("file:///bills.json");
    webRequest->FinishWithAnswer(0, "{}");
    std::string answer;
    waiter.StartSequence(FetchBraced(webRequest, &answer));
    app.RunFrames(3);
    EXPECT_EQ(answer, "{}");
    // Only the test's own pointer is left. A wait that was never released would make the count
    // higher, and one released twice would spoil it.
    EXPECT_EQ(webRequest.use_count(), 1);
}

} // namespace
} // namespace platform
