/*
 * Checks that a cipher delegates to its method and shares ownership of it.
 */
#include "core/Cipher.h"
#include "platform/base/AutoreleasePool.h"

#include <gtest/gtest.h>

using namespace zf::core;

namespace {
// Reversal undoes itself, so one routine serves both directions.
class ReverseMethod : public cipher::Method {
public:
    std::string encrypt(const std::string& text) override { return {text.rbegin(), text.rend()}; }
    std::string decrypt(const std::string& text) override { return encrypt(text); }
};
} // namespace

TEST(CipherTest, CreateNeedsAMethodAndHoldsItWhileAlive)
{
    EXPECT_EQ(Cipher::create(nullptr), nullptr);

    auto* method = new ReverseMethod();
    Cipher* cipher = Cipher::create(method);
    ASSERT_NE(cipher, nullptr);
    // One reference belongs to the test, the other to the cipher.
    EXPECT_EQ(method->getReferenceCount(), 2u);
    EXPECT_EQ(cipher->encrypt("abc"), "cba");
    EXPECT_EQ(cipher->decrypt("cba"), "abc");

    // Frees the autoreleased cipher, which gives back its reference.
    platform::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(method->getReferenceCount(), 1u);
    method->release();
}
