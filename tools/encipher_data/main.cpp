// Build step: enciphers one readable JSON data file into the form the game reads.
// Usage: plinkora_encipher_data <source.json> <output>
#include "app/common/CipherKeys.h"
#include "platform/base/AutoreleasePool.h"

#include <rapidjson/document.h>

#include <fstream>
#include <iostream>
#include <sstream>

// Reads the whole source, checks that it parses as a JSON object, enciphers it and writes the
// result. The parsed document serves only as the check: the text itself is enciphered, so spacing
// and key order survive.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <source.json> <output>\n";
        return 2;
    }
    std::ifstream source(argv[1], std::ios::binary);
    if (!source) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << source.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    if (document.HasParseError() || !document.IsObject()) {
        std::cerr << argv[1] << ": not a JSON object\n";
        return 1;
    }
    zf::core::Cipher* cipher = cipher::create(cipher::Type::DATA_FILE);
    const std::string enciphered = cipher != nullptr ? cipher->encrypt(text.str()) : std::string();
    // Must follow the last use of the cipher; the result is already in a string of its own.
    platform::AutoreleasePool::getInstance().drain();
    // Covers both a missing cipher and an empty result, before the output file is opened and
    // truncated.
    if (enciphered.empty()) {
        std::cerr << "the data-file key does not encipher\n";
        return 1;
    }
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output << enciphered;
    if (!output) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
