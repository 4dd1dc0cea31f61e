/*
 * Picks the build's key for a kind of data and wraps it in an AES cipher. USER_DATA and SERVICE
 * share one key.
 */
#include "app/common/CipherKeys.h"

#include "app/BuildSettings.h"
#include "app/common/AESMethod.h"

namespace cipher {

std::string key(Type type)
{
    switch (type) {
    case Type::USER_DATA:
    case Type::SERVICE:
        return build_settings::CIPHER_KEY_USER_DATA;
    case Type::DATA_FILE:
        return build_settings::CIPHER_KEY_DATA_FILE;
    case Type::SERVICE_CACHE:
        return build_settings::CIPHER_KEY_SERVICE_CACHE;
    }
    // Reached only by numbers outside the enum.
    return {};
}

zf::core::Cipher* create(Type type)
{
    return zf::core::Cipher::create(AESMethod::create(key(type)));
}

} // namespace cipher
