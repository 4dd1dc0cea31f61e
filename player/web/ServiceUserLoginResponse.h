#pragma once

#include "player/data/UserData.h"
#include "player/web/PlinkoraResponse.h"

#include <string>
#include <vector>

// The server's view of the player after a login, and the presents waiting on the server.
class ServiceUserLoginResponse : public PlinkoraResponse {
public:
    static ServiceUserLoginResponse* create(const std::vector<char>& body);

    // Fails on an answer that is not a JSON object (it did not decipher or parse).
    bool initWithJson(const rapidjson::Value& json) override;

    std::string getId() const { return _id; }
    std::string getName() const { return _name; }
    std::string getCountryCode() const { return _countryCode; }
    int getStageCreationLimit() const { return _stageCreationLimit; }
    int getPublishingStageCount() const { return _publishingStageCount; }
    UserData::Presents getPresents() const { return _presents; }
    bool isBanned() const { return _banned; }

private:
    ServiceUserLoginResponse() = default;

    std::string _id;
    std::string _name;
    std::string _countryCode;
    int _stageCreationLimit = 24;
    int _publishingStageCount = -10000;
    UserData::Presents _presents;
    bool _banned = false;
};
