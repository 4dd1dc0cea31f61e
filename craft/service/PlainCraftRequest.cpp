/*
 * Gives the text key of a plain request's parameter, empty for other values.
 */
#include "craft/service/PlainCraftRequest.h"

std::string PlainCraftRequest::keyFromParams(Params params) const
{
    return params == UNIQUE_USER_ID ? UNIQUE_USER_ID_KEY : std::string();
}
