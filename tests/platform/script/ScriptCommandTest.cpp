/*
 * Checks how lines of a script become commands and which lines are refused. Single lines go
 * through ParseScriptLine, which gives a command, nothing for blank lines and comments, or throws
 * a ScriptError carrying the line's number; whole scripts go through ParseScript, which numbers
 * the lines itself. Tables hold the refused lines, and one test walks the list of verbs to keep
 * names, usage text and handlers in step.
 */
#include "platform/script/ScriptCommand.h"

#include "platform/script/ScriptVerbs.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

// For lines that must hold a command. The fixed line number 7 is what the tests expect back in the
// command. An empty result is thrown as an error, which fails the calling test with the line's
// text instead of reading an empty optional.
ScriptCommand Parse(std::string_view line) {
    std::optional<ScriptCommand> command = ParseScriptLine(line, 7);
    if (!command) {
        throw std::logic_error("no command in: " + std::string(line));
    }
    return *command;
}

TEST(ScriptCommandTest, BlankLinesAndCommentsAreNoCommands) {
    // A lone carriage return counts as blank too, which is what an empty line of a file with CR LF
    // line ends leaves behind.
    for (const char* line : {"", "   ", "\t\r", "# tap 1 2", "   # a comment"}) {
        EXPECT_FALSE(ParseScriptLine(line, 1).has_value()) << line;
    }
}

TEST(ScriptCommandTest, PositionsAndDurations) {
    const ScriptCommand tap = Parse("tap 10.5 20");
    EXPECT_EQ(tap.name, "tap");
    EXPECT_EQ(tap.points, (std::vector<Vec2>{{10.5f, 20.0f}}));
    EXPECT_EQ(tap.line, 7);

    const ScriptCommand swipe = Parse("  swipe 1 2 3 4 0.25  ");
    EXPECT_EQ(swipe.name, "swipe");
    EXPECT_EQ(swipe.points, (std::vector<Vec2>{{1, 2}, {3, 4}}));
    EXPECT_FLOAT_EQ(swipe.seconds, 0.25f);
    // The source is kept without the outer spaces; the runner's messages quote it.
    EXPECT_EQ(swipe.source, "swipe 1 2 3 4 0.25");

    const ScriptCommand hold = Parse("hold 5 6 2");
    EXPECT_EQ(hold.points, (std::vector<Vec2>{{5, 6}}));
    EXPECT_FLOAT_EQ(hold.seconds, 2.0f);

    EXPECT_FLOAT_EQ(Parse("wait 1.5").seconds, 1.5f);
    EXPECT_EQ(Parse("frames 30").count, 30);
}

TEST(ScriptCommandTest, TextsTakeTheRestOfTheLine) {
    // Spaces around the text are dropped, those inside it stay. Quotes are the way to keep outer
    // spaces, and a backslash followed by n stands for a line break.
    const ScriptCommand tapText = Parse("tap-text   Ver más  ");
    EXPECT_EQ(tapText.name, "tap-text");
    EXPECT_EQ(tapText.text, "Ver más");
    EXPECT_EQ(Parse("expect-text \"  dos espacios \"").text, "  dos espacios ");
    EXPECT_EQ(Parse("expect-spoken Línea\\nsiguiente").text, "Línea\nsiguiente");

    // The first word after the verb is the number of seconds, and all that follows is the text,
    // spaces included.
    const ScriptCommand waitText = Parse("wait-text 4 Cargando datos");
    EXPECT_EQ(waitText.name, "wait-text");
    EXPECT_FLOAT_EQ(waitText.seconds, 4.0f);
    EXPECT_EQ(waitText.text, "Cargando datos");
    EXPECT_EQ(Parse("wait-scene 10 MainUI").text, "MainUI");
}

