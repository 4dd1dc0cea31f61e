#pragma once

#include <cstddef>
#include <string>

// Within its scope a test may ask for the named sprite frame while it is not loaded (a
// fallback under test): on leaving, those misses are struck off the record the test main
// fails tests by; other misses stay.
class ExpectedMissingFrame {
public:
    explicit ExpectedMissingFrame(std::string name);
    ~ExpectedMissingFrame();

    ExpectedMissingFrame(const ExpectedMissingFrame&) = delete;
    ExpectedMissingFrame& operator=(const ExpectedMissingFrame&) = delete;

private:
    std::string _name;
    std::size_t _missesBefore;
};
