/*
 * Checks the catalogue's records once they are in memory: lookup by key, the debug text of floats,
 * flags and whole records, and the number of picture reports a catalogue gives. The tests build
 * their records with Doc, B and El and, where needed, set further fields through the shared
 * pointers before printing or counting. Expected texts are compared character for character, tabs
 * and trailing breaks included, so a change to the printed layout has to be made here as well.
 */
#include "CatalogueSamples.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/DebugText.h"
#include "catalogue/PictureReports.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using samples::B;
using samples::Doc;
using samples::El;

TEST(KeyedViews, HoldTheListsOwnRecordsInListOrder) {
    const Save save = Doc("1", {B(30, "", "c"), B(10, "", "a"), B(20, "", "b")});
    const BillTable bills = save.CreateDictionaryBill();
    // The ids run 30, 10, 20, so a table that sorted its values by key would give 10, 20, 30 and
    // fail.
    EXPECT_EQ(bills.Values(), save.bills);
    ASSERT_NE(bills.Find(10), nullptr);
    // Compares addresses, so a table holding equal copies of the bills would fail.
    EXPECT_EQ(bills.Find(10)->get(), save.bills[1].get());

    const Bill bill = *B(1, "", "", {El(5, "x"), El(2, "y")});
    const ElementTable elements = bill.CreateDictionaryElement();
    EXPECT_EQ(elements.Values(), bill.elements);
}

TEST(KeyedViews, RepeatedKeysFail) {
    // The two bills with id 1 are not neighbours, so comparing each bill only with the one before
    // it would miss the repeat.
    const Save save = Doc("1", {B(1, "", "a"), B(2, "", "b"), B(1, "", "c")});
    EXPECT_THROW(save.CreateDictionaryBill(), CatalogueError);
    const Bill bill = *B(4, "", "", {El(5, "x"), El(5, "y")});
    try {
        bill.CreateDictionaryElement();
        FAIL() << "no error";
    } catch (const CatalogueError& error) {
        EXPECT_STREQ(error.what(), "bill 4 has two elements with idElement 5");
    }
    // A null entry in the list must end in the same error type as a repeated key.
    EXPECT_THROW(Doc("1", {nullptr}).CreateDictionaryBill(), CatalogueError);
}

TEST(DebugText, FloatsUseShortestDigitsInTheGeneralFormat) {
    // The cases sit on both sides of each switch to exponent form: 0.0001 and 100000000 stay
    // plain, 0.00001 and 1e9 do not. 123456789 is stored as the float 123456792, whose shortest
    // digits that read back are 12345679, padded with a zero to 123456790.
    const std::pair<float, std::string> cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {123456.79f, "123456.79"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {100000000.0f, "100000000"},
        {16777216.0f, "16777216"},
        {123456789.0f, "123456790"},
        {1e9f, "1E+09"},
        {3.4028235e38f, "3.4028235E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(DebugFloat(value), text);
    }
    EXPECT_EQ(DebugFlag(true), "True");
    EXPECT_EQ(DebugFlag(false), "False");
}

TEST(DebugText, RecordsPrintEveryFieldLine) {
    auto element = El(3, "d");
    element->coordX = 0.1f;
    element->idBill = 1;
    element->isFront = true;
    element->elementType = {3, "Hilo"};
    auto bill = B(1, "9", "N", {element}, false);
    bill->denomination = 20;
    bill->family = "G";
    bill->urlImgUv = "uv.png";
    bill->hasRA = true;
    const Save save = Doc("5", {bill, B(2, "", "M")});

    EXPECT_EQ(element->elementType.ToString(),
              "elementType: \n\t\tidElementType: 3\n\t\tnameElementType: Hilo\n\t\t");
    const std::string elementText =
        "Element: \n\t\tidElement: 3\n\t\tcoordX: 0.1\n\t\tcoordY: 0\n\t\theight: 0\n\t\twidth: 0"
        "\n\t\tdescriptionElement: d\n\t\turlMultimedia: \n\t\tidBill: 1\n\t\tisFront: True"
        "\n\t\tisDesign: False\n\t\tisRightLock: False\n\t\tisGif: False\n\t\tisActive: True"
        "\n\t\tupdateDate: \n\t\ttextureName: \n\t\tgifPath: \n\t\tindex: 0\n\t\t"
        "elementType: \n\t\tidElementType: 3\n\t\tnameElementType: Hilo\n\t\t";
    EXPECT_EQ(element->ToString(), elementText);
    const std::string billHead =
        "Bill: \n\tidBill: 1\n\tnameBill: N\n\tdenomination: 20\n\treleaseDate: \n\tfamily: G"
        "\n\tmaterial: \n\turlImgFront: \n\turlImgBack: \n\turlImgUV: uv.png\n\twidth: 0"
        "\n\theight: 0\n\tinfoFront: \n\tinfoBack: \n\tinfoUV: \n\thasRA: True\n\tisActive: False"
        "\n\tisLocal: False\n\tupdateDate: 9\n\t\n\tElementos: \n";
    EXPECT_EQ(bill->ToString(), billHead + "\n\t" + elementText);
    const std::string secondBill = save.bills[1]->ToString();
    EXPECT_TRUE(secondBill.ends_with("\n\tupdateDate: \n\t\n\tElementos: \n")) << secondBill;
    // Bills follow each other with no separator of their own: the second starts right after the
    // trailing tabs of the first one's element.
    EXPECT_EQ(save.ToString(), "Fecha de actualizacion: 5\nBilletes: \n" + billHead + "\n\t" +
                                   elementText + secondBill);
}

TEST(PictureReports, ThreePerBillAndOnePerElementLocalOrNot) {
    auto gif = El(1, "");
    gif->isGif = true;
    auto local = B(1, "", "", {El(1, ""), El(2, ""), gif});
    local->isLocal = true;
    // The same element is listed twice and must count twice, giving 3 + 3 = 6: list entries count,
    // not distinct ids or pointers.
    const auto remote = B(2, "", "", {El(1, ""), gif, gif});
    EXPECT_EQ(CountPictureReports(Save{}), 0u);
    EXPECT_EQ(CountPictureReports(Doc("", {local})), 3u + 3u);
    EXPECT_EQ(CountPictureReports(Doc("", {remote})), 3u + 3u);
    EXPECT_EQ(CountPictureReports(Doc("", {local, remote, B(3, "", "")})), 6u + 6u + 3u);
}

} // namespace
