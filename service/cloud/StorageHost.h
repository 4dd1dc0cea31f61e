#pragma once

#include <string>

// The cloud storage the game reads from: the status file, the replay lists and players'
// pictures, all under one bucket. The address is a build setting; tests point it at a
// local server whose certificate they trust.
class StorageHost {
public:
    StorageHost() = delete;

    // The storage endpoint, an https:// address ending in "/".
    static const std::string& getBaseUrl();
    // The endpoint followed by the bucket and "/".
    static std::string getBucketUrl();
    // The certificate its answers must verify against; empty: the system trust.
    static const std::string& getCertificatePath();

    static void pointAt(const std::string& baseUrl, const std::string& certificatePath);
};
