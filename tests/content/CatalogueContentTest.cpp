// The shipped catalogue is a complete, consistent document of the six notes of family "G".

#include "ContentFiles.h"
#include "catalogue/CatalogueDate.h"
#include "catalogue/PictureReports.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace {

using contentcheck::ReadShippedCatalogue;

// Accepts only a whole text of the form YYYY-MM-DD that names a real day. The full match comes
// first, so stoi sees nothing but digits.
bool IsCalendarDate(const std::string& text) {
    static const std::regex iso(R"((\d{4})-(\d{2})-(\d{2}))");
    std::smatch m;
    if (!std::regex_match(text, m, iso)) {
        return false;
    }
    int year = std::stoi(m[1]), month = std::stoi(m[2]), day = std::stoi(m[3]);
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month has to be checked before it indexes the table below; 00 or 13 would read outside
    // it.
    if (month < 1 || month > 12 || day < 1) {
        return false;
    }
    // The table gives February 29 days and one is taken off outside leap years: 2023-02-29 is
    // refused because 29 > 28, while 2024-02-29 passes.
    return day <= days[month - 1] - (month == 2 && !leap ? 1 : 0);
}

TEST(ShippedCatalogue, IsTheSixNotesOfFamilyG) {
    Save save = ReadShippedCatalogue();
    ASSERT_EQ(save.bills.size(), 6u);
    std::set<int> denominations, ids;
    for (const auto& bill : save.bills) {
        SCOPED_TRACE(bill->nameBill);
        EXPECT_EQ(bill->family, "G");
        EXPECT_EQ(bill->nameBill, "Billete de " + std::to_string(bill->denomination) + " pesos");
        EXPECT_TRUE(bill->isActive);
        EXPECT_TRUE(bill->isLocal);
        EXPECT_TRUE(bill->hasRA);
        EXPECT_FALSE(bill->material.empty());
        EXPECT_FALSE(bill->infoFront.empty());
        EXPECT_FALSE(bill->infoBack.empty());
        EXPECT_FALSE(bill->infoUV.empty());
        EXPECT_TRUE(IsCalendarDate(bill->releaseDate)) << bill->releaseDate;
        denominations.insert(bill->denomination);
        ids.insert(bill->idBill);
    }
    // With exactly six bills, a set of six values also proves that no denomination occurs twice.
    EXPECT_EQ(denominations, (std::set<int>{20, 50, 100, 200, 500, 1000}));
    EXPECT_EQ(ids.size(), 6u) << "bill ids repeat";
    EXPECT_NO_THROW(save.CreateDictionaryBill());
}

TEST(ShippedCatalogue, DatesAreMillisecondTextsAndTheDocumentIsNewest) {
    Save save = ReadShippedCatalogue();
    std::int64_t documentDate = ParseDate(save.update_date);
    for (const auto& bill : save.bills) {
        SCOPED_TRACE(bill->nameBill);
        std::int64_t billDate = ParseDate(bill->updateDate);
        // After the web catalogue's creation date, so that a first start takes these records in.
        EXPECT_GE(billDate, 1605160800000);
        // Raising a bill's date in the catalogue means raising the document's date too, if it
        // would otherwise fall behind.
        EXPECT_LE(billDate, documentDate);
        for (const auto& el : bill->elements) {
            // Element dates only have to parse; they are not compared with the bill's or the
            // document's date.
            EXPECT_NO_THROW(ParseDate(el->updateDate)) << el->idElement;
        }
    }
}

// Real notes are 65 mm high and 120 to 155 mm wide; the layout uses 6.5 units per millimetre.
TEST(ShippedCatalogue, SizesKeepTheRealProportions) {
    const std::map<int, int> widthMm = {{20, 120},  {50, 127},  {100, 134},
                                        {200, 141}, {500, 148}, {1000, 155}};
    // The loop keeps the returned Save alive because bills is a data member of it. Before C++23, a
    // list reached through an accessor that returns a reference would dangle here.
    for (const auto& bill : ReadShippedCatalogue().bills) {
        SCOPED_TRACE(bill->nameBill);
        EXPECT_EQ(bill->height, 423);
        // 127 mm gives 825.5 units, so the tolerance lets a width be rounded either way. A
        // denomination missing from the table makes at() throw, which fails the test.
        EXPECT_NEAR(bill->width, widthMm.at(bill->denomination) * 6.5, 1.0);
    }
}

TEST(ShippedCatalogue, PictureNamesFollowTheTargetNames) {
    for (const auto& bill : ReadShippedCatalogue().bills) {
        // The stem for the 20 pesos note is "20G_", so its front must be "20G_Anverso.jpg".
        std::string stem = std::to_string(bill->denomination) + "G_";
        EXPECT_EQ(bill->urlImgFront, stem + "Anverso.jpg");
        EXPECT_EQ(bill->urlImgBack, stem + "Reverso.jpg");
        EXPECT_EQ(bill->urlImgUv, stem + "Reverso_UV.jpg");
    }
}

