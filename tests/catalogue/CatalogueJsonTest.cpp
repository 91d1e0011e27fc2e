/*
 * Takes catalogue documents from Save objects to JSON text and back, and checks both directions.
 * WriteSave and WriteBill make the text; ReadSave, ReadBill, ReadSaveFile and ReadBillArray turn
 * text into bills again, which ExpectSameBill compares with the originals. Malformed input is
 * listed in tables of BadText and run through ExpectRefusals, so that the wording of an error,
 * with its JSON path or its line and column, is held fixed as well. The tests share helpers but no
 * state, and can run in any order.
 */
#include "CatalogueSamples.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"
#include "support/TempDirectory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// Compares field by field so that a failure names the field. A field added to Bill has to be added
// here too: if the reader or writer forgot it, the round trip would otherwise still pass. The
// frontTexture pointer is not compared.
void ExpectSameBill(const Bill& read, const Bill& written) {
    EXPECT_EQ(read.idBill, written.idBill);
    EXPECT_EQ(read.nameBill, written.nameBill);
    EXPECT_EQ(read.denomination, written.denomination);
    EXPECT_EQ(read.releaseDate, written.releaseDate);
    EXPECT_EQ(read.family, written.family);
    EXPECT_EQ(read.material, written.material);
    EXPECT_EQ(read.urlImgFront, written.urlImgFront);
    EXPECT_EQ(read.urlImgBack, written.urlImgBack);
    EXPECT_EQ(read.urlImgUv, written.urlImgUv);
    EXPECT_EQ(read.width, written.width);
    EXPECT_EQ(read.height, written.height);
    EXPECT_EQ(read.infoFront, written.infoFront);
    EXPECT_EQ(read.infoBack, written.infoBack);
    EXPECT_EQ(read.infoUV, written.infoUV);
    EXPECT_EQ(read.hasRA, written.hasRA);
    EXPECT_EQ(read.isActive, written.isActive);
    EXPECT_EQ(read.isLocal, written.isLocal);
    EXPECT_EQ(read.updateDate, written.updateDate);
    EXPECT_EQ(read.backTextureName, written.backTextureName);
    EXPECT_EQ(read.uvTextureName, written.uvTextureName);
    EXPECT_EQ(read.index, written.index);
    // The sizes must agree before the loop indexes both lists. A fatal assertion in a helper
    // returns from the helper only, so the calling test carries on after it.
    ASSERT_EQ(read.elements.size(), written.elements.size());
    for (std::size_t i = 0; i < read.elements.size(); ++i) {
        // Dereferenced to compare the elements by value; the pointers themselves differ after a
        // read.
        EXPECT_EQ(*read.elements[i], *written.elements[i]) << "element " << i;
    }
}

TEST(CatalogueJson, RoundTripKeepsEveryField) {
    const Save written =
        samples::Doc("1605160800000", {samples::FullBill(), samples::B(8, "", "")});
    const Save read = ReadSave(WriteSave(written));
    EXPECT_EQ(read.update_date, written.update_date);
    ASSERT_EQ(read.bills.size(), 2u);
    ExpectSameBill(*read.bills[0], *written.bills[0]);
    ExpectSameBill(*read.bills[1], *written.bills[1]);
    // Writing the read copy again also catches a difference in any written field that
    // ExpectSameBill leaves out.
    EXPECT_EQ(WriteSave(read), WriteSave(written));
}

