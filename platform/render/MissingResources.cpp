/*
 * Collects the names of sprite frames and shader files that could not be found, in two
 * process-wide lists behind one mutex. add() and copy() do the locked work for both lists; a
 * pointer to member tells them which one to use.
 */
#include "platform/render/MissingResources.h"

#include <mutex>

namespace platform {

namespace {

struct Record {
    std::mutex mutex;
    std::vector<std::string> frames;
    std::vector<std::string> shaders;
};

Record& record()
{
    static Record instance;
    return instance;
}

// Names are not compared with earlier ones, so a name reported twice is listed twice.
void add(std::vector<std::string> Record::*list, const std::string& name)
{
    Record& missing = record();
    std::lock_guard<std::mutex> lock(missing.mutex);
    (missing.*list).push_back(name);
}

std::vector<std::string> copy(std::vector<std::string> Record::*list)
{
    Record& missing = record();
    std::lock_guard<std::mutex> lock(missing.mutex);
    // The copy is made before the lock is released, so the caller can walk its list while other
    // threads report.
    return missing.*list;
}

} // namespace

void MissingResources::reportFrame(const std::string& name)
{
    add(&Record::frames, name);
}

void MissingResources::reportShader(const std::string& file)
{
    add(&Record::shaders, file);
}

std::vector<std::string> MissingResources::frames()
{
    return copy(&Record::frames);
}

std::vector<std::string> MissingResources::shaders()
{
    return copy(&Record::shaders);
}

void MissingResources::clear()
{
    Record& missing = record();
    std::lock_guard<std::mutex> lock(missing.mutex);
    missing.frames.clear();
    missing.shaders.clear();
}

} // namespace platform
