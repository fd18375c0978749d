/*
 * Gives stored values and displayed texts one compile-time name each, so callers never repeat a
 * literal. The state and cash keys come first, then the text keys, which `kTextKeys` gathers again
 * for the content check. A new text key must be declared above that array, because a static
 * member's initializer can only name members already declared. It must also be added to the array
 * by hand, or the check does not look it up.
 */
#pragma once

namespace qv {

/// The names under which the player's state is stored, and the keys of the texts in `GameEnv`. Stored files and the
/// server know these spellings. A text key's closing number counts the values that are formatted into its text.
struct GameKeys {
    // The player's state.
    static constexpr char KEY_AGREE_POLICY[] = "agree_policy";
    static constexpr char KEY_NEWER_REDPACKET_GET[] = "newer_redpacket_get";
    // `acc_gold` and `gold` are separate entries: what is written under one is not found under the
    // other.
    static constexpr char KEY_ACC_GOLD[] = "acc_gold";
    static constexpr char KEY_GOLD[] = "gold";
    static constexpr char KEY_MAP_LEVEL[] = "map_level";
    // Names a stored value. `KEY_LEVEL_DEPTH_FORMAT_TEXT_PARAM_1` looks similar but names a text,
    // so the two are not interchangeable.
    static constexpr char KEY_LEVEL_DEPTH[] = "level_depth";
    static constexpr char KEY_MACHINE_POWER[] = "machine_power";
    static constexpr char KEY_MACHINE_HP[] = "machine_hp";
    static constexpr char KEY_MACHINE_FIXTIME[] = "machine_fixtime";
    static constexpr char KEY_DETONATOR_NUM[] = "detonator_num";
    static constexpr char KEY_MEDICINE_NUM[] = "medicine_num";
    static constexpr char KEY_MEDICINE_EXPIRED_TIME[] = "medicine_expired_time";
    static constexpr char KEY_LOCK_POS_PROP_NUM[] = "lock_pos_prop_num";
    static constexpr char KEY_MACHINE_STRETCH_SPEED[] = "machine_stretch_speed";
    static constexpr char KEY_MACHINE_STRETCH_LENGTH[] = "machine_stretch_length";
    // The constant's name and its quoted text differ in spelling, and only the quoted text reaches
    // storage. Renaming the constant touches code alone; changing the text would leave values
    // already saved under it unread.
    static constexpr char KEY_HOOK_ARER_STATE[] = "hook_area_state";
    static constexpr char KEY_LOTTERY_XVALUE[] = "lottery_xvalue";
    static constexpr char KEY_LOTTERY_YVALUE[] = "lottery_yvalue";
    // `strenth` here and `missle` in the next key belong to the stored text itself, so they have
    // to stay as they are for saved counts to be found.
    static constexpr char KEY_USE_STRENTH_TIMES[] = "use_strenth_times";
    static constexpr char KEY_USE_MISSLE_TIMES[] = "use_missle_times";
    static constexpr char KEY_USE_SUPER_STRIKE_TIMES[] = "use_super_strike_times";
    static constexpr char KEY_WITHDRAW_TIMES[] = "withdraw_times";
    static constexpr char KEY_REDPACKET_LOTTERY_TIMES[] = "redpacket_lottery_times";
    static constexpr char KEY_COMPLETE_LEVELS[] = "complete_levels";
    static constexpr char KEY_SHARE_GAME_TIMES[] = "share_game_times";
    // This key and the next differ only in `doing` and `done`. Both are plain character arrays, so
    // swapping them still compiles and would read the wrong list.
    static constexpr char KEY_SUPERMINER_DOING_TASKS[] = "superminer_doing_tasks";
    static constexpr char KEY_SUPERMINER_DONE_TASKS[] = "superminer_done_tasks";
    static constexpr char KEY_SUPERMINER_POINTS[] = "superminer_points";
    // Spelled with the singular `point`, so the text of `KEY_SUPERMINER_POINTS` is not a prefix of
    // this one.
    static constexpr char KEY_SUPERMINER_POINT_UPLOADDAYS[] = "superminer_point_uploaddays";

    // The cash account.
    static constexpr char KEY_RAFFLE_TICKET_NUMS[] = "raffle_ticket_nums";
    // This key and the three after it share the ending `redpacket_count` and differ only in the
    // leading word. Each is its own entry, so updating one leaves the others unchanged.
    static constexpr char KEY_SHOW_REDPACKET_COUNT[] = "show_redpacket_count";
    static constexpr char KEY_OPENED_REDPACKET_COUNT[] = "opened_redpacket_count";
    static constexpr char KEY_GET_REDPACKET_COUNT[] = "get_redpacket_count";
    static constexpr char KEY_GIVEUP_REDPACKET_COUNT[] = "giveup_redpacket_count";

