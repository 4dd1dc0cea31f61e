// Feeds arbitrary festival data to its readers: the input as the info answer (as the body
// itself and enciphered) and, enciphered, as the packed data file; each pack read is then
// asked what the festival screens ask of it. Nothing may crash or hang.
#include "tests/player/fuzz/PlayerFuzzEnvironment.h"

#include "app/common/CipherKeys.h"
#include "core/Cipher.h"
#include "festival/FestivalManager.h"
#include "festival/FestivalUtil.h"
#include "festival/data/FestivalCondition.h"
#include "festival/data/FestivalDisplayData.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalPresentData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/web/ServiceFestivalInfoResponse.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/storage/FileUtils.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void askOf(FestivalPackData* pack)
{
    FestivalManager* manager = FestivalManager::getInstance();
    manager->setCurrentPackData(pack);
    pack->getDisplayData()->canDisplay();
    pack->getUnsatisfiedConditions();
    pack->getReceivablePresents();
    for (FestivalStageData* stage : pack->getStages()) {
        manager->getState(stage->getStageId());
        pack->getReceivablePresents(stage->getPosition());
    }
    manager->setCurrentPackData(nullptr);
}

void readAnswer(const std::string& text)
{
    if (ServiceFestivalInfoResponse* response = ServiceFestivalInfoResponse::create({text.begin(), text.end()})) {
        for (FestivalPackData* pack : response->getPacks()) {
            askOf(pack);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setUpPlayerFuzzEnvironment();
    platform::FileUtils* files = platform::FileUtils::getInstance();
    const std::string folder = files->getWritablePath();
    std::filesystem::create_directories(std::filesystem::path(folder) / "data");
    files->setSearchPaths({folder});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string enciphered = cipher::create(cipher::Type::SERVICE)->encrypt(text);
    readAnswer(text);
    readAnswer(enciphered);
    // A plain write: the store's synced writes would slow every run down.
    std::ofstream(platform::FileUtils::getInstance()->getWritablePath() + FestivalUtil::DATA_FILE, std::ios::binary)
        << cipher::create(cipher::Type::DATA_FILE)->encrypt(text);
    if (FestivalPackData* pack = FestivalUtil::loadPackDataFromFile()) {
        askOf(pack);
    }
    platform::AutoreleasePool::getInstance().drain();
    return 0;
}
