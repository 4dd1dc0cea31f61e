/*
 * Wraps an unordered_map of object pointers so that each entry owns one reference to its object.
 * Copying retains every object again, and both assignment and destruction end in clear(), which
 * releases the old entries. Lookups return borrowed pointers, so a caller that keeps one beyond
 * the entry's life must retain it.
 */
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace platform {

// Map from key to reference-counted object: retains on insert, releases on erase,
// replacement, clear and destruction.
template <typename K, typename V>
class Map {
public:
    using iterator = typename std::unordered_map<K, V>::iterator;
    using const_iterator = typename std::unordered_map<K, V>::const_iterator;

    Map() = default;
    Map(const Map& other) : _items(other._items)
    {
        for (auto& item : _items) {
            item.second->retain();
        }
    }
    Map& operator=(const Map& other)
    {
        // The old entries end up in copy, whose destructor releases them once this map already
        // holds the new ones.
        if (this != &other) {
            Map copy(other);
            _items.swap(copy._items);
        }
        return *this;
    }
    ~Map() { clear(); }

    void insert(const K& key, V object)
    {
        // Retaining first keeps an object alive when it is inserted again under its own key, where
        // the release below could drop its last reference. The object must not be null.
        object->retain();
        auto it = _items.find(key);
        if (it != _items.end()) {
            it->second->release();
            it->second = object;
        } else {
            _items.emplace(key, object);
        }
    }
    void erase(const K& key)
    {
        auto it = _items.find(key);
        if (it != _items.end()) {
            // The entry is gone before the release, so a destructor that reaches back into this
            // map no longer finds it.
            V object = it->second;
            _items.erase(it);
            object->release();
        }
    }
    V at(const K& key) const
    {
        auto it = _items.find(key);
        return it == _items.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return _items.count(key) != 0; }
    std::vector<K> keys() const
    {
        std::vector<K> result;
        result.reserve(_items.size());
        for (const auto& item : _items) {
            result.push_back(item.first);
        }
        return result;
    }
    void clear()
    {
        // Releasing from a local table leaves this map empty and usable while destructors run.
        std::unordered_map<K, V> releasing;
        releasing.swap(_items);
        for (auto& item : releasing) {
            item.second->release();
        }
    }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    std::unordered_map<K, V> _items;
};

} // namespace platform
