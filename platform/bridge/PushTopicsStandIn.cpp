/*
 * Answers the five push calls from per-operation queues of scripted replies, falling back to
 * generated successes. The constructor binds each Java method to its signature, its native and its
 * id prefix; a call then takes its next reply and passes it to answer() together with a function
 * that lays out the native's arguments. One mutex guards the queues, the id counter and the list
 * of published messages.
 */
#include "platform/bridge/PushTopicsStandIn.h"

namespace platform {

PushTopicsStandIn::PushTopicsStandIn(const Context& context) : StandIn(context, "aws/SNSManager")
{
    constexpr const char* S2 = "(Ljava/lang/String;Ljava/lang/String;)V";
    constexpr const char* S3 = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    constexpr const char* S4 = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    // Each signature starts with the region, so S4 leaves three more texts, S3 two and S2 one. The
    // Definition is captured by copy, and its pointers stay valid because they point to string
    // literals.
    defineOperation(Operation::CREATE_ENDPOINT, {"createEndpoint", S4, "nativeCallbackCreateEndpoint", "endpoint"});
    defineOperation(Operation::SET_ENDPOINT_ATTRIBUTES,
                    {"setEndpointAttributes", S3, "nativeCallbackSetEndpointAttributes", nullptr});
    defineOperation(Operation::SUBSCRIBE, {"subscribe", S3, "nativeCallbackSubscribe", "subscription"});
    defineOperation(Operation::UNSUBSCRIBE, {"unsubscribe", S2, "nativeCallbackUnsubscribe", nullptr});
    defineOperation(Operation::PUBLISH, {"publish", S4, "nativeCallbackPublish", "message"});
}

void PushTopicsStandIn::defineOperation(Operation operation, const Definition& definition)
{
    define(definition.method, definition.signature, [this, operation, definition](const JavaArguments& arguments) {
        const std::string region = std::get<std::string>(arguments[0]);
        // A message is recorded whatever its reply will be, even an error or no answer at all. The
        // lock ends with this block because nextReply takes the same mutex, which is not
        // recursive.
        if (operation == Operation::PUBLISH) {
            std::lock_guard<std::mutex> lock(_mutex);
            _published.push_back({region, std::get<std::string>(arguments[1]), std::get<std::string>(arguments[2]),
                                  std::get<std::string>(arguments[3])});
        }
        const bool withId = definition.idPrefix != nullptr;
        answer(definition.native, nextReply(operation, definition.idPrefix), [region, withId](const Reply& reply) {
            return withId
                ? NativeArguments(std::tuple<std::string, std::string, std::string> {region, reply.error, reply.id})
                : NativeArguments(std::tuple<std::string, std::string> {region, reply.error});
        });
        return JavaValue {};
    });
}

ScriptedAnswer<PushTopicsStandIn::Reply> PushTopicsStandIn::nextReply(Operation operation, const char* idPrefix)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // The enum value is the index, so the order of Operation and OPERATION_COUNT have to stay in
    // step.
    auto& queue = _nextReplies[static_cast<std::size_t>(operation)];
    if (!queue.empty()) {
        ScriptedAnswer<Reply> reply = queue.front();
        queue.pop_front();
        return reply;
    }
    // One counter serves all prefixes: createEndpoint followed by subscribe gives "endpoint-1" and
    // then "subscription-2". Operations without a prefix do not advance it.
    const std::string id = idPrefix != nullptr ? idPrefix + ("-" + std::to_string(++_generatedIds)) : "";
    return ScriptedAnswer<Reply>::atOnce(Reply {"", id});
}

void PushTopicsStandIn::setNextReplies(Operation operation, const std::vector<ScriptedAnswer<Reply>>& replies)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Replaces what was left of the earlier replies instead of adding to them; an empty list
    // returns the operation to generated successes.
    _nextReplies[static_cast<std::size_t>(operation)].assign(replies.begin(), replies.end());
}

std::vector<PushTopicsStandIn::Message> PushTopicsStandIn::getPublishedMessages() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _published;
}

} // namespace platform
