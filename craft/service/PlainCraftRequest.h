#pragma once

#include "craft/service/CraftRequest.h"

// A user-stage request without parameters of its own: it carries the player's id when
// known, or nothing, and its cache JSON is the empty text.
class PlainCraftRequest : public CraftRequest {
public:
    enum Params : int { UNIQUE_USER_ID = 0 };

    bool init() override { return initFrame(_path, PlayerIdRule::SENT_WHEN_KNOWN); }
    std::string getJson() const override { return std::string(); }
    std::string keyFromParams(Params params) const;

protected:
    explicit PlainCraftRequest(const char* path) : _path(path) {}

    bool initWithValues() { return init(); }

private:
    std::string _path;
};
