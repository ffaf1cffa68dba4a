// vesk-fuzz CORPUS [LIBFUZZER OPTION...]: feeds the reader that the corpus folder is named after.

#include <cstdint>
#include <filesystem>

#include "platform/core/files.h"
#include "tests/faults/readers.h"

namespace {

/// Never destroyed: libFuzzer ends the process from the middle of its loop.
Faults::Reader* reader = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    const std::filesystem::path corpus = (*argv)[1];
    reader = Faults::Reader::Make(corpus.filename().string()).release();
    Platform::Files::Replace(corpus / "sample", reader->Sample());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reader->Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
