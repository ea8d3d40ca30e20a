// The one list template behind every ZEFListVal*, ZEFListPtr* and ZEFRawColl*. Positions count
// from 1, and 0 means "none". A position outside the list is a broken invariant.
#pragma once

#include <platform/diagnostics/Assert.h>

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

template <class T>
class ZEFListOf {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    ZEFListOf() = default;
    ZEFListOf(std::initializer_list<T> items) : _items(items) {}
    explicit ZEFListOf(std::vector<T> items) : _items(std::move(items)) {}

    // An empty list with room for that many elements.
    explicit ZEFListOf(int capacity) { _items.reserve(std::max(capacity, 0)); }

    int Size() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }

    T& operator[](int position) { return _items[Index(position)]; }
    const T& operator[](int position) const { return _items[Index(position)]; }
    const T& Last() const { return (*this)[Size()]; }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    void Append(T item) { _items.push_back(std::move(item)); }

    // Also from a list of another type whose elements convert, and from this list itself.
    template <class U>
    void Append(const ZEFListOf<U>& other) {
        for (int position = 1, count = other.Size(); position <= count; ++position)
            _items.push_back(T(other[position]));
    }

    // The item takes that position, which may be one past the last.
    void InsertAt(int position, T item) {
        ZEF_ASSERT(position >= 1 && position <= Size() + 1);
        _items.insert(begin() + (position - 1), std::move(item));
    }

    // The position of the first equal element.
    int Locate(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
    }
    bool Contains(const T& item) const { return Locate(item) != 0; }

    // Removed elements are destroyed last, so their destructors see a list that is in order.
    void RemovePosition(int position) {
        [[maybe_unused]] const T removed = std::move((*this)[position]);
        _items.erase(begin() + (position - 1));
    }
    void RemoveAll() { std::vector<T>().swap(_items); }

    // Removes the first equal element and answers where it was.
    int RemoveValue(const T& item) {
        const int position = Locate(item);
        if (position != 0) RemovePosition(position);
        return position;
    }

    // Answers how many were removed.
    template <class Predicate>
    int RemoveIf(Predicate matches) {
        return static_cast<int>(std::erase_if(_items, matches));
    }

    // Of equal elements the first stays, in its place.
    void RemoveDuplicates() {
        std::vector<T> all = std::exchange(_items, {});
        if constexpr (std::is_default_constructible_v<std::hash<T>>) {
            std::unordered_set<T> seen;
            for (T& item : all)
                if (seen.insert(item).second) Append(std::move(item));
        } else {
            for (T& item : all)
                if (!Contains(item)) Append(std::move(item));
        }
    }

    bool operator==(const ZEFListOf& other) const { return _items == other._items; }

private:
    std::size_t Index(int position) const {
        ZEF_ASSERT(position >= 1 && position <= Size());
        return static_cast<std::size_t>(position - 1);
    }

    std::vector<T> _items;
};
