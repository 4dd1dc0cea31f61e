/*
 * Sends push requests to the Java side and routes each answer back to the manager of the region it
 * names. A request puts its callback into the slot of its kind, registers the native function Java
 * answers through, then makes the static Java call. The answer enters one of two native templates,
 * which copy the Java strings and hand them through SafeCallback to deliver(), and from there to
 * the manager's own answer method. Requests of one kind in one region share a slot, so an answer
 * is matched by kind and region and not by request.
 */
#include "core/bridge/SNSManager.h"

#include "core/JNIUtils.h"
#include "core/SafeCallback.h"
#include "core/bridge/NativeText.h"

namespace zf {
namespace core {
namespace aws {

namespace {

using Signature = JNIUtils::NativeMethodSignature;

// An answer's entry point on the manager of the region named first.
using TwoStringAnswer = void (SNSManager::*)(const std::string&, const std::string&);
using OneStringAnswer = void (SNSManager::*)(const std::string&);

// The lookup goes through getInstance(), so an answer naming a region without a manager creates
// one, and its empty slot then drops the answer.
void deliver(const std::string& region, const std::string& error, const std::string& id, TwoStringAnswer answer)
{
    (SNSManager::getInstance(stringToRegionType(region))->*answer)(error, id);
}

void deliver(const std::string& region, const std::string& error, OneStringAnswer answer)
{
    (SNSManager::getInstance(stringToRegionType(region))->*answer)(error);
}

// The answer method is a template argument because the registered function is a plain function
// pointer that can carry no state. Each method thus gets an entry point of its own.
template <TwoStringAnswer answer>
void nativeTwoStringCallback(platform::JNIEnv*, platform::jobject, platform::jstring region, platform::jstring error,
                             platform::jstring id)
{
    // The copies are made in the capture list, before this function returns to Java. A jstring
    // argument is a local reference, valid only during the native call and on its thread, so the
    // lambda must not hold one.
    SafeCallback::run([region = NativeText::copy(region), error = NativeText::copy(error), id = NativeText::copy(id)] {
        deliver(region, error, id, answer);
    });
}

template <OneStringAnswer answer>
void nativeOneStringCallback(platform::JNIEnv*, platform::jobject, platform::jstring region, platform::jstring error)
{
    // The same copying order as in the two-string form; only the id is absent.
    SafeCallback::run(
        [region = NativeText::copy(region), error = NativeText::copy(error)] { deliver(region, error, answer); });
}

// A slot takes a callback only when one is given.
template <typename Slot, typename Callback>
void fill(Slot& slot, const Callback& callback)
{
    // After one subscribe() with a callback and a second without, the first answer to arrive goes
    // to that callback, even if it belongs to the second request.
    if (callback) {
        slot.set(callback);
    }
}

} // namespace

std::map<RegionType, std::unique_ptr<SNSManager>>& SNSManager::instances()
{
    // Built at first use. Entries are only ever added, so a manager's address stays valid until
    // the program ends.
    static std::map<RegionType, std::unique_ptr<SNSManager>> managers;
    return managers;
}

SNSManager* SNSManager::getInstance()
{
    // UNKNOWN is a key like the others, so this manager has its own slots, apart from those of the
    // named regions.
    return getInstance(UNKNOWN);
}

SNSManager* SNSManager::getInstance(RegionType region)
{
    // For a new region operator[] inserts a null pointer, and the reference is to that map entry,
    // so the reset below stores the manager in the map itself.
    std::unique_ptr<SNSManager>& manager = instances()[region];
    if (!manager) {
        manager.reset(new SNSManager(region));
    }
    return manager.get();
}

void SNSManager::createEndpoint(const std::string& platformApplicationId, const std::string& token,
                                const std::string& userData, const ErrorIdCallback& callback)
{
    // The slot is filled and the native function registered before the Java call, so that even an
    // immediate answer finds both. The other requests keep this order too.
    fill(_createEndpointCallback, callback);
    // The three strings are region, error and id, in the order the template takes them. Name and
    // signature must match the native method of the Java class.
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackCreateEndpoint", Signature::STRING_STRING_STRING,
                                     &nativeTwoStringCallback<&SNSManager::onCreateEndpoint>);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "createEndpoint", regionTypeToString(_region), platformApplicationId,
                                   token, userData);
}

void SNSManager::setEndpointAttributes(const std::string& endpointId, const std::string& attributes,
                                       const ErrorCallback& callback)
{
    fill(_setEndpointAttributesCallback, callback);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackSetEndpointAttributes", Signature::STRING_STRING,
                                     &nativeOneStringCallback<&SNSManager::onSetEndpointAttributes>);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setEndpointAttributes", regionTypeToString(_region), endpointId,
                                   attributes);
}

void SNSManager::subscribe(const std::string& topicId, const std::string& endpointId, const ErrorIdCallback& callback)
{
    fill(_subscribeCallback, callback);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackSubscribe", Signature::STRING_STRING_STRING,
                                     &nativeTwoStringCallback<&SNSManager::onSubscribe>);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "subscribe", regionTypeToString(_region), topicId, endpointId);
}

void SNSManager::unsubscribe(const std::string& subscriptionId, const ErrorCallback& callback)
{
    fill(_unsubscribeCallback, callback);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackUnsubscribe", Signature::STRING_STRING,
                                     &nativeOneStringCallback<&SNSManager::onUnsubscribe>);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "unsubscribe", regionTypeToString(_region), subscriptionId);
}

void SNSManager::publishWithStructure(const std::string& targetId, const std::string& message,
                                      const std::string& structure, const ErrorIdCallback& callback)
{
    fill(_publishCallback, callback);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackPublish", Signature::STRING_STRING_STRING,
                                     &nativeTwoStringCallback<&SNSManager::onPublish>);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "publish", regionTypeToString(_region), targetId, message, structure);
}

void SNSManager::publishText(const std::string& targetId, const std::string& message, const ErrorIdCallback& callback)
{
    // Text and JSON messages share the publish slot, so their answers cannot be told apart by it.
    publishWithStructure(targetId, message, "", callback);
}

void SNSManager::publishJson(const std::string& targetId, const std::string& message, const ErrorIdCallback& callback)
{
    publishWithStructure(targetId, message, "json", callback);
}

void SNSManager::onCreateEndpoint(const std::string& error, const std::string& endpointId)
{
    // Error and id are passed on unchecked; the callback has to look at the error before it uses
    // the id.
    _createEndpointCallback.answer(error, endpointId);
}

void SNSManager::onSetEndpointAttributes(const std::string& error)
{
    _setEndpointAttributesCallback.answer(error);
}

void SNSManager::onSubscribe(const std::string& error, const std::string& subscriptionId)
{
    _subscribeCallback.answer(error, subscriptionId);
}

void SNSManager::onUnsubscribe(const std::string& error)
{
    _unsubscribeCallback.answer(error);
}

void SNSManager::onPublish(const std::string& error, const std::string& messageId)
{
    // Answers all three publish methods, since the text and JSON forms go through
    // publishWithStructure().
    _publishCallback.answer(error, messageId);
}

} // namespace aws
} // namespace core
} // namespace zf
