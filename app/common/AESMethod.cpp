/*
 * Encrypts text with AES-256 in CBC mode and carries the result as Base64. encrypt runs the cipher
 * and then the encoding; decrypt checks and decodes the Base64 first, then deciphers. Text ends at
 * its first NUL in both directions. Failures come back as an empty string, which decrypt also
 * returns for text that was empty before encryption, so callers cannot tell the two apart.
 */
#include "app/common/AESMethod.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <new>

namespace {

constexpr int AES_BLOCK_BYTES = 16;
// Both directions share this block; with a different one in decryptEVP the first 16 bytes of the
// text would come out wrong.
const unsigned char ZERO_IV[AES_BLOCK_BYTES] = {};

// Lets the early returns in both cipher methods free the context without a call of their own.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

std::string untilFirstNul(const std::string& text)
{
    // Without a NUL, find returns npos and substr keeps the whole text.
    return text.substr(0, text.find('\0'));
}

bool isBase64Letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Standard alphabet, "=" padding to a multiple of four, no line breaks.
bool isStrictBase64(const std::string& text)
{
    if (text.size() % 4 != 0) {
        return false;
    }
    std::size_t padding = 0;
    // At most two "=" count as padding. A third one is then met by the letter check below and
    // fails it, as does one in the middle.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    for (std::size_t i = 0; i + padding < text.size(); ++i) {
        if (!isBase64Letter(text[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

AESMethod* AESMethod::create(const std::string& key)
{
    auto* method = new (std::nothrow) AESMethod();
    return platform::autoreleaseIfInitialized(method, method != nullptr && method->init(key));
}

AESMethod::~AESMethod()
{
    // Wipes the key's bytes before the string gives up its memory; OPENSSL_cleanse is not
    // optimised away as a plain memset could be.
    OPENSSL_cleanse(_key.data(), _key.size());
}

bool AESMethod::init(const std::string& key)
{
    // Any key is accepted here. encrypt and decrypt ask hasUsableKey first, because the cipher
    // reads 32 bytes from this buffer whatever its length.
    _key = key;
    return true;
}

std::string AESMethod::encrypt(const std::string& text)
{
    std::vector<unsigned char> cipherBytes;
    if (!hasUsableKey() || !encryptEVP(untilFirstNul(text), cipherBytes)) {
        return {};
    }
    return encryptBase64(cipherBytes);
}

std::string AESMethod::decrypt(const std::string& text)
{
    std::vector<unsigned char> cipherBytes;
    std::string plain;
    if (!hasUsableKey() || !decryptBase64(text, cipherBytes) || !decryptEVP(cipherBytes, plain)) {
        return {};
    }
    return untilFirstNul(plain);
}

bool AESMethod::encryptEVP(const std::string& plain, std::vector<unsigned char>& cipherBytes) const
{
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        return false;
    }
    const auto* key = reinterpret_cast<const unsigned char*>(_key.data());
    // Padding adds 1 to 16 bytes: 5 bytes of text become 16, and 16 become 32. The buffer has room
    // for more than that and is cut to the real length at the end.
    cipherBytes.resize(plain.size() + 2 * AES_BLOCK_BYTES);
    int updateLength = 0;
    int finalLength = 0;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, ZERO_IV) != 1 ||
        EVP_EncryptUpdate(context.get(), cipherBytes.data(), &updateLength,
                          reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipherBytes.data() + updateLength, &finalLength) != 1) {
        return false;
    }
    cipherBytes.resize(static_cast<std::size_t>(updateLength + finalLength));
    return true;
}

bool AESMethod::decryptEVP(const std::vector<unsigned char>& cipherBytes, std::string& plain) const
{
    // CBC output with padding is at least one whole block, so other lengths are refused before a
    // context is made.
    if (cipherBytes.empty() || cipherBytes.size() % AES_BLOCK_BYTES != 0) {
        return false;
    }
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        return false;
    }
    const auto* key = reinterpret_cast<const unsigned char*>(_key.data());
    // OpenSSL may need up to one block more than the input while decrypting.
    std::vector<unsigned char> plainBytes(cipherBytes.size() + AES_BLOCK_BYTES);
    int updateLength = 0;
    int finalLength = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, ZERO_IV) != 1 ||
        EVP_DecryptUpdate(context.get(), plainBytes.data(), &updateLength, cipherBytes.data(),
                          static_cast<int>(cipherBytes.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), plainBytes.data() + updateLength, &finalLength) != 1) {
        // A failure in the final step, such as bad padding, can leave deciphered text behind, so
        // the buffer is wiped here as well.
        OPENSSL_cleanse(plainBytes.data(), plainBytes.size());
        return false;
    }
    plain.assign(reinterpret_cast<const char*>(plainBytes.data()),
                 static_cast<std::size_t>(updateLength + finalLength));
    OPENSSL_cleanse(plainBytes.data(), plainBytes.size());
    return true;
}

std::string AESMethod::encryptBase64(const std::vector<unsigned char>& bytes)
{
    // Every started group of 3 bytes takes 4 letters: 16 bytes give 6 groups and 24 letters. The
    // extra byte holds the NUL that EVP_EncodeBlock writes, and the resize below drops it.
    std::string encoded((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    encoded.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return encoded;
}

bool AESMethod::decryptBase64(const std::string& text, std::vector<unsigned char>& bytes)
{
    if (text.empty() || !isStrictBase64(text)) {
        return false;
    }
    // 24 letters decode to 18 bytes. With "==" at the end two of them are only filler, which
    // leaves 16.
    bytes.resize(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    // The block decoder counts the bytes that the "=" padding stands for.
    const std::size_t padding = static_cast<std::size_t>(std::count(text.end() - 2, text.end(), '='));
    if (length < 0 || static_cast<std::size_t>(length) < padding) {
        return false;
    }
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return true;
}
