// Feeds arbitrary user-stage answers to every reader of them: the input as the body itself
// and, so that the JSON readers are reached, as the enciphered form of the body. Nothing
// may crash or hang.
#include "tests/player/fuzz/PlayerFuzzEnvironment.h"

#include "craft/service/api/ServiceCraftDifficultyAreasResponse.h"
#include "craft/service/api/ServiceCraftStageDeleteResponse.h"
#include "craft/service/api/ServiceCraftStageDetailResponse.h"
#include "craft/service/api/ServiceCraftStageDifficultyStagesResponse.h"
#include "craft/service/api/ServiceCraftStageFavoriteResponse.h"
#include "craft/service/api/ServiceCraftStageLikeResponse.h"
#include "craft/service/api/ServiceCraftStagePickupsResponse.h"
#include "craft/service/api/ServiceCraftStageSaveResponse.h"
#include "craft/service/api/ServiceCraftStageSelfFavoritesResponse.h"
#include "craft/service/api/ServiceCraftStageSelfStagesResponse.h"
#include "craft/service/api/ServiceCraftStageStagesResponse.h"
#include "craft/service/api/ServiceCraftStageUserStagesResponse.h"
#include "craft/service/api/ServiceCraftTrendAreasResponse.h"
#include "craft/service/api/ServiceCraftUserDetailResponse.h"
#include "craft/service/api/ServiceCraftUserPopularLikeResponse.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Gives one body to the create functions of fifteen response classes in turn and drops what they
// return, since getting through the calls is all that counts here. A further response class is
// reached only once it has its own line below.
void readAnswer(const std::string& text)
{
    // Copying by iterators keeps zero bytes inside the input, and an empty input becomes an empty
    // body.
    const std::vector<char> body(text.begin(), text.end());
    ServiceCraftDifficultyAreasResponse::create(body);
    ServiceCraftStageDeleteResponse::create(body);
    ServiceCraftStageDetailResponse::create(body);
    ServiceCraftStageDifficultyStagesResponse::create(body);
    ServiceCraftStageFavoriteResponse::create(body);
    ServiceCraftStageLikeResponse::create(body);
    ServiceCraftStagePickupsResponse::create(body);
    ServiceCraftStageSaveResponse::create(body);
    ServiceCraftStageSelfFavoritesResponse::create(body);
    ServiceCraftStageSelfStagesResponse::create(body);
    ServiceCraftStageStagesResponse::create(body);
    ServiceCraftStageUserStagesResponse::create(body);
    ServiceCraftTrendAreasResponse::create(body);
    ServiceCraftUserDetailResponse::create(body);
    ServiceCraftUserPopularLikeResponse::create(body);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // libFuzzer calls the initializer once, before the first input, so the runs share this one
    // environment and the cost of it is not paid per input.
    setUpPlayerFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // readAnswer goes in as a callback and keeps nothing between its calls. The zero returned
    // below tells libFuzzer nothing about a failure: a run fails by crashing, by a sanitizer
    // report or by exceeding the time limit.
    readAsPlainAndEncipheredAnswer(data, size, readAnswer);
    return 0;
}
