#pragma once

#include "player/web/PlinkoraRequest.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <functional>
#include <new>
#include <string>

// Base of every user-stage request: a POST to the API domain followed by the request's
// path, with the player's game-platform id under "unique_user_id" by the request's rule.
class CraftRequest : public PlinkoraRequest {
public:
    enum class PlayerIdRule {
        // Added when the player is signed in.
        SENT_WHEN_KNOWN,
        // The request cannot be made while the player is signed out.
        REQUIRED,
        NEVER_SENT,
    };

    static constexpr const char* UNIQUE_USER_ID_KEY = "unique_user_id";

protected:
    CraftRequest() = default;

    // The common first steps: the base initialisation, the player's id by its rule, the
    // path. False when a required id is missing.
    bool initFrame(const std::string& path, PlayerIdRule rule);

    using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;
    // One compact JSON object whose members the function writes.
    static std::string compactObject(const std::function<void(JsonWriter&)>& writeMembers);
    static void writeString(JsonWriter& writer, const char* key, const std::string& value);
    static void writeInt(JsonWriter& writer, const char* key, int value);

    // The autoreleased request of that class made by its initWithValues; null when that refuses.
    template <typename Request, typename... Args>
    static Request* createFrom(Args&&... args)
    {
        auto* request = new (std::nothrow) Request();
        return platform::autoreleaseIfInitialized(
            request, request != nullptr && request->initWithValues(std::forward<Args>(args)...));
    }
};