    // Texts of the dispatch screens.
    static constexpr char KEY_HOOK_ITEM_LEVEL_1[] = "gold_smelt";
    // The closing 1 exists only in the constant's name. A lookup of `report_back_time_1` would not
    // match this key.
    static constexpr char KEY_HOOK_ITEM_TIME_1[] = "report_back_time";
    // Constant and text use different words here, so search the table for the quoted text. The 2
    // means that callers supply two values, one more than for the key above.
    static constexpr char KEY_HOOK_ITEM_REWARD_DESC_2[] = "level_report_back_time";
    static constexpr char KEY_HOOK_ITEM_UPGRADE_CONDITION_1[] = "levelup_depth";
    static constexpr char KEY_DEPTCH_1[] = "cur_depth";
    static constexpr char KEY_LEFT_TIME_1[] = "left_time";
    // For this key and the next the closing 0 is also part of the quoted text, unlike the other
    // keys that end in 0. Dropping it from the text would break the lookup.
    static constexpr char KEY_AREA_ISNOT_HOOK_0[] = "area_isnot_hook_0";
    static constexpr char KEY_IS_HOOKING_0[] = "area_is_hooking_0";

    // Texts of the mining play.
    static constexpr char KEY_LEVEL_DEPTH_FORMAT_TEXT_PARAM_1[] = "level_depth_format_1";
    // The constant says target where the text says task. `KEY_TARGET_NOT_COMPLETE` below is a
    // different text, despite the similar name.
    static constexpr char KEY_PLEASE_COMPLETE_TARGET_0[] = "please_complete_task";
    static constexpr char KEY_GOTO_NEXT_DEPTH_0[] = "please_goto_next_depth";
    static constexpr char KEY_HUOJIANDAN_UNAVALIBLE_0[] = "huojiandan_unavalible";
    // This name and the next carry no closing number, so they do not tell how many values to
    // format. Check the text itself before passing any.
    static constexpr char KEY_TARGET_NOT_COMPLETE[] = "target_not_complete";
    // The quoted text puts `forward` before `cant`, the reverse of the constant's name.
    static constexpr char KEY_CANT_FORWARD_MACHINE_WORKING[] = "forward_cant_machine_working";

    // Texts of the lottery, rewards and progression.
    static constexpr char KEY_RAFFLE_TICKET_0[] = "raffle_ticket";
    // Begins like `raffle_ticket` and like the stored `raffle_ticket_nums`, so keys have to be
    // compared whole and not by prefix.
    static constexpr char KEY_RAFFLE_TICKET_NOT_ENOUGH_0[] = "raffle_ticket_not_enough";
    static constexpr char KEY_LEVEL_NOT_ENOUGH_1[] = "level_not_enough";
    static constexpr char KEY_LOTTERY_NUMS_HAS_COMPLETED_0[] = "lottery_nums_has_completed";
    // The remaining keys of this group again leave out the value count in their names.
    static constexpr char KEY_SUPERMINER_TIPS_LOCK[] = "superminer_tips_lock";
    static constexpr char KEY_SUPERMINER_TRAIN_POINT[] = "superminer_train_point";
    static constexpr char KEY_DOUBLE_GOLD_TEXT[] = "double_gold_text";

