/*
 * Follows reference counts through the autorelease pool, the init helper and the containers, using
 * a probe object that reports its own destruction. An object starts with a count of 1 from new,
 * and each test ends with every probe destroyed, so none is left in the shared pool.
 */
#include "platform/base/Ref.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Map.h"
#include "platform/base/Vector.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {
class Probe : public Ref {
public:
    // The counter belongs to the test and has to outlive the probe, whose destructor writes to it.
    explicit Probe(int* deaths) : _deaths(deaths) {}
    ~Probe() override { ++*_deaths; }
    bool init(bool ok) { return ok; }

private:
    int* _deaths;
};
} // namespace

TEST(RefTest, AutoreleasedObjectDiesWhenThePoolDrainsUnlessRetained)
{
    int deaths = 0;
    auto* kept = new Probe(&deaths);
    auto* dropped = new Probe(&deaths);
    kept->autorelease();
    dropped->autorelease();
    kept->retain();
    // One from new and one from retain: autorelease adds nothing, it only puts off a release until
    // the drain.
    EXPECT_EQ(kept->getReferenceCount(), 2u);

    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(RefTest, FailedInitFreesTheObjectAndReturnsNull)
{
    int deaths = 0;
    auto* failed = new Probe(&deaths);
    EXPECT_EQ(autoreleaseIfInitialized(failed, failed->init(false)), nullptr);
    // Freed at once, without a drain, so the failed pointer must not be used after the call.
    EXPECT_EQ(deaths, 1);

    auto* made = new Probe(&deaths);
    EXPECT_EQ(autoreleaseIfInitialized(made, made->init(true)), made);
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(made));
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(deaths, 2);
}

TEST(RefTest, VectorAndMapRetainWhileTheyHoldAnObject)
{
    int deaths = 0;
    auto* a = new Probe(&deaths);
    auto* b = new Probe(&deaths);
    {
        Vector<Probe*> list;
        list.pushBack(a);
        list.insert(0, b);
        EXPECT_EQ(list.front(), b);
        EXPECT_EQ(a->getReferenceCount(), 2u);
        Vector<Probe*> copy = list;
        // The copy retains the object itself, so erasing it from list below leaves it alive in
        // copy.
        EXPECT_EQ(a->getReferenceCount(), 3u);
        list.eraseObject(a);
        EXPECT_FALSE(list.contains(a));
        EXPECT_TRUE(copy.contains(a));

        Map<std::string, Probe*> byName;
        byName.insert("a", a);
        byName.insert("a", b); // replacing releases the old value
        EXPECT_EQ(byName.at("a"), b);
        EXPECT_EQ(byName.at("missing"), nullptr);
    }
    // Both containers are gone and have released what they held; only the count from new remains.
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    a->release();
    b->release();
    EXPECT_EQ(deaths, 2);
}
