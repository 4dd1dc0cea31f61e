#pragma once

#include "tools/game_service/WebService.h"

#include <rapidjson/document.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace game_service {

// The festival routes of the game web service: "v1/game/global_info" answers a display
// object, "v1/festival/info" a "festivals" array; both can be changed at any time. With a
// running term, both answers carry that term and the seconds left of it at the time asked.
class FestivalRoutes {
public:
    using Edit = std::function<void(rapidjson::Document&)>;
    // Unix seconds now.
    using Clock = std::function<long long()>;

    explicit FestivalRoutes(WebService& service, Clock clock = nullptr);

    // The display object the global information carries.
    void serveDisplay(const std::string& displayJson);
    // The whole "festivals" value, e.g. "[]" or "[5, {...}]".
    void serveFestivals(const std::string& festivalsJson);
    void servePack(const std::string& packJson) { serveFestivals("[" + packJson + "]"); }
    // Serves the pack and its display running from `begin` to `end` (Unix seconds), every
    // stage released at the beginning.
    void serveRunningPack(const std::string& packJson, long long begin, long long end);

    // The authored data file's pack, changed by the edit.
    static std::string authoredPack(const Edit& edit = nullptr);
    // The authored pack with these unlocked ids, presents and conditions (JSON arrays).
    static std::string pack(const std::vector<std::string>& unlocked, const std::string& presents = "",
                            const std::string& conditions = "[]");
    static std::string write(const rapidjson::Value& value);

private:
    struct Term {
        long long begin = 0;
        long long end = 0;
    };

    std::string display();
    std::string festivals();
    // The pack or display text with the running term and what is left of it now.
    std::string withTerm(const std::string& json, bool isPack, const Term& term) const;

    Clock _clock;
    std::mutex _mutex;
    std::string _display = "{}";
    std::string _festivals = "[]";
    // begin == end: no running term.
    Term _term;
};

} // namespace game_service
