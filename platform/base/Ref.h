#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace platform {

// Reference-counted base of every engine object. A new object starts with count 1.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object deletes itself when the count reaches 0.
    void release();
    // Hands one reference to the autorelease pool, which drops it at the end of the frame.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

    // Engine objects take their memory from SmallObjectAllocator.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    // Its blocks are aligned to 16 bytes only: a more aligned object would not compile.
    static void* operator new(std::size_t size, std::align_val_t) = delete;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

protected:
    Ref() = default;

private:
    unsigned int _referenceCount = 1;
};

// Finishes a two-phase create(): frees the object when its init failed, otherwise
// returns it autoreleased.
template <typename T>
T* autoreleaseIfInitialized(T* object, bool initialized)
{
    if (object == nullptr) {
        return nullptr;
    }
    if (!initialized) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// create() for classes whose init takes the given arguments.
template <typename T, typename... Args>
T* createWithInit(bool (T::*init)(Args...), Args... args)
{
    T* object = new (std::nothrow) T();
    return autoreleaseIfInitialized(object, object != nullptr && (object->*init)(args...));
}

// Releases a pointer's reference and nulls it.
template <typename T>
void safeRelease(T*& object)
{
    if (object != nullptr) {
        object->release();
        object = nullptr;
    }
}

// Replaces a retained pointer: retains the new object before releasing the old one.
template <typename T>
void assignRetained(T*& slot, T* value)
{
    if (slot == value) {
        return;
    }
    if (value != nullptr) {
        value->retain();
    }
    if (slot != nullptr) {
        slot->release();
    }
    slot = value;
}

// Holds one reference for as long as any copy of the handle lives. A callback that
// captures it releases the object also when it is dropped without being called.
// A null object gives an empty handle.
template <typename T>
std::shared_ptr<T> retainedHandle(T* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    object->retain();
    return std::shared_ptr<T>(object, [](T* held) { held->release(); });
}

} // namespace platform
