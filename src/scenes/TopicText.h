// The built-in help and thanks texts: a title line, a blank line, then paragraphs separated by
// blank lines.
#pragma once

#include <string>
#include <string_view>

struct TopicText {
    std::string title;
    std::string body;
};

// The first line is the title; the rest, without the blank lines that lead it, is the body.
// Line ends may be CR LF.
TopicText SplitTopicText(std::string_view text);