TEST(CatalogueJson, WritesCompactTextInFieldOrder) {
    Bill bill;
    bill.idBill = 7;
    bill.nameBill = "Billete 20";
    bill.material = "Polímero";
    bill.infoFront = "Información\n Billete";
    bill.width = 480;
    bill.isActive = true;
    bill.updateDate = "5";
    bill.backTextureName = "b";
    auto element = std::make_shared<Element>();
    element->idElement = 3;
    // The floats are picked for their text: 0.1f must come out as 0.1 and not as the longer digits
    // of its double value, 12 without a fraction, and 1e20f as 1e+20.
    element->coordX = 0.1f;
    element->coordY = -2.5f;
    element->height = 12;
    element->width = 1e20f;
    element->descriptionElement = "\"x\"";
    element->isGif = true;
    element->elementType = {3, "Hilo"};
    element->index = 1;
    bill.elements = {element};
    // The bill is copied here, so its fields have to be set before this line to reach the
    // document.
    const Save save{"1605160800000", {std::make_shared<Bill>(bill)}};

    // The expected text fixes the key order and shows that fields left at their initial values are
    // still written, as "", 0 or false. The element's idBill stays 0 although its bill has 7: the
    // writer prints what the element holds. This text is compared but not read back, since the
    // reader takes coordinates and sizes only from 0 to 10000, and -2.5 and 1e+20 lie outside.
    EXPECT_EQ(
        WriteSave(save),
        R"({"update_date":"1605160800000","bills":[{"idBill":7,"nameBill":"Billete 20",)"
        R"("denomination":0,"releaseDate":"","family":"","material":"Polímero","urlImgFront":"",)"
        R"("urlImgBack":"","urlImgUv":"","width":480,"height":0,"infoFront":"Información\n Billete",)"
        R"("infoBack":"","infoUV":"","hasRA":false,"isActive":true,"isLocal":false,"updateDate":"5",)"
        R"("elements":[{"idElement":3,"coordX":0.1,"coordY":-2.5,"height":12,"width":1e+20,)"
        R"("descriptionElement":"\"x\"","urlMultimedia":"","idBill":0,"isFront":false,)"
        R"("isDesign":false,"isRightLock":false,"isGif":true,"isActive":false,"updateDate":"",)"
        R"("elementType":{"idElementType":3,"nameElementType":"Hilo"},"textureName":"",)"
        R"("gifPath":"","index":1}],"backTextureName":"b","uvTextureName":"","index":0}]})");
}

TEST(CatalogueJson, WritesAnEmptyCatalogueAndASingleBill) {
    EXPECT_EQ(WriteSave(Save{}), R"({"update_date":"","bills":[]})");
    // A single bill is written as a bare object, without the update_date and bills wrapper, and
    // ReadBill takes that same form.
    const std::string billText = WriteBill(*samples::FullBill());
    EXPECT_TRUE(billText.starts_with(R"({"idBill":7,"nameBill":"Billete de 20",)")) << billText;
    ExpectSameBill(ReadBill(billText), *samples::FullBill());
}

TEST(CatalogueJson, MissingKeysLeaveInitialValues) {
    const Save empty = ReadSave("{ \"bills\": [] }");
    EXPECT_EQ(empty.update_date, "");
    EXPECT_TRUE(empty.bills.empty());
    EXPECT_TRUE(ReadSave("{}").bills.empty());

    // The first bill has no elements key and the second has nothing else, so a missing key is
    // tried on both levels.
    const Save save = ReadSave(R"({"bills":[{"idBill":4},{"elements":[{"idElement":2}]}]})");
    ASSERT_EQ(save.bills.size(), 2u);
    const Bill& bare = *save.bills[0];
    EXPECT_EQ(bare.idBill, 4);
    EXPECT_TRUE(bare.elements.empty());
    EXPECT_EQ(bare.nameBill, "");
    EXPECT_FALSE(bare.isActive);
    EXPECT_EQ(bare.frontTexture, nullptr);
    ASSERT_EQ(save.bills[1]->elements.size(), 1u);
    const Element& element = *save.bills[1]->elements[0];
    EXPECT_EQ(element.idElement, 2);
    EXPECT_EQ(element.elementType, ElementType{});
    EXPECT_EQ(element.coordX, 0.0f);
}

TEST(CatalogueJson, IgnoresUnknownKeysMatchesCaseAndTakesNullAsMissing) {
    // Key matching is case sensitive: idbill and IDBILL count as unknown keys, so idBill stays 0.
    // The object under frontTexture is skipped in the same way and leaves the pointer null, while
    // denomination after it is still read.
    const Save save = ReadSave(R"({"update_date":"9","extra":[1,{"a":2}],"bills":[
        {"idbill":5,"IDBILL":6,"nameBill":null,"frontTexture":{"instanceID":0},"denomination":50}]})");
    ASSERT_EQ(save.bills.size(), 1u);
    EXPECT_EQ(save.update_date, "9");
    EXPECT_EQ(save.bills[0]->idBill, 0);
    EXPECT_EQ(save.bills[0]->nameBill, "");
    EXPECT_EQ(save.bills[0]->denomination, 50);
    EXPECT_EQ(save.bills[0]->frontTexture, nullptr);
}

