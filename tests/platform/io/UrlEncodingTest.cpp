/*
 * Checks percent-encoding of URL text and that a file URL built from an awkward path can really be
 * fetched. The table test runs each input through both encoders, which agree except on the slash.
 * The second test writes a file, turns its path into a URL and polls a web client until the
 * request finishes.
 */
#include "platform/io/UrlEncoding.h"

#include "platform/io/CurlWebClient.h"
#include "support/TempDirectory.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace platform {
namespace {

TEST(UrlEncoding, KeepsUnreservedCharactersAndEncodesEveryOtherByte) {
    struct Case {
        std::string text;
        std::string segment;
        std::string path;
    };
    // The slash rows tell the encoders apart: "1/2?x" becomes "1%2F2%3Fx" as one segment, but
    // "1/2%3Fx" as a path.
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
        {"", "", ""},
        {" 1605160800000", "%201605160800000", "%201605160800000"},
        {"1/2?x", "1%2F2%3Fx", "1/2%3Fx"},
        {"50%#&+=", "50%25%23%26%2B%3D", "50%25%23%26%2B%3D"},
        // UTF-8 byte by byte, upper-case hex.
        {"Año ñ", "A%C3%B1o%20%C3%B1", "A%C3%B1o%20%C3%B1"},
        {std::string("a\0b", 3), "a%00b", "a%00b"},
        {"/Fajovia/bills.json", "%2FFajovia%2Fbills.json", "/Fajovia/bills.json"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PercentEncodePathSegment(c.text), c.segment) << c.text;
        EXPECT_EQ(PercentEncodePath(c.text), c.path) << c.text;
    }
}

TEST(UrlEncoding, AFileUrlReadsTheFileWhateverItsPathHolds) {
    testsupport::TempDirectory dir;
    const auto file = dir.Write("con espacio ñ #1%/bills.json", "{ \"bills\": [] }");
    EXPECT_EQ(FileUrl("/a b/c.json"), "file:///a%20b/c.json");

    CurlWebClient client;
    const auto request = client.Get(FileUrl(file));
    // The steady clock bounds the wait, so a request that never completes fails the assertion
    // below instead of hanging the run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!request->IsDone() && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebResult::Success) << request->Error();
    EXPECT_EQ(request->Text(), "{ \"bills\": [] }");
}

} // namespace
} // namespace platform
