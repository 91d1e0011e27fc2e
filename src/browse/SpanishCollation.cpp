/*
 * Orders two UTF-8 texts by Spanish rules, through the system's collation if a Spanish locale
 * loads and through built-in weights otherwise. The built-in path decodes both texts to code
 * points, gives each character a letter, accent and case weight, and compares the whole texts one
 * level at a time. Texts that tie on every level, or that do not decode, are ordered by their
 * bytes, so on either path only identical texts compare as equal.
 */
#include "browse/SpanishCollation.h"

#include <locale>
#include <optional>
#include <string>
#include <vector>

namespace {

// The weights of one character at the three levels of comparison.
struct Weights {
    int letter = 0;
    int accent = 0;
    int letterCase = 0;
};

// Letters weigh above every digit and symbol of the ASCII range; other characters keep their
// code point above all letters.
constexpr int letterBase = 1000;
constexpr int otherBase = 2000;

// Expects a lower-case a to z. The step of 2 leaves an odd weight free after each letter, which ñ
// uses: n is 1000 + 13 * 2 = 1026, ñ 1027 and o 1028.
int LetterWeight(char32_t lower) {
    return letterBase + static_cast<int>(lower - U'a') * 2;
}

Weights WeightOf(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return {LetterWeight(c), 0, 0};
    }
    if (c >= U'A' && c <= U'Z') {
        return {LetterWeight(c - U'A' + U'a'), 0, 1};
    }
    struct Folded {
        char32_t from;
        char32_t base;
        int accent;
        int letterCase;
    };
    static constexpr Folded folded[] = {
        {U'á', U'a', 1, 0}, {U'à', U'a', 2, 0}, {U'â', U'a', 3, 0}, {U'ä', U'a', 4, 0},
        {U'Á', U'a', 1, 1}, {U'À', U'a', 2, 1}, {U'Â', U'a', 3, 1}, {U'Ä', U'a', 4, 1},
        {U'é', U'e', 1, 0}, {U'è', U'e', 2, 0}, {U'ê', U'e', 3, 0}, {U'ë', U'e', 4, 0},
        {U'É', U'e', 1, 1}, {U'È', U'e', 2, 1}, {U'Ê', U'e', 3, 1}, {U'Ë', U'e', 4, 1},
        {U'í', U'i', 1, 0}, {U'ì', U'i', 2, 0}, {U'î', U'i', 3, 0}, {U'ï', U'i', 4, 0},
        {U'Í', U'i', 1, 1}, {U'Ì', U'i', 2, 1}, {U'Î', U'i', 3, 1}, {U'Ï', U'i', 4, 1},
        {U'ó', U'o', 1, 0}, {U'ò', U'o', 2, 0}, {U'ô', U'o', 3, 0}, {U'ö', U'o', 4, 0},
        {U'Ó', U'o', 1, 1}, {U'Ò', U'o', 2, 1}, {U'Ô', U'o', 3, 1}, {U'Ö', U'o', 4, 1},
        {U'ú', U'u', 1, 0}, {U'ù', U'u', 2, 0}, {U'û', U'u', 3, 0}, {U'ü', U'u', 4, 0},
        {U'Ú', U'u', 1, 1}, {U'Ù', U'u', 2, 1}, {U'Û', U'u', 3, 1}, {U'Ü', U'u', 4, 1},
        {U'ç', U'c', 1, 0}, {U'Ç', U'c', 1, 1},
    };
    // Accented letters take the letter weight of their base, so the accent counts only once all
    // letters tie. ñ is absent from the table because it must differ at the letter level.
    for (const Folded& f : folded) {
        if (f.from == c) {
            return {LetterWeight(f.base), f.accent, f.letterCase};
        }
    }
    // ñ is a letter of its own, right after n.
    if (c == U'ñ' || c == U'Ñ') {
        return {LetterWeight(U'n') + 1, 0, c == U'Ñ' ? 1 : 0};
    }
    // Digits and symbols keep their ASCII code, below 128 and so before every letter.
    if (c < 0x80) {
        return {static_cast<int>(c), 0, 0};
    }
    // For example, ¿ (191) weighs 2191, after z at 1050.
    return {otherBase + static_cast<int>(c), 0, 0};
}

// The code points of `text`, or none when it is not well-formed UTF-8.
std::optional<std::u32string> Decode(std::string_view text) {
    std::u32string out;
    // Advances by whole characters: the lead byte's high bits give the sequence length, and its
    // remaining bits start the code point.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // Checked before the continuation bytes are read, as a text cut inside a character would
        // be read past its end.
        if (i + length > text.size()) {
            return std::nullopt;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // Each continuation byte adds six bits: for ñ, bytes C3 B1, the lead leaves 3 and (3
            // << 6) | 0x31 is 241, U+00F1.
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

int CompareBytes(std::string_view a, std::string_view b) {
    return Sign(a.compare(b));
}

// Compares one weight, chosen by the member pointer, position by position. If the common part
// ties, the shorter text goes first, so "Ana" precedes "Anabel"; that can only happen at the
// letter level, since later levels are reached with equal lengths.
int CompareLevel(const std::vector<Weights>& a, const std::vector<Weights>& b,
                 int Weights::*level) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i].*level != b[i].*level) {
            return a[i].*level < b[i].*level ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The system's Spanish collation, or none when no Spanish locale is installed.
const std::collate<char>* SystemCollation() {
    // Static, so the locales are tried once and the chosen one stays alive; the facet pointer
    // returned below is valid only while a locale holds that facet.
    static const std::optional<std::locale> spanish = []() -> std::optional<std::locale> {
        for (const char* name : {"es_ES.UTF-8", "es_ES.utf8", "es_MX.UTF-8", "es_MX.utf8"}) {
            try {
                return std::locale(name);
            } catch (const std::runtime_error&) {
                // Not installed: try the next, then fall back to the built-in order.
            }
        }
        return std::nullopt;
    }();
    return spanish ? &std::use_facet<std::collate<char>>(*spanish) : nullptr;
}

} // namespace

int CompareSpanishFolded(std::string_view a, std::string_view b) {
    const auto decodedA = Decode(a);
    const auto decodedB = Decode(b);
    if (!decodedA || !decodedB) {
        return CompareBytes(a, b);
    }
    std::vector<Weights> weightsA;
    std::vector<Weights> weightsB;
    for (char32_t c : *decodedA) {
        weightsA.push_back(WeightOf(c));
    }
    for (char32_t c : *decodedB) {
        weightsB.push_back(WeightOf(c));
    }
    // The order of the levels matters: "perú" and "Peru" tie on letters, then the accent puts
    // "perú" last, although case alone would put it first.
    for (int Weights::*level : {&Weights::letter, &Weights::accent, &Weights::letterCase}) {
        if (const int order = CompareLevel(weightsA, weightsB, level); order != 0) {
            return order;
        }
    }
    return CompareBytes(a, b);
}

int CompareSpanish(std::string_view a, std::string_view b) {
    if (const std::collate<char>* collation = SystemCollation()) {
        // A collation may rate different texts as equal; the byte comparison then gives them a
        // fixed order.
        const int order =
            collation->compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
        return order != 0 ? Sign(order) : CompareBytes(a, b);
    }
    return CompareSpanishFolded(a, b);
}