TEST(CatalogueJson, ReadsFloatsAsFloatsAndIntegersIntoFloats) {
    // The values sit on the edges. Width 10000 and height 0 show that both ends of the allowed
    // range are included. 1e-45 is nearest to the smallest denormal float, about 1.4e-45, and must
    // not turn into 0. 9999.9996 rounds to 10000 as a float, because floats there are about 0.001
    // apart, and is still accepted.
    const Save save = ReadSave(R"({"bills":[{"width":10000,"height":0,"elements":[
        {"coordX":0.1,"coordY":7,"height":1e-45,"width":9999.9996}]}]})");
    const Element& element = *save.bills[0]->elements[0];
    EXPECT_EQ(element.coordX, 0.1f);
    EXPECT_EQ(element.coordY, 7.0f);
    EXPECT_EQ(element.height, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(element.width, 9999.9996f);
    EXPECT_EQ(save.bills[0]->width, 10000);
}

// The shortest text of this float, read as a double and narrowed, gives the float next to it:
// the reader must still read it back exactly, in any position of the document.
TEST(CatalogueJson, ReadsBackTheFloatsWhoseDoubleLiesHalfwayBetweenTwoFloats) {
    // strtof rounds the decimal text to a float in one step, which gives the value the reader has
    // to match.
    const float tricky = std::strtof("7.038531e-26", nullptr);
    // Proves that the number is a real test case: rounding first to double and then to float must
    // land elsewhere, or a reader that does so would pass unnoticed.
    ASSERT_NE(static_cast<float>(std::strtod("7.038531e-26", nullptr)), tricky);
    Save save = samples::Doc("1", {samples::FullBill()});
    // Two different fields in two different elements, so the exact reading is not tied to one
    // place.
    save.bills[0]->elements[0]->coordX = tricky;
    save.bills[0]->elements[1]->height = tricky;
    const std::string text = WriteSave(save);
    // The writer has to emit this short form; with more digits the double rounding would not arise
    // and the read below would prove nothing.
    ASSERT_NE(text.find("7.038531e-26"), std::string::npos) << text;
    const Save read = ReadSave(text);
    EXPECT_EQ(read.bills[0]->elements[0]->coordX, tricky);
    EXPECT_EQ(read.bills[0]->elements[1]->height, tricky);
    EXPECT_EQ(WriteSave(read), text);
}

// One refused input: name labels the failure output, and message is the start of the expected
// error. A short message such as "invalid JSON" therefore leaves the rest of the wording open.
struct BadText {
    const char* name;
    std::string text;
    std::string message;
};

// Each text is refused by `read` with an error starting with its message.
template <std::size_t count, class Read>
void ExpectRefusals(const BadText (&cases)[count], Read read) {
    // The failures recorded in this loop are not fatal, so one bad case does not hide those after
    // it. An exception of another type is not caught here and fails the whole test.
    for (const auto& [name, text, message] : cases) {
        try {
            read(text);
            ADD_FAILURE() << name << ": no error";
        } catch (const CatalogueError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(message))
                << name << ": " << error.what();
        }
    }
}

