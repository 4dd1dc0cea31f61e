// Feeds arbitrary text to the property-list reader (settings store, sprite sheets, shape
// files): nothing may crash or hang, and what it read writes out to text that reads back
// to the same text.
#include "platform/storage/PropertyList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

template <typename Container, typename Read>
void checkRoundTrip(const Container& read, Read readAgain)
{
    const std::string written = platform::PropertyList::toXml(read);
    if (platform::PropertyList::toXml(readAgain(written)) != written) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using platform::PropertyList;
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkRoundTrip(PropertyList::mapFromString(text),
                   [](const std::string& xml) { return PropertyList::mapFromString(xml); });
    checkRoundTrip(PropertyList::vectorFromString(text),
                   [](const std::string& xml) { return PropertyList::vectorFromString(xml); });
    return 0;
}
