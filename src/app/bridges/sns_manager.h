#pragma once

#include <string>
#include <vector>

/// The bridge to the social and review plug-ins. Before Initialize every call does nothing and gives its empty
/// result; a plug-in's failure reaches the caller.
class SNSManager {
public:
    static void Initialize();

    /// Asks for access to Twitter; poll IsAccessTwitter for the outcome.
    static void OAuthRequest();
    static bool IsAccessTwitter();
    static void PostTweet(const std::string& text, const std::string& lang) { PostTweet(text, {}, lang); }
    static void PostTweet(const std::string& text, const std::string& pngBytes, const std::string& lang);
    static void PostLine(const std::string& text) { PostLine(text, {}, {}); }
    static void PostLine(const std::string& text, const std::string& localPath, const std::string& pngData);

    /// A toast; only the message is shown.
    static void AlertView(const std::string& title, const std::string& msg);

    static void ViewReviewDialog(const std::string& layout, const std::string& mailTitle,
                                 const std::string& mailAddress, const std::string& reviewPath,
                                 const std::vector<std::string>& str);
    static int GetReviewDialogState();
    static void SendFeedback(const std::string& mailTitle, const std::string& mailAddress, const std::string& mainText);
};
