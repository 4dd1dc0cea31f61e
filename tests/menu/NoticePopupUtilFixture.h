#pragma once

#include "select/standin/StatusManager.h"
#include "tests/menu/MenuFixture.h"

namespace menu_test {

// The menu fixture with the installed version "1.0.0" and no status file loaded after
// each case.
class NoticePopupUtilFixture : public MenuFixture {
protected:
    void TearDown() override
    {
        StatusManager::getInstance()->setStatusData(StatusData());
        MenuFixture::TearDown();
    }

    static void setStatus(const StatusData& status) { StatusManager::getInstance()->setStatusData(status); }
};

} // namespace menu_test
