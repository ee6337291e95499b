#pragma once

#include <string>

#include "engine/prelude.h"
#include "platform/plugins.h"

/// Hands the texts of "system_text.xml" to the native-text plug-in. The game's own screens do not use them.
class SystemLanguageManager final : public Component {
public:
    /// A text's number is its entry's place in the file, from 1.
    enum class TextIndex {
        UNKNOWN = -1,
        ERROR,
        POST_SUCCESS_TITLE = 7,
        FB_POST_SUCCESS,
        POST_FAILED_TITLE,
        FB_POST_FAILED,
        TWEET_COMPLETE,
        FB_LOGIN_ERROR,
        LOGIN_FAILED,
        CANCELLED,
        SELECT_TWETTER_ACOUNT,
        NEED_ACCESS_TWETTER,
        OFFLINE_ERROR,
        PLEASE_ENTER_YOUR_CODE,
        DATA_HAS_BEEN_TRANSFER,
        PLEASE_UPDATE_ORBO,
        YOUR_ID_IS,
        PELASE_MEMO,
        INVALID_TRANSFER_CODE,
        CASE_SENSITIVE,
        INVALID_REQUEST,
        AUTH_FAILED,
        SERVER_ERROR,
        UNKNOWN_ERROR,
        TRY_AGAIN_LATER,
        CLOSE,
        TAP_TO_ENTER,
        ISSUE_ID,
        CANCEL,
        YES,
        NO,
        WILL_BE_CANCEL_ISSUE_ID,
        ALL_FINISH_DATA_TRANSFER,
        ENTER_ID,
        TRANSFER_ERROR,
        TRANSFER_ERROR_EXPLAIN,
        CONTACT,
        PLEASE_SEND_MAIL_AS_IS,
    };

    // Each language's device code, and the name of its element in the file.
    static constexpr char JP[] = "ja_JP", INDEX_JP[] = "ja";
    static constexpr char EN[] = "en_US", INDEX_EN[] = "en";
    static constexpr char FR[] = "fr_FR", INDEX_FR[] = "fr";
    static constexpr char IT[] = "it_IT", INDEX_IT[] = "it";
    static constexpr char DE[] = "de_DE", INDEX_DE[] = "de";
    static constexpr char ES[] = "es_ES", INDEX_ES[] = "es";
    static constexpr char PR[] = "pt_BR", INDEX_PR[] = "pr";
    static constexpr char ZH[] = "zh_CN", INDEX_ZH[] = "zh";
    static constexpr char TW[] = "zh_TW", INDEX_TW[] = "tw";
    static constexpr char KR[] = "ko_KR", INDEX_KR[] = "kr";

    /// On the object "ExtendUtil", which is made if need be and kept across scenes.
    static Ref<SystemLanguageManager> instance();

    /// Registers text 0 and then the file's. A file that cannot be read is logged and leaves it at that.
    static Task InitData();
    static void InitNative();
    static void RegisterData(const platform::Plugins::Translations& data);

    static std::string GetText(int index);
    static std::string GetText(TextIndex index) { return GetText(static_cast<int>(index)); }
    /// JP or EN.
    static std::string GetDeviceLanguage();
    static std::string getLanguageIndex();
    static std::string CreateNativeDataPath(const std::string& origin);

    /// Registers every entry of the XML file at an address.
    Task LoadXml(std::string address);

private:
    static inline Ref<SystemLanguageManager> _instance;
    static inline Global<std::string> language;
};
