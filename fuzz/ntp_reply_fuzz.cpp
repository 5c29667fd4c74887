// libFuzzer target for the network clock's reply check: the first 8 bytes are the origin the
// request carried, the rest is the reply. Anything taken must really be a server's answer to that
// request (size, header, stratum, origin, a transmit time); everything else is ignored.
#include <cstddef>
#include <cstdint>
#include <span>

#include "services/NtpRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    std::uint64_t origin = 0;
    for (int i = 0; i < 8; ++i) origin = (origin << 8) | data[i];
    const std::span<const std::uint8_t> reply(data + 8, size - 8);
    const auto time = popshop::NtpRequest::ParseReply(reply, origin);
    if (!time) return 0;
    const int leap = reply[0] >> 6, version = (reply[0] >> 3) & 7, mode = reply[0] & 7, stratum = reply[1];
    std::uint64_t echoed = 0;
    for (int i = 24; i < 32; ++i) echoed = (echoed << 8) | reply[i];
    bool transmit = false;
    for (int i = 40; i < 48; ++i) transmit = transmit || reply[i] != 0;
    if (reply.size() < 48 || leap == 3 || (version != 3 && version != 4) || mode != 4 || stratum < 1 || stratum > 15 ||
        echoed != origin || !transmit)
        __builtin_trap();  // a reply that should have been ignored was taken
    return 0;
}
