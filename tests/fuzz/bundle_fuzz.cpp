#include "driver/driver.h"
#include "engine/io/bundle/asset_bundle.h"

/// Opens a bundle, makes every asset in it, and lets an instance of each template live for a frame.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Driver& driver = *new Driver({.size = {16, 16}, .mode = DisplayOptions::Mode::Software});
    const LogCapture quiet;

    std::shared_ptr<AssetBundle> bundle;
    try {
        bundle = AssetBundle::LoadFromMemory({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const auto& asset : bundle->LoadAll(IsA<ObjectTemplate>)) {
        Destroy(static_cast<ObjectTemplate&>(*asset).Instantiate());
        driver.Frames();
    }
    return 0;
}
