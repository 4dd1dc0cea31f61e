// Feeds arbitrary game-API answers to every answer reader: the input as the body itself
// and, so that the JSON readers are reached, as the enciphered form of the body. Nothing
// may crash or hang.
#include "tests/player/fuzz/PlayerFuzzEnvironment.h"

#include "player/web/ServiceGameGlobalInfoResponse.h"
#include "player/web/ServiceUserLoginResponse.h"
#include "player/web/ServiceUserUpdateResponse.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void readAnswer(const std::string& text)
{
    const std::vector<char> body(text.begin(), text.end());
    ServiceUserLoginResponse::create(body);
    ServiceUserUpdateResponse::create(body);
    ServiceGameGlobalInfoResponse::create(body);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setUpPlayerFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readAsPlainAndEncipheredAnswer(data, size, readAnswer);
    return 0;
}
