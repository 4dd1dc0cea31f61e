/*
 * Answers the festival requests of a TestWebService from two JSON texts and builds packs for tests
 * to serve. The handlers read the stored text at each request, so a change shows in the next
 * answer, and one mutex guards both texts against a request arriving during a change. Packs start
 * from the authored data file, which is parsed, edited and written back as text.
 */
#pragma once

#include "tests/support/TestWebService.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace test_support {

// The festival routes of the test web service: "v1/game/global_info" answers a display
// object, "v1/festival/info" a "festivals" array; both can be changed at any time.
class FestivalRoutes {
public:
    using Edit = std::function<void(rapidjson::Document&)>;

    // The handlers keep a pointer to this object, so it has to outlive any request the service may
    // still answer.
    explicit FestivalRoutes(TestWebService& service)
    {
        service.route("v1/game/global_info", [this](const TestWebService::Parameters&) {
            return TestWebService::Answer {"{\"festival\":{\"display\":" + display() + "}}"};
        });
        service.route("v1/festival/info",
                      [this](const TestWebService::Parameters&) { return TestWebService::Answer {festivals()}; });
    }

    // The display object the global information carries.
    void serveDisplay(const std::string& displayJson) { setLocked(_display, displayJson); }
    // The whole "festivals" value, e.g. "[]" or "[5, {...}]".
    void serveFestivals(const std::string& festivalsJson) { setLocked(_festivals, festivalsJson); }
    void servePack(const std::string& packJson) { serveFestivals("[" + packJson + "]"); }

    // The authored data file's pack, changed by the edit.
    static std::string authoredPack(const Edit& edit = nullptr)
    {
        std::ifstream in(std::string(PLINKORA_SOURCE_DIR) + "/data/src/festival_data.json", std::ios::binary);
        rapidjson::Document pack;
        pack.Parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()).c_str());
        // Without an edit the function is empty, and calling it would throw.
        if (edit) {
            edit(pack);
        }
        return write(pack);
    }

    // The authored pack with these unlocked ids, presents and conditions (JSON arrays).
    static std::string pack(const std::vector<std::string>& unlocked, const std::string& presents = "",
                            const std::string& conditions = "[]")
    {
        return authoredPack([&](rapidjson::Document& pack) {
            rapidjson::Value ids(rapidjson::kArrayType);
            for (const std::string& id : unlocked) {
                // Passing the allocator makes the value copy the characters, so the pack does not
                // depend on the strings of the caller.
                ids.PushBack(rapidjson::Value(id.c_str(), pack.GetAllocator()), pack.GetAllocator());
            }
            // The ids are always replaced, so an empty list unlocks nothing. Conditions are
            // replaced as well, by "[]" unless given, while empty presents keep the authored ones.
            pack["unlocked_stages"] = ids;
            replace(pack, "conditions", conditions);
            if (!presents.empty()) {
                replace(pack, "presents", presents);
            }
        });
    }

    static std::string write(const rapidjson::Value& value)
    {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        value.Accept(writer);
        return buffer.GetString();
    }

private:
    static void replace(rapidjson::Document& pack, const char* key, const std::string& json)
    {
        rapidjson::Document value;
        value.Parse(json.c_str());
        // A deep copy into the pack's allocator, because the parsed document and its memory go at
        // the end of this function. The key has to exist in the pack already.
        pack[key].CopyFrom(value, pack.GetAllocator());
    }

    void setLocked(std::string& slot, const std::string& json)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        slot = json;
    }
    std::string display()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // The copy is made while the lock is held, so the answer is built from a text that no
        // longer changes.
        return _display;
    }
    std::string festivals()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return "{\"festivals\":" + _festivals + "}";
    }

    std::mutex _mutex;
    std::string _display = "{}";
    std::string _festivals = "[]";
};

} // namespace test_support
