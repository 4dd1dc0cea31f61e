#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Value.h"

#include <string>

// A named value map kept in memory and in "<writable path><name>.plist". Each name is
// loaded once, on its first use, and lives for the process. Engine thread only.
class AWSCache : private zf::core::Uncopyable {
public:
    static AWSCache* sharedCache(const std::string& name);
    // Forgets every loaded cache, as a new start of the game does: the next sharedCache
    // reads its file again.
    static void purgeSharedCaches();

    const platform::ValueMap& getData() const { return data; }
    // Replaces the contents and rewrites the whole file.
    void updateData(const platform::ValueMap& map);

private:
    explicit AWSCache(const std::string& name);

    platform::ValueMap data;
    std::string filePath;
};
