#pragma once

#include <array>

#include "engine/prelude.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

/// The editor's background grid, drawn by the camera on its object. It gets coarser as the view gets wider.
class GridManager final : public Component {
public:
    static constexpr char kLayer[] = "GridLine";

    /// The holders of the fine, the medium and the coarse lines.
    std::array<Ref<Object>, 3> m_GridParant;

    static void ViewGrid(bool _isView);
    /// Shifts the lines by (x, y) and fits them to a camera of that size.
    static void ChangeCameraScale(float _x, float _y, float _size);
    /// Lines out of view are switched off while the view cannot change.
    static void StartGridSetting();
    static void HideLineDelete();

    void OnCreate() override;
    void OnStart() override { SetGridLine(); }

private:
    static constexpr Color m_GridColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr float m_GridWidth = 0.02f;

    void SetGridLine();
    void CreateGridLine(int _index, Vec2 _start, Vec2 _end);
    void ChangeGridWidth(float _size);

    static inline Ref<GridManager> m_Instance;
    Ref<Camera> m_GredCamera;
    /// The medium and the coarse lines.
    std::vector<Ref<LineRenderer>> m_GridList_1, m_GridList_2;
};
