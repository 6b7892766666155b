#pragma once
#include <functional>

// Builds items 0..count-1 on the calling thread and on helper threads (one
// per further core) and hands them to `consume` on the calling thread in index
// order, so that what the caller sees does not depend on the timing of the
// threads. `proceed(k)` is asked on the calling thread just before item k is
// handed over; false ends the loop and drops the items not yet handed over.
// `build` must touch nothing but the data of its own item.
void BuildInOrder(int count, const std::function<void(int)>& build,
                  const std::function<bool(int)>& proceed, const std::function<void(int)>& consume);
