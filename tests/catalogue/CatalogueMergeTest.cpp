/*
 * Runs small sample catalogues through MergeCatalogue and MergeCatalogueText and compares the
 * outcome with what is expected. Most checks go through a one-line text form of the stored
 * catalogue, so a changed date, flag, element or position shows up as a string difference. Other
 * checks compare record addresses, because the merge treats a record that somebody else holds
 * differently from one that only the catalogue or the document holds. For that reason the kind of
 * pointer a test keeps, and the moment it lets go of a document, are part of its setup. Checks on
 * freed records must come after WaitForReclaim, since a worker frees them.
 */
#include "catalogue/CatalogueMerge.h"

#include "CatalogueSamples.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/DroppedRecords.h"
#include "platform/media/Texture.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using samples::B;
using samples::Doc;
using samples::El;

// "date | id:name[!=withdrawn][/infoUV][element id=description,...] ..."
std::string Summary(const Save& save) {
    // Bills and elements are written in list order, unsorted, so the expected strings also pin
    // where the merge puts a record. Bill 3 of Stored() gives "3:C![]": withdrawn, no infoUV, and
    // brackets even without elements.
    std::string text = save.update_date + " |";
    for (const auto& bill : save.bills) {
        text += " " + std::to_string(bill->idBill) + ":" + bill->nameBill;
        text += bill->isActive ? "" : "!";
        text += bill->infoUV.empty() ? "" : "/" + bill->infoUV;
        text += "[";
        for (std::size_t i = 0; i < bill->elements.size(); ++i) {
            text += (i > 0 ? "," : "") + std::to_string(bill->elements[i]->idElement) + "=" +
                    bill->elements[i]->descriptionElement;
        }
        text += "]";
    }
    return text;
}

// The baseline of most tests: catalogue and bills all carry the date 100, so an incoming bill
// dated 150 is newer, 50 or 99 is older, and 100 sits on the boundary. Call it anew for each
// merge, because a merge changes the stored records themselves.
Save Stored() {
    return Doc("100", {B(1, "100", "A", {El(10, "a0"), El(11, "a1")}),
                       B(2, "100", "B", {El(20, "b0")}), B(3, "100", "C", {}, false)});
}

// Changes the bill passed in and returns the same pointer, so the call can be nested inside a Doc
// list.
std::shared_ptr<Bill> WithInfoUv(std::shared_ptr<Bill> bill, std::string infoUV) {
    bill->infoUV = std::move(infoUV);
    return bill;
}

// Keeps the merge's log lines for inspection instead of printing them.
class CatalogueMerge : public testing::Test {
protected:
    testsupport::LogCapture log;
};

// One row of the table: a document merged into a new Stored() and the Summary that must result.
// The document is not const because the merge takes it by move, so a row can be used only once.
struct MergeCase {
    const char* name;
    Save incoming;
    std::string expected;
};