    // Texts of withdrawal and login.
    static constexpr char KEY_WITHDRAW_GOLD_CONVERSION_TEXT_P2[] = "gold_conversion_text_p2";
    // The withdrawal keys write the count as P1 or P2 and repeat it in the quoted text. Changing
    // how many values a text takes therefore means renaming both the constant and the table's key,
    // or the name misleads.
    static constexpr char KEY_WITHDRAW_RED_CONVERSION_TEXT_P2[] = "red_conversion_text_p2";
    static constexpr char KEY_WITHDRAW_CASH_TEXT_P1[] = "cash_text_p1";
    static constexpr char KEY_WITHDRAW_STEP_ITEM_LEVEL_TEXT_P2[] = "step_level_text_p2";
    static constexpr char KEY_WITHDRAW_STEP_ITEM_GOLD_TEXT_P2[] = "step_gold_text_p2";
    // Unlike the two step texts above, neither the name nor the text states a value count.
    static constexpr char KEY_WITHDRAW_STEP_ITEM_WITHDRAW_PREV[] = "step_withdraw_prev_text";
    static constexpr char KEY_WITHDRAW_TYPE_ITEM_LEFT_TIMES_P1[] = "type_withdraw_left_times_p1";
    static constexpr char KEY_WITHDRAW_TYPE_COND_TEXT_P1[] = "type_withdraw_cond_text_p1";
    // Login has its own pair of outcome texts; the submission pair below is separate, so each flow
    // must pick from its own.
    static constexpr char KEY_WX_LOGIN_SERVER_SUCCEED[] = "wx_login_server_succeed";
    static constexpr char KEY_WX_LOGIN_SERVER_FAIL[] = "wx_login_server_fail";
    static constexpr char KEY_WITHDRAW_SUBMIT_SUCCEED[] = "withdraw_submit_succeed";
    static constexpr char KEY_WITHDRAW_SUBMIT_FAIL[] = "withdraw_submit_fail";
    static constexpr char KEY_WITHDRAW_ACCEPT[] = "withdraw_accept";
    // The table's key is the quoted `withdraw_refuse`; the constant's different spelling matters
    // only to code that names it.
    static constexpr char KEY_WITHDRAW_REFUESE[] = "withdraw_refuse";
    static constexpr char KEY_WITHDRAW_TITLE[] = "withdraw_title";
    static constexpr char KEY_WITHDRAW_SUCCESS_AUO[] = "withdraw_success_auto";
    // A text key added after this one also needs its entry at the end of `kTextKeys`.
    static constexpr char KEY_WITHDRAW_SUCCESS_EXAMINE[] = "withdraw_success_examine";

    /// The content check looks each of these up in "tips_config".
    static constexpr const char* kTextKeys[] = {KEY_HOOK_ITEM_LEVEL_1,
                                                KEY_HOOK_ITEM_TIME_1,
                                                KEY_HOOK_ITEM_REWARD_DESC_2,
                                                KEY_HOOK_ITEM_UPGRADE_CONDITION_1,
                                                KEY_DEPTCH_1,
                                                KEY_LEFT_TIME_1,
                                                KEY_AREA_ISNOT_HOOK_0,
                                                KEY_IS_HOOKING_0,
                                                KEY_LEVEL_DEPTH_FORMAT_TEXT_PARAM_1,
                                                KEY_PLEASE_COMPLETE_TARGET_0,
                                                KEY_GOTO_NEXT_DEPTH_0,
                                                KEY_HUOJIANDAN_UNAVALIBLE_0,
                                                KEY_TARGET_NOT_COMPLETE,
                                                KEY_CANT_FORWARD_MACHINE_WORKING,
                                                KEY_RAFFLE_TICKET_0,
                                                KEY_RAFFLE_TICKET_NOT_ENOUGH_0,
                                                KEY_LEVEL_NOT_ENOUGH_1,
                                                KEY_LOTTERY_NUMS_HAS_COMPLETED_0,
                                                KEY_SUPERMINER_TIPS_LOCK,
                                                KEY_SUPERMINER_TRAIN_POINT,
                                                KEY_DOUBLE_GOLD_TEXT,
                                                KEY_WITHDRAW_GOLD_CONVERSION_TEXT_P2,
                                                KEY_WITHDRAW_RED_CONVERSION_TEXT_P2,
                                                KEY_WITHDRAW_CASH_TEXT_P1,
                                                KEY_WITHDRAW_STEP_ITEM_LEVEL_TEXT_P2,
                                                KEY_WITHDRAW_STEP_ITEM_GOLD_TEXT_P2,
                                                KEY_WITHDRAW_STEP_ITEM_WITHDRAW_PREV,
                                                KEY_WITHDRAW_TYPE_ITEM_LEFT_TIMES_P1,
                                                KEY_WITHDRAW_TYPE_COND_TEXT_P1,
                                                KEY_WX_LOGIN_SERVER_SUCCEED,
                                                KEY_WX_LOGIN_SERVER_FAIL,
                                                KEY_WITHDRAW_SUBMIT_SUCCEED,
                                                KEY_WITHDRAW_SUBMIT_FAIL,
                                                KEY_WITHDRAW_ACCEPT,
                                                KEY_WITHDRAW_REFUESE,
                                                KEY_WITHDRAW_TITLE,
                                                KEY_WITHDRAW_SUCCESS_AUO,
                                                KEY_WITHDRAW_SUCCESS_EXAMINE};
};

} // namespace qv
