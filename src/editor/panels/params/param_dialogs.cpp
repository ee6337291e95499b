/*
 * Carries the selection's settings into a dialog's controls, and back on OK. Init has the derived
 * class fill the controls; PushBottonOK has it apply them and passes the records it returns on as
 * the undo entry. The part dialog spreads both steps over a list of panels, while the cord dialog
 * works its two sliders itself.
 */
#include "editor/panels/params/param_dialogs.h"

#include "craft/parts/elastic_cord_object.h"
#include "editor/history/history_manager.h"
#include "editor/panels/params/force_panels.h"
#include "editor/panels/params/parts_param_move.h"
#include "editor/panels/params/toggle_panels.h"
#include "editor/screens/craft_mode_ui_manager.h"
#include "editor/selection/select_cursor.h"

using namespace velmor::physics::craft;

namespace {

// Calls the same static function on the panels from left to right. `changed` is handed along, so
// it stays true once one panel has changed the part, and the later panels still run.
template <class... Panels>
struct PanelList {
    static void SetParam(CraftParts& selection) { (Panels::SetParam(selection), ...); }
    static bool UpdatePartsParam(bool changed, CraftParts& part) {
        ((changed = Panels::UpdatePartsParam(changed, part)), ...);
        return changed;
    }
    static void ResetToggle() { (Panels::ResetToggle(), ...); }
};

/// In the order in which they are applied.
using AllPanels =
    PanelList<PartsParamAxis, PartsParamMove, PartsParamWeight, PartsParamGravityScale, PartsParamDesplay,
              PartsParamTarget, PartsParamBounsiness, PartsParamFriction, SubParamAreaEffector, SubParamPointEffector>;

}  // namespace

void SelectionDialog::Init() {
    m_Selection = SelectCursor::GetSelectParts();
    // With nothing selected m_IsInit stays set, so changes to the dialog's own controls offer no
    // OK.
    if (!m_Selection) return;
    Fill(*m_Selection);
    m_IsInit = false;
}

void SelectionDialog::PlaceButtons(Side _ok) const {
    // At a width of 400 the buttons are 200 wide and sit at 100 and -100; the sign of the side
    // decides where OK goes.
    const float width = area()->Size().x, okX = static_cast<float>(_ok) * width / 4;
    for (const auto& [button, x] : {std::pair{m_ButtonOk, okX}, {m_ButtonCancel, -okX}}) {
        button->SetWidth(width / 2);
        button->SetAnchoredPosition({x, 0});
    }
}

void SelectionDialog::PushBottonOK() {
    Click();
    // A new part whose model was slow to load may have taken the selection.
    if (!SelectCursor::IsSelect(m_Selection)) return CloseDialog();
    // Without an offered OK there is only the click, and the dialog stays open.
    if (!IsOkOffered()) return;

    const Records edited = Apply(*m_Selection);
    SelectCursor::Reselect();
    CraftModeUIManager::CheckGotoPysics();
    OfferOk(false);
    // Empty records mean that nothing changed, and then no undo entry is made.
    if (!edited.empty()) HistoryManager::SetHistorys(edited);
    CloseDialog();
}

void SelectionDialog::PushBottonCancel() {
    Click();
    CloseDialog();
}

void PartsParamUIManager::Fill(CraftParts& _selection) {
    PlaceButtons(Side::Right);
    AllPanels::SetParam(_selection);
}

SelectionDialog::Records PartsParamUIManager::Apply(CraftParts& _selection) {
    bool changed = false;
    if (_selection.object()->Tag() == define::Tag::TAG_GROUP_TEMP) {
        // The state to go back to is taken before the first member changes.
        HistoryManager::SetTemporarily(_selection.GetDeployDataList());
        for (const Ref<CraftParts>& member : _selection.Members<CraftParts>())
            changed = AllPanels::UpdatePartsParam(changed, *member);
        _selection.InitGroupTemp(std::nullopt);
    } else {
        changed = AllPanels::UpdatePartsParam(false, _selection);
    }
    // The touched marks and default switches must last until the last member has been served, so
    // they are reset only here.
    AllPanels::ResetToggle();
    return changed ? _selection.GetDeployDataList() : Records();
}

void ElasticParamUIManager::ShowChange(const ui::Slider& _slider, ui::Text& _text) const {
    // The text follows changes made by code too, but only the player's offer OK.
    _text.text = DecimalText(_slider.Value());
    if (IsPlayerChange()) OfferOk();
}

void ElasticParamUIManager::Fill(CraftParts& _selection) {
    PlaceButtons(Side::Left);
    const ElasticCordData& cord = _selection.ElasticCord()->GetElasticCordData();
    m_ExtendSlider->SetValue(static_cast<float>(cord.ExtendValue));
    m_ShrinkSlider->SetValue(static_cast<float>(cord.ShrinkValue));
}

SelectionDialog::Records ElasticParamUIManager::Apply(CraftParts& _selection) {
    // The snapshot from selecting holds only this end, and undo must restore both.
    HistoryManager::SetTemporarily(_selection.GetDeployDataWithPartner());
    // Fractions are dropped: 30.7 is stored as 30.
    _selection.ElasticCord()->UpdateSpring(static_cast<int32_t>(m_ExtendSlider->Value()),
                                           static_cast<int32_t>(m_ShrinkSlider->Value()));
    return _selection.GetDeployDataWithPartner();
}
