/*
 * Answers two festival routes from JSON that a caller sets beforehand. The serve functions store
 * the display, the festival list and a term under one mutex, and the route handlers read them
 * under the same mutex. When a term is set, each answer is stamped afresh with it and with the
 * seconds remaining by the clock. The pack functions build such JSON from the authored data file,
 * with optional edits.
 */
#include "tools/game_service/FestivalRoutes.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

namespace game_service {

namespace {

// Copies the value into the pack's allocator, since the parsed one dies on return. The key is only
// referenced, so it must outlive the pack; string literals do.
void replace(rapidjson::Document& pack, const char* key, const std::string& json)
{
    rapidjson::Document value;
    value.Parse(json.c_str());
    if (pack.HasMember(key)) {
        pack[key].CopyFrom(value, pack.GetAllocator());
    } else {
        pack.AddMember(rapidjson::StringRef(key), rapidjson::Value(value, pack.GetAllocator()), pack.GetAllocator());
    }
}

long long systemNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The handlers keep `this`, so the object must stay in place for as long as the service can call
// them. An empty clock means system time.
FestivalRoutes::FestivalRoutes(WebService& service, Clock clock) : _clock(clock ? std::move(clock) : systemNow)
{
    service.route("v1/game/global_info", [this](const WebService::Parameters&) {
        return WebService::Answer {"{\"festival\":{\"display\":" + display() + "}}"};
    });
    service.route("v1/festival/info",
                  [this](const WebService::Parameters&) { return WebService::Answer {festivals()}; });
}

void FestivalRoutes::serveDisplay(const std::string& displayJson)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _display = displayJson;
    // Drops the term of an earlier running pack, so its dates are not stamped on this JSON.
    _term = Term();
}

void FestivalRoutes::serveFestivals(const std::string& festivalsJson)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _festivals = festivalsJson;
    _term = Term();
}

void FestivalRoutes::serveRunningPack(const std::string& packJson, long long begin, long long end)
{
    rapidjson::Document pack;
    pack.Parse(packJson.c_str());
    // Parsed before the lock is taken; a pack without a display serves an empty object.
    const std::string display =
        pack.IsObject() && pack.HasMember("display") ? write(pack["display"]) : std::string("{}");
    std::lock_guard<std::mutex> lock(_mutex);
    _display = display;
    // One pack in brackets, which festivals() strips again while a term is set.
    _festivals = "[" + packJson + "]";
    _term = {begin, end};
}

std::string FestivalRoutes::display()
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Equal begin and end mean no term, and the text goes out as stored. The clock runs under this
    // lock, so it must not call back into this object.
    return _term.begin == _term.end ? _display : withTerm(_display, false, _term);
}

std::string FestivalRoutes::festivals()
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (_term.begin == _term.end) {
        return "{\"festivals\":" + _festivals + "}";
    }
    return "{\"festivals\":[" + withTerm(_festivals.substr(1, _festivals.size() - 2), true, _term) + "]}";
}

std::string FestivalRoutes::withTerm(const std::string& json, bool isPack, const Term& term) const
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    if (!document.IsObject()) {
        return json;
    }
    // Read once so both remaining times agree. With a term of 1000 to 5000 and now at 2000, they
    // are 0 and 3000.
    const long long now = _clock();
    const std::string termJson =
        "{\"begin\":" + std::to_string(term.begin) + ",\"end\":" + std::to_string(term.end) + "}";
    const std::string remainJson = "{\"begin_sec\":" + std::to_string(std::max(0LL, term.begin - now)) +
        ",\"end_sec\":" + std::to_string(std::max(0LL, term.end - now)) + "}";
    auto stamp = [&](rapidjson::Document& display) {
        replace(display, "term", termJson);
        replace(display, "remain", remainJson);
    };
    if (!isPack) {
        stamp(document);
        return write(document);
    }
    // A pack takes the term at its top level, while the remaining time goes only into its display.
    replace(document, "term", termJson);
    if (document.HasMember("display") && document["display"].IsObject()) {
        // stamp() needs a Document, so the display is edited as a separate one and copied back.
        rapidjson::Document display;
        display.Parse(write(document["display"]).c_str());
        stamp(display);
        document["display"].CopyFrom(display, document.GetAllocator());
    }
    if (document.HasMember("stages") && document["stages"].IsArray()) {
        for (rapidjson::Value& stage : document["stages"].GetArray()) {
            // Stages without a release time are left alone; the others open when the term begins.
            if (stage.IsObject() && stage.HasMember("release_time")) {
                stage["release_time"].SetInt64(term.begin);
            }
        }
    }
    return write(document);
}

std::string FestivalRoutes::authoredPack(const Edit& edit)
{
    std::ifstream in(std::string(PLINKORA_SOURCE_DIR) + "/data/src/festival_data.json", std::ios::binary);
    rapidjson::Document pack;
    pack.Parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()).c_str());
    // The edit may be empty, giving the file's content as authored.
    if (edit) {
        edit(pack);
    }
    return write(pack);
}

std::string FestivalRoutes::pack(const std::vector<std::string>& unlocked, const std::string& presents,
                                 const std::string& conditions)
{
    return authoredPack([&](rapidjson::Document& pack) {
        rapidjson::Value ids(rapidjson::kArrayType);
        for (const std::string& id : unlocked) {
            ids.PushBack(rapidjson::Value(id.c_str(), pack.GetAllocator()), pack.GetAllocator());
        }
        // Indexing needs the member to exist already in the authored file, unlike replace(), which
        // adds a missing one.
        pack["unlocked_stages"] = ids;
        replace(pack, "conditions", conditions);
        // Empty text keeps the authored presents, while the conditions are always replaced.
        if (!presents.empty()) {
            replace(pack, "presents", presents);
        }
    });
}

std::string FestivalRoutes::write(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

} // namespace game_service
