#pragma once

#include "app/common/CipherKeys.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The player's saved game in a program's data folder, deciphered: read after a run, or
// written before one to start from a player further on.
class SavedGame {
public:
    explicit SavedGame(const std::filesystem::path& dataFolder) : path(dataFolder / "saved_games" / "user_data_key")
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream stored;
        stored << in.rdbuf();
        record.Parse(cipher::create(cipher::Type::USER_DATA)->decrypt(stored.str()).c_str());
        if (!record.IsObject()) {
            record.SetObject();
        }
    }

    // A text member; empty when it is missing.
    std::string text(const char* key) const
    {
        const auto member = record.FindMember(key);
        return member != record.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
    }

    // Every stage of the first story area cleared, and the second area open, so that no
    // offer to open it comes up: the folders past the story open.
    void clearFirstArea()
    {
        setWords("progress", "4095");
        setWords("area", "3");
    }

    void write() const
    {
        rapidjson::StringBuffer json;
        rapidjson::Writer<rapidjson::StringBuffer> writer(json);
        record.Accept(writer);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << cipher::create(cipher::Type::USER_DATA)->encrypt(json.GetString());
    }

private:
    // A member of one decimal word.
    void setWords(const char* key, const char* word)
    {
        rapidjson::Value words(rapidjson::kArrayType);
        words.PushBack(rapidjson::Value(word, record.GetAllocator()), record.GetAllocator());
        record.RemoveMember(key);
        record.AddMember(rapidjson::StringRef(key), words, record.GetAllocator());
    }

    std::filesystem::path path;
    rapidjson::Document record;
};
