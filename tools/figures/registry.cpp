#include "tools/figures/figures.h"

namespace figures {

std::vector<Entry>& registry()
{
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace figures
