/*
 * Names built-in resources by path, as compile-time texts in structs that serve only as scopes and
 * hold no state. A path has forward slashes and no file extension, and all but one are complete.
 * Code picks a constant and hands its text to a loader, as DebugSettingsUI::PlaceOn does with
 * Instantiate. The compiler checks the constant's name but not the text, so a path that matches no
 * resource shows only at run time.
 */
#pragma once

namespace velmor::physics::craft::define {

/// Templates of the craft scenes.
struct CraftPrefabPath {
    // A prefix and not a template: it ends in a slash, so that a name can be appended directly.
    // "Prefab/02_Craft/Parts/" and "Abc" give "Prefab/02_Craft/Parts/Abc".
    static constexpr char PARTS_FOLDER[] = "Prefab/02_Craft/Parts/";
    static constexpr char SPHERE[] = "Prefab/02_Craft/Sphere";
    // This and the next two lie outside PARTS_FOLDER, so that prefix with a name added does not
    // lead to them. SpecalPartsUUID lists part types with matching names: 239, 240 and 241.
    static constexpr char CLEAR_RANGE[] = "Prefab/02_Craft/SpecialParts/ClearRange";
    static constexpr char NOT_DRAW_AREA[] = "Prefab/02_Craft/SpecialParts/NotDrawArea";
    static constexpr char TEXT_PASRTS[] = "Prefab/02_Craft/SpecialParts/TextParts";
    static constexpr char ZOOM_FRAME[] = "Prefab/02_Craft/UI/ZoomFrame";
    static constexpr char PREFAB_PARTS_LIST_LINE[] = "Prefab/02_Craft/UI/PartsListLine";
    // The icon in the interface; PARTS_FOLDER is the place for the parts' own templates.
    static constexpr char PREFAB_PARTS[] = "Prefab/02_Craft/UI/PartsIcon";
    static constexpr char PREFAB_FOLDER[] = "Prefab/02_Craft/UI/FolderIcon";
    static constexpr char PREFAB_BACK[] = "Prefab/02_Craft/UI/BackIcon";
    static constexpr char HINGE_AXIS[] = "Prefab/02_Craft/UI/HingeAxis";
    static constexpr char SELECT_CURSOR[] = "Prefab/02_Craft/UI/SelectCursor";
    static constexpr char MULTIPLE_SELECTER[] = "Prefab/02_Craft/UI/MultipleSelecter";
    static constexpr char AREA_EFFECTOR_GUIDE[] = "Prefab/02_Craft/UI/AreaEffectorGuide";
    // PlaceOn makes a panel from this only when none is waiting in m_Away; otherwise the waiting
    // one is used again.
    static constexpr char DEBUG_SETTINGS_UI[] = "Prefab/02_Craft/UI/DebugSettingsUI";
};

/// Built-in resources that are not templates.
struct ResorcesPath {
    // None of the paths in this struct starts with "Prefab/", unlike those of the other three
    // structs.
    static constexpr char TEXT_OBJECT_FONT[] = "Font/FOT-RodinNTLGPro-DB";
    static constexpr char MATERIAL_ELASTIC_CORD[] = "Material/ElasticCord";
    static constexpr char COMMON_PHYSICS_MATERIAL[] = "Material/CommonPhysicsMaterial";
};

/// Templates of the dialogs, panels and busy indicators.
struct DialogPrefabPath {
    static constexpr char DIALOG_COMMON[] = "Prefab/Dialog/DialogCommon";
    static constexpr char DIALOG_CONF[] = "Prefab/Dialog/DialogConf";
    static constexpr char DIALOG_INFO[] = "Prefab/Dialog/DialogInfo";
    static constexpr char DIALOG_INFO_EDIT[] = "Prefab/Dialog/DialogInfoEdit";
    static constexpr char DIALOG_CHECK_PRIVATE[] = "Prefab/Dialog/DialogCheckPrivate";
    static constexpr char DIALOG_NOT_EDIT[] = "Prefab/Dialog/DialogNotEdit";
    static constexpr char DIALOG_CLOSED_CRAFT_DATA[] = "Prefab/Dialog/DialogClosedCraftData";
    static constexpr char DIALOG_UPDATED_INFO[] = "Prefab/Dialog/DialogUpDatedInformation";
    // The spelling is part of the path, so it can change only together with the name of the
    // resource itself.
    static constexpr char UI_CONNECTING[] = "Prefab/Dialog/Connectting";
    static constexpr char UI_LOADING[] = "Prefab/Dialog/NowLoading";
    static constexpr char UI_DOWNLOADING[] = "Prefab/Dialog/Downloading";
    // The UI_ constants share one folder with the DIALOG_ ones; only the constant's name tells the
    // two kinds apart, not its path.
    static constexpr char UI_PARTS_LIST_VIEW[] = "Prefab/Dialog/PartsListUI";
    static constexpr char UI_PARAM_VIEW[] = "Prefab/Dialog/PartsParamUI";
    static constexpr char UI_ELASTIC_PARAM_VIEW[] = "Prefab/Dialog/ElasticParamUI";
    static constexpr char UI_SETTINGS[] = "Prefab/Dialog/SettingsUI";
    static constexpr char DIALOG_CHECK_RETURN[] = "Prefab/Dialog/DialogCheckReturn";
    static constexpr char DIALOG_CHECK_SAVE[] = "Prefab/Dialog/DialogCheckSave";
    static constexpr char DIALOG_CHECK_ALL_DELETE[] = "Prefab/Dialog/DialogCheckAllDelete";
    static constexpr char DIALOG_CHECK_UPLOAD[] = "Prefab/Dialog/DialogCheckUpload";
    static constexpr char DIALOG_STEP_UPLOAD[] = "Prefab/Dialog/DialogStepUpload";
    static constexpr char DIALOG_FIXED_UPLOAD[] = "Prefab/Dialog/DialogFixedUpload";
    static constexpr char DIALOG_CHECK_OVERWRITE[] = "Prefab/Dialog/DialogCheckOverwrite";
    // The next path is the beginning of this one, which only adds "ToTitle", so a comparison must
    // cover the whole text.
    static constexpr char DIALOG_UPDATE_USER_INFO_TITLE[] = "Prefab/Dialog/DialogUpDateUserNameToTitle";
    static constexpr char DIALOG_UPDATE_USER_INFO[] = "Prefab/Dialog/DialogUpDateUserName";
    static constexpr char DIALOG_UPLOADED_MESSAGE[] = "Prefab/Dialog/DialogUploadedMessage";
    static constexpr char DIALOG_INPUT_HANDOFF_CODE[] = "Prefab/Dialog/DialogInputHandoffCode";
    static constexpr char DIALOG_CREATE_HANDOFF_CODE[] = "Prefab/Dialog/DialogCreateHandoffCode";
    static constexpr char DIALOG_SHOW_HANDOFF_CODE[] = "Prefab/Dialog/DialogShowHandoffCode";
    // A template of its own beside DIALOG_CREATE_HANDOFF_CODE; the two paths differ only by
    // "Check".
    static constexpr char DIALOG_CHECK_CREATE_HANDOFF_CODE[] = "Prefab/Dialog/DialogCheckCreateHandoffCode";
    static constexpr char DIALOG_SHARE[] = "Prefab/Dialog/DialogShare";
    static constexpr char DIALOG_TEXT_INPUT[] = "Prefab/Dialog/DialogTextInput";
    static constexpr char DIALOG_CRAFT_DETAIL_DATA[] = "Prefab/Dialog/DialogCraftDetailData";
};

/// Templates of the main menu's pages.
struct MenuPrefabPath {
    // Lies directly in the menu's folder, whereas the paths below go through a subfolder: Craft,
    // Ranking, Help, Option or Info.
    static constexpr char SWIPE_CHANGER[] = "Prefab/01_Menu/SwipeChanger";
    // Easily confused with the next one: this leads to "Page", while CRAFT_PAGE_OBJECT leads to
    // "SelectPage" in the same folder.
    static constexpr char CRAFT_PAGE[] = "Prefab/01_Menu/Craft/Page";
    static constexpr char CRAFT_PAGE_OBJECT[] = "Prefab/01_Menu/Craft/SelectPage";
    static constexpr char CRAFT_PAGE_MARKER[] = "Prefab/01_Menu/Craft/IndexMarker";
    static constexpr char RANKING_PAGE_OBJECT[] = "Prefab/01_Menu/Ranking/RankingPage";
    static constexpr char RANKING_USER_DATA_ITEM[] = "Prefab/01_Menu/Ranking/UserDataItem";
    static constexpr char RANKING_CRAFT_DATA_ITEM[] = "Prefab/01_Menu/Ranking/CraftDataItem";
    static constexpr char HELP_PAGE_OBJECT[] = "Prefab/01_Menu/Help/HelpPage";
    static constexpr char OPTION_PAGE_OBJECT[] = "Prefab/01_Menu/Option/OptionPage";
    static constexpr char INFO_PAGE_OBJECT[] = "Prefab/01_Menu/Info/InfoPage";
};

}  // namespace velmor::physics::craft::define
