#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"

// The request of the festival packs ("v1/festival/info").
class ServiceFestivalInfoRequest : public platform::Ref, private zf::core::Uncopyable {
public:
    static constexpr const char* PATH = "v1/festival/info";

    static ServiceFestivalInfoRequest* create();

private:
    ServiceFestivalInfoRequest() = default;
};
