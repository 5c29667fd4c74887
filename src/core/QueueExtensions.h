// QueueExtensions: putting an item at the head of a queue.
#pragma once

#include <cstddef>
#include <queue>
#include <utility>

namespace popshop {

class QueueExtensions {
public:
    QueueExtensions() = delete;

    // Afterwards the item is dequeued first and the former items follow in their old order.
    template <class T, class Container>
    static void EnqueueEnd(std::queue<T, Container>& queue, T item) {
        const std::size_t n = queue.size();
        queue.push(std::move(item));
        for (std::size_t i = 0; i < n; ++i) {
            queue.push(std::move(queue.front()));
            queue.pop();
        }
    }
};

}  // namespace popshop
