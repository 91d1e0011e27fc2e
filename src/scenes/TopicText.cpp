/*
 * Splits a text into title and body, first dropping every CR so that only '\n' has to be searched
 * for.
 */
#include "scenes/TopicText.h"

TopicText SplitTopicText(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c != '\r') {
            clean += c;
        }
    }
    TopicText topic;
    const std::size_t end = clean.find('\n');
    topic.title = clean.substr(0, end);
    if (end == std::string::npos) {
        return topic;
    }
    std::size_t start = clean.find_first_not_of('\n', end);
    // Nothing but line ends after the title: the body stays empty.
    if (start == std::string::npos) {
        return topic;
    }
    // Trailing line ends go too: "A\n\nB\n" gives "A" and "B".
    std::size_t last = clean.find_last_not_of('\n');
    topic.body = clean.substr(start, last - start + 1);
    return topic;
}
