#pragma once

#include "app/dialogs/dialog_manager.h"
#include "online/webapi/call_web_api.h"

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

    static inline Ref<T> m_Instance;
};
