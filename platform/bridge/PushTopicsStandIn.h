#pragma once

#include "platform/bridge/StandIn.h"

#include <array>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// "aws/SNSManager": push endpoints, topic subscriptions and published messages.
// Every call is answered through its native with the call's region name first,
// then an error text ("" on success) and, for three of them, an id.
class PushTopicsStandIn : public StandIn {
public:
    enum class Operation { CREATE_ENDPOINT, SET_ENDPOINT_ATTRIBUTES, SUBSCRIBE, UNSUBSCRIBE, PUBLISH };
    static constexpr std::size_t OPERATION_COUNT = 5;

    struct Reply {
        std::string error;
        // Ignored by the two answers that carry no id.
        std::string id;
    };

    struct Message {
        std::string region;
        std::string target;
        std::string message;
        std::string structure;
    };

    explicit PushTopicsStandIn(const Context& context);

    // Answers for the next calls of the operation, one per call; after them each
    // call succeeds at once with a new id ("endpoint-1", "subscription-1", "message-1", ...).
    void setNextReplies(Operation operation, const std::vector<ScriptedAnswer<Reply>>& replies);
    std::vector<Message> getPublishedMessages() const;

private:
    struct Definition {
        const char* method;
        const char* signature;
        const char* native;
        // Prefix of generated ids; null for answers without an id.
        const char* idPrefix;
    };

    void defineOperation(Operation operation, const Definition& definition);
    ScriptedAnswer<Reply> nextReply(Operation operation, const char* idPrefix);

    mutable std::mutex _mutex;
    std::array<std::deque<ScriptedAnswer<Reply>>, OPERATION_COUNT> _nextReplies;
    int _generatedIds = 0;
    std::vector<Message> _published;
};

} // namespace platform
