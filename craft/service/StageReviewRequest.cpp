/*
 * Maps the action to a path ending and a request kind; the type is stored last, so a refused
 * request stays UNSET and reports UNKNOWN_ACTION.
 */
#include "craft/service/StageReviewRequest.h"

std::string StageReviewRequest::pathFromType(Type type)
{
    switch (type) {
    case ADD:
        return "add";
    case REMOVE:
        return "delete";
    case UNSET:
        break;
    }
    return std::string();
}

service::request::Type StageReviewRequest::getRequestType() const
{
    switch (_type) {
    case ADD:
        return _addKind;
    case REMOVE:
        return _removeKind;
    case UNSET:
        break;
    }
    return service::request::UNKNOWN_ACTION;
}

bool StageReviewRequest::initWithValues(const std::string& stageId, Type type)
{
    // Checked first, because pathFromType would give an empty ending and the path would name no
    // action.
    if (type != ADD && type != REMOVE) {
        return false;
    }
    if (!initWithStage(_pathPrefix + pathFromType(type), stageId)) {
        return false;
    }
    _type = type;
    return true;
}
