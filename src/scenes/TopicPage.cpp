/*
 * Lays out a topic page under a given object: a fixed title at the top and, below it, a masked
 * panel in which the body scrolls. The body column is styled and filled first, then handed to the
 * scroll panel as its content. The caller gets references into the scene's objects, not copies, so
 * the returned page is usable only while those objects exist.
 */
#include "scenes/TopicPage.h"

#include "platform/ui/ParagraphColumn.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollPanel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/SceneKit.h"

namespace {
constexpr platform::Color titleColor = platform::Color::FromBytes(20, 44, 66);
constexpr platform::Color bodyColor = platform::Color::FromBytes(40, 40, 40);
} // namespace

TopicPage MakeTopicPage(platform::SceneObject& content, const TopicText& text) {
    using scenekit::Place;
    platform::Text& title =
        scenekit::MakeText(content, "TitleText", Place::Stretch({0, 1}, {1, 1}, {0, -110}, {0, 0}),
                           text.title, 60, titleColor, platform::TextAlignment::MiddleLeft);
    title.bold = true;

    // The title is 110 high and the panel starts 140 below the top, leaving a gap of 30.
    platform::SceneObject& scroll =
        scenekit::MakeRect(content, "Scroll", Place::Stretch({0, 0}, {1, 1}, {0, 0}, {0, 140}));
    scroll.Attach<platform::RectMask>();
    platform::SceneObject& body =
        scenekit::MakeRect(scroll, "BodyText", Place::Stretch({0, 1}, {1, 1}, {0, -100}, {0, 0}));
    platform::UiRect& column = *body.FindComponent<platform::UiRect>();
    // With the pivot on the top edge, the column keeps its top in place and grows downward when
    // its height changes from the initial 100.
    column.SetPivot({0.5f, 1});
    platform::ParagraphStyle style;
    style.fontSize = 38;
    style.color = bodyColor;
    style.lineSpacing = 1.15f;
    std::vector<platform::Text*> paragraphs =
        body.Attach<platform::ParagraphColumn>().SetText(text.body, style);
    scroll.Attach<ScrollPanel>().content = column;
    return {title, std::move(paragraphs)};
}
