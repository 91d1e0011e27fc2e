// The catalogue records a merge lets go of, freed on a worker thread: freeing tens of thousands
// of records costs the allocator more than the merge itself, and nobody waits for it.
#pragma once

#include "catalogue/Bill.h"
#include "catalogue/Element.h"

#include <memory>
#include <vector>

struct DroppedRecords {
    // Records nobody else holds; their pictures are already released.
    std::vector<std::shared_ptr<Bill>> bills;
    std::vector<std::shared_ptr<Element>> elements;

    // Keeps the record for freeing elsewhere when this is its last holder; a record still held
    // elsewhere is only let go of here. A kept bill's front picture is released here at once:
    // pictures belong to the thread that draws.
    void Add(std::shared_ptr<Bill> bill);
    void Add(std::shared_ptr<Element> element);
    // The same for each bill of `list`, whose storage goes with them.
    void AddAll(std::vector<std::shared_ptr<Bill>> list);

    // Working storage the merge is done with, freed with the records: letting go of a large
    // block makes the allocator sort every small block freed before it.
    template <class Storage> void Keep(Storage storage) {
        kept.push_back(std::make_shared<Storage>(std::move(storage)));
    }
    std::vector<std::shared_ptr<void>> kept;
};

// Hands the records to the worker and returns at once; without a worker they are freed here.
// The worker frees what it holds before the program ends.
void ReclaimLater(DroppedRecords records);

// Returns once every record handed over so far is freed.
void WaitForReclaim();
