/*
 * Fills the app's id and the escaped title into the configured address and opens it.
 */
#include "shell/menu/mirrativ_link.h"

#include <cctype>

#include "platform/links.h"

namespace velmor::brix {
namespace {

void Replace(std::string& text, std::string_view mark, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains the mark itself
    // cannot cause an endless loop.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

}  // namespace

void MirrativLink::OnPress() {
    std::string title = platform::Links::Escape(defaultTitle);
    for (char& letter : title) letter = static_cast<char>(std::toupper(letter));
    std::string address = platform::Links::Address(URL);
    Replace(address, "{0}", APP_ID);
    // Comes last, so a "{0}" within the title would stay as it is.
    Replace(address, "{1}", title);
    Log::Info("{}", address);
    platform::Links::Open(address);
}

}  // namespace velmor::brix