TEST(ScriptCommandTest, ReaderTrackerAndPreferences) {
    EXPECT_EQ(Parse("reader next").text, "next");
    EXPECT_EQ(Parse("reader previous").text, "previous");
    EXPECT_EQ(Parse("reader activate").text, "activate");
    EXPECT_EQ(Parse("reader on").text, "on");
    EXPECT_EQ(Parse("reader off").text, "off");
    EXPECT_EQ(Parse("tracker found 20G_Anverso").report, TrackerReport::Found("20G_Anverso"));
    EXPECT_EQ(Parse("tracker lost 20G_Anverso").report, TrackerReport::Lost("20G_Anverso"));
    // Three numbers are a position alone; the rotation then stays at the default Quat.
    EXPECT_EQ(Parse("camera-picture 20G_Anverso 0 0.1 0.3").report,
              TrackerReport::Pose("20G_Anverso", {0, 0.1f, 0.3f}, Quat()));
    EXPECT_EQ(Parse("expect-torch on").text, "on");

    const ScriptCommand number = Parse("set-pref AcceptContract 1");
    EXPECT_EQ(number.key, "AcceptContract");
    EXPECT_EQ(number.number, 1);
    // Quotes decide the type: the digits inside them stay a text, while the unquoted 1 above is
    // read as a number. Unquoted words that are no number are a text as well.
    const ScriptCommand text = Parse("set-pref dateUpdated \"1768435200000\"");
    EXPECT_EQ(text.text, "1768435200000");
    EXPECT_FALSE(text.number.has_value()) << "quoted values stay texts";
    const ScriptCommand words = Parse("expect-pref nombre dos palabras");
    EXPECT_EQ(words.text, "dos palabras");
    EXPECT_FALSE(words.number.has_value());
}

// The count stays 0 for verbs that take a name, and the text stays empty for the verb that takes a
// count.
TEST(ScriptCommandTest, ObjectsAndVibrations) {
    struct Case {
        const char* line;
        const char* name;
        const char* text;
        int count;
    };
    for (const Case& c :
         {Case{"expect-object ArrowSwipe", "expect-object", "ArrowSwipe", 0},
          Case{"expect-no-object  \"Back Button\" ", "expect-no-object", "Back Button", 0},
          Case{"expect-vibrations 0", "expect-vibrations", "", 0},
          Case{"expect-vibrations 24", "expect-vibrations", "", 24}}) {
        const ScriptCommand command = Parse(c.line);
        EXPECT_EQ(command.name, c.name) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
        EXPECT_EQ(command.count, c.count) << c.line;
    }
    // The usage text must show each of these verbs together with the placeholder for what follows
    // it.
    for (const char* verb :
         {"expect-vibrations N", "expect-object NAME", "expect-no-object NAME"}) {
        EXPECT_NE(ScriptUsage().find(verb), std::string::npos) << verb;
    }
}

// A line to be refused and a part of the message expected for it; the message is searched for this
// part, so it need not be whole.
struct BadLine {
    const char* line;
    const char* message;
};

// Printed in words, so that the test's name does not carry raw bytes.
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.line;
}

class ScriptCommandBadTest : public testing::TestWithParam<BadLine> {};

// A line that is accepted reaches FAIL. An exception of another type is not caught here and fails
// the test as well, so a bad line has to end in a ScriptError.
TEST_P(ScriptCommandBadTest, IsRefusedWithItsLineNumber) {
    try {
        ParseScriptLine(GetParam().line, 12);
        FAIL() << "accepted: " << GetParam().line;
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line, 12);
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
}

