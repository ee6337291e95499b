/*
 * Runs each test in its own application and checks the log when the test ends.
 */
#include "support/engine_test.h"

namespace {

const char* ShotFolder() { return std::getenv("BRIX_SHOTS"); }

}  // namespace

EngineTest::EngineTest(glm::ivec2 screen) {
    options.data = folder / "data";
    options.display.size = screen;
    options.display.mode = ShotFolder() ? DisplayOptions::Mode::Offscreen : DisplayOptions::Mode::Software;
    Restart();
}

EngineTest::~EngineTest() {
    // Ended before the log is read, so that errors logged during shutdown count too.
    driver.reset();
    for (const std::string& error : log.Errors()) {
        const auto excuses = [&](const std::string& part) { return error.find(part) != std::string::npos; };
        if (std::ranges::none_of(m_expectedErrors, excuses)) ADD_FAILURE() << "logged error: " << error;
    }
}

void EngineTest::Restart() {
    // Emplacing destroys the running application before the next is built; the data folder stays,
    // so what was saved carries over.
    driver.emplace(options.display);
    OpenGameData(options);
}

void EngineTest::ExpectError(std::string part) {
    // Looks at the log as it is now, so call this after the error has happened. The excuse also
    // covers later errors with the same text.
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(part)));
    m_expectedErrors.push_back(std::move(part));
}

void EngineTest::Look(std::string_view name) {
    if (ShotFolder()) driver->Shot(fmt::format("{}/{}.png", ShotFolder(), name));
}