TEST_F(CatalogueMerge, FoldsNewRecordsIntoTheStoredCatalogue) {
    // Pins the starting point, so that the expected strings below can be read as differences from
    // it.
    ASSERT_EQ(Summary(Stored()), "100 | 1:A[10=a0,11=a1] 2:B[20=b0] 3:C![]");
    // A bill's date is held against the stored catalogue date, and an equal date counts as new
    // enough. An older bill cannot change fields, be added or be removed, yet its elements still
    // merge: in the third case element 10 is withdrawn and 12 takes its place, giving
    // [12=a2,11=a1new]. In the case with freed places, bills 1 and 2 free positions 0 and 1; bill
    // 7 takes position 1, bill 8 position 0, and bill 9 goes to the end.
    MergeCase cases[] = {
        {"withdrawn bill is removed and its elements ignored",
         Doc("200", {B(2, "150", "B2", {El(21, "new")}, false)}), "200 | 1:A[10=a0,11=a1] 3:C![]"},
        {"withdrawn bill the store lacks changes nothing",
         Doc("200", {B(9, "150", "Z", {}, false)}), "200 | 1:A[10=a0,11=a1] 2:B[20=b0] 3:C![]"},
        {"older bill keeps its fields but its elements still merge",
         Doc("200", {B(1, "50", "A2", {El(10, "gone", false), El(11, "a1new"), El(12, "a2")})}),
         "200 | 1:A[12=a2,11=a1new] 2:B[20=b0] 3:C![]"},
        {"older withdrawn bill stays and still merges its elements",
         Doc("200", {B(2, "99", "B2", {El(20, "x", false)}, false)}),
         "200 | 1:A[10=a0,11=a1] 2:B[] 3:C![]"},
        {"bill dated at the stored date is taken, keeping its stored flag and infoUV",
         Doc("100", {WithInfoUv(B(3, "100", "C2"), "uv")}),
         "100 | 1:A[10=a0,11=a1] 2:B[20=b0] 3:C2![]"},
        {"new bill joins with its active elements only",
         Doc("200", {B(4, "150", "D", {El(40, "d0"), El(41, "d1", false), El(42, "d2")})}),
         "200 | 1:A[10=a0,11=a1] 2:B[20=b0] 3:C![] 4:D[40=d0,42=d2]"},
        {"older new bill is not added", Doc("200", {B(4, "50", "D", {El(40, "d0")})}),
         "200 | 1:A[10=a0,11=a1] 2:B[20=b0] 3:C![]"},
        {"bill without elements leaves the stored ones", Doc("200", {B(1, "150", "A2")}),
         "200 | 1:A2[10=a0,11=a1] 2:B[20=b0] 3:C![]"},
        {"additions take the places freed last first, then append",
         Doc("200", {B(1, "150", "A", {}, false), B(2, "150", "B", {}, false), B(7, "150", "G"),
                     B(8, "150", "H"), B(9, "150", "I")}),
         "200 | 8:H[] 7:G[] 3:C![] 9:I[]"},
        {"older document keeps the stored date", Doc("50", {}),
         "100 | 1:A[10=a0,11=a1] 2:B[20=b0] 3:C![]"},
        {"blank-padded document date", Doc(" 300 ", {}),
         "300 | 1:A[10=a0,11=a1] 2:B[20=b0] 3:C![]"},
    };
    // The bindings refer to the row itself, so std::move hands over the row's own document and not
    // a copy.
    for (auto& [name, incoming, expected] : cases) {
        Save stored = Stored();
        MergeCatalogue(stored, std::move(incoming));
        EXPECT_EQ(Summary(stored), expected) << name;
    }
}

TEST_F(CatalogueMerge, CopiesTheBillsFieldsIntoTheStoredRecord) {
    Save stored = Doc("100", {WithInfoUv(B(7, "100", "old", {El(1, "keep")}), "mine")});
    // Holding the stored record here makes the merge write the new fields into it; with no other
    // holder the new record could take its place and the address check below would fail.
    const std::shared_ptr<Bill> record = stored.bills[0];
    const std::shared_ptr<Bill> incoming = samples::FullBill();
    incoming->isActive = true;
    // With no incoming elements the stored element "keep" must survive.
    incoming->elements.clear();
    // The flags differ on purpose: the incoming bill is active and the stored one is not, so the
    // final check can tell which of them was kept.
    record->isActive = false;
    MergeCatalogue(stored, Doc("200", {incoming}));

    ASSERT_EQ(stored.bills.size(), 1u);
    ASSERT_EQ(stored.bills[0], record);
    // The comparison uses a newly built sample, because the incoming record was altered above and
    // has been through the merge.
    const std::shared_ptr<const Bill> fullBill = samples::FullBill();
    const Bill& from = *fullBill;
    EXPECT_EQ(record->nameBill, from.nameBill);
    EXPECT_EQ(record->denomination, from.denomination);
    EXPECT_EQ(record->releaseDate, from.releaseDate);
    EXPECT_EQ(record->family, from.family);
    EXPECT_EQ(record->material, from.material);
    EXPECT_EQ(record->urlImgFront, from.urlImgFront);
    EXPECT_EQ(record->urlImgBack, from.urlImgBack);
    EXPECT_EQ(record->urlImgUv, from.urlImgUv);
    EXPECT_EQ(record->width, from.width);
    EXPECT_EQ(record->height, from.height);
    EXPECT_EQ(record->infoFront, from.infoFront);
    EXPECT_EQ(record->infoBack, from.infoBack);
    EXPECT_EQ(record->hasRA, from.hasRA);
    EXPECT_EQ(record->updateDate, from.updateDate);
    EXPECT_EQ(record->isLocal, from.isLocal);
    EXPECT_EQ(record->infoUV, "mine");
    EXPECT_FALSE(record->isActive);
    EXPECT_EQ(Summary(stored), "200 | 7:Billete de 20!/mine[1=keep]");
}

