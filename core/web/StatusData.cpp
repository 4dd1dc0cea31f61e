/*
 * Turns away documents that failed to parse; the pure virtual destructor still needs a body.
 */
#include "core/web/StatusData.h"

namespace zf {
namespace core {

StatusData::~StatusData() = default;

bool StatusData::init(const rapidjson::Document& document)
{
    return !document.HasParseError();
}

} // namespace core
} // namespace zf
