/*
 * Loads translated texts from an XML file and registers them one by one with the native plug-in,
 * where the order of registration gives each text its number. InitData first registers a
 * placeholder and then lets LoadXml add the file's entries. It also reduces the device's language
 * to one of two codes, which is kept after the first question.
 */
#include "app/bridges/system_language_manager.h"

#include <pugixml.hpp>

#include "engine/io/http.h"

namespace {

using platform::Plugins;
using Manager = SystemLanguageManager;

/// In the order of Plugins::Translations.
constexpr struct {
    // `code` is compared with the device language and `element` names the child in the XML.
    // LoadXml indexes this table by translation slot, so it needs a row for each slot.
    const char *code, *element;
} kLanguages[] = {{Manager::JP, Manager::INDEX_JP}, {Manager::EN, Manager::INDEX_EN}, {Manager::FR, Manager::INDEX_FR},
                  {Manager::IT, Manager::INDEX_IT}, {Manager::DE, Manager::INDEX_DE}, {Manager::ES, Manager::INDEX_ES},
                  {Manager::PR, Manager::INDEX_PR}, {Manager::ZH, Manager::INDEX_ZH}, {Manager::TW, Manager::INDEX_TW},
                  {Manager::KR, Manager::INDEX_KR}};

}  // namespace

Ref<SystemLanguageManager> SystemLanguageManager::instance() {
    if (_instance) return _instance;
    Ref<Object> holder = Object::Find("ExtendUtil");
    if (!holder) holder = Object::Create("ExtendUtil");
    // The cached reference is reused in later scenes, so its object has to outlive this one.
    holder->KeepAcrossScenes();
    return _instance = holder->GetOrAdd<SystemLanguageManager>();
}

Task SystemLanguageManager::InitData() {
    // Must come first: "Error" takes number 0, so the file's first entry becomes number 1.
    // Swapping the steps would shift the numbers.
    InitNative();
    co_await instance()->StartTask(instance()->LoadXml(CreateNativeDataPath("system_text.xml")));
}

void SystemLanguageManager::InitNative() {
    Plugins::Translations errors;
    errors.fill("Error");
    Plugins::Current().registerData(errors);
}

void SystemLanguageManager::RegisterData(const Plugins::Translations& data) {
    Log::Info("REGISTER");
    Plugins::Current().registerData(data);
}

std::string SystemLanguageManager::GetText(int index) { return Plugins::Current().getText(index); }

std::string SystemLanguageManager::GetDeviceLanguage() {
    // Any code but "ja_JP" counts as English, so "fr_FR" gives "en_US".
    if (language->empty()) *language = Plugins::Current().getDeviceLanguage() == JP ? JP : EN;
    return *language;
}

// GetDeviceLanguage yields JP or EN, so the result is "ja" or "en".
std::string SystemLanguageManager::getLanguageIndex() {
    for (const auto& [code, element] : kLanguages)
        if (GetDeviceLanguage() == code) return element;
    return INDEX_EN;
}

std::string SystemLanguageManager::CreateNativeDataPath(const std::string& origin) { return Http::PackageUrl(origin); }

Task SystemLanguageManager::LoadXml(std::string address) {
    const HttpRequest request = HttpRequest::Get(address);
    co_await WaitUntil([&] { return request.IsDone(); });

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(request.Body().data(), request.Body().size());
    if (!parsed) {
        // A request that failed without a body does not parse either, so this branch covers both
        // cases and prefers the request's own error.
        Log::Error("Cannot read the native texts: {}",
                   request.Error().empty() ? parsed.description() : request.Error());
        co_return;
    }
    pugi::xpath_node_set entries = document.select_nodes("//entry");
    // An XPath result need not be in document order, and the texts are numbered by their place in
    // the file.
    entries.sort();
    for (const pugi::xpath_node& entry : entries) {
        Plugins::Translations texts;
        // A missing element gives an empty string, so the other languages keep their slots.
        for (size_t i = 0; i < texts.size(); ++i) texts[i] = entry.node().child(kLanguages[i].element).text().get();
        RegisterData(texts);
    }
}
