// Feeds arbitrary save slots to the player's record reader, as text and as the deciphered
// form of the input: nothing may crash or hang, and a record written and read again
// writes the same text.
#include "tests/player/fuzz/PlayerFuzzEnvironment.h"

#include "app/common/CipherKeys.h"
#include "core/Cipher.h"
#include "platform/base/AutoreleasePool.h"
#include "player/data/UserData.h"
#include "player/data/UserDataManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void checkRoundTrip(UserDataManager* manager, const std::string& json)
{
    const std::string written = manager->toJson(manager->toData(json));
    if (manager->toJson(manager->toData(written)) != written) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setUpPlayerFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string slot(reinterpret_cast<const char*>(data), size);
    UserDataManager* manager = UserDataManager::getInstance();
    checkRoundTrip(manager, slot);
    checkRoundTrip(manager, cipher::create(cipher::Type::USER_DATA)->decrypt(slot));
    platform::AutoreleasePool::getInstance().drain();
    return 0;
}
