#pragma once

#include "online/connectors/scene_connector.h"

/// Moves an account between devices: the old one asks for a code, the new one presents it and gets the identity.
class HandoffCodeConnector final : public SceneConnector<HandoffCodeConnector> {
public:
    static constexpr char kName[] = "HandoffCodeConnector";

    static void StartCreateHandoffCode() { Instance()->StartTask(Instance()->CreateHandoffCode()); }
    /// On the title, the start-up goes on from there; anywhere else the title is loaded.
    static void StartHandoff(std::string _handoffCode);

    bool IsHandoffRunning() const { return m_Handoff.IsRunning(); }
    /// An account was taken over, whether or not the server has been told to finish with the old device.
    bool IsHandoffFinish() const { return m_IsHandoffFinish; }

private:
    Task CreateHandoffCode();
    Task Handoff(std::string _handoffCode);

    TaskHandle m_Handoff;
    bool m_IsHandoffFinish = false;
};
