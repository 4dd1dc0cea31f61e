#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <string>

namespace zf {
namespace core {

namespace cipher {

// An enciphering algorithm; the game supplies the concrete one.
class Method : public platform::Ref, private Uncopyable {
public:
    ~Method() override = default;
    virtual std::string encrypt(const std::string& text) = 0;
    virtual std::string decrypt(const std::string& text) = 0;
};

} // namespace cipher

// What callers hold to encipher and decipher; it retains its method.
class Cipher : public platform::Ref, private Uncopyable {
public:
    static Cipher* create(cipher::Method* method);
    ~Cipher() override;

    std::string encrypt(const std::string& text);
    std::string decrypt(const std::string& text);

private:
    Cipher() = default;
    bool init(cipher::Method* method);

    cipher::Method* _method = nullptr;
};

} // namespace core
} // namespace zf
