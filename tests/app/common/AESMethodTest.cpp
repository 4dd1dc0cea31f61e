/*
 * Pins the app's text ciphers by comparing their output with the openssl program's for the same
 * key, then decrypting it again. Further tests fix which types share a key and what becomes of
 * input that cannot be handled: damaged text, a foreign key or an unknown type all give an empty
 * string. Ciphers come from cipher::create and are never deleted here; the fixture drains the
 * autorelease pool after each test, so no cipher pointer is kept from one test to the next.
 */
#include "app/common/AESMethod.h"
#include "app/common/CipherKeys.h"
#include "platform/base/AutoreleasePool.h"
#include "tests/support/ScratchPath.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

class AESMethodTest : public ::testing::Test {
protected:
    void TearDown() override { platform::AutoreleasePool::getInstance().drain(); }

    // What the openssl program gives for the text with the key of the type.
    std::string opensslEncrypt(const std::string& text, cipher::Type type)
    {
        const std::filesystem::path folder = scratchPathForTest("AESMethodTest");
        std::filesystem::create_directories(folder);
        const std::filesystem::path input = folder / "plain.bin";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before openssl opens it. Passing the text by file also keeps its bytes away
        // from the shell.
        std::ofstream(input, std::ios::binary) << text;
        std::string keyHex;
        // Reading the bytes as unsigned keeps values above 0x7f from being sign-extended to eight
        // hex digits. The letter 'a' becomes "61", and the third char of the buffer holds the
        // terminator.
        for (unsigned char c : cipher::key(type)) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02x", c);
            keyHex += digits;
        }
        // With -K and -iv openssl uses the key as given instead of deriving one from a password,
        // and -A keeps the Base64 on one line, as the cipher under test does.
        const std::string command = std::string(OPENSSL_PROGRAM) + " enc -aes-256-cbc -K " + keyHex +
            " -iv 00000000000000000000000000000000 -base64 -A -in '" + input.string() + "'";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string output;
        char buffer[4096];
        // If popen fails the pipe is null, the loop is skipped and the empty output makes the
        // comparison fail.
        for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
            output.append(buffer, n);
        }
        while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) {
            output.pop_back();
        }
        return output;
    }
};

TEST_F(AESMethodTest, MatchesOpensslAndRoundTripsForEveryKey)
{
    // The lengths surround the 16-byte block: 15 needs one byte of padding, while 0 and 16 gain a
    // whole block of it. The last text has characters of several bytes.
    const std::string texts[] = {
        "", std::string(15, 'a'), std::string(16, 'b'), std::string(1000, 'c'), "Prüfung 日本語 العربية ไทย",
    };
    for (const cipher::Type type : {cipher::Type::USER_DATA, cipher::Type::DATA_FILE, cipher::Type::SERVICE_CACHE}) {
        zf::core::Cipher* cipher = cipher::create(type);
        ASSERT_NE(cipher, nullptr);
        for (const std::string& text : texts) {
            SCOPED_TRACE("type " + std::to_string(static_cast<int>(type)) + ", length " + std::to_string(text.size()));
            const std::string encrypted = cipher->encrypt(text);
            EXPECT_EQ(encrypted, opensslEncrypt(text, type));
            // Padding adds 1 to 16 bytes and Base64 turns each started group of three bytes into
            // four characters. So 15 bytes become 16 and then 24 characters, and 16 bytes become
            // 32 and then 44.
            EXPECT_EQ(encrypted.size(), ((text.size() / 16 + 1) * 16 + 2) / 3 * 4);
            EXPECT_EQ(encrypted.find('\n'), std::string::npos);
            EXPECT_EQ(cipher->decrypt(encrypted), text);
        }
    }
}

