/*
 * Joins an entry's "stage" and "user" objects, which are siblings, into one stage record that
 * includes its builder.
 */
#include "craft/service/api/ServiceCraftUserPopularLikeResponse.h"

#include "core/JsonUtils.h"

using zf::core::JsonUtils;

stage::remote::Information ServiceCraftUserPopularLikeResponse::readEntry(const rapidjson::Value& entry)
{
    return StageObjectReader::readStageWithBuilder(JsonUtils::getObject(entry, "stage"),
                                                   JsonUtils::getObject(entry, "user"));
}
