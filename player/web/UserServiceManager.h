#pragma once

#include "core/Uncopyable.h"

#include <vector>

class ServiceUserLoginResponse;
class UserServiceObserver;

// Logs the player in and stores the server's answer in the save data.
class UserServiceManager : private zf::core::Uncopyable {
public:
    static UserServiceManager* getInstance();

    // Sends the name and country code of the save data with the device language. On a
    // readable answer: stores it, merges the presents, saves, then tells the observers.
    // No player id, a failure or an unreadable answer change nothing.
    void login();

    // An observer added twice is told twice; removing takes out every occurrence.
    void addObserver(UserServiceObserver* observer);
    void removeObserver(UserServiceObserver* observer);

private:
    UserServiceManager() = default;

    void storeLogin(const ServiceUserLoginResponse* response);
    void notifyLogin();

    std::vector<UserServiceObserver*> _observers;
};
