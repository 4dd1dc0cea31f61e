// Feeds arbitrary data files to the pen catalogue and the presents: the input, enciphered
// as the build enciphers them, stands for the category, pen and present files at once,
// and the catalogue is queried over what it read. Nothing may crash or hang.
#include "tests/player/fuzz/PlayerFuzzEnvironment.h"

#include "app/common/CipherKeys.h"
#include "core/Cipher.h"
#include "pen/PenFactory.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/storage/FileUtils.h"
#include "player/present/PresentData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path resourceFolder()
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("plinkora-data-fuzz-" + std::to_string(getpid()));
    return folder;
}

void writeDataFiles(const std::string& enciphered)
{
    const std::filesystem::path data = resourceFolder() / "data";
    std::filesystem::create_directories(data);
    for (const char* name : {PenFactory::CATEGORY_DATA_FILE, PenFactory::PEN_DATA_FILE, PresentData::DATA_FILE}) {
        std::ofstream(resourceFolder() / name, std::ios::binary | std::ios::trunc) << enciphered;
    }
    // A new root forgets the names found before, so the files are read again.
    platform::FileUtils::getInstance()->setResourceRoot(resourceFolder().string());
}

void readCatalogue()
{
    PenFactory::loadCategoryData();
    PenFactory::loadPenData();
    for (const Category& category : PenFactory::getAllCategories()) {
        for (const Pen& pen : PenFactory::getPendata(category.getIndex())) {
            PenFactory::getPenFileName(pen.getIndex());
            PenFactory::getThumbnailName(pen.getIndex());
        }
        PenFactory::getCategoryAnchorPoint(category.getIndex());
        PenFactory::canShowPenHint(category);
    }
    PenFactory::getShowCaseCategories();
    PenFactory::getTrialAvailableCategories();
    PenFactory::create(0);
    for (const char* present : {"welcome", "first_clear", ""}) {
        PresentData::createFromDataFile(present);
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
    const std::string text(reinterpret_cast<const char*>(data), size);
    writeDataFiles(cipher::create(cipher::Type::DATA_FILE)->encrypt(text));
    readCatalogue();
    writeDataFiles(text);
    readCatalogue();
    platform::AutoreleasePool::getInstance().drain();
    return 0;
}