// Bills are merged field by field, elements are not: the incoming element object itself enters the
// list, so values found only in the old one, here a picture name and a coordinate, do not carry
// over. Element 11 is absent from the document and stays, hence the size of 2.
TEST_F(CatalogueMerge, ReplacesAnElementAsAWholeRecord) {
    Save stored = Stored();
    stored.bills[0]->elements[0]->urlMultimedia = "old.png";
    stored.bills[0]->elements[0]->coordX = 5;
    const auto replacement = El(10, "new");
    MergeCatalogue(stored, Doc("200", {B(1, "150", "A", {replacement})}));
    ASSERT_EQ(stored.bills[0]->elements.size(), 2u);
    EXPECT_EQ(stored.bills[0]->elements[0], replacement);
    EXPECT_EQ(stored.bills[0]->elements[0]->urlMultimedia, "");
    EXPECT_EQ(stored.bills[0]->elements[0]->coordX, 0.0f);
}

// One failing merge: spoilStored damages a new Stored() first, or does nothing when the fault lies
// in the document, and message is the full error text expected.
struct FailingCase {
    const char* name;
    std::function<void(Save&)> spoilStored;
    Save incoming;
    std::string message;
};

TEST_F(CatalogueMerge, StopsOnBadDatesAndRepeatedKeysKeepingTheBillList) {
    const auto nothing = [](Save&) {};
    // Several rows put good bills before the bad one, so the merge has already worked on the list
    // when it fails. In the last row bill 4 is new and bill 1 is changed before the date "soon"
    // stops it, and the list must still equal the one from before.
    FailingCase cases[] = {
        {"repeated new bills", nothing, Doc("200", {B(1, "150", "x"), B(1, "150", "y")}),
         "the catalogue has two bills with idBill 1"},
        {"repeated stored bills", [](Save& s) { s.bills.push_back(B(2, "1", "again")); },
         Doc("200", {}), "the catalogue has two bills with idBill 2"},
        {"repeated new elements", nothing,
         Doc("200", {B(4, "150", "D"), B(1, "150", "x", {El(5, ""), El(5, "")})}),
         "bill 1 has two elements with idElement 5"},
        {"repeated stored elements", [](Save& s) { s.bills[1]->elements.push_back(El(20, "")); },
         Doc("200", {B(2, "1", "x", {El(21, "")})}), "bill 2 has two elements with idElement 20"},
        {"stored date not a number", [](Save& s) { s.update_date = "abc"; }, Doc("200", {}),
         "the date \"abc\" is not a decimal integer"},
        {"stored date empty", [](Save& s) { s.update_date = ""; }, Doc("200", {}),
         "the date \"\" holds no number"},
        {"new date empty", nothing, Doc("", {}), "the date \"\" holds no number"},
        {"bill date not a number", nothing,
         Doc("200", {B(4, "150", "D"), B(1, "150", "A2"), B(2, "soon", "x")}),
         "the date \"soon\" is not a decimal integer"},
    };
    for (auto& [name, spoilStored, incoming, message] : cases) {
        Save stored = Stored();
        spoilStored(stored);
        // This copies the pointers, not the bills, so the later comparison covers which records
        // are listed and in what order. Values inside the records may have changed, as the next
        // test shows.
        const std::vector<std::shared_ptr<Bill>> billsBefore = stored.bills;
        const std::string dateBefore = stored.update_date;
        try {
            MergeCatalogue(stored, std::move(incoming));
            // Reached only when nothing was thrown. An exception of another type passes the
            // handler below and fails the test by itself.
            ADD_FAILURE() << name << ": no error";
        } catch (const CatalogueError& error) {
            EXPECT_EQ(error.what(), message) << name;
        }
        EXPECT_EQ(stored.bills, billsBefore) << name;
        EXPECT_EQ(stored.update_date, dateBefore) << name;
    }
}

// Also when a new record had taken a stored one's place: the stored record comes back.
TEST_F(CatalogueMerge, ValuesCopiedBeforeAFailureStay) {
    Save stored = Stored();
    // A weak pointer, because a shared one would count as a second holder and the new record would
    // then not take the stored one's place, which is the situation tested here.
    const std::weak_ptr<Bill> first = stored.bills[0];
    // Built first, so that only the document holds its records while it merges.
    Save document =
        Doc("200", {WithInfoUv(B(1, "150", "A2", {El(12, "a2")}), "theirs"), B(2, "x", "B2")});
    EXPECT_THROW(MergeCatalogue(stored, std::move(document)), CatalogueError);
    EXPECT_EQ(stored.bills[0], first.lock());
    // Bill 1 was merged before bill 2's date "x" failed, so its new name and element 12 remain.
    // The date stays 100, and the document's infoUV "theirs" does not appear because the stored,
    // empty one is kept.
    EXPECT_EQ(Summary(stored), "100 | 1:A2[10=a0,11=a1,12=a2] 2:B[20=b0] 3:C![]");
}