TEST(ShippedCatalogue, ElementsLieInsideTheirNoteOnBothSides) {
    Save save = ReadShippedCatalogue();
    size_t total = 0, gifs = 0;
    for (const auto& bill : save.bills) {
        SCOPED_TRACE(bill->nameBill);
        EXPECT_GE(bill->elements.size(), 4u);
        EXPECT_LE(bill->elements.size(), 6u);
        // Building the table throws when an idElement repeats, so this checks that ids are unique
        // within a bill.
        EXPECT_NO_THROW(bill->CreateDictionaryElement());
        bool front = false, back = false;
        for (const auto& el : bill->elements) {
            SCOPED_TRACE(el->idElement);
            EXPECT_EQ(el->idBill, bill->idBill);
            EXPECT_TRUE(el->isActive);
            EXPECT_GT(el->width, 0);
            EXPECT_GT(el->height, 0);
            // Lower-left corner and size, in the note's units.
            EXPECT_GE(el->coordX, 0);
            EXPECT_GE(el->coordY, 0);
            // An element may touch the right or top edge, but not cross it.
            EXPECT_LE(el->coordX + el->width, bill->width);
            EXPECT_LE(el->coordY + el->height, bill->height);
            EXPECT_FALSE(el->descriptionElement.empty());
            // Checked both ways: a flagged element needs a .gif name, and a .gif name needs the
            // flag.
            EXPECT_EQ(el->isGif, el->urlMultimedia.ends_with(".gif")) << el->urlMultimedia;
            (el->isFront ? front : back) = true;
            gifs += el->isGif ? 1 : 0;
        }
        EXPECT_TRUE(front);
        EXPECT_TRUE(back);
        total += bill->elements.size();
    }
    // Tighter than the limits per bill, which alone would allow 6 x 4 = 24 elements.
    EXPECT_GE(total, 28u);
    EXPECT_LE(total, 36u);
    EXPECT_GE(gifs, 5u);
    EXPECT_LE(gifs, 8u);
}

TEST(ShippedCatalogue, ElementTypesAreConsistent) {
    std::map<int, std::string> names;
    bool hasSwipeType = false;
    for (const auto& bill : ReadShippedCatalogue().bills) {
        for (const auto& el : bill->elements) {
            const ElementType& type = el->elementType;
            ASSERT_GT(type.idElementType, 0) << el->idElement;
            // emplace leaves an existing entry alone, so `it` holds the first name seen for this
            // id, and every later element of that type is compared with it.
            auto [it, added] = names.emplace(type.idElementType, type.nameElementType);
            EXPECT_EQ(it->second, type.nameElementType)
                << "type " << type.idElementType << " has two names";
            hasSwipeType = hasSwipeType || type.idElementType == 3;
        }
    }
    // The reverse check: the loop above gives each id one name, this one gives each name one id.
    std::set<std::string> distinct;
    for (const auto& [id, name] : names) {
        EXPECT_TRUE(distinct.insert(name).second) << "two ids are named " << name;
    }
    // Has to stop the test here, since names[3] below would insert an empty name if the type were
    // absent.
    ASSERT_TRUE(hasSwipeType);
    EXPECT_EQ(names[3], "Relieve sensible al tacto");
}

// The start-up screen waits for 3 reports per bill and 1 per element: six notes with 34 elements
// make 52, and every note is local, so all its pictures are built in.
TEST(ShippedCatalogue, ReportsEveryPicture) {
    Save save = ReadShippedCatalogue();
    std::size_t elements = 0;
    for (const auto& bill : save.bills) {
        EXPECT_TRUE(bill->isLocal) << bill->nameBill;
        elements += bill->elements.size();
    }
    // Adding or removing an element in the catalogue changes both numbers: 6 x 3 + 34 = 52.
    EXPECT_EQ(elements, 34u);
    EXPECT_EQ(CountPictureReports(save), 52u);
}

// An animated picture must stay inside the shipped content directory.
TEST(ShippedCatalogue, AnimatedPictureNamesArePlainFileNames) {
    // The pattern allows no slash and a single dot, so "../a.gif" and "a.b.png" both fail. It is
    // applied to still pictures as well as animated ones.
    static const std::regex plain(R"([A-Za-z0-9_-]+\.(gif|png|jpg))");
    for (const auto& bill : ReadShippedCatalogue().bills) {
        for (const auto& el : bill->elements) {
            EXPECT_TRUE(std::regex_match(el->urlMultimedia, plain)) << el->urlMultimedia;
        }
    }
}

TEST(ShippedCatalogue, TheBuildShipsTheSourceFile) {
    // The other tests here read the catalogue from the source tree; this byte comparison ties
    // their results to the copy the build laid out.
    EXPECT_EQ(contentcheck::ReadFile(contentcheck::ContentDir() / "bills.json"),
              contentcheck::ReadFile(contentcheck::SourceDir() / "assets/bills.json"));
}

} // namespace
