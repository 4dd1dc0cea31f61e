/*
 * Hands text to a retained cipher method; objects come from create, which autoreleases them once
 * init has accepted the method.
 */
#include "core/Cipher.h"

namespace zf {
namespace core {

Cipher* Cipher::create(cipher::Method* method)
{
    auto* cipher = new (std::nothrow) Cipher();
    return platform::autoreleaseIfInitialized(cipher, cipher != nullptr && cipher->init(method));
}

Cipher::~Cipher()
{
    platform::safeRelease(_method);
}

bool Cipher::init(cipher::Method* method)
{
    // Refusing null here lets encrypt and decrypt use _method without a check.
    if (method == nullptr) {
        return false;
    }
    platform::assignRetained(_method, method);
    return true;
}

std::string Cipher::encrypt(const std::string& text)
{
    return _method->encrypt(text);
}

std::string Cipher::decrypt(const std::string& text)
{
    return _method->decrypt(text);
}

} // namespace core
} // namespace zf