TEST_F(AESMethodTest, KeysAreDistinctWordsAndTypesZeroAndOneShareTheirs)
{
    for (const cipher::Type type : {cipher::Type::USER_DATA, cipher::Type::DATA_FILE, cipher::Type::SERVICE_CACHE}) {
        const std::string key = cipher::key(type);
        EXPECT_EQ(key.size(), AESMethod::KEY_LENGTH);
        EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) != 0; }));
    }
    EXPECT_NE(cipher::key(cipher::Type::USER_DATA), cipher::key(cipher::Type::DATA_FILE));
    EXPECT_NE(cipher::key(cipher::Type::USER_DATA), cipher::key(cipher::Type::SERVICE_CACHE));

    const std::string text = "{\"coins\":100}";
    const std::string fromSaveData = cipher::create(cipher::Type::USER_DATA)->encrypt(text);
    // Decrypting across types proves the shared key without comparing the keys themselves.
    EXPECT_EQ(cipher::create(cipher::Type::SERVICE)->decrypt(fromSaveData), text);
    EXPECT_EQ(cipher::create(cipher::Type::DATA_FILE)->decrypt(fromSaveData), "");
}

TEST_F(AESMethodTest, TextIsCipheredUpToItsFirstNul)
{
    zf::core::Cipher* cipher = cipher::create(cipher::Type::USER_DATA);
    // The explicit length of 14 is needed because the constructor would otherwise stop at the NUL
    // itself.
    const std::string withNul("visible\0hidden", 14);
    EXPECT_EQ(cipher->encrypt(withNul), cipher->encrypt("visible"));
    EXPECT_EQ(cipher->decrypt(cipher->encrypt(withNul)), "visible");
}

TEST_F(AESMethodTest, MalformedCipherTextDecryptsToEmpty)
{
    zf::core::Cipher* cipher = cipher::create(cipher::Type::USER_DATA);
    // 40 bytes are padded with eight bytes of value 8 to 48, which encode to 64 characters without
    // any '='.
    std::string valid = cipher->encrypt(std::string(40, 'x'));
    // Flipping the last byte of the second-to-last block flips the last padding byte.
    std::vector<unsigned char> bytes(valid.size());
    bytes.resize(static_cast<std::size_t>(EVP_DecodeBlock(
        bytes.data(), reinterpret_cast<const unsigned char*>(valid.data()), static_cast<int>(valid.size()))));
    ASSERT_EQ(bytes.size(), 48u);
    // In CBC each cipher block is XORed into the next block's plain text. Byte 31 ends the second
    // block, so the final padding byte turns from 8 into 9, which the other padding bytes
    // contradict.
    bytes[31] ^= 0x01;
    std::string damagedPadding(64, '\0');
    // The encoder writes 64 characters and a NUL, which falls on the string's own terminator.
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(damagedPadding.data()), bytes.data(), 48);
    std::string lineBroken = valid;
    lineBroken.insert(8, "\n");
    // Cutting 24 of the 64 characters leaves 40, or 30 bytes, which is no multiple of 16.
    const std::string cases[] = {
        "",
        "abc", // not a multiple of four
        "!!!!!!!!!!!!!!!!!!!!!!!!", // outside the alphabet
        "AAAA", // three bytes: not whole blocks
        "A===", // too much padding
        valid.substr(0, valid.size() - 24), // not whole blocks
        damagedPadding,
        lineBroken,
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(cipher->decrypt(text), "");
    }
}

TEST_F(AESMethodTest, UnknownTypeHasNoKeyAndCiphersNothing)
{
    const auto unknown = static_cast<cipher::Type>(9);
    EXPECT_EQ(cipher::key(unknown), "");
    zf::core::Cipher* cipher = cipher::create(unknown);
    // Even an unknown type yields an object, so callers notice the missing key only by the empty
    // results.
    ASSERT_NE(cipher, nullptr);
    EXPECT_EQ(cipher->encrypt("secret"), "");
    EXPECT_EQ(cipher->decrypt(cipher::create(cipher::Type::USER_DATA)->encrypt("secret")), "");
}

} // namespace
