// Work split into numbered blocks, made on several threads and taken in order.
#pragma once

#include <functional>
#include <string>

namespace ferrolin {

// Calls make(block, text) for each block from 0 to count - 1, with `text` empty, on up to
// `threads` threads, and take(text) with each block's text in block order on the calling
// thread. Only a few blocks wait to be taken at any time. An exception from make or take
// stops the work and leaves the function once every thread has ended.
void MakeInOrder(int count, int threads, const std::function<void(int, std::string&)>& make,
                 const std::function<void(std::string&)>& take);

}  // namespace ferrolin
