#include <cstdlib>
#include <cstring>
#include <random>

#include "app/dialogs/dialog_manager.h"
#include "craft/manager/parts_manager.h"
#include "engine/render/graphics.h"
#include "support/craft_scene.h"
#include "support/crafts.h"

using namespace velmor::physics::craft;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

std::optional<Json> Parse(const uint8_t* data, size_t size) {
    return ParseJson({reinterpret_cast<const char*>(data), size});
}

/// One application serves every input; the fuzzer looks for leaks after each.
CraftScene& Scene() {
    static CraftScene& scene = *new CraftScene(CraftOf({}));
    // It cannot be ended at exit, where statics that it needs are gone, and must not count as a leak either.
    [[maybe_unused]] static const int atExit = std::atexit([] {
        std::filesystem::remove_all(scene.folder.Path());
        std::_Exit(EXIT_SUCCESS);
    });
    return scene;
}

/// False when the game has told the player that the craft cannot be loaded.
bool Reaches(Driver& driver, PLAY_MODE mode) {
    const auto hasFailed = [] { return bool(Object::Find("DialogCommon")); };
    driver.RunUntil([&] { return hasFailed() || (CraftStateManager::PlayMode() == mode && DialogManager::IsClose()); });
    return !hasFailed();
}

void EditAndPlay(Driver& driver) {
    if (!Reaches(driver, PLAY_MODE::CRAFT)) return;
    driver.TapAt({640, 360});
    Graphics::PrepareFrame();
    driver.Tap("PushButtonPhysicsMode");
    if (!Reaches(driver, PLAY_MODE::PHYSICS)) return;
    driver.Frames(8);
    driver.Stroke({{-5, 4}, {0, 4.5f}, {5, 4}});
    driver.Frames(40);
    Graphics::PrepareFrame();
}

void CollectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured())
        for (Json& inner : value) CollectValues(inner, values);
}

}  // namespace

/// Whatever document the reader accepts is opened in the editor and played: nothing may crash, throw or hang.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto document = std::make_shared<PartsStorageManager>();
    try {
        document->ParseFromJSON(Parse(data, size).value_or(Json()));
    } catch (const JsonError&) {
        return -1;
    }

    CraftScene& scene = Scene();
    scene.StartOver(document);
    EditAndPlay(scene.driver);
    for (const std::string& error : scene.log.Errors()) {
        fmt::print(stderr, "{}\n", error);
        std::abort();
    }
    scene.log.Clear();
    return 0;
}

/// Changed bytes are seldom JSON, so this mostly changes values instead.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    auto document = Parse(data, size);
    if (!document || random() % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    std::vector<Json*> values;
    CollectValues(*document, values);
    Json& target = *values[random() % values.size()];
    std::erase_if(values, [&](const Json* other) { return other->type() != target.type(); });
    constexpr int64_t kNumbers[] = {0, 1, -1, 2, 3, 4, 50, 999, -1000, 180000, 1000000, INT32_MAX, INT32_MIN};

    if (target.is_boolean())
        target = !target.get<bool>();
    else if (target.is_number() && random() % 4 != 0)
        target = kNumbers[random() % std::size(kNumbers)];
    else if (target.is_string() && random() % 4 == 0)
        target = std::to_string(random() % 500);
    else
        target = Json(*values[random() % values.size()]);

    const std::string text = WriteJson(*document);
    if (text.size() > maxSize) return size;
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
