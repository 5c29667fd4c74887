// Messages from the platform (ad and bridge callbacks, possibly from other threads) to game
// objects: object name, method name and one string. Posting is thread-safe; the queue is drained
// once per frame on the main thread, where each message goes to the first active object of that
// name, to every receiver its components registered for that method.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct Message {
    std::string objectName;
    std::string methodName;
    std::string argument;
};

class MessageQueue {
public:
    // Posts to the current runtime's queue. Safe from any thread.
    static void Send(std::string objectName, std::string methodName, std::string argument);

    void Post(Message message);
    // Delivers everything posted so far; messages posted while delivering wait for the next
    // frame. A message for no object or no receiver is logged as a warning.
    void Drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<Message> messages_;
};

}  // namespace engine
