/*
 * Answers the login and update routes with a JSON user object built from the parameters sent and,
 * when there is a store, from the account kept there. Login prefers the kept account and saves a
 * new one; update lays the sent fields over the kept account, then the confirmed values over
 * those. Both finish in userJson(), which leaves out the fields the route does not supply.
 */
#include "tools/game_service/ProfileRoutes.h"

#include "tools/game_service/StageServiceStore.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace game_service {

namespace {

// A missing parameter reads as empty; update() checks the count itself where the difference
// matters.
std::string parameter(const WebService::Parameters& sent, const char* key)
{
    const auto found = sent.find(key);
    return found == sent.end() ? std::string() : found->second;
}

// An empty id and a negative stage limit leave their fields out. Without a limit the stage count
// is left out too, so callers pass -1 and 0.
std::string userJson(const std::string& id, const StageServiceStore::Account& account, int stageLimit,
                     int stageCount)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("user");
    writer.StartObject();
    if (!id.empty()) {
        writer.Key("id");
        writer.String(id.c_str());
    }
    writer.Key("name");
    writer.String(account.name.c_str());
    writer.Key("country_code");
    writer.String(account.countryCode.c_str());
    if (stageLimit >= 0) {
        writer.Key("stage_limit");
        writer.Int(stageLimit);
        writer.Key("stage_count");
        writer.Int(stageCount);
    }
    writer.EndObject();
    writer.EndObject();
    return buffer.GetString();
}

} // namespace

ProfileRoutes::ProfileRoutes(WebService& service, StageServiceStore* store) : _store(store)
{
    // The handlers hold this object's address, so it must stay in place for as long as the service
    // can call them.
    service.route(LOGIN, [this](const WebService::Parameters& sent) { return login(sent); });
    service.route(UPDATE, [this](const WebService::Parameters& sent) { return update(sent); });
}

WebService::Answer ProfileRoutes::login(const WebService::Parameters& sent)
{
    const std::string id = parameter(sent, "unique_id");
    if (id.empty()) {
        return {400, "{}"};
    }
    StageServiceStore::Account account {parameter(sent, "name"), parameter(sent, "country_code")};
    if (_store == nullptr) {
        return userJson(id, account, -1, 0);
    }
    // A known player keeps the name and country they chose; a new one starts from what was sent.
    const StageServiceStore::Account known = _store->account(id);
    // One filled field is enough to count as known. An account kept with both fields empty is
    // treated as new and takes what was sent.
    if (!known.name.empty() || !known.countryCode.empty()) {
        account = known;
    } else {
        _store->setAccount(id, account);
    }
    return userJson(id, account, _store->stageCreationLimit(), _store->publishedStageCount(id));
}

WebService::Answer ProfileRoutes::update(const WebService::Parameters& sent)
{
    const std::string id = parameter(sent, "unique_id");
    // Without a store or an id the answer is still built, but nothing is read or saved.
    const bool keeps = _store != nullptr && !id.empty();
    // What is not sent stays as it was.
    StageServiceStore::Account account = keeps ? _store->account(id) : StageServiceStore::Account();
    // Presence decides, not content: a name sent empty clears the kept one, while a name not sent
    // leaves it.
    if (sent.count("name") != 0) {
        account.name = parameter(sent, "name");
    }
    if (sent.count("country_code") != 0) {
        account.countryCode = parameter(sent, "country_code");
    }
    // Applied after the sent values and before saving, so the store keeps the confirmed name and
    // later logins answer it.
    account.name = confirmedName.empty() ? account.name : confirmedName;
    account.countryCode = confirmedCountry.empty() ? account.countryCode : confirmedCountry;
    if (keeps) {
        _store->setAccount(id, account);
    }
    return userJson("", account, -1, 0);
}

} // namespace game_service
