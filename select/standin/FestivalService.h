#pragma once

#include <functional>

namespace zf {
namespace core {
class ServiceFailureResponse;
}
} // namespace zf
class ServiceFestivalInfoResponse;
class ServiceFestivalInfoRequest;

// The festival part of the game's web API. Until the festival events exist it answers
// from a configurable stand-in answer, on a later tick of the engine thread: a failure
// when none is set.
class FestivalService {
public:
    using AnswerCallback = std::function<void(ServiceFestivalInfoResponse*)>;
    using FailureCallback = std::function<void(zf::core::ServiceFailureResponse*)>;

    FestivalService() = delete;

    // Exactly one callback runs later.
    static void findInfo(ServiceFestivalInfoRequest* request, const AnswerCallback& onAnswer,
                         const FailureCallback& onFailure);
    // The answer later requests get; null makes them fail.
    static void setStandInAnswer(ServiceFestivalInfoResponse* response);
};
