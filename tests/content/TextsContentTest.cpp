// The texts of the terms, help, thanks and AR scene descriptions ship with the resources, in
// well-formed Spanish UTF-8.

#include "ContentFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

using namespace contentcheck;

const char* kTexts[] = {"Terminos.txt", "AyudaBilletes.txt",   "AyudaRA.txt",
                        "AyudaMas.txt", "Agradecimientos.txt", "DescripcionesRA.json"};

TEST(Texts, ShipAsWrittenInUtf8) {
    for (const char* name : kTexts) {
        SCOPED_TRACE(name);
        std::string source = ReadFile(SourceDir() / "resources/Texts" / name);
        EXPECT_GT(source.size(), 200u);
        EXPECT_TRUE(IsUtf8(source));
        EXPECT_EQ(ReadFile(ResourcesDir() / "Texts" / name), source);
    }
}

TEST(Texts, TermsSayTheAppDoesNotAuthenticate) {
    std::string terms = ReadFile(SourceDir() / "resources/Texts/Terminos.txt");
    EXPECT_NE(terms.find("no autentica billetes"), std::string::npos);
    EXPECT_NE(terms.find("datos personales"), std::string::npos);
}

// The spoken descriptions of the ten scenes whose wording is ours (the two of the 1000-peso
// note are fixed texts of the AR screen).
TEST(Texts, SceneDescriptionsCoverTheOpenTargets) {
    auto doc =
        nlohmann::json::parse(ReadFile(SourceDir() / "resources/Texts/DescripcionesRA.json"));
    ASSERT_TRUE(doc.is_object());
    std::set<std::string> keys;
    for (const auto& [key, value] : doc.items()) {
        keys.insert(key);
        ASSERT_TRUE(value.is_string()) << key;
        std::string text = value.get<std::string>();
        EXPECT_GT(text.size(), 100u) << key;
        // Lines are separated by CR LF only.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            EXPECT_TRUE(at > 0 && text[at - 1] == '\r') << key;
        }
        for (size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1)) {
            EXPECT_TRUE(at + 1 < text.size() && text[at + 1] == '\n') << key;
        }
    }
    std::set<std::string> expected;
    for (int d : {20, 50, 100, 200, 500}) {
        expected.insert(std::to_string(d) + "G_Anverso");
        expected.insert(std::to_string(d) + "G_Reverso");
    }
    EXPECT_EQ(keys, expected);
    // The 500 and 200 scenes open by naming the side, the denomination and the family.
    for (const char* key : {"500G_Anverso", "500G_Reverso", "200G_Anverso", "200G_Reverso"}) {
        std::string name = key;
        std::string side = name.ends_with("Anverso") ? "Anverso" : "Reverso";
        std::string opening =
            side + " del billete de " + name.substr(0, name.find('G')) + " pesos de la familia G.";
        EXPECT_TRUE(doc[key].get<std::string>().starts_with(opening)) << key;
    }
}

} // namespace
