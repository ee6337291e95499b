#pragma once

#include "app/dialogs/dialog_manager.h"
#include "online/webapi/call_manager.h"

/// The base of a component that runs a feature's server calls. It is made on first use, on an object called T::kName,
/// and ends with the scene, as do its tasks.
template <class T>
class SceneConnector : public Component {
public:
    static Ref<T> Instance() {
        if (!m_Instance || m_Instance->IsDoomed()) m_Instance = Object::Create(T::kName)->template Add<T>();
        return m_Instance;
    }

protected:
    using ErrorCode = velmor::physics::craft::webapi::BrixWebApiErrorCode;
    enum class Indicator { Shown, None };

    /// Runs the call, offering a retry after a time-out, gives `onAnswer` the response and disposes of the endpoint.
    template <class API, class OnAnswer>
    static Task Exchange(Ref<API> api, Indicator indicator, OnAnswer onAnswer) {
        co_await WebApiCallManager::ExecWebApi(api, true, std::move(onAnswer), indicator == Indicator::Shown);
        api->Dispose();
    }

    static void ShowBannedWord(Action onClose = {}) {
        DialogManager::StartDialogCommon("その言葉は使えません！", std::move(onClose), "とじる");
    }

    static inline Ref<T> m_Instance;
};
