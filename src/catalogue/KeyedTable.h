// A keyed table that enumerates in insertion order and fills the place of the entry removed most
// recently when a new key is added; the catalogue merge turns tables back into lists by this order.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>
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
        if (size > smallSize) {
            places.reserve(size);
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
        slots[at].reset();
        freePlaces.push_back(at);
        if (indexed) {
            places.erase(key);
        }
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
        places.clear();
        count = 0;
        indexed = false;
        return values;
    }

    iterator begin() { return iterator(&slots, 0); }
    iterator end() { return iterator(&slots, slots.size()); }
    const_iterator begin() const { return const_iterator(&slots, 0); }
    const_iterator end() const { return const_iterator(&slots, slots.size()); }

private:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);
    // Up to this many places a key is looked for along the slots: a bill's few elements need no
    // hash table (the merge builds two per bill).
    static constexpr std::size_t smallSize = 16;

    std::size_t PlaceOf(const Key& key) const {
        if (indexed) {
            const auto found = places.find(key);
            return found == places.end() ? none : found->second;
        }
        for (std::size_t at = 0; at < slots.size(); ++at) {
            if (slots[at] && slots[at]->first == key) {
                return at;
            }
        }
        return none;
    }

    void Place(Key key, Value value) {
        std::size_t at = slots.size();
        if (!freePlaces.empty()) {
            at = freePlaces.back();
            freePlaces.pop_back();
            slots[at].emplace(key, std::move(value));
        } else {
            slots.emplace_back(std::in_place, key, std::move(value));
        }
        ++count;
        if (indexed) {
            places.emplace(std::move(key), at);
        } else if (slots.size() > smallSize) {
            indexed = true;
            places.reserve(slots.capacity());
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (slots[i]) {
                    places.emplace(slots[i]->first, i);
                }
            }
        }
    }

    std::vector<Slot> slots;
    std::vector<std::size_t> freePlaces; // most recently freed last
    std::size_t count = 0;
    // Built once the table outgrows smallSize places.
    bool indexed = false;
    std::unordered_map<Key, std::size_t, Hash> places;
};
