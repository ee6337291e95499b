/*
 * Forwards social and review requests to the current platform plug-in. Initialize turns on two
 * flags, one for the social calls and one for the review calls, and each call tests its own flag
 * before it touches the plug-in. Nothing here turns a flag off again.
 */
#include "app/bridges/sns_manager.h"

#include "engine/io/settings.h"
#include "engine/prelude.h"
#include "platform/plugins.h"

namespace {

using platform::Plugins;

/// The social plug-in, and the review plug-in apart from it, so that either can be missing alone.
Global<bool> g_initialized, g_reviewInitialized;

// The consumer key and secret are read from the settings at each request, not kept here.
std::string ConsumerKey() { return Settings::Get("share.twitter_consumer_key"); }
std::string ConsumerSecretKey() { return Settings::Get("share.twitter_consumer_secret"); }

}  // namespace

void SNSManager::Initialize() {
    if (*g_initialized) return;
    *g_initialized = true;
    *g_reviewInitialized = true;
}

void SNSManager::OAuthRequest() {
    if (*g_initialized) Plugins::Current().RequestOAuth(ConsumerKey(), ConsumerSecretKey());
}

// The flag is tested first, so before Initialize the answer is false and the plug-in is not asked.
bool SNSManager::IsAccessTwitter() { return *g_initialized && Plugins::Current().IsAccessTwitter(); }

// The overload without a picture arrives here with empty `pngBytes`.
void SNSManager::PostTweet(const std::string& text, const std::string& pngBytes, const std::string& lang) {
    if (*g_initialized) Plugins::Current().PostTweet(text, pngBytes, lang);
}

void SNSManager::PostLine(const std::string& text, const std::string& localPath, const std::string&) {
    if (*g_initialized) Plugins::Current().PostLine(text, localPath);
}

void SNSManager::AlertView(const std::string&, const std::string& msg) {
    if (*g_initialized) Plugins::Current().ToastView(msg);
}

void SNSManager::ViewReviewDialog(const std::string& layout, const std::string& mailTitle,
                                  const std::string& mailAddress, const std::string& reviewPath,
                                  const std::vector<std::string>&) {
    if (*g_reviewInitialized) Plugins::Current().showRequestReview(layout, mailTitle, mailAddress, reviewPath);
}

// While the review flag is off the state is 1, not 0, so a caller that polls must expect 1 without
// any dialog.
int SNSManager::GetReviewDialogState() { return *g_reviewInitialized ? Plugins::Current().getDialogState() : 1; }

void SNSManager::SendFeedback(const std::string& mailTitle, const std::string& mailAddress,
                              const std::string& mainText) {
    if (*g_reviewInitialized) Plugins::Current().SendFeedBack(mailTitle, mailAddress, mainText);
}