TEST(CatalogueJson, RejectsBadTextsWithAClearMessage) {
    // Lines and columns count from 1, and input that ends too early is reported one past its last
    // character: the 11 characters of the first case give column 12. Indexes in paths count from
    // 0. 1e39 exceeds the largest float, about 3.4e38, and is refused as invalid JSON before any
    // range check. Width 2147483647 fits an int but not the drawing range, so it gets the range
    // message, whereas idBill 2147483648 fails on the 32-bit limit. Even -1e-30 is refused: there
    // is no tolerance below 0.
    const BadText cases[] = {
        {"not JSON", "{\"bills\": [", "invalid JSON: parse error at line 1, column 12"},
        {"second line", "{\n  \"bills\": x}", "invalid JSON: parse error at line 2, column 12"},
        {"empty", "", "invalid JSON: parse error at line 1, column 1"},
        {"bad UTF-8", "{\"update_date\": \"\xff\"}", "invalid JSON: parse error"},
        {"float overflow", R"({"bills":[{"elements":[{"coordX":1e39}]}]})", "invalid JSON"},
        {"top level array", "[]", "a catalogue document must be a JSON object, not an array"},
        {"top level string", "\"x\"", "a catalogue document must be a JSON object, not a string"},
        {"bills not array", R"({"bills":{}})", "bills must be an array, not an object"},
        {"bill not object", R"({"bills":[{},3]})", "bills[1] must be an object, not a number"},
        {"date as number", R"({"update_date":5})", "update_date must be a string, not a number"},
        {"int as string", R"({"bills":[{"idBill":"5"}]})",
         "bills[0].idBill must be an integer, not a string"},
        {"int with fraction", R"({"bills":[{"width":1.5}]})",
         "bills[0].width must be an integer, not a number"},
        {"int too big", R"({"bills":[{"idBill":2147483648}]})",
         "bills[0].idBill is out of range for a 32-bit integer: 2147483648"},
        {"int too small", R"({"bills":[{"index":-2147483649}]})",
         "bills[0].index is out of range for a 32-bit integer: -2147483649"},
        {"flag as number", R"({"bills":[{"hasRA":1}]})",
         "bills[0].hasRA must be true or false, not a number"},
        {"float as string", R"({"bills":[{},{"elements":[{},{"coordX":"1"}]}]})",
         "bills[1].elements[1].coordX must be a number, not a string"},
        {"elements not array", R"({"bills":[{"elements":"x"}]})",
         "bills[0].elements must be an array, not a string"},
        {"type not object", R"({"bills":[{"elements":[{"elementType":[]}]}]})",
         "bills[0].elements[0].elementType must be an object, not an array"},
        {"type name", R"({"bills":[{"elements":[{"elementType":{"nameElementType":false}}]}]})",
         "bills[0].elements[0].elementType.nameElementType must be a string, not a boolean"},
        // Sizes and coordinates the screens draw with stay within 0 to 10000.
        {"huge width", R"({"bills":[{},{"idBill":7,"width":100000}]})",
         "bills[1].width is out of range 0 to 10000: 100000"},
        {"negative height", R"({"bills":[{"height":-1}]})",
         "bills[0].height is out of range 0 to 10000: -1"},
        {"int limit width", R"({"bills":[{"width":2147483647}]})",
         "bills[0].width is out of range 0 to 10000: 2147483647"},
        {"int limit height", R"({"bills":[{"height":-2147483648}]})",
         "bills[0].height is out of range 0 to 10000: -2147483648"},
        {"far marker", R"({"bills":[{"elements":[{},{"coordX":10000.5}]}]})",
         "bills[0].elements[1].coordX is out of range 0 to 10000: 10000.5"},
        {"negative marker", R"({"bills":[{"elements":[{"coordY":-0.5}]}]})",
         "bills[0].elements[0].coordY is out of range 0 to 10000: -0.5"},
        {"huge marker", R"({"bills":[{"elements":[{"width":1e20}]}]})",
         "bills[0].elements[0].width is out of range 0 to 10000: 1e+20"},
        {"tiny negative marker", R"({"bills":[{"elements":[{"height":-1e-30}]}]})",
         "bills[0].elements[0].height is out of range 0 to 10000: -1e-30"},
        {"deeply nested", "{\"x\":" + std::string(100, '[') + std::string(100, ']') + "}",
         "invalid JSON: nested deeper than 64 levels"},
        {"trailing text", R"({"bills":[]} {})", "invalid JSON: parse error at line 1, column 14"},
    };
    ExpectRefusals(cases, ReadSave);
    // ReadBill expects an object at the top as well.
    EXPECT_THROW(ReadBill("[]"), CatalogueError);
}

// The top level is read a value at a time: a fault between or inside those values, or one after
// a value that does not fit its field, is still found and named.
TEST(CatalogueJson, RefusesAFaultAnywhereInTheDocument) {
    // The column is that of the last character of the unexpected token: in the first case "bills"
    // fills columns 20 to 26, so 26 is reported. Values under unknown keys are ignored but must
    // still be valid JSON and UTF-8. In the last case idBill has the wrong type, yet the error
    // names the missing comma at column 29: a syntax fault anywhere wins over a field that does
    // not fit, even an earlier one.
    const BadText cases[] = {
        {"no comma between keys", R"({"update_date":"1" "bills":[]})",
         "invalid JSON: parse error at line 1, column 26"},
        {"no colon", R"({"update_date" "1"})", "invalid JSON: parse error at line 1, column 18"},
        {"no comma between bills", R"({"bills":[{} {}]})",
         "invalid JSON: parse error at line 1, column 14"},
        {"comma after the last bill", R"({"bills":[{},]})",
         "invalid JSON: parse error at line 1, column 14"},
        {"crossed brackets in a bill", R"({"bills":[{"elements":[1}]]})",
         "invalid JSON: parse error at line 1, column 25"},
        {"fault in an unknown value", R"({"x":[1 2],"bills":[]})",
         "invalid JSON: parse error at line 1, column 9"},
        {"bad literal", R"({"x":tru})", "invalid JSON: parse error at line 1, column 9"},
        {"text taken for a key", R"({"x":"k":[1]}})",
         "invalid JSON: parse error at line 1, column 9"},
        {"text taken for a key after bills", R"({"bills":[],"x":"k":1}})",
         "invalid JSON: parse error at line 1, column 20"},
        {"bad UTF-8 in an unknown value", "{\"x\":\"\xff\"}", "invalid JSON: parse error"},
        {"bad UTF-8 in a bill", "{\"bills\":[{\"nameBill\":\"\xc3\"}]}",
         "invalid JSON: parse error"},
        {"bad UTF-8 in a key", "{\"bill\xff\":1}", "invalid JSON: parse error"},
        {"top level not closed", R"({"bills":[{}])",
         "invalid JSON: parse error at line 1, column 14"},
        {"closed twice", R"({"bills":[{}]}})", "invalid JSON: parse error at line 1, column 15"},
        {"comma after the top level", R"({"bills":[{}]},)",
         "invalid JSON: parse error at line 1, column 15"},
        {"wrong type before a fault", R"({"bills":[{"idBill":"7"},{} {}]})",
         "invalid JSON: parse error at line 1, column 29"},
    };
    ExpectRefusals(cases, ReadSave);
}

