#pragma once

#include "tests/menu/MenuFixture.h"
#include "tests/support/ServedStatusFile.h"

#include <string>

namespace menu_test {

// The menu fixture with the installed version "1.0.0" and a status file served by a
// loopback storage host; at the end of each case no status file is kept.
class NoticePopupUtilFixture : public MenuFixture {
protected:
    // Serves the status file and waits for the game to download it.
    bool serveStatus(const std::string& json) { return statusFile.use(json); }

    test_support::ServedStatusFile statusFile;
};

} // namespace menu_test
