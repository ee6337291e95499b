/*
 * Carries out the buttons that act on a tap: grouping, linking cords, opening parameter panels and
 * editing text. The base class reports the lift, SelectActionTap plays the sound and calls Act,
 * and the subclasses hand the work to PartsManager, the UI manager or a dialog. Text editing alone
 * goes on after the tap, as its result is picked up by a later update.
 */
#include "editor/selection/tap_actions.h"

#include <algorithm>

#include "app/dialogs/dialog_text_input.h"
#include "app/sound_manager.h"
#include "craft/manager/parts_manager.h"
#include "craft/parts/elastic_cord_object.h"
#include "craft/tags.h"
#include "editor/history/history_manager.h"
#include "editor/screens/craft_mode_ui_manager.h"
#include "engine/ui/canvas.h"

using namespace velmor::physics::craft;
using define::Tag;

void SelectActionTap::PointerUp(const PointerEvent&, CraftParts& parts) {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    Act(parts);
}

void SelectActionJoin::SetIcon(const CraftParts& _parts) {
    SelectActionBase::SetIcon(_parts);
    // One button serves both directions. Release is tested first here and in the Act methods, so
    // the face shown matches what a tap does.
    const Face& face = CanRelease(_parts) ? m_ReleaseIcon : m_GroupIcon;
    m_Image->sprite = face.sprite;
    object()->GetInChildren<ui::Text>(Search::All)->text = face.caption;
}

bool SelectActionGroup::CanJoin(const CraftParts& _parts) const {
    return _parts.object()->Tag() == Tag::TAG_GROUP_TEMP;
}

bool SelectActionGroup::CanRelease(const CraftParts& _parts) const { return _parts.object()->Tag() == Tag::TAG_GROUP; }

void SelectActionGroup::Act(CraftParts& _parts) {
    // The part only decides the direction; PartsManager gets no argument.
    if (CanRelease(_parts))
        PartsManager::ReleaseGroupParts();
    else
        PartsManager::SetGroupParts();
}

// A cord end can be linked only while it has a partner and lies over a part.
bool SelectActionElasticLink::CanJoin(const CraftParts& _parts) const {
    return HasPartner(_parts) && _parts.ElasticCord()->IsHitParts();
}

// One cord end among the members is enough to offer the release.
bool SelectActionElasticLink::CanRelease(const CraftParts& _parts) const {
    return std::ranges::any_of(_parts.Members<CraftParts>(), [](const auto& member) { return IsCordEnd(*member); });
}

void SelectActionElasticLink::Act(CraftParts& _parts) {
    if (CanRelease(_parts))
        PartsManager::DisconnectCord(&_parts);
    else
        PartsManager::ConnectCord(_parts.ElasticCord());
}

// The panel opens even if the selection went while the button was held, with the same sound as a
// normal tap.
void SelectActionParams::PointerUpUnselected(const PointerEvent&) {
    SoundManager::PlaySE(SoundManager::kButtonSE);
    Open();
}

void SelectActionOption::Open() { CraftModeUIManager::OpenParams(); }

void SelectActionElasticOption::Open() { CraftModeUIManager::OpenElasticParams(); }

bool SelectActionTextInput::Suits(const CraftParts& _parts) const {
    return _parts.object()->Tag() == Tag::TAG_TEXT_OBJECT;
}

void SelectActionTextInput::AwakeProcess() {
    // The base finds the icon image, which ChangeColor needs.
    SelectActionBase::AwakeProcess();
    m_UIRectTransfrom = object()->GetInParents<ui::Canvas>()->area();
}

void SelectActionTextInput::Act(CraftParts& _parts) {
    // Remembers the part, since the selection may be another one by the time the dialog ends.
    // Nothing is stored if the dialog does not start.
    if (DialogTextInput::StartDialog(m_UIRectTransfrom, _parts.TextMessage())) m_SelectTextObject = &_parts;
}

void SelectActionTextInput::UpDateProcess() {
    if (!DialogTextInput::IsEnd()) return;
    // Taking the part out makes the result apply once.
    const Ref<CraftParts> part = std::exchange(m_SelectTextObject, nullptr);
    // Unchanged text makes no undo entry.
    if (part && part->TextMessage() != DialogTextInput::InputText()) {
        part->SetTextMessage(DialogTextInput::InputText());
        part->UpDateFrameToBounds();
        // Recorded last, so that the entry is taken from the part with its new text.
        HistoryManager::SetHistory(part->GetDeployData());
    }
    DialogTextInput::CloseDialog();
}
