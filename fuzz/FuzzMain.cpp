#include "FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

// Indexed by the first input byte. Append new targets at the end so that
// saved corpora keep reaching the target they were found for.
constexpr void (*kTargets[])(QByteArrayView) = {
    FuzzAesDecryptHex,     // 0
    FuzzKeyedHexDecrypt,   // 1
    FuzzLoadWinsXml,       // 2
    FuzzReadFrameTemplate, // 3
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || data[0] >= std::size(kTargets))
        return -1; // not worth keeping in the corpus
    kTargets[data[0]](QByteArrayView(data + 1, qsizetype(size - 1)));
    return 0;
}