// The depth limit counts every level of the document, wherever the nesting is.
TEST(CatalogueJson, TakesNestingUpToTheLimitInEveryPlace) {
    // Builds arrays inside one another, one per level, with the innermost empty.
    const auto nested = [](int levels) {
        return std::string(levels, '[') + std::string(levels, ']');
    };
    struct Place {
        const char* name;
        std::string before;
        std::string after;
        // Objects and arrays already open where the nested arrays go. For a bill these are the
        // document, the bills array and the bill itself, hence 3; an element adds its array and
        // its own object, hence 5.
        int levelsAround;
    };
    const Place places[] = {
        {"top level", R"({"x":)", "}", 1},
        {"bill", R"({"bills":[{"x":)", "}]}", 3},
        {"element", R"({"bills":[{"elements":[{"x":)", "}]}]}", 5},
    };
    for (const auto& [name, before, after, levelsAround] : places) {
        // Fills up to exactly 64 levels: inside a bill that is 64 - 3 = 61 arrays. The unknown key
        // x keeps field checks out of the way, so depth alone decides.
        const std::string deepest = before + nested(64 - levelsAround) + after;
        EXPECT_NO_THROW(ReadSave(deepest)) << name;
        try {
            // One array more makes 65 levels, the first depth to be refused.
            ReadSave(before + nested(65 - levelsAround) + after);
            ADD_FAILURE() << name << ": no error at 65 levels";
        } catch (const CatalogueError& error) {
            EXPECT_STREQ(error.what(), "invalid JSON: nested deeper than 64 levels") << name;
        }
    }
}

TEST(CatalogueJson, ALaterTopLevelKeyWinsAndKeysMatchUnescaped) {
    // The later bills array replaces the earlier one instead of adding to it: bills 2 and 3
    // remain, and bill 1 is gone.
    const Save repeated = ReadSave(R"({"bills":[{"idBill":1}],"update_date":"1",
        "bills":[{"idBill":2},{"idBill":3}],"update_date":"2"})");
    EXPECT_EQ(repeated.update_date, "2");
    ASSERT_EQ(repeated.bills.size(), 2u);
    EXPECT_EQ(repeated.bills[0]->idBill, 2);
    EXPECT_EQ(repeated.bills[1]->idBill, 3);

    // A null counts as a missing key, so it does not clear the value that came before it.
    const Save nulls =
        ReadSave(R"({"bills":[{"idBill":1}],"update_date":"1","bills":null,"update_date":null})");
    EXPECT_EQ(nulls.update_date, "1");
    ASSERT_EQ(nulls.bills.size(), 1u);
    EXPECT_EQ(nulls.bills[0]->idBill, 1);

    const Save escaped = ReadSave(R"({"bill\u0073":[{"idBill":4}],"update_\u0064ate":"5"})");
    EXPECT_EQ(escaped.update_date, "5");
    ASSERT_EQ(escaped.bills.size(), 1u);
    EXPECT_EQ(escaped.bills[0]->idBill, 4);
}

