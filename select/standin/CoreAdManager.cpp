/*
 * Asks the Java class afresh on each call; no answer is kept here.
 */
#include "select/standin/CoreAdManager.h"

#include "core/JNIUtils.h"

namespace zf {
namespace core {

bool AdManager::canShowVideo() const { return JNIUtils::callStaticBoolMethod(CLASS_NAME, "canShowVideo"); }

} // namespace core
} // namespace zf
