#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "player/present/ItemPack.h"

#include <picojson.h>
#include <rapidjson/document.h>

#include <string>

// One present of the present box: an item pack with its text and received flag.
class PresentData : public platform::Ref, private zf::core::Uncopyable {
public:
    static constexpr const char* DATA_FILE = "data/present_data";

    // Text types.
    static constexpr int TEXT_OWN = 0;
    static constexpr int TEXT_EVENT_RANKING = 1;
    static constexpr int TEXT_OPERATION = 2;

    // From the web service's form; null when "id" is not a string, "item_pack" is not
    // an object, or the item pack's type is unknown. Autoreleased.
    static PresentData* create(const rapidjson::Value& value);
    // From the stored form of the save data, read by the same rules.
    static PresentData* create(const picojson::value& value);
    // The entry of the data file with that id; null when the file holds none.
    static PresentData* createFromDataFile(const std::string& presentId);

    ~PresentData() override;

    std::string getPresentId() const { return _presentId; }
    int getTextType() const { return _textType; }
    ItemPack* getItemPack() const { return _itemPack; }
    bool isReceived() const { return _received; }
    void setReceived(bool received) { _received = received; }
    // The display text in the player's language.
    std::string getPresentText() const;
    // The stored form: "id", "item_pack", "received", "text_type".
    picojson::object toJson() const;

private:
    PresentData() = default;
    bool init(const rapidjson::Value& value);
    bool initFromDataFile(const std::string& presentId);

    std::string _presentId;
    int _textType = TEXT_OWN;
    ItemPack* _itemPack = nullptr;
    bool _received = false;
};
