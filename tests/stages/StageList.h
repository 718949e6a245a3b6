// The forty stages of the game, by source name: the table the stage tests run over.
#pragma once

inline constexpr const char* AllStageNames[] = {
    "kesh_11", "kesh_12", "kesh_bonus_1", "kesh_13", "kesh_14",
    "kesh_21", "kesh_22", "kesh_bonus_2", "kesh_23", "kesh_24",
    "kesh_31", "kesh_32", "kesh_bonus_3", "kesh_33", "kesh_34",
    "kesh_41", "kesh_42", "kesh_bonus_4", "kesh_43", "kesh_44",
    "kesh_51", "kesh_52", "kesh_bonus_5", "kesh_53", "kesh_54",
    "kesh_61", "kesh_62", "kesh_bonus_6", "kesh_63", "kesh_64",
    "kesh_71", "kesh_72", "kesh_bonus_7", "kesh_73", "kesh_74",
    "kesh_81", "kesh_82", "kesh_bonus_8", "kesh_83", "kesh_84",
};
