#include "platform/bridge/PlatformSettings.h"

#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

using Json = rapidjson::Value;

// Thrown with the key path and what is wrong with its value.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One JSON object of the file: its members are read by name and every member
// that nobody read is an error, so misspelt keys do not pass unnoticed.
class Section {
public:
    Section(const Json& value, std::string path) : _value(value), _path(std::move(path))
    {
        // This check has to come first: RapidJSON asserts when FindMember or MemberBegin is called
        // on a value that is not an object.
        if (!value.IsObject()) {
            fail(_path.empty() ? "the file must hold one JSON object" : _path + " must be an object");
        }
    }

    // Fails on the first member that no reader asked for.
    void checkAllRead() const
    {
        // Call this after the readers. Keys that were asked for but are absent also sit in _read,
        // which does no harm because the walk goes over the members of the file. A misspelt
        // "langage" under "device" gives "unknown key device.langage".
        for (auto it = _value.MemberBegin(); it != _value.MemberEnd(); ++it) {
            if (_read.count(it->name.GetString()) == 0) {
                fail("unknown key " + keyPath(it->name.GetString()));
            }
        }
    }

    // Reads the member as a nested section when it is there.
    void section(const char* key, const std::function<void(Section&)>& read)
    {
        // The callback runs before section() returns, so the nested Section may live on the stack,
        // but read must not keep a reference to it. The final check makes unknown keys an error at
        // this level too, without each caller having to ask for it.
        with(key, [&](const Json& value, const std::string& path) {
            Section nested(value, path);
            read(nested);
            nested.checkAllRead();
        });
    }

    // Runs read(value, key path) when the member is there.
    void with(const char* key, const std::function<void(const Json&, const std::string&)>& read)
    {
        // The key counts as known even when the member is absent. This is the one place that fills
        // _read, so a reader built on with() needs no bookkeeping of its own.
        _read.insert(key);
        const auto it = _value.FindMember(key);
        if (it != _value.MemberEnd()) {
            read(it->value, keyPath(key));
        }
    }

    // The typed readers below convert first and then call apply. When the key is absent apply is
    // not called, so whatever the caller had set before stays. A JSON null is not absence: it
    // reaches the conversion and fails there.
    template <typename Apply>
    void text(const char* key, Apply apply)
    {
        with(key, [&](const Json& value, const std::string& path) { apply(asString(value, path)); });
    }
    template <typename Apply>
    void flag(const char* key, Apply apply)
    {
        with(key, [&](const Json& value, const std::string& path) { apply(asBool(value, path)); });
    }
    template <typename Apply>
    void integer(const char* key, Apply apply)
    {
        with(key, [&](const Json& value, const std::string& path) { apply(asInt(value, path)); });
    }

