// The help and thanks texts split into their title and body.
#include "scenes/TopicText.h"

#include <gtest/gtest.h>

namespace {

// Blank lines after the title and line breaks at the end are dropped, but blank lines inside the
// body stay. Windows line ends become plain ones, and a text of one line or none gives an empty
// body.
TEST(TopicTextTest, TheFirstLineIsTheTitleAndTheRestTheBody) {
    const struct {
        const char* text;
        const char* title;
        const char* body;
    } cases[] = {
        {"Billetes\n\nUno.\n\nDos.\n", "Billetes", "Uno.\n\nDos."},
        {"Más\r\n\r\nLínea\r\notra\r\n", "Más", "Línea\notra"},
        {"Solo título", "Solo título", ""},
        {"Título\n\n\n", "Título", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const TopicText topic = SplitTopicText(c.text);
        EXPECT_EQ(topic.title, c.title) << c.text;
        EXPECT_EQ(topic.body, c.body) << c.text;
    }
}

} // namespace
