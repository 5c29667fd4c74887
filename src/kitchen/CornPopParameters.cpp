// The kernel timing tables.
#include "kitchen/CornPopParameters.h"

namespace popshop {

namespace {
// Builds the kernels' two timing tables as constants, so both are ready before any code that runs
// at start-up. One slot number indexes both: slot 19 pops after 14.044 grow units and may then
// take 6.0 - 0.11 * 12 = 4.68 more before it burns.
constexpr std::array<float, CornPopParameters::Length> BurntTimes() {
    std::array<float, CornPopParameters::Length> table{};
    constexpr float firstSlots[] = {6.0f, 5.5f, 5.0f, 4.5f, 4.0f, 3.5f, 3.0f};
    for (int i = 0; i < CornPopParameters::Length; ++i) {
        // The values do not fall steadily over the whole table: slot 6 ends the first run at 3.0,
        // slot 7 starts again at 6.0, and from slot 35 on they stay at 3.0.
        if (i < 7)
            table[i] = firstSlots[i];
        else if (i < 35)
            table[i] = 6.0f - 0.11f * static_cast<float>(i - 7);  // 6.0, 5.89 ... 3.03
        else
            table[i] = 3.0f;
    }
    return table;
}
}  // namespace

// Ten slots to a row, in rising order, so a play with fewer kernels has an earlier last pop.
const std::array<float, CornPopParameters::Length> CornPopParameters::CornPopTimeArray{
    1.0f,    2.495f,  3.99f,   4.841f,  5.691f,  6.456f,  7.222f,  7.911f,  8.6f,    9.22f,
    9.84f,   10.398f, 10.956f, 11.458f, 11.96f,  12.412f, 12.864f, 13.271f, 13.678f, 14.044f,
    14.41f,  14.739f, 15.069f, 15.366f, 15.662f, 15.929f, 16.196f, 16.436f, 16.676f, 16.892f,
    17.109f, 17.303f, 17.498f, 17.673f, 17.848f, 18.006f, 18.163f, 18.305f, 18.447f, 18.575f,
    18.702f, 18.817f, 18.932f, 19.035f, 19.139f, 19.232f, 19.325f, 19.409f, 19.492f, 19.568f,
    19.643f, 19.711f, 19.779f, 19.84f,  19.901f, 19.956f, 20.011f, 20.06f,  20.11f,  20.154f,
    20.199f, 20.239f, 20.279f, 20.315f, 20.351f, 20.383f, 20.416f, 20.445f, 20.474f, 20.501f,
    20.527f, 20.551f, 20.574f, 20.596f, 20.617f, 20.636f, 20.655f, 20.672f, 20.69f,  20.705f,
    20.721f, 20.735f, 20.749f, 20.761f, 20.774f, 20.785f, 20.796f, 20.807f, 20.817f, 20.826f,
    20.835f, 20.843f, 20.852f, 20.859f, 20.866f, 20.873f, 20.88f,  20.886f, 20.892f, 20.897f};

const std::array<float, CornPopParameters::Length> CornPopParameters::CornBurntTimeArray = BurntTimes();

}  // namespace popshop
