/*
 * Handles the presses of the cursor's buttons and lays the buttons out on a ring. One pointer id,
 * shared by all buttons, decides which finger counts; its press, drags and lift are passed on to
 * the virtual handlers together with the current selection. That selection is fetched anew for
 * each event, because it can change or go while the button is held. The layout moves buttons off
 * places that would cover the part.
 */
#include "editor/selection/select_action_base.h"

#include <array>

#include "craft/parts/craft_parts.h"
#include "craft/tags.h"
#include "editor/selection/select_cursor.h"

using velmor::physics::craft::define::Tag;

namespace {

constexpr Color kNormalColor{0, 1, 1, 1}, kPushColor{1, 0.92f, 0.016f, 1};

constexpr int kPlaceCount = 12;
constexpr float kNear = 36, kFar = 108;
// Four places to a side, with the corners shared. Neighbours are 72 apart, so buttons of 66 leave
// a gap of 6 between them.
constexpr std::array<Vec2, kPlaceCount> kPlaces{{{-kFar, kFar},
                                                 {-kNear, kFar},
                                                 {kNear, kFar},
                                                 {kFar, kFar},
                                                 {kFar, kNear},
                                                 {kFar, -kNear},
                                                 {kFar, -kFar},
                                                 {kNear, -kFar},
                                                 {-kNear, -kFar},
                                                 {-kFar, -kFar},
                                                 {-kFar, -kNear},
                                                 {-kFar, kNear}}};
/// Half the side of the square around a part's middle that no button covers.
constexpr float kClearance = 28;

// Searches outwards in both directions, clockwise first: for place 0 it tries 1, 11, 2, 10 and so
// on up to 6. `wanted` itself is not tested, as the caller knows it is taken. If nothing is free
// it is returned all the same, and two buttons then overlap.
int NearestFree(const std::array<bool, kPlaceCount>& isTaken, int wanted) {
    for (int distance = 1; distance <= kPlaceCount / 2; ++distance)
        for (const int place : {(wanted + distance) % kPlaceCount, (wanted + kPlaceCount - distance) % kPlaceCount})
            if (!isTaken[place]) return place;
    return wanted;
}

}  // namespace

void SelectActionBase::Arrange(const std::vector<Ref<SelectActionBase>>& _actions, Vec2 _part) {
    std::array<bool, kPlaceCount> isTaken;
    // Places too close to the part count as taken from the start. With the part in the middle, at
    // (0, 0), none are.
    for (int place = 0; place < kPlaceCount; ++place)
        isTaken[place] = Rect::Around(kPlaces[place], Vec2(kSize)).Grown(kClearance).Contains(_part);
    const auto put = [&](const SelectActionBase& action, int place) {
        isTaken[place] = true;
        action.area()->SetAnchoredPosition(kPlaces[place]);
    };

    // Displaced buttons wait until the others are placed, or one could take a place that a later
    // button prefers and would have got.
    std::vector<Ref<SelectActionBase>> displaced;
    for (const Ref<SelectActionBase>& action : _actions) {
        if (!action->object()->ActiveSelf()) continue;
        if (isTaken[action->m_Place])
            displaced.push_back(action);
        else
            put(*action, action->m_Place);
    }
    for (const Ref<SelectActionBase>& action : displaced) put(*action, NearestFree(isTaken, action->m_Place));
}

bool SelectActionBase::IsCordEnd(const CraftParts& _parts) { return _parts.object()->Tag() == Tag::TAG_ELASTIC_CODE; }

bool SelectActionBase::HasPartner(const CraftParts& _parts) { return IsCordEnd(_parts) && _parts.CordPartner(); }

void SelectActionBase::AwakeProcess() {
    m_Image = object()->FindChild("Icon")->Get<ui::Image>();
    ChangeColor(false);
}

void SelectActionBase::ChangeColor(bool _isPush) { m_Image->color = _isPush ? kPushColor : kNormalColor; }

// May run while the finger is still down, as when DeselectParts calls it. The pointer id is kept,
// so the button stays held until that finger lifts.
void SelectActionBase::PushRelease() {
    m_IsDrag = false;
    ChangeColor(false);
}

void SelectActionBase::OnPointerDown(const PointerEvent& event) {
    // The id is static: while one button is held, a press on another is ignored too.
    if (*m_PointerID >= 0) return;
    *m_PointerID = event.id;
    m_IsDrag = false;
    if (const Ref<CraftParts> selected = SelectCursor::GetSelectParts()) PointerDown(event, *selected);
    ChangeColor(true);
}

void SelectActionBase::OnDrag(const PointerEvent& event) {
    if (event.id == *m_PointerID && SelectCursor::IsSelect()) PointerDrag(event, *SelectCursor::GetSelectParts());
}

void SelectActionBase::OnPointerUp(const PointerEvent& event) {
    if (event.id != *m_PointerID) return;
    *m_PointerID = -1;
    // Updates which buttons are shown before IsLive is asked below.
    SelectCursor::Reselect();
    // Comes before PointerUp, so that a drag has its undo entry before the button's own action
    // changes anything more.
    SelectCursor::RecordGesture();
    // A second finger may have selected something else meanwhile, which this button does not suit.
    if (!event.cancelled && IsLive()) {
        if (const Ref<CraftParts> selected = SelectCursor::GetSelectParts())
            PointerUp(event, *selected);
        else
            PointerUpUnselected(event);
    }
    PushRelease();
}