// Besides wrong counts of numbers, the rows cover values that look valid but are not: nan, a
// percentage above 100, a lone percent sign, negative or huge durations, fractions where a count
// is due, and quoted texts with nothing inside. Screenshot paths must be relative, end in .png and
// stay in the folder; a/../../shot.png begins inside but climbs out.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptCommandBadTest,
    testing::Values(
        BadLine{"tapp 1 2", "unknown command: tapp"}, BadLine{"tap 1", "tap needs 2 numbers"},
        BadLine{"tap 1 2 3", "tap needs 2 numbers"}, BadLine{"tap 1 dos", "not a number: dos"},
        BadLine{"tap nan 2", "not a number"}, BadLine{"tap 101% 2", "percent out of range"},
        BadLine{"tap 5 %", "not a number: %"}, BadLine{"wait -1", "seconds out of range"},
        BadLine{"wait 100000", "seconds out of range"}, BadLine{"frames 2.5", "not a frame count"},
        BadLine{"swipe 1 2 3 4", "swipe needs 5 numbers"},
        BadLine{"tap-text", "tap-text needs a text"},
        BadLine{"expect-text \"\"", "expect-text needs a text"},
        BadLine{"wait-scene MainUI", "not a number: MainUI"},
        BadLine{"wait-text 3", "wait-text needs a text"},
        BadLine{"back now", "takes nothing after it"},
        BadLine{"reader sideways", "reader needs next"},
        BadLine{"expect-vibrations", "needs 1 number"},
        BadLine{"expect-vibrations 1 2", "needs 1 number"},
        BadLine{"expect-vibrations -1", "not a vibration count"},
        BadLine{"expect-vibrations 2.5", "not a vibration count"},
        BadLine{"expect-object", "expect-object needs a text"},
        BadLine{"expect-no-object \"\"", "needs a text"},
        BadLine{"tracker wave 20G_Anverso", "tracker:"},
        BadLine{"camera-picture 20G_Anverso 1 2", "3 numbers"},
        BadLine{"camera-picture", "camera-picture:"},
        BadLine{"expect-torch dim", "expect-torch needs on"},
        BadLine{"expect-sound", "needs a text"},
        BadLine{"set-pref OnlyKey", "needs a KEY and a VALUE"},
        BadLine{"screenshot shot.jpg", "FILE.png"}, BadLine{"screenshot /shot.png", "relative"},
        BadLine{"screenshot ../shot.png", "must not leave"},
        BadLine{"screenshot a/../../shot.png", "must not leave"}));

TEST(ScriptCommandTest, ScriptStopsAtTheFirstBadLine) {
    const std::string script = "# start\nexpect-scene MainUI\n\nwait 1\nwiat 2\ntap x y\n";
    try {
        ParseScript(script);
        FAIL() << "accepted";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line, 5);
    }
    // The carriage return must not end up in the text "A", the blank second line still counts, and
    // the last line needs no line end.
    const std::vector<ScriptCommand> commands = ParseScript("expect-scene A\r\n\r\nwait 1");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].text, "A");
    EXPECT_EQ(commands[1].line, 3);
}

// The search by name must return the very row being visited. If two rows shared a name, one of
// them would not be the row found, and the comparison of addresses would fail.
TEST(ScriptCommandTest, EveryVerbHasOneRowWithItsUsageAndHandler) {
    for (const ScriptVerb& verb : ScriptVerbs()) {
        EXPECT_EQ(FindScriptVerb(verb.name), &verb) << verb.name << " has two rows";
        // Two spaces, the name and one more space are name length + 3 characters, so this also
        // catches a usage line that starts with a longer verb.
        EXPECT_EQ(verb.usage.substr(0, verb.name.size() + 3), "  " + std::string(verb.name) + " ")
            << verb.name;
        EXPECT_NE(verb.run, nullptr) << verb.name;
        EXPECT_NE(ScriptUsage().find(verb.usage), std::string::npos) << verb.name;
    }
    EXPECT_EQ(FindScriptVerb("tapp"), nullptr);
}

TEST(ScriptCommandTest, EscapingRoundTrips) {
    // The last text holds a backslash and the letter n, which must not come back as a line break.
    // Escaped texts must be free of line breaks because a command takes up exactly one line.
    for (const std::string text : {"plain", "dos\nlíneas", "barra \\ sola", "\\n literal"}) {
        EXPECT_EQ(DecodeScriptText(EscapeScriptText(text)), text);
        EXPECT_EQ(EscapeScriptText(text).find('\n'), std::string::npos);
    }
}

} // namespace
} // namespace platform
