/*
 * Makes random edits through the editor's own controls and checks that the history can restore
 * each craft it passed through. After an edit the test stores the craft as JSON under the history
 * index; now and then it undoes three steps, and at the end it steps back to the start and forward
 * again, comparing at each position. Craft gathers the state, Looks adds what the records leave
 * out, and Differences ignores changes that rounding explains. The seed is the test's parameter.
 */
#include <random>

#include "app/dialogs/dialog_manager.h"
#include "craft/parts/floor_manager.h"
#include "craft/play/goal_manager.h"
#include "editor/craft_bgm_manager.h"
#include "editor/history/history_manager.h"
#include "editor/selection/select_cursor.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "support/editor_test.h"

namespace {

using namespace velmor::physics::craft;

/// What a record does not say: how each part is shown, members included.
Json Looks() {
    std::map<std::string, Json> looks;
    for (const auto& part : PartsManager::GetTransform()->GetAllInChildren<CraftParts>()) {
        if (part->IsDoomed() || part->object()->Tag() == define::Tag::TAG_GROUP_TEMP) continue;
        // A force zone and its touch reaction both colour it, and the later one wins.
        const bool hasColor = part->PrefabParts() && !part->AreaEffector() && !part->PointEffector();
        const auto sprite = hasColor ? part->PrefabParts()->GetInChildren<SpriteRenderer>() : nullptr;
        const Ref<Object> hinge = part->object()->FindChild("Frame/HingeAxis");
        // Keyed by name, so the order of the parts in the scene makes no difference to a
        // comparison.
        looks[part->object()->Name()] = {
            {"color", sprite ? Json{sprite->color.r, sprite->color.g, sprite->color.b} : Json()},
            {"hinge", hinge && hinge->IsActive()},
            {"cord", bool(part->object()->Get<LineRenderer>())}};
    }
    return looks;
}

/// The craft as it would be saved, with its parts by name. Saving itself would end the selection.
Json Craft() {
    // Also keyed by name. A second record with the same name is not inserted, which fails the
    // test, as one of the two would be missing from the comparison.
    std::map<std::string, Json> parts;
    for (const Ref<CraftParts>& part : PartsManager::TopLevelParts())
        for (const auto& record : part->GetDeployDataList())
            EXPECT_TRUE(parts.emplace(record->ObjectName(), JsonKeys::Encode(*record)).second)
                << "a name is used twice";
    return {{"parts", parts},
            {"looks", Looks()},
            {"goal", GoalManager::ToJSON()},
            {"floor", FloorManager::ToJSON()},
            {"music", CraftBGMManager::ToJSON()}};
}

/// Whether rounding down to thousandths explains that a stored number of a record has changed.
bool IsRounding(const Json& record, const std::string& key, double now) {
    // Must come before the record is read by key: for a colour the parent is an array and the key
    // an index such as "0", which ends here.
    if (!key.starts_with("parts_pos_") && !key.starts_with("parts_rot_") && !key.starts_with("parts_scale_"))
        return false;
    const double was = record[key];
    // A cord end is attached in the space of its part, whose scale may be a twentieth and is rounded too.
    const double slack =
        record.contains("parts_elastic_cord") && !key.starts_with("parts_rot_") ? 30 + std::abs(was) / 50 : 2;
    // The remainder makes angles on both sides of a full turn neighbours: from 0 to 359999 is a
    // change of -1, not of 359999.
    return std::abs(std::remainder(now - was, 360'000)) <= slack;
}

/// A line for each value that differs by more than that.
std::string Differences(const Json& expected, const Json& actual) {
    std::string lines;
    // The diff is a list of JSON Patch operations. An added or removed value always counts as a
    // difference; a replaced one is excused only if it is a number and IsRounding accepts it.
    for (const Json& change : Json::diff(expected, actual)) {
        const Json::json_pointer path(change["path"].get<std::string>());
        if (change["op"] != "replace")
            lines += change.dump() + '\n';
        else if (!change["value"].is_number() ||
                 !IsRounding(expected[path.parent_pointer()], path.back(), change["value"]))
            lines += fmt::format("{} was {}\n", change.dump(), expected[path].dump());
    }
    return lines;
}

class RandomEditsTest : public testing::WithParamInterface<int>, public EditorTest {
protected:
    void Edit() {
        using Self = RandomEditsTest;
        // One of twenty entries is drawn, so an edit that is listed twice, such as Pull, comes up
        // twice as often.
        constexpr void (Self::* edits[])() = {
            &Self::Add,       &Self::SelectOne,      &Self::SelectOne, &Self::SelectMany, &Self::Move,
            &Self::Pull,      &Self::Pull,           &Self::Group,     &Self::Group,      &Self::Attach,
            &Self::Attach,    &Self::Detach,         &Self::Copy,      &Self::DragCopy,   &Self::Delete,
            &Self::SetValues, &Self::ChangeSettings, &Self::TryOut,    &Self::EditText,   &Self::SetValues};
        (this->*OneOf(edits))();
        // TryOut leaves craft mode for a while, and the test reads the craft right after this
        // method, so the editor has to be back first.
        WaitFor(PLAY_MODE::CRAFT);
        Frames(2);
    }

    bool Chance(unsigned oneIn) { return m_random() % oneIn == 0; }

private:
    float Between(float low, float high) {
        // A draw of 2500 for the range from -4 to 4 gives -4 + 8 * 0.25 = -2.
        return low + (high - low) * static_cast<float>(m_random() % 10'000) / 10'000;
    }
    // Braces fix the order of evaluation, so x is drawn before y.
    Vec2 Within(float reach) { return {Between(-reach, reach), Between(-reach, reach)}; }
    template <class Range>
    std::ranges::range_value_t<Range> OneOf(const Range& range) {
        return range[m_random() % std::size(range)];
    }
    // Needs a selection as well as the object. A handle that is no button counts as soon as it is
    // found, while a button must also be enabled.
    static bool Offers(std::string_view button) {
        const Ref<Object> object = Object::Find(button);
        return SelectCursor::IsSelect() && object &&
               (!object->Get<ui::Button>() || object->Get<ui::Button>()->Enabled());
    }
    // An edit that is not offered does nothing. The test allows for that: the history index then
    // stays the same and so must the craft.
    void TapIfOffered(std::string_view button) {
        if (Offers(button)) driver->Tap(button);
    }
    /// Of the selection, if it is in the field.
    static std::optional<Vec2> Grip() {
        if (!SelectCursor::IsSelect()) return {};
        const Vec2 place = SelectCursor::GetSelectParts()->object()->Position();
        // A part at (7, 0) lies outside this field and gives no grip, so MoveTo and DragCopy leave
        // it alone.
        return Rect{{-6, -4.8f}, {6, 4.8f}}.Contains(place) ? std::optional(PixelOf(place)) : std::nullopt;
    }
    void MoveTo(Vec2 place) {
        if (!Grip()) return;
        BeginDrag(*Grip());
        driver->Move(0, PixelOf(place) + Vec2(6, 0));
        driver->Up(0);
    }

    void Add() {
        constexpr const char* types[] = {"1", "2", "120", "123", "239", "240", "241", "375", "375", "433", "434"};
        AddFromList(OneOf(types));
    }
    void SelectOne() {
        PartsManager::DeselectParts();
        PartsManager::SortParts();
        // The list is empty after a Delete that cleared the craft, and OneOf would then take a
        // remainder by zero.
        if (const auto parts = PartsManager::TopLevelParts(); !parts.empty()) PartsManager::SelectParts(OneOf(parts));
    }
    // Drags a box from just outside a random corner of the field to a point near the middle. From
    // (-6.2, 4.9) to (1, -1), for example, it covers the upper left quarter and a little more.
    void SelectMany() { DragBox(Vec2(6.2f, 4.9f) * Vec2(Chance(2) ? 1 : -1, Chance(2) ? 1 : -1), Within(2)); }
    void Move() { MoveTo(Within(4)); }
    void Pull() {
        constexpr const char* handles[] = {
            "SelectActionRotation", "SelectActionRotation15",       "SelectActionScale",
            "SelectActionScaleAll", "SelectActionElasticScaleCord", "SelectActionAreaEffectorRotation"};
        std::vector<const char*> offered;
        // Filtered before the draw, so that a handle is pulled whenever at least one is offered.
        std::ranges::copy_if(handles, std::back_inserter(offered), Offers);
        if (!offered.empty()) DragButton(OneOf(offered), {Within(60), Within(60)});
    }
    void Group() {
        if (!Offers("SelectActionGroup")) SelectMany();
        TapIfOffered("SelectActionGroup");
    }
    void Attach() {
        PartsManager::DeselectParts();
        std::vector<Ref<CraftParts>> ends, others;
        for (const Ref<CraftParts>& part : PartsManager::TopLevelParts())
            (part->ElasticCord() ? ends : others).push_back(part);
        if (ends.empty() || others.empty()) return;
        PartsManager::SelectParts(OneOf(ends));
        // Drops a random cord end within 0.2 of another part on each axis. Detach then taps the
        // link button, if that is offered for the end in its new place.
        MoveTo(Vec2(OneOf(others)->object()->Position()) + Within(0.2f));
        Detach();
    }
    void Detach() { TapIfOffered("SelectActionElasticLink"); }
    void Copy() { TapIfOffered("PushButtonDuplicate"); }
    void DragCopy() {
        if (!Grip() || !Offers("PushButtonDuplicate")) return;
        BeginDrag(*Grip());
        driver->Move(0, PixelOf(Within(4)));
        // A second finger taps the button while the first still holds the part, so the copy is
        // made in the middle of a drag, which then goes on.
        driver->Down(1, driver->Aim("PushButtonDuplicate"));
        driver->Up(1);
        driver->Move(0, PixelOf(Within(4)));
        driver->Up(0);
    }
    void Delete() {
        // One time in ten the whole craft goes, so the other edits must cope with having no parts.
        if (Chance(10))
            PartsManager::AllDeleteParts();
        else
            TapIfOffered("PushButtonPartsDelete");
    }
    void TryOut() {
        if (!Offers("PushButtonTempPhysics")) return;
        driver->Tap("PushButtonTempPhysics");
        Frames(10);
        driver->Tap("PushButtonExit");
    }
    void SetValues() {
        if (!Offers("SelectActionOption") && !Offers("SelectActionElasticOption")) return;
        driver->Tap(Offers("SelectActionOption") ? "SelectActionOption" : "SelectActionElasticOption");
        FillInDialog("PushBottonOK", "PushBottonCancel");
    }
    void ChangeSettings() {
        driver->Tap("PushButtonGoal");
        FillInDialog("PushButtonOK", "PushButtonClose");
    }
    void EditText() {
        if (!Offers("SelectActionTextInput")) return;
        driver->Tap("SelectActionTextInput");
        driver->Fill("m_InputField", std::to_string(m_random()));
        driver->Tap("PushButtonOK");
    }
    /// Sets some of its controls. OK does nothing if that has changed none.
    void FillInDialog(std::string_view ok, std::string_view cancel) {
        driver->Wait(ok);
        // The list is gathered once, but each control is checked at its turn, since changing an
        // earlier one may have switched it off. A drop-down is changed one time in two, other
        // controls one time in six.
        for (const auto& control : DialogManager::ShowingDialog()->object()->GetAllInChildren<ui::Control>()) {
            if (!control || !control->IsLive() || !Chance(control.As<ui::Dropdown>() ? 2 : 6)) continue;
            if (const auto toggle = control.As<ui::Toggle>()) toggle->SetOn(!toggle->IsOn());
            if (const auto slider = control.As<ui::Slider>()) slider->SetValue(Between(slider->Min(), slider->Max()));
            if (const auto list = control.As<ui::Dropdown>())
                list->SetValue(static_cast<int>(m_random() % list->Options().size()));
        }
        // A changed setting may have started to load music, so OK is not tapped before that is
        // done.
        driver->RunUntil([] { return !CraftBGMManager::Instance()->NowLoading(); });
        Frames(2);
        driver->Tap(ok);
        Frames(10);
        // A dialog left open would be in the way of the next edit.
        if (!DialogManager::IsClose()) driver->Tap(cancel);
    }

    std::mt19937 m_random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomEditsTest, EveryStepBackAndForwardGivesTheCraftAsItWas) {
    Open(CraftOf({PartOf("square", "1", {-3, 2}).Angle(30), PartOf("disc", "2", {2, 2}).Target(),
                  PartOf("plank", "1", {0, -3}).Scale({4, 0.5f}).Fixed().Members({PartOf::CordEnd("a", "b", true)}),
                  PartOf::CordEnd("b", "a", false, {4, -1})}));
    std::map<int, Json> crafts{{0, Craft()}};
    const auto isAsItWas = [&] {
        const int position = HistoryManager::HistoryIndex();
        // A position without a stored craft passes. One edit may add several steps, as Attach can
        // by moving and then linking, and only the last of them is stored.
        const std::string lines = crafts.contains(position) ? Differences(crafts[position], Craft()) : "";
        return lines.empty() ? testing::AssertionSuccess()
                             : testing::AssertionFailure() << "at " << position << ":\n"
                                                           << lines;
    };

    // Stops short of fifty positions, where the history starts to drop the oldest and the indices
    // would no longer fit the stored crafts.
    while (HistoryManager::HistoryIndex() < 45) {
        const int before = std::max(HistoryManager::HistoryIndex(), 0);
        Edit();
        const int after = std::max(HistoryManager::HistoryIndex(), 0);
        // After undoing from 10 to 7, an edit that leads to 8 makes the stored crafts 8 to 10
        // obsolete. They go first, as try_emplace would keep the old 8.
        if (after != before) crafts.erase(crafts.upper_bound(before), crafts.end());
        // If the index has not moved, the earlier craft stays, and the comparison below finds a
        // change that the history missed.
        crafts.try_emplace(after, Craft());
        ASSERT_EQ(Differences(crafts[after], Craft()), "") << "an edit was not recorded";
        // From position 3 on there are enough steps for the three undos.
        if (after < 3 || !Chance(25)) continue;
        Undo(3);
        ASSERT_TRUE(isAsItWas());
    }

    OpenHistory();
    while (HistoryManager::HistoryIndex() > 0) {
        StepBack();
        // Record 2 lies between positions 2 and 3. Going back, it is found at the index reached,
        // and going forward at the index before that.
        ASSERT_TRUE(isAsItWas()) << "going back over kind "
                                 << int(HistoryManager::GetHistory(HistoryManager::HistoryIndex())->ActionType);
    }
    while (HistoryManager::HistoryIndex() < HistoryManager::HistorySize()) {
        StepForward();
        ASSERT_TRUE(isAsItWas()) << "going forward over kind "
                                 << int(HistoryManager::GetHistory(HistoryManager::HistoryIndex() - 1)->ActionType);
    }
}

// The end of the range is excluded, so the seeds are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditsTest, testing::Range(0, 3));

}  // namespace
