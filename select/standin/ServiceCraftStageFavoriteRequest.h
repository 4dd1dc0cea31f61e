/*
 * Pairs a stage id with a choice to add or remove, both fixed at construction. One path serves
 * both directions, so whoever sends the request must pass on getType along with the id.
 */
#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

#include <string>
#include <utility>

// The request that adds a stage to the player's favourites or removes it.
class ServiceCraftStageFavoriteRequest : public platform::Ref, private zf::core::Uncopyable {
public:
    static constexpr const char* PATH = "v1/craft/stage/favorite";

    enum Type : int {
        ADD = 0,
        REMOVE = 1,
    };

    static ServiceCraftStageFavoriteRequest* create(const std::string& stageId, Type type);

    const std::string& getStageId() const { return _stageId; }
    Type getType() const { return _type; }

private:
    ServiceCraftStageFavoriteRequest(std::string stageId, Type type) : _stageId(std::move(stageId)), _type(type) {}

    std::string _stageId;
    Type _type;
};
