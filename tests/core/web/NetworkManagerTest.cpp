#include "core/web/NetworkManager.h"
#include "core/web/NetworkStatusObserver.h"

#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "tests/platform/scene/SceneTestSupport.h"

#include <gmock/gmock.h>

#include <memory>
#include <thread>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zf::core::NetworkManager;

namespace {

// Keeps the statuses in order of arrival and notes whether they came on the thread that built the
// observer, which is also the thread that runs the frames.
class RecordingObserver : public zf::core::NetworkStatusObserver {
public:
    void didChangeStatus(zf::core::Network::Status status) override
    {
        statuses.push_back(status);
        // Once false this stays false, so a single call on a wrong thread is not hidden by later
        // correct ones.
        onEngineThread = onEngineThread && std::this_thread::get_id() == engineThread;
    }

    std::vector<zf::core::Network::Status> statuses;
    bool onEngineThread = true;

private:
    const std::thread::id engineThread = std::this_thread::get_id();
};

// Each test is an application of its own: a Java side, and a manager made anew that
// binds its change notice to it.
class NetworkManagerTest : public platform::test::DirectorFixture {
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        audio = std::make_unique<platform::AudioEngine>();
        javaSide = std::make_unique<platform::JavaStandIns>(audio.get());
        javaSide->install();
        // Discarding the manager after the install makes the next getInstance build one that binds
        // to this Java side and not to that of an earlier test.
        NetworkManager::destroyInstance();
    }
    void TearDown() override
    {
        // The manager can outlive the fixture, and the observers are fixture members, so a pointer
        // left in its list would dangle. Removing one that was never added does nothing.
        for (RecordingObserver* observer : {&first, &second}) {
            NetworkManager::getInstance()->removeObserver(observer);
        }
        // The Java side was built with a raw pointer to the audio engine, so it goes first.
        javaSide.reset();
        audio.reset();
        platform::AndroidLog::getInstance().setStderrEnabled(true);
        DirectorFixture::TearDown();
    }

    // Lets the Java side fire what it has queued, then runs the frames that hand it over.
    void deliver(int frames)
    {
        javaSide->waitForJavaThread();
        runFrames(frames);
    }

    std::unique_ptr<platform::AudioEngine> audio;
    std::unique_ptr<platform::JavaStandIns> javaSide;
    RecordingObserver first;
    RecordingObserver second;
};

TEST_F(NetworkManagerTest, ChangesFromTheJavaThreadReachObserversInOrderOnTheEngineThread)
{
    NetworkManager* manager = NetworkManager::getInstance();
    EXPECT_TRUE(
        javaSide->registry().isNativeRegistered(platform::NetworkStandIn::RECEIVER_CLASS, "onReceiveNetworkStatus"));
    manager->addObserver(&first);
    manager->addObserver(&second);
    // Adding an observer twice has no further effect: it still records 0, 2 and not 0, 0, 2, 2.
    manager->addObserver(&first);

    javaSide->network().notifyStatus(0);
    javaSide->network().notifyStatus(2);
    javaSide->waitForJavaThread();
    EXPECT_THAT(first.statuses, IsEmpty()); // handed over, not run on the Java thread
    deliver(3);

    EXPECT_THAT(first.statuses, ElementsAre(0, 2));
    EXPECT_THAT(second.statuses, ElementsAre(0, 2));
    EXPECT_TRUE(first.onEngineThread);
    EXPECT_TRUE(second.onEngineThread);
}

TEST_F(NetworkManagerTest, RemovedObserversAreNoLongerTold)
{
    NetworkManager* manager = NetworkManager::getInstance();
    manager->removeObserver(&first); // never added
    manager->addObserver(&first);
    manager->addObserver(&second);
    manager->removeObserver(&first);
    // A direct call tells the observers before it returns, so no frames are needed here.
    manager->informToObservers(1);
    manager->removeObserver(&second);
    manager->informToObservers(0); // nobody left

    EXPECT_THAT(first.statuses, IsEmpty());
    EXPECT_THAT(second.statuses, ElementsAre(1));

    // The same must hold for a change that comes from the Java side: with the list empty, second
    // keeps its single entry.
    javaSide->network().notifyStatus(1);
    deliver(3);
    EXPECT_THAT(second.statuses, ElementsAre(1));
}

TEST_F(NetworkManagerTest, AManagerMadeForANewApplicationHearsThatApplicationsJavaSide)
{
    // This manager is bound to the first Java side. It has to be replaced after the next one is
    // installed, or the status 2 would go unheard.
    NetworkManager::getInstance();
    platform::JavaStandIns next(audio.get());
    next.install();
    NetworkManager::destroyInstance();
    NetworkManager::getInstance()->addObserver(&first);

    next.network().notifyStatus(2);
    // The deliver helper waits for the fixture's own Java side, so its steps are written out for
    // this one.
    next.waitForJavaThread();
    runFrames(3);
    EXPECT_THAT(first.statuses, ElementsAre(2));
}

TEST_F(NetworkManagerTest, CurrentStatusIsAskedOfTheJavaSideEachTime)
{
    NetworkManager* manager = NetworkManager::getInstance();
    javaSide->network().setStatus(3);
    EXPECT_EQ(manager->getCurrentStatus(), 3);
    javaSide->network().setStatus(0);
    EXPECT_EQ(manager->getCurrentStatus(), 0);

    javaSide->network().setStatus(1);
    platform::JavaRegistry empty;
    platform::JavaBridge::setInstance(&empty);
    EXPECT_EQ(manager->getCurrentStatus(), 0);
}

} // namespace
