// A keyed table that enumerates in insertion order and fills the place of the entry removed most
// recently when a new key is added; the catalogue merge turns tables back into lists by this order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

template <class Key, class Value, class Hash = std::hash<Key>> class KeyedTable {
    using Slot = std::optional<std::pair<Key, Value>>;

public:
    // Walks the occupied places in order; yields the entry's (key, value) pair.
    template <bool IsConst> class Iterator {
        using Slots = std::conditional_t<IsConst, const std::vector<Slot>, std::vector<Slot>>;
        using Entry =
            std::conditional_t<IsConst, const std::pair<Key, Value>, std::pair<Key, Value>>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<Key, Value>;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        Iterator(Slots* slots, std::size_t at) : slots(slots), at(at) { SkipEmpty(); }

        reference operator*() const { return *(*slots)[at]; }
        pointer operator->() const { return &*(*slots)[at]; }
        Iterator& operator++() {
            ++at;
            SkipEmpty();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        void SkipEmpty() {
            while (at < slots->size() && !(*slots)[at]) {
                ++at;
            }
        }

        Slots* slots = nullptr;
        std::size_t at = 0;
    };

    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    std::size_t Size() const { return count; }
    bool Empty() const { return count == 0; }
    bool Contains(const Key& key) const { return PlaceOf(key) != none; }

    Value* Find(const Key& key) {
        const std::size_t at = PlaceOf(key);
        return at == none ? nullptr : &slots[at]->second;
    }
    const Value* Find(const Key& key) const {
        const std::size_t at = PlaceOf(key);
        return at == none ? nullptr : &slots[at]->second;
    }

    // Makes room for `size` entries without rehashing on the way.
    void Reserve(std::size_t size) {
        slots.reserve(size);
        if (size > smallSize && size * 2 > index.size()) {
            Reindex(size);
        }
    }

    // Adds a new key; returns false and changes nothing when the key is already present.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) {
            return false;
        }
        Place(std::move(key), std::move(value));
        return true;
    }

    // Replaces the value of a present key in its place, or adds the key as TryAdd would.
    void Set(Key key, Value value) {
        if (Value* present = Find(key)) {
            *present = std::move(value);
            return;
        }
        Place(std::move(key), std::move(value));
    }

    // Returns false when the key was not present.
    bool Remove(const Key& key) {
        const std::size_t at = PlaceOf(key);
        if (at == none) {
            return false;
        }
        if (!index.empty()) {
            Unindex(key);
        }
        slots[at].reset();
        freePlaces.push_back(at);
        --count;
        return true;
    }

    // The values in enumeration order.
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(count);
        for (const auto& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }

    // The values in enumeration order, moved out of the table (which is left empty).
    std::vector<Value> TakeValues() && {
        std::vector<Value> values;
        values.reserve(count);
        for (Slot& slot : slots) {
            if (slot) {
                values.push_back(std::move(slot->second));
            }
        }
        slots.clear();
        freePlaces.clear();
        index.clear();
        count = 0;
        return values;
    }

    iterator begin() { return iterator(&slots, 0); }
    iterator end() { return iterator(&slots, slots.size()); }
    const_iterator begin() const { return const_iterator(&slots, 0); }
    const_iterator end() const { return const_iterator(&slots, slots.size()); }

private:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);
    // Up to this many places a key is looked for along the slots: a bill's few elements need no
    // index.
    static constexpr std::size_t smallSize = 16;

    // Larger tables find a key's place through an open-addressing index of place + 1 (0: free),
    // kept at most half full: one flat array instead of a node per key.
    std::size_t HomeOf(const Key& key) const {
        const std::uint64_t mixed = static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> (64 - indexBits));
    }
    std::size_t Next(std::size_t bucket) const { return (bucket + 1) & (index.size() - 1); }

    // The bucket holding `key`, or the free one where it would go.
    std::size_t BucketOf(const Key& key) const {
        std::size_t bucket = HomeOf(key);
        while (index[bucket] != 0 && slots[index[bucket] - 1]->first != key) {
            bucket = Next(bucket);
        }
        return bucket;
    }

    std::size_t PlaceOf(const Key& key) const {
        if (!index.empty()) {
            const std::size_t entry = index[BucketOf(key)];
            return entry == 0 ? none : entry - 1;
        }
        for (std::size_t at = 0; at < slots.size(); ++at) {
            if (slots[at] && slots[at]->first == key) {
                return at;
            }
        }
        return none;
    }

    // Sizes the index for `size` keys and enters every occupied place.
    void Reindex(std::size_t size) {
        indexBits = 1;
        while ((std::size_t{1} << indexBits) < size * 2) {
            ++indexBits;
        }
        index.assign(std::size_t{1} << indexBits, 0);
        for (std::size_t at = 0; at < slots.size(); ++at) {
            if (slots[at]) {
                index[BucketOf(slots[at]->first)] = at + 1;
            }
        }
    }

    // Takes `key` out of the index, moving later entries of its run back so that no lookup
    // stops early at the freed bucket.
    void Unindex(const Key& key) {
        std::size_t freed = BucketOf(key);
        for (std::size_t bucket = Next(freed); index[bucket] != 0; bucket = Next(bucket)) {
            const std::size_t home = HomeOf(slots[index[bucket] - 1]->first);
            // The entry may move back unless its home lies after the freed bucket, circularly.
            const bool homeAfterFreed =
                freed <= bucket ? freed < home && home <= bucket : freed < home || home <= bucket;
            if (!homeAfterFreed) {
                index[freed] = index[bucket];
                freed = bucket;
            }
        }
        index[freed] = 0;
    }

    void Place(Key key, Value value) {
        std::size_t at = slots.size();
        if (!freePlaces.empty()) {
            at = freePlaces.back();
            freePlaces.pop_back();
            slots[at].emplace(std::move(key), std::move(value));
        } else {
            slots.emplace_back(std::in_place, std::move(key), std::move(value));
        }
        ++count;
        if (!index.empty() && count * 2 <= index.size()) {
            index[BucketOf(slots[at]->first)] = at + 1;
        } else if (slots.size() > smallSize) {
            Reindex(std::max(count, slots.capacity()));
        }
    }

    std::vector<Slot> slots;
    std::vector<std::size_t> freePlaces; // most recently freed last
    std::size_t count = 0;
    // Built once the table outgrows smallSize places.
    std::vector<std::uint32_t> index;
    int indexBits = 0;
};
