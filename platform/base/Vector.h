/*
 * Stores pointers in a std::vector and pairs every slot with one reference, so an object added
 * twice is retained twice. Copying retains the objects again, while moves and swap hand the slots
 * over without touching the counts. Erasing and clearing take the slot out first and release last,
 * so code set off by a release finds the container already without that object. Objects passed in
 * for storing must not be null, and reads return them without an extra retain.
 */
#pragma once

#include "platform/base/PooledAllocator.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace platform {

// Ordered container of reference-counted objects: retains on insert, releases on
// erase, clear and destruction.
template <typename T>
class Vector {
    // Most hold a few objects: their room comes from the engine objects' allocator.
    using Storage = std::vector<T, PooledAllocator<T>>;

public:
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    Vector() = default;
    Vector(std::initializer_list<T> items)
    {
        for (T item : items) {
            pushBack(item);
        }
    }
    Vector(const Vector& other) : _items(other._items) { retainAll(); }
    Vector(Vector&& other) noexcept : _items(std::move(other._items)) { other._items.clear(); }
    Vector& operator=(const Vector& other)
    {
        if (this != &other) {
            // The copy retains the new objects before the old ones are released with it, so an
            // object in both containers never drops to zero.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        if (this != &other) {
            clear();
            _items = std::move(other._items);
            // A vector move assignment may leave elements in the source, for instance when
            // allocators differ; emptying it without releases keeps one reference per slot.
            other._items.clear();
        }
        return *this;
    }
    ~Vector() { clear(); }

    void swap(Vector& other) noexcept { _items.swap(other._items); }

    void pushBack(T object)
    {
        object->retain();
        _items.push_back(object);
    }
    void insert(std::size_t index, T object)
    {
        object->retain();
        // An index equal to size() appends; a larger one is out of range.
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    // Removes the first occurrence of the object.
    void eraseObject(T object)
    {
        auto it = std::find(_items.begin(), _items.end(), object);
        if (it != _items.end()) {
            _items.erase(it);
            object->release();
        }
    }
    void erase(T object) { eraseObject(object); }
    iterator erase(iterator position)
    {
        T object = *position;
        iterator next = _items.erase(position);
        object->release();
        return next;
    }
    void erase(std::size_t index) { erase(_items.begin() + static_cast<std::ptrdiff_t>(index)); }
    void popBack()
    {
        if (!_items.empty()) {
            erase(_items.end() - 1);
        }
    }
    void replace(std::size_t index, T object)
    {
        // Retaining first matters when the object already sits in this slot: releasing first could
        // destroy it before it is stored again.
        object->retain();
        _items[index]->release();
        _items[index] = object;
    }
    void clear()
    {
        // Swapping into a local empties _items before the first release, so a destructor that
        // reaches back into this container cannot disturb the loop.
        Storage releasing;
        releasing.swap(_items);
        for (T object : releasing) {
            object->release();
        }
    }
    void reserve(std::size_t count) { _items.reserve(count); }

    bool contains(T object) const { return std::find(_items.begin(), _items.end(), object) != _items.end(); }
    std::ptrdiff_t getIndex(T object) const
    {
        // In [a, b, a] the index of a is 0; an absent object gives -1.
        auto it = std::find(_items.begin(), _items.end(), object);
        return it == _items.end() ? -1 : it - _items.begin();
    }
    // Throws std::out_of_range for a bad index, which operator[] does not check.
    T at(std::size_t index) const { return _items.at(index); }
    T operator[](std::size_t index) const { return _items[index]; }
    T front() const { return _items.front(); }
    T back() const { return _items.back(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    void retainAll()
    {
        for (T object : _items) {
            object->retain();
        }
    }

    Storage _items;
};

} // namespace platform