    static std::string asString(const Json& value, const std::string& path)
    {
        if (!value.IsString()) {
            fail(path + " must be a string");
        }
        return std::string(value.GetString(), value.GetStringLength());
    }
    static bool asBool(const Json& value, const std::string& path)
    {
        if (!value.IsBool()) {
            fail(path + " must be true or false");
        }
        return value.GetBool();
    }
    static int asInt(const Json& value, const std::string& path)
    {
        // IsInt holds only for integers that fit a 32-bit int, so 2147483648, 1.5 and even 1.0 are
        // refused rather than rounded or wrapped.
        if (!value.IsInt()) {
            fail(path + " must be a whole number");
        }
        return value.GetInt();
    }
    static float asSeconds(const Json& value, const std::string& path)
    {
        // IsNumber is tested first because GetDouble may only be called on a number. Whole numbers
        // pass as well, so both 2 and 2.5 are accepted.
        if (!value.IsNumber() || value.GetDouble() < 0.0) {
            fail(path + " must be a number of seconds, 0 or more");
        }
        return static_cast<float>(value.GetDouble());
    }
    static std::set<int> asIntSet(const Json& value, const std::string& path)
    {
        if (!value.IsArray()) {
            fail(path + " must be a list of whole numbers");
        }
        // Duplicates collapse silently: [3, 3, 1] gives {1, 3}. A bad element is named by its
        // position, as in "social.installed[2] must be a whole number".
        std::set<int> numbers;
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
            numbers.insert(asInt(value[i], path + "[" + std::to_string(i) + "]"));
        }
        return numbers;
    }

    // null: never; a bare value: at once; {"value", "delay", "count"}.
    template <typename T, typename ReadValue>
    static ScriptedAnswer<T> asAnswer(const Json& json, const std::string& path, ReadValue readValue)
    {
        ScriptedAnswer<T> answer;
        if (json.IsNull()) {
            return answer;
        }
        // An object without "value" goes to readValue as a bare value. That lets a push reply such
        // as {"error": "x"} stand alone, while for a bool or an int the same shape fails with the
        // type message of asBool or asInt.
        if (!json.IsObject() || !json.HasMember("value")) {
            answer.value = readValue(json, path);
            return answer;
        }
        Section section(json, path);
        // A null inside the object leaves the answer without a value, so {"value": null, "delay":
        // 2} is valid and means no answer, yet its other keys are still checked.
        section.with("value", [&](const Json& value, const std::string& valuePath) {
            if (!value.IsNull()) {
                answer.value = readValue(value, valuePath);
            }
        });
        section.with("delay", [&](const Json& value, const std::string& valuePath) {
            answer.delaySeconds = asSeconds(value, valuePath);
        });
        // Without these keys the defaults of ScriptedAnswer hold: no delay and a count of 1.
        // {"value": true, "delay": 2.5, "count": 3} gives true, 2.5 seconds and 3, while a count
        // of 0 is an error.
        section.integer("count", [&](int count) {
            if (count < 1) {
                fail(path + ".count must be 1 or more");
            }
            answer.count = count;
        });
        // This Section is built by hand and not through section(), so the check for unknown keys
        // has to be made here.
        section.checkAllRead();
        return answer;
    }
    template <typename Apply>
    void flagAnswer(const char* key, Apply apply)
    {
        with(key, [&](const Json& value, const std::string& path) { apply(asAnswer<bool>(value, path, asBool)); });
    }
    template <typename Apply>
    void intAnswer(const char* key, Apply apply)
    {
        with(key, [&](const Json& value, const std::string& path) { apply(asAnswer<int>(value, path, asInt)); });
    }

    // Being noreturn, it lets the converters go on to the typed getter right after a failed check
    // without a return of their own.
    [[noreturn]] static void fail(const std::string& message) { throw SettingsError(message); }

private:
    // The root has an empty path, so its keys stand alone: "device" at the top, then
    // "device.model" one level down.
    std::string keyPath(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }

    // Held by reference, so the parsed document has to stay alive and unchanged as long as the
    // Section is used.
    const Json& _value;
    std::string _path;
    std::set<std::string> _read;
};

// A key as the messages show it: a NUL character written as \u0000.
std::string printableKey(const Json& name)
{
    std::string key;
    for (rapidjson::SizeType i = 0; i < name.GetStringLength(); ++i) {
        const char c = name.GetString()[i];
        key += c == '\0' ? std::string("\\u0000") : std::string(1, c);
    }
    return key;
}

