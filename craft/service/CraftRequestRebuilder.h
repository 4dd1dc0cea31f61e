#pragma once

// Rebuilds the user-stage requests kept by the failed-request cache.
class CraftRequestRebuilder {
public:
    CraftRequestRebuilder() = delete;

    // Hands the rebuilders of kinds 4 to 21 (none for 13) to the game-API request factory;
    // the application does it before the cache is first read.
    static void registerAll();
};
