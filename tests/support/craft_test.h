#pragma once

#include "craft/craft_state_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/manager/physics_personal_manager.h"
#include "support/crafts.h"
#include "support/engine_test.h"

/// A test in the editor, opened on an empty slot with the built content installed. There is no server.
class CraftTest : public EngineTest {
protected:
    using PLAY_MODE = velmor::physics::craft::PLAY_MODE;
    using Document = velmor::physics::craft::PhysicsPersonalManager::Document;

    explicit CraftTest(glm::ivec2 screen = {1280, 720});

    /// Replaces the editor's craft, as opening a stored one does; the undo list is left as it is.
    void Open(Document craft);
    /// Taps the play button; returns in the frame in which the play starts.
    void Play();
    /// Taps the button that ends a test play, and waits for the editor.
    void BackToEditor();
    /// Declines the upload that the editor offers after a cleared test play, and waits for the editor.
    void DeclineUpload();
    /// Runs frames until the play mode is that, no dialog shows and input is unlocked.
    void WaitFor(PLAY_MODE mode);

    /// Adds a part as the parts list does; gives the selection after that.
    Ref<CraftParts> AddFromList(const std::string& uuid);
    /// Saves the editor's parts and gives the document, less its save time.
    static Json Saved();

    /// The active part of that name; throws when there is none.
    static Ref<velmor::physics::craft::PhysicsParts> Part(std::string_view name);
    static Vec2 PositionOf(std::string_view name) { return Part(name)->object()->Position(); }
    /// Of a point in the field.
    static Vec2 PixelOf(Vec2 world);
};