// Every object of the file, at any depth, holds each key once and no key holds a NUL
// character: the readers look keys up by name and would miss either silently. Walks the
// tree without recursion; a value's path is spelt out only for the message.
void checkKeys(const Json& document)
{
    // A container met on the way: where it sits in its parent (a key or an index).
    struct Place {
        // The parent is an index into places rather than a pointer, because the vector moves its
        // elements when it grows. For an array element key is null and index counts; for an object
        // member it is the other way round.
        const Json* value;
        std::size_t parent;
        const Json* key;
        rapidjson::SizeType index;
    };
    // The root itself is entry 0, so 0 cannot stand for "no parent".
    constexpr std::size_t NO_PARENT = static_cast<std::size_t>(-1);
    std::vector<Place> places {{&document, NO_PARENT, nullptr, 0}};
    // The path of a key of the object at places[at].
    const auto pathOf = [&places](std::size_t at, const Json& key) {
        // Collects the containers from the inside out and then spells them in reverse. For a
        // repeated "id" in the first reply of "publish" the chain is [0], publish, push_topics,
        // which gives "push_topics.publish[0].id".
        std::vector<const Place*> chain;
        for (; places[at].parent != NO_PARENT; at = places[at].parent) {
            chain.push_back(&places[at]);
        }
        std::string path;
        for (auto place = chain.rbegin(); place != chain.rend(); ++place) {
            path += (*place)->key != nullptr ? (path.empty() ? "" : ".") + printableKey(*(*place)->key)
                                             : "[" + std::to_string((*place)->index) + "]";
        }
        return (path.empty() ? "" : path + ".") + printableKey(key);
    };
    // Holds indices of containers still to be searched, last in first out. All the keys of one
    // object are checked before anything nested in it, so an outer duplicate is reported ahead of
    // one inside its members.
    std::vector<std::size_t> pending {0};
    while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        // This refers to the JSON value and not to the Place, so it stays valid when visit() adds
        // to places and the vector reallocates.
        const Json& value = *places[at].value;
        const auto visit = [&](const Json& child, const Json* key, rapidjson::SizeType index) {
            if (child.IsObject() || child.IsArray()) {
                places.push_back({&child, at, key, index});
                pending.push_back(places.size() - 1);
            }
        };
        if (value.IsArray()) {
            for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
                visit(value[i], nullptr, i);
            }
            continue;
        }
        // A fresh set for each object: the same key may appear in two different objects, but not
        // twice in one.
        std::set<std::string> keys;
        for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
            const std::string key(it->name.GetString(), it->name.GetStringLength());
            if (key.find('\0') != std::string::npos) {
                Section::fail("key " + pathOf(at, it->name) + " holds a NUL character");
            }
            if (!keys.insert(key).second) {
                Section::fail("duplicate key " + pathOf(at, it->name));
            }
            visit(it->value, &it->name, 0);
        }
    }
}

// Reads every section into changes that run only once the whole file is known to be good.
class SettingsPlan {
public:
    explicit SettingsPlan(JavaStandIns& standIns) : _standIns(standIns) {}

    void read(const Json& document)
    {
        // The order matters. Building the root Section proves that the document is an object,
        // which checkKeys relies on when it walks members. checkKeys must come before the readers
        // because FindMember would return just one of two equal keys. The check for unread keys
        // can only follow the readers.
        Section root(document, "");
        checkKeys(document);
        readRoot(root);
        root.checkAllRead();
    }

    void apply()
    {
        // Changes run in the order in which the readers queued them, which for the sections is the
        // order in readRoot and not that of the file. A change that throws stops the ones after
        // it.
        for (const auto& change : _changes) {
            change();
        }
    }

private:
    void later(std::function<void()> change) { _changes.push_back(std::move(change)); }

    void readRoot(Section& root)
    {
        root.text("log_file", [&](const std::string& path) {
            later([path] {
                if (!AndroidLog::getInstance().setFile(path)) {
                    throw SettingsError("log_file " + path + " cannot be opened");
                }
            });
        });
        root.section("device", [&](Section& section) { readDevice(section); });
        root.section("application", [&](Section& section) { readApplication(section); });
        root.section("network", [&](Section& section) {
            section.integer("status",
                            [&](int status) { later([this, status] { _standIns.network().setStatus(status); }); });
        });
        root.section("game_services", [&](Section& section) { readGameServices(section); });
        root.section("ads", [&](Section& section) { readAds(section); });
        root.section("social", [&](Section& section) {
            // Lists have no typed reader of their own, so with() and asIntSet are combined here.
            // An empty list is valid and hands over an empty set.
            section.with("installed", [&](const Json& list, const std::string& path) {
                const std::set<int> types = Section::asIntSet(list, path);
                later([this, types] { _standIns.social().setInstalledTargets(types); });
            });
        });
        root.section("video", [&](Section& section) { readVideo(section); });
        root.section("image_picker", [&](Section& section) {
            section.intAnswer("answer", [&](const ScriptedAnswer<int>& answer) {
                later([this, answer] { _standIns.imagePicker().setAnswer(answer); });
            });
        });
        root.section("object_storage", [&](Section& section) { readObjectStorage(section); });
        root.section("push_topics", [&](Section& section) { readPushTopics(section); });
    }

