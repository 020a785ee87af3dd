// Any text loads into a grid or fails with GridFileError; a grid that loaded
// holds no more than MaxGridCells cells and saves to a text that loads back
// to the same grid.
#include "BrisvaneStrgrid.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TextGrid grid;
    try {
        loadgridText(grid, {reinterpret_cast<const char *>(data), size});
    } catch (const GridFileError &) {
        return 0;
    }
    if (std::int64_t{grid.colCount()} * grid.rowCount() > MaxGridCells)
        std::abort();
    TextGrid back(7, 7);
    loadgridText(back, savegridText(grid));
    if (!(back == grid))
        std::abort();
    return 0;
}