TEST(CatalogueJson, ReadsAFileAsItsText) {
    const testsupport::TempDirectory folder;
    const Save written =
        samples::Doc("1605160800000", {samples::FullBill(), samples::B(8, "", "")});
    const Save read = ReadSaveFile(folder.Write("bills.json", WriteSave(written)));
    EXPECT_EQ(read.update_date, written.update_date);
    ASSERT_EQ(read.bills.size(), 2u);
    ExpectSameBill(*read.bills[0], *written.bills[0]);
    ExpectSameBill(*read.bills[1], *written.bills[1]);

    // The message is compared in full, so a fault in a file reads the same as one in a text, with
    // no file name added.
    const std::string bad = R"({"bills":[{},{"elements":[{"isGif":1}]}]})";
    try {
        ReadSaveFile(folder.Write("bad.json", bad));
        ADD_FAILURE() << "no error";
    } catch (const CatalogueError& error) {
        EXPECT_STREQ(error.what(),
                     "bills[1].elements[0].isGif must be true or false, not a number");
    }
    // This name was not written to the folder. A file that cannot be read is expected as a
    // std::runtime_error, which leaves the exact type open.
    EXPECT_THROW(ReadSaveFile(folder / "missing.json"), std::runtime_error);
}

TEST(CatalogueJson, ReadsTheServicesBareArrayOfBills) {
    // The answer is an array without a document around it, so it carries no update_date and that
    // field stays empty.
    const std::string answer = "[" + WriteBill(*samples::FullBill()) + R"(,{"idBill":8}])";
    const Save save = ReadBillArray(answer);
    EXPECT_EQ(save.update_date, "");
    ASSERT_EQ(save.bills.size(), 2u);
    ExpectSameBill(*save.bills[0], *samples::FullBill());
    EXPECT_EQ(save.bills[1]->idBill, 8);
    EXPECT_TRUE(ReadBillArray(" [ ] ").bills.empty());

    // The mirror image of ReadSave, which refuses a top level array: neither reader takes the
    // other's form. Error paths still begin with bills, although the answer has no such key. The
    // text case holds "[]" inside a JSON string, which must not pass for an array.
    const BadText cases[] = {
        {"not JSON", "[{", "invalid JSON: parse error at line 1, column 3"},
        {"a document", R"({"bills":[]})", "a catalogue answer must be a JSON array, not an object"},
        {"a text", R"("[]")", "a catalogue answer must be a JSON array, not a string"},
        {"entry not object", "[{},[]]", "bills[1] must be an object, not an array"},
        {"bad field", R"([{"elements":[{"isGif":"yes"}]}])",
         "bills[0].elements[0].isGif must be true or false, not a string"},
    };
    ExpectRefusals(cases, ReadBillArray);
}

TEST(CatalogueJson, RefusesToWriteWhatCouldNotBeReadBack) {
    Save badFloat = samples::Doc("1", {samples::FullBill()});
    // JSON has no way to write NaN, so the writer must throw instead of printing something the
    // reader would refuse.
    badFloat.bills[0]->elements[1]->coordY = std::numeric_limits<float>::quiet_NaN();
    // \xc3 opens a two-byte UTF-8 character whose second byte is missing. The broken name is in
    // the second bill, which makes the message prove its index too.
    Save badText = samples::Doc("1", {samples::B(1, "", "ok"), samples::B(2, "", "bad \xc3")});
    Save badTypeName = samples::Doc("1", {samples::FullBill()});
    // The first two bytes of a three-byte character, placed in the nested elementType to check the
    // full path.
    badTypeName.bills[0]->elements[0]->elementType.nameElementType = "\xe2\x82";
    // A null pointer in the list must give an error and not be dereferenced.
    Save emptyEntry = samples::Doc("1", {nullptr});

    // Holds pointers to the documents above, which stay alive until the test ends.
    const std::pair<const Save*, std::string> cases[] = {
        {&badFloat, "bills[0].elements[1].coordY is not a finite number"},
        {&badText, "bills[1].nameBill is not valid UTF-8 text"},
        {&badTypeName, "bills[0].elements[0].elementType.nameElementType is not valid UTF-8 text"},
        {&emptyEntry, "bills[0] is an empty entry"},
    };
    for (const auto& [save, message] : cases) {
        try {
            WriteSave(*save);
            ADD_FAILURE() << message << ": no error";
        } catch (const CatalogueError& error) {
            // Since message is a std::string, this compares the characters, and it checks the
            // whole text where ExpectRefusals checks only the start.
            EXPECT_EQ(error.what(), message);
        }
    }
}

} // namespace
