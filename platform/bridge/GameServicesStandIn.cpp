#include "platform/bridge/GameServicesStandIn.h"

namespace platform {

namespace {

constexpr const char* STRING_RESULT = "()Ljava/lang/String;";

} // namespace

GameServicesStandIn::GameServicesStandIn(const Context& context)
    : StandIn(context, "google/GooglePlayGameServicesUtils")
{
    define("isConnected", "()Z", [this](const JavaArguments&) { return JavaValue(isConnected()); });
    define("signIn", "()V", [this](const JavaArguments&) {
        answer("nativeConnectCallback", snapshot(_mutex, _connectAnswer), flagArguments,
               std::function<void(const bool&)>([this](bool flag) { setConnected(flag); }));
        return JavaValue{};
    });
    define("signOut", "()V", [this](const JavaArguments&) {
        answer("nativeDisconnectCallback", snapshot(_mutex, _disconnectAnswer), flagArguments,
               std::function<void(const bool&)>([this](bool flag) {
                   if (flag) {
                       setConnected(false);
                   }
               }));
        return JavaValue{};
    });
    define("getId", STRING_RESULT, [this](const JavaArguments&) {
        std::lock_guard<std::mutex> lock(_mutex);
        return JavaValue(_playerId);
    });
    define("getName", STRING_RESULT, [this](const JavaArguments&) {
        std::lock_guard<std::mutex> lock(_mutex);
        return JavaValue(_playerName);
    });
    defineLogged("displayAchievements", "()V");
    define("unlockAchievement", "(Ljava/lang/String;)V", [this](const JavaArguments& arguments) {
        std::lock_guard<std::mutex> lock(_mutex);
        _unlockedAchievements.push_back(std::get<std::string>(arguments[0]));
        return JavaValue{};
    });
    defineLogged("displayLeaderboard", "(Ljava/lang/String;)V");
    defineLogged("submitScoreLeaderboard", "(Ljava/lang/String;I)V");

    defineLogged("setSaveSyncFrequency", "(I)V");
    define("saveData", "(Ljava/lang/String;Ljava/nio/ByteBuffer;Z)V", [this](const JavaArguments& arguments) {
        const auto& buffer = std::get<JavaByteBuffer>(arguments[1]);
        std::string bytes;
        if (buffer.address != nullptr && buffer.capacity > 0) {
            bytes.assign(buffer.address, static_cast<std::size_t>(buffer.capacity));
        }
        setSavedData(std::get<std::string>(arguments[0]), bytes);
        return JavaValue{};
    });
    define("loadData", "(Ljava/lang/String;)Ljava/nio/ByteBuffer;", [this](const JavaArguments& arguments) {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto it = _savedData.find(std::get<std::string>(arguments[0]));
        if (it == _savedData.end()) {
            return JavaValue(JavaByteBuffer{});
        }
        _loadedBuffer = it->second;
        return JavaValue(JavaByteBuffer{_loadedBuffer.data(), static_cast<int>(_loadedBuffer.size())});
    });
    define("syncData", "(Ljava/lang/String;)V", [this](const JavaArguments& arguments) {
        const std::string name = std::get<std::string>(arguments[0]);
        answer("nativeSyncFinishedCallback", snapshot(_mutex, _syncAnswer),
               [name](bool flag) { return NativeArguments(std::tuple<std::string, bool>{name, flag}); });
        return JavaValue{};
    });
    define("removeData", "(Ljava/lang/String;)V", [this](const JavaArguments& arguments) {
        std::lock_guard<std::mutex> lock(_mutex);
        _savedData.erase(std::get<std::string>(arguments[0]));
        return JavaValue{};
    });
}

void GameServicesStandIn::setConnected(bool connected)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _connected = connected;
}

bool GameServicesStandIn::isConnected() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _connected;
}

void GameServicesStandIn::setPlayerId(const std::string& id)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _playerId = id;
}

void GameServicesStandIn::setPlayerName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _playerName = name;
}

void GameServicesStandIn::setConnectAnswer(const ScriptedAnswer<bool>& answer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _connectAnswer = answer;
}

void GameServicesStandIn::setDisconnectAnswer(const ScriptedAnswer<bool>& answer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _disconnectAnswer = answer;
}

void GameServicesStandIn::setSyncAnswer(const ScriptedAnswer<bool>& answer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _syncAnswer = answer;
}

void GameServicesStandIn::setSavedData(const std::string& name, const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _savedData[name] = bytes;
}

std::optional<std::string> GameServicesStandIn::getSavedData(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _savedData.find(name);
    return it != _savedData.end() ? std::optional<std::string>(it->second) : std::nullopt;
}

void GameServicesStandIn::notifyChangedExternally(const StringList& names)
{
    fire("nativeDataChangedExternallyCallback", std::tuple<StringList>{names});
}

std::vector<std::string> GameServicesStandIn::getUnlockedAchievements() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _unlockedAchievements;
}

} // namespace platform
