/*
 * Implements the counting and storage behind Ref: the last release() deletes the object through
 * its virtual destructor, and operator delete then returns the block to SmallObjectAllocator. The
 * count is a plain integer, so calls on one object must stay on one thread or be synchronised.
 */
#include "platform/base/Ref.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/base/SmallObjectAllocator.h"

#include <cassert>

namespace platform {

Ref::~Ref() = default;

void* Ref::operator new(std::size_t size)
{
    void* memory = SmallObjectAllocator::allocate(size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

void* Ref::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return SmallObjectAllocator::allocate(size);
}

void Ref::operator delete(void* memory) noexcept
{
    SmallObjectAllocator::deallocate(memory);
}

// The language calls this form when a constructor throws inside new (std::nothrow).
void Ref::operator delete(void* memory, const std::nothrow_t&) noexcept
{
    SmallObjectAllocator::deallocate(memory);
}

void Ref::retain()
{
    assert(_referenceCount > 0 && "retain on a freed object");
    ++_referenceCount;
}

void Ref::release()
{
    assert(_referenceCount > 0 && "release on a freed object");
    if (--_referenceCount == 0) {
        // No member may be touched after this.
        delete this;
    }
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

} // namespace platform
