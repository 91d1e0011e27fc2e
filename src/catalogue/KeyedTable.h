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

    std::size_t Size() const { return places.size(); }
    bool Empty() const { return places.empty(); }
    bool Contains(const Key& key) const { return places.contains(key); }

    Value* Find(const Key& key) {
        auto found = places.find(key);
        return found == places.end() ? nullptr : &slots[found->second]->second;
    }
    const Value* Find(const Key& key) const {
        auto found = places.find(key);
        return found == places.end() ? nullptr : &slots[found->second]->second;
    }

    // Adds a new key; returns false and changes nothing when the key is already present.
    bool TryAdd(Key key, Value value) {
        if (places.contains(key)) {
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
        auto found = places.find(key);
        if (found == places.end()) {
            return false;
        }
        slots[found->second].reset();
        freePlaces.push_back(found->second);
        places.erase(found);
        return true;
    }

    // The values in enumeration order.
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(places.size());
        for (const auto& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }

    iterator begin() { return iterator(&slots, 0); }
    iterator end() { return iterator(&slots, slots.size()); }
    const_iterator begin() const { return const_iterator(&slots, 0); }
    const_iterator end() const { return const_iterator(&slots, slots.size()); }

private:
    void Place(Key key, Value value) {
        std::size_t at = slots.size();
        if (!freePlaces.empty()) {
            at = freePlaces.back();
            freePlaces.pop_back();
            slots[at].emplace(key, std::move(value));
        } else {
            slots.emplace_back(std::in_place, key, std::move(value));
        }
        places.emplace(std::move(key), at);
    }

    std::vector<Slot> slots;
    std::vector<std::size_t> freePlaces; // most recently freed last
    std::unordered_map<Key, std::size_t, Hash> places;
};
