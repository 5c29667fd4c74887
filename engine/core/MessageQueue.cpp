// Platform message queue: thread-safe posting, delivery once per frame on the main thread.
#include "engine/core/MessageQueue.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"

namespace engine {

// Stores messages under a lock and later hands them out in posting order, outside the lock. Drain
// takes the whole queue, finds each target by name at delivery time and calls the matching
// receivers through Lifecycle::Call, so an exception in one does not stop the rest.
void MessageQueue::Send(std::string objectName, std::string methodName, std::string argument) {
    Runtime::Current().messages().Post({std::move(objectName), std::move(methodName), std::move(argument)});
}

void MessageQueue::Post(Message message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
}

std::size_t MessageQueue::pending() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

void MessageQueue::Drain() {
    std::vector<Message> batch;
    {
        std::lock_guard lock(mutex_);
        // The lock covers just this swap, so receivers can post again without deadlock.
        batch.swap(messages_);
    }
    for (const Message& message : batch) {
        GameObject* target = GameObject::Find(message.objectName);
        if (!target) {
            Log::Warning("message " + message.methodName + " for " + message.objectName + ": no such active object");
            continue;
        }
        // Receivers are collected before any runs, as handles, because a callback may destroy
        // components.
        std::vector<Handle<Component>> receivers;
        for (auto& c : target->components())
            if (c->HasMessageReceiver(message.methodName)) receivers.emplace_back(c.get());
        if (receivers.empty()) {
            Log::Warning("message " + message.methodName + " for " + message.objectName + ": nothing receives it");
            continue;
        }
        for (auto& handle : receivers) {
            Component* c = handle.get();
            // Destroyed by an earlier receiver of this message.
            if (!c) continue;
            for (auto& [method, receiver] : c->receivers_)
                if (method == message.methodName) {
                    // Copied because the callback may change receivers_ and destroy the function
                    // being run. The break then avoids touching iterators that may be invalid.
                    Component::MessageReceiver call = receiver;
                    Lifecycle::Call(*c, message.methodName.c_str(), [&] { call(message.argument); });
                    break;
                }
        }
    }
}

}  // namespace engine
