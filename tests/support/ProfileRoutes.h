#pragma once

#include "tests/support/TestWebService.h"

#include <string>

// Teaches the test web service the profile update: "v1/user/update" answers the user
// with the name and country sent, or with the confirmed values set here.
class ProfileRoutes {
public:
    static constexpr const char* UPDATE = "v1/user/update";

    explicit ProfileRoutes(test_support::TestWebService& service) : _service(service)
    {
        _service.route(UPDATE, [this](const test_support::TestWebService::Parameters& sent) {
            const auto value = [&sent](const char* key, const std::string& confirmed) {
                if (!confirmed.empty()) {
                    return confirmed;
                }
                const auto found = sent.find(key);
                return found == sent.end() ? std::string() : found->second;
            };
            return test_support::TestWebService::Answer(R"({"user":{"name":")" + value("name", confirmedName) +
                                                        R"(","country_code":")" +
                                                        value("country_code", confirmedCountry) + R"("}})");
        });
    }

    // The server's own choice instead of what was sent; empty: what was sent.
    std::string confirmedName;
    std::string confirmedCountry;

private:
    test_support::TestWebService& _service;
};
