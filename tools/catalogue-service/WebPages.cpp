/*
 * Holds two fixed Spanish HTML pages, compiled in as text, and hands them out as a span of path
 * and content pairs. Nothing is built or copied on a call, and the views stay valid for the whole
 * run.
 */
#include "catalogue-service/WebPages.h"

#include <array>

namespace catalogue_service {
namespace {

// The accented letters are stored as UTF-8, which both the meta tag and htmlType declare, so this
// source must stay in that encoding.
constexpr std::string_view previousFamilies = R"(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Familias anteriores de billetes</title>
</head>
<body>
<h1>Familias anteriores de billetes</h1>
<p>Antes de la familia G circularon otras familias de billetes, cada una con su propio diseño y
sus propios elementos de seguridad.</p>
<p>Los billetes de familias anteriores que aún conserve pueden seguir teniendo valor: consulte en
su banco si todavía se aceptan o cómo cambiarlos.</p>
<p><a href="/billetes-retirados">Billetes que se retiran de la circulación</a></p>
</body>
</html>
)";

constexpr std::string_view withdrawnNotes = R"(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Billetes retirados de la circulación</title>
</head>
<body>
<h1>Billetes retirados de la circulación</h1>
<p>Cuando una familia de billetes se retira, sus billetes dejan de emitirse y se cambian poco a
poco por los de la familia actual.</p>
<p>Un billete retirado no pierde su valor de inmediato: puede cambiarlo en su banco durante el
plazo que se anuncie.</p>
<p><a href="/familias-anteriores">Familias anteriores de billetes</a></p>
</body>
</html>
)";

// The pages link to each other by these paths; a path changed here must change in the other page's
// link too.
constexpr std::array pages = {WebPage{"/familias-anteriores", previousFamilies},
                              WebPage{"/billetes-retirados", withdrawnNotes}};

} // namespace

std::span<const WebPage> WebPages() {
    return pages;
}

} // namespace catalogue_service
