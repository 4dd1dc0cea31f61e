/*
 * Turns JSON from three sources into presents and back into JSON for saving. The web form goes
 * straight to init; the stored picojson form is written out and parsed again so that it meets the
 * same checks; the data file is deciphered and searched, and the matching entry goes to init as
 * well. A failed check ends the build with a null present. The display text is worked out when
 * asked for, from the text type, the id and the item pack.
 */
#include "player/present/PresentData.h"

#include "app/common/CipherKeys.h"
#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "core/JsonUtils.h"
#include "platform/storage/FileUtils.h"
#include "player/coin/DecimalText.h"
#include "player/present/ItemPackCoin.h"

#include <new>

using zf::core::JsonUtils;

namespace {

constexpr const char* TEXT_PREFIX = "PRESENT_TEXT_";
constexpr const char* TEXT_ID_PREFIX = "PRESENT_TEXT_ID_";

} // namespace

PresentData* PresentData::create(const rapidjson::Value& value)
{
    auto* present = new (std::nothrow) PresentData();
    return platform::autoreleaseIfInitialized(present, present != nullptr && present->init(value));
}

PresentData* PresentData::create(const picojson::value& value)
{
    rapidjson::Document document;
    // The iterative flag parses without recursion, so deeply nested input does not use up the call
    // stack.
    document.Parse<rapidjson::kParseIterativeFlag>(value.serialize().c_str());
    if (document.HasParseError()) {
        return nullptr;
    }
    return create(static_cast<const rapidjson::Value&>(document));
}

PresentData* PresentData::createFromDataFile(const std::string& presentId)
{
    auto* present = new (std::nothrow) PresentData();
    return platform::autoreleaseIfInitialized(present, present != nullptr && present->initFromDataFile(presentId));
}

PresentData::~PresentData()
{
    platform::safeRelease(_itemPack);
}

bool PresentData::init(const rapidjson::Value& value)
{
    // Both are checked, and the pack is built, before any field is set, so a rejected value leaves
    // the fresh present with no pack.
    if (!JsonUtils::isString(value, "id") || !JsonUtils::isObject(value, "item_pack")) {
        return false;
    }
    ItemPack* pack = ItemPack::create(JsonUtils::getObject(value, "item_pack"));
    if (pack == nullptr) {
        return false;
    }
    _presentId = JsonUtils::getStringValue(value, "id", "");
    _textType = TEXT_OWN;
    // Only a string counts here: "2" gives TEXT_OPERATION, while a plain number 2 keeps TEXT_OWN.
    if (JsonUtils::isString(value, "text_type")) {
        _textType = DecimalText::readInt32(JsonUtils::getStringValue(value, "text_type", "")).value_or(TEXT_OWN);
    }
    platform::assignRetained(_itemPack, pack);
    _received = JsonUtils::getBoolValue(value, "received", false);
    return true;
}

bool PresentData::initFromDataFile(const std::string& presentId)
{
    const std::string enciphered = platform::FileUtils::getInstance()->getStringFromFile(DATA_FILE);
    zf::core::Cipher* cipher = cipher::create(cipher::Type::DATA_FILE);
    if (cipher == nullptr) {
        return false;
    }
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(cipher->decrypt(enciphered).c_str());
    if (document.HasParseError() || !JsonUtils::isArray(document, "presents")) {
        return false;
    }
    const rapidjson::Value& presents = JsonUtils::getArray(document, "presents");
    // The first entry with the id decides: if init rejects it, a later entry with the same id is
    // not tried.
    for (rapidjson::SizeType i = 0; i < presents.Size(); ++i) {
        const rapidjson::Value& entry = presents[i];
        if (JsonUtils::isObject(entry) && JsonUtils::isString(entry, "id") &&
            JsonUtils::getStringValue(entry, "id", "") == presentId) {
            return init(entry);
        }
    }
    return false;
}

std::string PresentData::getPresentText() const
{
    LocalizeManager* localize = LocalizeManager::getInstance();
    switch (_textType) {
    case TEXT_EVENT_RANKING:
        return localize->localize(std::string(TEXT_PREFIX) + "EVENT_RANKING");
    case TEXT_OPERATION:
        return localize->localize(std::string(TEXT_PREFIX) + "OPERATION");
    case TEXT_OWN: {
        const std::string text = localize->localize(TEXT_ID_PREFIX + _presentId);
        if (_itemPack->getType() == item::pack::COIN) {
            // Starts as the raw text, so that there is something to show if fill writes nothing.
            std::string filled = text;
            LocalizedTemplate::fill(text, {static_cast<const ItemPackCoin*>(_itemPack)->getAmount()}, filled);
            return filled;
        }
        return text;
    }
    // init does not limit the number, so a text type such as "5" ends here with an empty text.
    default:
        return {};
    }
}

// The text type is written as a string because init ignores a number there.
picojson::object PresentData::toJson() const
{
    return {{"id", picojson::value(_presentId)},
            {"item_pack", picojson::value(_itemPack->toJson())},
            {"received", picojson::value(_received)},
            {"text_type", picojson::value(std::to_string(_textType))}};
}
