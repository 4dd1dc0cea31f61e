#include "select/standin/FestivalService.h"

#include "core/SafeCallback.h"
#include "core/ServiceFailureResponse.h"
#include "platform/base/Ref.h"
#include "select/standin/ServiceFestivalInfoRequest.h"
#include "select/standin/ServiceFestivalInfoResponse.h"

#include <memory>

namespace {
constexpr int NO_CONNECTION_STATUS = 0;

ServiceFestivalInfoResponse*& standInAnswer()
{
    static ServiceFestivalInfoResponse* answer = nullptr;
    return answer;
}

// Wraps a manual reference count in a shared_ptr: copies of a closure share one retain, released
// with the last copy. A null object gives a pointer that tests false.
template <typename T>
std::shared_ptr<T> keepRetained(T* object)
{
    if (object != nullptr) {
        object->retain();
    }
    return std::shared_ptr<T>(object, [](T* kept) { platform::safeRelease(kept); });
}
} // namespace

void FestivalService::setStandInAnswer(ServiceFestivalInfoResponse* response)
{
    platform::assignRetained(standInAnswer(), response);
}

void FestivalService::findInfo(ServiceFestivalInfoRequest* request, const AnswerCallback& onAnswer,
                               const FailureCallback& onFailure)
{
    const std::shared_ptr<ServiceFestivalInfoRequest> keptRequest = keepRetained(request);
    // Taken at the time of the call, so a later setStandInAnswer() does not change a request
    // already made.
    const std::shared_ptr<ServiceFestivalInfoResponse> answer = keepRetained(standInAnswer());
    zf::core::SafeCallback::run([keptRequest, answer, onAnswer, onFailure] {
        if (answer) {
            if (onAnswer) {
                onAnswer(answer.get());
            }
        } else if (onFailure) {
            onFailure(zf::core::ServiceFailureResponse::create(NO_CONNECTION_STATUS));
        }
    });
}
