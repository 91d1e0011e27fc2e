/*
 * Checks the scripted web client, which answers requests from a plan and needs no network. A test
 * plans answers by URL or by prefix, Get returns a pending request, and Poll delivers the planned
 * result. Each test makes its own client, so plans and recorded URLs do not carry over. A request
 * counts as pending until it is done or nobody holds it any more.
 */
#include "platform/io/ScriptedWebClient.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const std::string host = "https://service.test/Fajovia";

TEST(ScriptedWebClient, AnswersOnlyInPollAndRecordsUrls) {
    ScriptedWebClient client;
    client.Answer(host + "/areNewData/1", ScriptedAnswer::Ok("true"));
    auto first = client.Get(host + "/areNewData/1");
    auto second = client.Get(host + "/getActiveBills");
    // The answer is already planned, but Get does not deliver it; code under test thus meets a
    // request that is still open, as it would with a real network.
    EXPECT_FALSE(first->IsDone());
    EXPECT_EQ(client.PendingCount(), 2u);

    client.Poll();
    ASSERT_TRUE(first->IsDone());
    EXPECT_EQ(first->Result(), WebResult::Success);
    EXPECT_EQ(first->Status(), 200);
    EXPECT_EQ(first->Text(), "true");
    EXPECT_EQ(first->Error(), "");
    ASSERT_TRUE(second->IsDone());
    // No answer was planned for this URL. It ends as a network error that names the URL, so a
    // forgotten plan shows up at once and does not hang.
    EXPECT_EQ(second->Result(), WebResult::NetworkError);
    EXPECT_NE(second->Error().find("/getActiveBills"), std::string::npos);
    EXPECT_EQ(client.RequestedUrls(),
              (std::vector<std::string>{host + "/areNewData/1", host + "/getActiveBills"}));
}

TEST(ScriptedWebClient, ExactAnswerWinsThenTheLongestPrefix) {
    ScriptedWebClient client;
    client.AnswerPrefix(host, ScriptedAnswer::Ok("short"));
    client.AnswerPrefix(host + "/isCompatibleVersion", ScriptedAnswer::Ok("long"));
    client.Answer(host + "/isCompatibleVersionAndroid/40", ScriptedAnswer::Ok("exact"));
    struct Case {
        std::string url;
        std::string body;
    };
    // The Android URL fits the exact plan and both prefixes, and the exact plan wins. The iOS URL
    // fits both prefixes, and the longer one wins. The last URL fits only the host.
    const Case cases[] = {
        {host + "/isCompatibleVersionAndroid/40", "exact"},
        {host + "/isCompatibleVersioniOS/40", "long"},
        {host + "/getActiveBills", "short"},
    };
    for (const Case& c : cases) {
        auto request = client.Get(c.url);
        client.Poll();
        EXPECT_EQ(request->Text(), c.body) << c.url;
    }
}

TEST(ScriptedWebClient, StatusFromFourHundredIsAnHttpError) {
    ScriptedWebClient client;
    // 399 and 400 lie on the two sides of the limit, so a check that is off by one would fail
    // here.
    client.Answer("a", ScriptedAnswer::Http(399, "fine"));
    client.Answer("b", ScriptedAnswer::Http(400, "bad"));
    client.Answer("c", ScriptedAnswer::Http(500, "broken"));
    client.Answer("d", ScriptedAnswer::NetworkFailure("unreachable"));
    auto a = client.Get("a");
    auto b = client.Get("b");
    auto c = client.Get("c");
    auto d = client.Get("d");
    client.Poll();
    EXPECT_EQ(a->Result(), WebResult::Success);
    EXPECT_EQ(b->Result(), WebResult::HttpError);
    EXPECT_EQ(c->Result(), WebResult::HttpError);
    EXPECT_EQ(c->Status(), 500);
    // An HTTP error still carries the body that came with it.
    EXPECT_EQ(c->Text(), "broken");
    EXPECT_EQ(d->Result(), WebResult::NetworkError);
    EXPECT_EQ(d->Error(), "unreachable");
    // No answer arrived at all, so there is no HTTP status and the field reads 0.
    EXPECT_EQ(d->Status(), 0);
}

TEST(ScriptedWebClient, DelayedAndNeverAnsweredRequests) {
    ScriptedWebClient client;
    client.Answer("slow", ScriptedAnswer::Ok("x").After(2));
    client.Answer("hang", ScriptedAnswer::Never());
    auto slow = client.Get("slow");
    auto hang = client.Get("hang");
    // After(2) means two polls without an answer: the request is still open after both and done on
    // the third.
    client.Poll();
    client.Poll();
    EXPECT_FALSE(slow->IsDone());
    client.Poll();
    EXPECT_TRUE(slow->IsDone());
    for (int frame = 0; frame < 100; ++frame) {
        client.Poll();
    }
    EXPECT_FALSE(hang->IsDone());
    // Only "hang" is left. The finished request no longer counts, although the test still holds
    // it.
    EXPECT_EQ(client.PendingCount(), 1u);
}

TEST(ScriptedWebClient, CancelledAndDroppedRequestsAreLetGo) {
    ScriptedWebClient client;
    client.Answer("hang", ScriptedAnswer::Never());
    auto cancelled = client.Get("hang");
    // Two calls with the same URL give two separate requests, so cancelling one leaves the other
    // open.
    auto dropped = client.Get("hang");
    cancelled->Cancel();
    // Cancel finishes the request at once, without a poll, and gives it the result of a network
    // error.
    EXPECT_TRUE(cancelled->IsDone());
    EXPECT_EQ(cancelled->Result(), WebResult::NetworkError);
    EXPECT_EQ(cancelled->Error(), "cancelled");
    dropped.reset();
    // Both are gone before the next poll: one is done, and the other has no holder left. What the
    // client notes for itself must therefore not keep a request alive.
    EXPECT_EQ(client.PendingCount(), 0u);
    // Polling after that must cope with requests that were cancelled or no longer exist.
    client.Poll();
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST(ScriptedWebClient, LaterAnswerForTheSameUrlReplacesTheEarlier) {
    ScriptedWebClient client;
    client.Answer("u", ScriptedAnswer::Ok("old"));
    // Planning a URL again replaces its answer and does not queue a second one, so the very first
    // request gets the 500.
    client.Answer("u", ScriptedAnswer::Http(500));
    auto request = client.Get("u");
    client.Poll();
    EXPECT_EQ(request->Result(), WebResult::HttpError);
}

} // namespace
} // namespace platform