    void readDevice(Section& section)
    {
        // Starts from the current facts, so keys missing from the section keep their present
        // values. The readers fill this copy at once and a single queued change hands it over
        // complete. The shared pointer keeps it alive after this method returns.
        auto facts = std::make_shared<DeviceStandIn::Facts>(_standIns.device().getFacts());
        section.text("language", [&](const std::string& text) { facts->languageCode = text; });
        section.text("country", [&](const std::string& text) { facts->countryCode = text; });
        section.integer("utc_offset_ms", [&](int offset) { facts->utcOffsetMilliseconds = offset; });
        section.text("model", [&](const std::string& text) { facts->model = text; });
        section.text("manufacturer", [&](const std::string& text) { facts->manufacturer = text; });
        section.text("os_version", [&](const std::string& text) { facts->osVersion = text; });
        section.text("uuid", [&](const std::string& text) { facts->uuid = text; });
        section.text("device_token", [&](const std::string& text) { facts->deviceToken = text; });
        later([this, facts] { _standIns.device().setFacts(*facts); });
    }

    void readApplication(Section& section)
    {
        auto facts = std::make_shared<ApplicationStandIn::Facts>(_standIns.application().getFacts());
        section.text("external_version", [&](const std::string& text) { facts->externalVersion = text; });
        section.text("internal_version", [&](const std::string& text) { facts->internalVersion = text; });
        section.text("store_url", [&](const std::string& text) { facts->storeUrl = text; });
        // The list takes the place of the whole installed set instead of adding to it; without the
        // key the current set stays.
        section.with("installed", [&](const Json& value, const std::string& path) {
            facts->installedApplications = Section::asIntSet(value, path);
        });
        later([this, facts] { _standIns.application().setFacts(*facts); });
    }

