// Whatever is accepted as a bundle names only plain files, and survives being packed again.
#include <stdexcept>

#include "engine/files/file_name.h"
#include "game/services/cloud_save/monolith.h"
#include "tools/fuzz/fuzz_target.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Daub;
    const std::optional<SaveTable> table = UnpackMonolith({data, data + size});
    if (!table) return 0;
    for (const SaveTable::Entry& entry : table->Entries()) {
        if (!IsPlainFileName(entry.fileName)) throw std::logic_error("a path got through");
    }
    const std::optional<SaveTable> again = UnpackMonolith(PackMonolith(*table));
    if (!again || again->Entries() != table->Entries()) throw std::logic_error("packing changed the table");
    return 0;
}
