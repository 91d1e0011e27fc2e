// The two short web pages the app opens in the browser, served beside the catalogue questions so
// that a run against this service never opens a dead page: the earlier banknote families and the
// notes being withdrawn from circulation.
#pragma once

#include <span>
#include <string_view>

namespace catalogue_service {

struct WebPage {
    std::string_view path;
    std::string_view html;
};

// Both pages, each at its path below the service's root (not below "/Fajovia").
std::span<const WebPage> WebPages();

inline constexpr std::string_view htmlType = "text/html; charset=utf-8";

} // namespace catalogue_service