    void readGameServices(Section& section)
    {
        GameServicesStandIn& services = _standIns.gameServices();
        section.flag("connected",
                     [&](bool connected) { later([&services, connected] { services.setConnected(connected); }); });
        section.text("player_id", [&](const std::string& id) { later([&services, id] { services.setPlayerId(id); }); });
        section.text("player_name",
                     [&](const std::string& name) { later([&services, name] { services.setPlayerName(name); }); });
        section.flagAnswer("connect_answer", [&](const ScriptedAnswer<bool>& answer) {
            later([&services, answer] { services.setConnectAnswer(answer); });
        });
        section.flagAnswer("disconnect_answer", [&](const ScriptedAnswer<bool>& answer) {
            later([&services, answer] { services.setDisconnectAnswer(answer); });
        });
        section.flagAnswer("sync_answer", [&](const ScriptedAnswer<bool>& answer) {
            later([&services, answer] { services.setSyncAnswer(answer); });
        });
        section.with("saved_data", [&](const Json& value, const std::string& path) {
            if (!value.IsObject()) {
                Section::fail(path + " must be an object of save names to texts");
            }
            // The members are save names chosen by the file's writer, so they are walked directly
            // instead of through a Section, which would reject them as unknown keys. Each entry
            // becomes its own change, and an empty object queues none.
            for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
                const std::string name = it->name.GetString();
                const std::string bytes = Section::asString(it->value, path + "." + name);
                later([&services, name, bytes] { services.setSavedData(name, bytes); });
            }
        });
    }

    void readAds(Section& section)
    {
        AdStandIn& ads = _standIns.ads();
        section.flag("interstitial_ready",
                     [&](bool ready) { later([&ads, ready] { ads.setInterstitialReady(ready); }); });
        section.intAnswer("interstitial_answer", [&](const ScriptedAnswer<int>& answer) {
            later([&ads, answer] { ads.setInterstitialAnswer(answer); });
        });
        section.flag("video_ready", [&](bool ready) { later([&ads, ready] { ads.setVideoReady(ready); }); });
        section.intAnswer("video_answer", [&](const ScriptedAnswer<int>& answer) {
            later([&ads, answer] { ads.setVideoAnswer(answer); });
        });
    }

    void readVideo(Section& section)
    {
        // Same pattern as the device facts: the current script is copied, the keys present
        // overwrite their fields, and one change sets the result.
        auto script = std::make_shared<VideoRecordingStandIn::Script>(_standIns.video().getScript());
        section.flag("supported", [&](bool flag) { script->supported = flag; });
        section.flag("ready_for_recording", [&](bool flag) { script->readyForRecording = flag; });
        section.flag("can_record", [&](bool flag) { script->canRecord = flag; });
        section.flag("thumbnail_updates", [&](bool flag) { script->thumbnailUpdates = flag; });
        section.integer("portrait", [&](int portrait) { script->portrait = portrait; });
        section.intAnswer("start_answer", [&](const ScriptedAnswer<int>& answer) { script->startAnswer = answer; });
        section.intAnswer("stop_answer", [&](const ScriptedAnswer<int>& answer) { script->stopAnswer = answer; });
        section.intAnswer("upload_answer", [&](const ScriptedAnswer<int>& answer) { script->uploadAnswer = answer; });
        later([this, script] { _standIns.video().setScript(*script); });
    }

    void readObjectStorage(Section& section)
    {
        ObjectStorageStandIn& storage = _standIns.objectStorage();
        section.text("bucket_folder", [&](const std::string& folder) {
            later([&storage, folder] { storage.setBucketFolder(folder); });
        });
        section.with("errors", [&](const Json& value, const std::string& path) {
            if (!value.IsArray()) {
                Section::fail(path + " must be a list of error texts");
            }
            // The list is converted in full before one change is queued, so a bad text at any
            // position fails the file while it is still being read.
            std::vector<std::string> errors;
            for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
                errors.push_back(Section::asString(value[i], path + "[" + std::to_string(i) + "]"));
            }
            later([&storage, errors] { storage.setNextErrors(errors); });
        });
        section.with("answer_delay", [&](const Json& value, const std::string& path) {
            const float delay = Section::asSeconds(value, path);
            later([&storage, delay] { storage.setAnswerDelay(delay); });
        });
    }

    void readPushTopics(Section& section)
    {
        using Operation = PushTopicsStandIn::Operation;
        using Reply = PushTopicsStandIn::Reply;
        const std::pair<const char*, Operation> operations[] = {
            {"create_endpoint", Operation::CREATE_ENDPOINT},
            {"set_endpoint_attributes", Operation::SET_ENDPOINT_ATTRIBUTES},
            {"subscribe", Operation::SUBSCRIBE},
            {"unsubscribe", Operation::UNSUBSCRIBE},
            {"publish", Operation::PUBLISH},
        };
        for (const auto& [key, operation] : operations) {
            // The init-capture is needed because C++17 does not allow a lambda to capture a
            // structured binding directly.
            section.with(key, [&, operation = operation](const Json& value, const std::string& path) {
                if (!value.IsArray()) {
                    Section::fail(path + " must be a list of replies");
                }
                std::vector<ScriptedAnswer<Reply>> replies;
                for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
                    replies.push_back(Section::asAnswer<Reply>(
                        value[i], path + "[" + std::to_string(i) + "]", [](const Json& json, const std::string& at) {
                            // Both fields are optional, so {} is a reply with an empty error and
                            // an empty id. No id is generated for a scripted reply; that happens
                            // only once the queue in PushTopicsStandIn is empty.
                            Reply reply;
                            Section fields(json, at);
                            fields.text("error", [&](const std::string& text) { reply.error = text; });
                            fields.text("id", [&](const std::string& text) { reply.id = text; });
                            fields.checkAllRead();
                            return reply;
                        }));
                }
                later([this, operation, replies] { _standIns.pushTopics().setNextReplies(operation, replies); });
            });
        }
    }

    JavaStandIns& _standIns;
    std::vector<std::function<void()>> _changes;
};

} // namespace

std::string PlatformSettings::applyFile(const std::string& path, JavaStandIns& standIns)
{
    // Binary mode keeps the bytes as they are in the file, so the offset in a parse error matches
    // the file on platforms that translate line ends too.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return path + ": cannot be read";
    }
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file arrives here as an empty text and comes back as a parse error. The path is put
    // in front only when there is an error, since an empty result means success.
    const std::string error = applyText(text.str(), standIns);
    return error.empty() ? "" : path + ": " + error;
}

std::string PlatformSettings::applyText(const std::string& json, JavaStandIns& standIns)
{
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deeply nested input does not use up the
    // call stack; checkKeys avoids recursion in the same way.
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (document.HasParseError()) {
        return "not JSON at offset " + std::to_string(document.GetErrorOffset()) + ": " +
            rapidjson::GetParseError_En(document.GetParseError());
    }
    // Only SettingsError becomes a message; other exceptions pass through to the caller. The plan
    // lives until apply() has finished, as closures that captured its this pointer require.
    try {
        SettingsPlan plan(standIns);
        plan.read(document);
        plan.apply();
    } catch (const SettingsError& error) {
        return error.what();
    }
    return "";
}

} // namespace platform