// Counted, not named: a catalogue of thousands of bills must not flood the log.
TEST_F(CatalogueMerge, LogsTheDatesAndHowManyBillsWereTakenIn) {
    Save stored = Stored();
    MergeCatalogue(stored,
                   Doc(" 200", {B(1, "150", "Uno"), B(2, "50", "Dos"), B(3, "100", "Tres")}));
    // The count is 2: bill 1 at 150 and bill 3 at exactly 100 are taken in, bill 2 at 50 is not.
    EXPECT_EQ(log.all, (std::vector<std::string>{"update_date_save json memoria100",
                                                 "save.update_date json localapp 200",
                                                 "bills changed since the stored date: 2"}));
}

TEST_F(CatalogueMerge, ReadsTheNewDocumentFromText) {
    Save stored = Stored();
    MergeCatalogueText(stored,
                       R"({"update_date": " 1700000000000", "bills": [{"idBill":4,)"
                       R"("nameBill":"D","isActive":true,"updateDate":"1700000000000"}] })");
    EXPECT_EQ(Summary(stored), "1700000000000 | 1:A[10=a0,11=a1] 2:B[20=b0] 3:C![] 4:D[]");

    const std::string before = Summary(stored);
    // The text breaks off inside the list, so reading fails and the stored catalogue must stay as
    // the first merge left it.
    EXPECT_THROW(MergeCatalogueText(stored, "{\"bills\": ["), CatalogueError);
    EXPECT_EQ(Summary(stored), before);
}

// Only the identity and lifetime of the texture matter to the tests, so a default one will do.
std::shared_ptr<platform::Texture> Picture() {
    return std::make_shared<platform::Texture>();
}

// Whoever holds the records, the merged bill has the new record's fields but those the stored
// record keeps. Texts move out of a new record only when nobody else holds it; when nobody holds
// the stored record either, the new record takes its place instead.
TEST_F(CatalogueMerge, TakesTheNewFieldsWhoeverHoldsTheRecords) {
    enum class Holder { Nobody, ScreenHoldsStored, CallerHoldsNew };
    for (const Holder holder :
         {Holder::Nobody, Holder::ScreenHoldsStored, Holder::CallerHoldsNew}) {
        SCOPED_TRACE(static_cast<int>(holder));
        Save stored =
            Doc("100", {WithInfoUv(B(7, "100", "old", {El(1, "keep"), El(2, "two")}), "mine")});
        const std::shared_ptr<platform::Texture> picture = Picture();
        // Use this reference only before the merge: when nobody else holds the stored record, it
        // is freed and the reference dangles.
        Bill& old = *stored.bills[0];
        old.frontTexture = picture;
        old.backTextureName = "old_back";
        old.uvTextureName = "old_uv";
        old.index = 3;
        old.isActive = false;
        std::shared_ptr<Bill> incoming = samples::FullBill();
        incoming->isActive = true;
        incoming->elements = {El(1, "new")};
        // Weak pointers let the test recognise both records afterwards without becoming a holder
        // and so changing the case under test.
        const std::weak_ptr<Bill> storedRecord = stored.bills[0];
        const std::weak_ptr<Bill> newRecord = incoming;
        const std::shared_ptr<Bill> screen =
            holder == Holder::ScreenHoldsStored ? stored.bills[0] : nullptr;
        const std::shared_ptr<Bill> caller = holder == Holder::CallerHoldsNew ? incoming : nullptr;
        // The document gets its own statement so that the temporary list's copies of the pointer
        // are gone before the merge. Inside the call they would live until it returned and look
        // like another holder.
        Save document = Doc("200", {std::move(incoming)});
        MergeCatalogue(stored, std::move(document));
        // Without this wait the expiry checks below would race with the worker that frees the
        // records.
        WaitForReclaim();

        ASSERT_EQ(stored.bills.size(), 1u);
        const Bill& merged = *stored.bills[0];
        const std::shared_ptr<const Bill> full = samples::FullBill();
        EXPECT_EQ(merged.nameBill, full->nameBill);
        EXPECT_EQ(merged.denomination, full->denomination);
        EXPECT_EQ(merged.releaseDate, full->releaseDate);
        EXPECT_EQ(merged.family, full->family);
        EXPECT_EQ(merged.material, full->material);
        EXPECT_EQ(merged.urlImgFront, full->urlImgFront);
        EXPECT_EQ(merged.urlImgBack, full->urlImgBack);
        EXPECT_EQ(merged.urlImgUv, full->urlImgUv);
        EXPECT_EQ(merged.width, full->width);
        EXPECT_EQ(merged.height, full->height);
        EXPECT_EQ(merged.infoFront, full->infoFront);
        EXPECT_EQ(merged.infoBack, full->infoBack);
        EXPECT_EQ(merged.hasRA, full->hasRA);
        EXPECT_EQ(merged.updateDate, full->updateDate);
        EXPECT_EQ(merged.isLocal, full->isLocal);
        // The textures, texture names and index belong to the stored record and must survive even
        // when the new record takes its place, which means they have to be carried across.
        EXPECT_EQ(merged.frontTexture, picture);
        EXPECT_EQ(merged.backTextureName, "old_back");
        EXPECT_EQ(merged.uvTextureName, "old_uv");
        EXPECT_EQ(merged.index, 3);
        EXPECT_EQ(Summary(stored), "200 | 7:Billete de 20!/mine[1=new,2=two]");

        const bool replaced = holder == Holder::Nobody;
        // Only with no outside holder does the new record end up in the list; in the other two
        // cases the stored record stays there.
        EXPECT_EQ(stored.bills[0], (replaced ? newRecord : storedRecord).lock());
        if (!caller) {
            EXPECT_TRUE((replaced ? storedRecord : newRecord).expired()); // freed by the worker
        } else {
            // A record the caller still holds must be copied from, not emptied, so its texts and
            // elements are checked after the merge.
            EXPECT_EQ(caller->nameBill, full->nameBill);
            EXPECT_EQ(caller->infoFront, full->infoFront);
            EXPECT_EQ(caller->updateDate, full->updateDate);
            ASSERT_EQ(caller->elements.size(), 1u);
            EXPECT_EQ(caller->elements[0]->descriptionElement, "new");
        }
    }
}

