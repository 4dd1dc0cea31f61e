#pragma once

#include "core/Cipher.h"

#include <string>
#include <vector>

// AES-256-CBC with a zero IV and PKCS#7 padding; cipher text travels as one-line base64.
// The key string's 32 bytes are the AES key as they are. A method whose key is not
// 32 bytes long ciphers nothing: both directions give the empty text.
class AESMethod : public zf::core::cipher::Method {
public:
    static constexpr std::size_t KEY_LENGTH = 32;

    static AESMethod* create(const std::string& key);
    ~AESMethod() override;

    // Enciphers the text up to its first NUL byte.
    std::string encrypt(const std::string& text) override;
    // The plain text up to its first NUL byte; empty when the text is not valid
    // base64 or its padding does not check out (a wrong key, damaged data).
    std::string decrypt(const std::string& text) override;

private:
    AESMethod() = default;
    bool init(const std::string& key);

    bool hasUsableKey() const { return _key.size() == KEY_LENGTH; }
    bool encryptEVP(const std::string& plain, std::vector<unsigned char>& cipherBytes) const;
    bool decryptEVP(const std::vector<unsigned char>& cipherBytes, std::string& plain) const;
    static std::string encryptBase64(const std::vector<unsigned char>& bytes);
    static bool decryptBase64(const std::string& text, std::vector<unsigned char>& bytes);

    std::string _key;
};
