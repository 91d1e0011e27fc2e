// The layout the help topics and the thanks screen share: a bold title with the body below it,
// scrolling inside a masked panel, dark text on a light paper background.
#pragma once

#include "platform/math/Color.h"
#include "scenes/TopicText.h"

namespace platform {
class SceneObject;
class Text;
} // namespace platform

inline constexpr platform::Color topicPaperColor = platform::Color::FromBytes(244, 241, 234);

struct TopicPage {
    platform::Text& title;
    platform::Text& body;
};

// Fills `content` with the page: the title as "TitleText", then "Scroll" holding "BodyText".
TopicPage MakeTopicPage(platform::SceneObject& content, const TopicText& text);
