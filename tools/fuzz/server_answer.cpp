// Whatever the cross-promotion server answers, no id that gets through can name a file outside the videos' folder.
#include <stdexcept>

#include "engine/files/file_name.h"
#include "framework/cross_promotion/maelin_server_answer.h"
#include "tools/fuzz/fuzz_target.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Daub;
    const auto answer = MaelinServerAnswer::Parse({reinterpret_cast<const char*>(data), size});
    if (!answer || !answer->ads) return 0;
    for (const MaelinAdData& ad : *answer->ads) {
        if (!IsPlainFileName(ad.adId)) throw std::logic_error("a path got through");
    }
    return 0;
}
