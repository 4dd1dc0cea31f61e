#pragma once

#include <string>

namespace game_service {

// The local service's own self-signed certificate for 127.0.0.1 and its key, made once in
// a folder and kept there readable by the user alone.
class ServiceCertificate {
public:
    ServiceCertificate() = delete;

    // The path without extension of "<folder>/<NAME>.crt" and ".key", made when either
    // is missing or does not load; empty with the reason in `error` when they cannot be made.
    static std::string ensure(const std::string& folder, std::string* error);

    static constexpr const char* NAME = "local_service";
};

} // namespace game_service