// Dropped records are freed off the calling thread, but their pictures are let go of at once,
// on it; records a screen still holds stay whole, picture included.
TEST_F(CatalogueMerge, LetsGoOfDroppedRecordsAndTheirPicturesOnTheCallingThread) {
    Save stored = Stored();
    stored.bills[0]->frontTexture = Picture();
    // The bill is now the picture's only owner, so this weak pointer expires as soon as the merge
    // lets go of it.
    const std::weak_ptr<platform::Texture> droppedPicture = stored.bills[0]->frontTexture;
    const std::weak_ptr<Bill> dropped = stored.bills[0];
    const std::shared_ptr<Bill> shown = stored.bills[1];
    shown->frontTexture = Picture();
    const std::weak_ptr<platform::Texture> shownPicture = shown->frontTexture;
    // One of these elements is watched through a weak pointer and the other is held, so both fates
    // of a replaced element are covered.
    stored.bills[2]->elements = {El(30, "old"), El(31, "held")};
    const std::weak_ptr<Element> replaced = stored.bills[2]->elements[0];
    const std::shared_ptr<Element> heldElement = stored.bills[2]->elements[1];

    MergeCatalogue(stored, Doc("200", {B(1, "150", "A", {}, false), B(2, "150", "B", {}, false),
                                       B(3, "150", "C", {El(30, "c0"), El(31, "c1")})}));
    // This must stay ahead of WaitForReclaim: after the wait, a picture released by the worker
    // would pass as well.
    EXPECT_TRUE(droppedPicture.expired());
    EXPECT_EQ(Summary(stored), "200 | 3:C![30=c0,31=c1]");
    WaitForReclaim();
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(replaced.expired());
    EXPECT_EQ(shown->frontTexture, shownPicture.lock());
    // Needed beside the line above: had the picture been released, both sides there would be null
    // and compare equal.
    EXPECT_NE(shown->frontTexture, nullptr);
    EXPECT_EQ(shown->nameBill, "B");
    EXPECT_EQ(heldElement->descriptionElement, "held");
}

// The list is put back as it was also after bills were removed and others took their places.
TEST_F(CatalogueMerge, AFailedMergePutsBackTheBillsItRemovedAndAdded) {
    Save stored = Stored();
    const std::vector<std::shared_ptr<Bill>> billsBefore = stored.bills;
    const std::string summaryBefore = Summary(stored);
    // Bill 1 leaves position 0, bill 5 moves into it and bill 6 is appended before the date "soon"
    // fails, so the rollback has to undo a removal, a reused place and an addition.
    EXPECT_THROW(MergeCatalogue(stored, Doc("200", {B(1, "150", "A", {}, false), B(5, "150", "E"),
                                                    B(6, "150", "F"), B(2, "soon", "x")})),
                 CatalogueError);
    EXPECT_EQ(stored.bills, billsBefore);
    EXPECT_EQ(Summary(stored), summaryBefore);
}

} // namespace
