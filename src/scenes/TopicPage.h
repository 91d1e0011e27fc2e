// The layout the help topics and the thanks screen share: a bold title with the body below it,
// one text per paragraph (each a stop of the screen reader), scrolling inside a masked panel,
// dark text on a light paper background.
#pragma once

#include "platform/math/Color.h"
#include "scenes/TopicText.h"

#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

inline constexpr platform::Color topicPaperColor = platform::Color::FromBytes(244, 241, 234);

struct TopicPage {
    platform::Text& title;
    // The body's paragraphs, in order.
    std::vector<platform::Text*> paragraphs;
};

// Fills `content` with the page: the title as "TitleText", then "Scroll" holding "BodyText",
// whose children are the body's paragraphs.
TopicPage MakeTopicPage(platform::SceneObject& content, const TopicText& text);
