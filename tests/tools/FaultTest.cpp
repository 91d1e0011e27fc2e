/*
 * Checks the fault rules from text to lookup. ParseFaultRule turns one "path=kind" text, with a
 * value after a colon where the kind takes one, into a rule or throws; ParseFaultFile does so line
 * by line and collects errors instead; FaultTable picks the fault for a path.
 */
#include "catalogue-service/Fault.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string_view>

namespace catalogue_service {
namespace {

using std::chrono::milliseconds;

TEST(FaultTest, ReadsEveryKindOfRule) {
    struct Case {
        std::string_view ruleText;
        std::string_view path;
        FaultKind kind;
        // The defaults let a row leave out what its kind does not use, and the checks below then
        // require 0 there.
        int status = 0;
        milliseconds delay{0};
    };
    const Case cases[] = {
        {"areNewData=status:503", "areNewData", FaultKind::Status, 503},
        {"getActiveBills=delay:250", "getActiveBills", FaultKind::Delay, 0, milliseconds(250)},
        {"isCompatibleVersion=malformed", "isCompatibleVersion", FaultKind::Malformed},
        {"getBillsByUpdateDateGreaterThanEqual=close", "getBillsByUpdateDateGreaterThanEqual",
         FaultKind::Close},
        {"*=hang", "*", FaultKind::Hang},
        {" areNewData = none ", "areNewData", FaultKind::None},
        {"getActiveBills=body:crafted/huge.json", "getActiveBills", FaultKind::Body},
    };
    for (const Case& c : cases) {
        const FaultRule rule = ParseFaultRule(c.ruleText);
        EXPECT_EQ(rule.path, c.path) << c.ruleText;
        EXPECT_EQ(rule.fault.kind, c.kind) << c.ruleText;
        EXPECT_EQ(rule.fault.status, c.status) << c.ruleText;
        EXPECT_EQ(rule.fault.delay, c.delay) << c.ruleText;
    }
    // Only the first colon separates the kind from its value, so a file name may contain further
    // ones.
    EXPECT_EQ(ParseFaultRule("*=body:a/b:c.json").fault.bodyFile, "a/b:c.json");
}

TEST(FaultTest, RefusesBadRules) {
    // Status and body need a value, close and hang must not have one. The numbers lie just past a
    // limit: 199 and 600 for a status, 120001 milliseconds for a delay. "getAllBills" is refused
    // as an unknown path.
    const std::string_view bad[] = {
        "",
        "areNewData",
        "getAllBills=close",
        "areNewData=explode",
        "areNewData=status",
        "areNewData=status:abc",
        "areNewData=status:199",
        "areNewData=status:600",
        "areNewData=delay:-1",
        "areNewData=delay:120001",
        "areNewData=close:5",
        "areNewData=hang:1",
        "areNewData=body",
        "areNewData=body:",
    };
    for (const std::string_view ruleText : bad) {
        EXPECT_THROW(ParseFaultRule(ruleText), std::invalid_argument) << ruleText;
    }
}

// Setting "none" must replace the path's rule and not erase it. If it were erased, the last lookup
// would fall back to the wildcard and give Malformed.
TEST(FaultTest, PathRuleWinsOverWildcardAndLaterRuleReplacesEarlier) {
    FaultTable table;
    EXPECT_EQ(table.Find("areNewData").kind, FaultKind::None);
    table.Set(ParseFaultRule("*=malformed"));
    table.Set(ParseFaultRule("areNewData=close"));
    EXPECT_EQ(table.Find("areNewData").kind, FaultKind::Close);
    EXPECT_EQ(table.Find("getActiveBills").kind, FaultKind::Malformed);
    table.Set(ParseFaultRule("areNewData=none"));
    EXPECT_EQ(table.Find("areNewData").kind, FaultKind::None);
}

TEST(FaultTest, FaultFileSkipsCommentsAndReportsBadLines) {
    // The third line ends in CR LF and the last has no line end, and both must still be read.
    const FaultFileRules read =
        ParseFaultFile("# switched on by the test\n\nareNewData=hang\r\nnonsense\n*=status:500");
    ASSERT_EQ(read.rules.size(), 2u);
    EXPECT_EQ(read.rules[0].path, "areNewData");
    EXPECT_EQ(read.rules[0].fault.kind, FaultKind::Hang);
    EXPECT_EQ(read.rules[1].path, "*");
    EXPECT_EQ(read.rules[1].fault.status, 500);
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_TRUE(read.errors[0].starts_with("line 4: ")) << read.errors[0];
}

} // namespace
} // namespace catalogue_service
