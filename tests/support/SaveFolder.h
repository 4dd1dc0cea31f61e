#pragma once

#include "app/common/CipherKeys.h"
#include "platform/base/Value.h"
#include "platform/storage/PropertyList.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// What the game program's data folder holds after a run: the player's saved data, the
// settings and the local game web service's store, read as the program wrote them.
class SaveFolder {
public:
    explicit SaveFolder(const std::filesystem::path& data) : _data(data)
    {
        const std::string slot = read(data / "saved_games" / "user_data_key");
        if (!slot.empty()) {
            _userData.Parse(cipher::create(cipher::Type::USER_DATA)->decrypt(slot).c_str());
        }
        platform::PropertyList::readMap(read(data / "settings.plist"), _settings);
    }

    bool hasUserData() const { return !_userData.HasParseError() && _userData.IsObject(); }
    // The player's coins; -1 without a save.
    long long coins() const
    {
        return hasUserData() && _userData.HasMember("coin") && _userData["coin"].IsString()
            ? std::stoll(_userData["coin"].GetString())
            : -1;
    }
    // The cleared-stage bits of a festival: bit n - 1 for stage n.
    std::uint64_t festivalClears(int festivalId) const
    {
        if (!hasUserData() || !_userData.HasMember("festival_progress") || !_userData["festival_progress"].IsArray()) {
            return 0;
        }
        const rapidjson::Value& words = _userData["festival_progress"];
        const auto index = static_cast<rapidjson::SizeType>(festivalId - 1);
        return index < words.Size() && words[index].IsString() ? std::stoull(words[index].GetString()) : 0;
    }

    // A text member of the player's saved data ("id", "publishing_stage_count"); empty when it
    // is missing.
    std::string userText(const char* key) const
    {
        return hasUserData() && _userData.HasMember(key) && _userData[key].IsString() ? _userData[key].GetString()
                                                                                       : std::string();
    }

    // A setting as its stored text; empty when it is not set.
    std::string setting(const std::string& key) const
    {
        const auto found = _settings.find(key);
        return found != _settings.end() ? found->second.asString() : std::string();
    }

    // The local game web service's store file, parsed.
    rapidjson::Document store() const
    {
        rapidjson::Document document;
        document.Parse(read(storeFile()).c_str());
        return document;
    }
    std::filesystem::path storeFile() const { return _data / "local_service" / "store.json"; }

private:
    static std::string read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path _data;
    rapidjson::Document _userData;
    platform::ValueMap _settings;
};
