#pragma once

#include "craft/service/StageIdRequest.h"

// A like or favourite change of one stage: the path's last segment names the action.
// Needs the player's id.
class StageReviewRequest : public StageIdRequest {
public:
    enum Type : int {
        ADD = 0,
        REMOVE = 1,
        // What a new request holds; it cannot be sent.
        UNSET = 2,
    };

    // "add" or "delete"; empty for any other type.
    static std::string pathFromType(Type type);

    service::request::Type getRequestType() const override;
    Type getType() const { return _type; }

protected:
    StageReviewRequest(const char* pathPrefix, service::request::Type addKind, service::request::Type removeKind)
        : StageIdRequest(PlayerIdRule::REQUIRED), _pathPrefix(pathPrefix), _addKind(addKind), _removeKind(removeKind)
    {
    }

    // Refuses the unset type.
    bool initWithValues(const std::string& stageId, Type type);

private:
    std::string _pathPrefix;
    service::request::Type _addKind;
    service::request::Type _removeKind;
    Type _type = UNSET;
};
