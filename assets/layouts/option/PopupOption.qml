import kit

Dialog {
    titleKey: "OPTION.TITLE"

    Scroll {
        objectName: "scroll"

        Section { key: "OPTION.SOUND" }
        OptionSoundRow { key: "OPTION.MUSIC"; channel: "BGM" }
        OptionSoundRow { key: "OPTION.EFFECTS"; channel: "Effect" }
        OptionSoundRow { key: "OPTION.STORY"; channel: "Cutscene" }
        OptionSoundRow { key: "OPTION.VOICES"; channel: "voice" }

        Section { key: "OPTION.DISPLAY" }
        HBox {
            OptionName { key: "OPTION.FRAME_RATE" }
            ToggleGroup {
                objectName: "frameRateTabs"

                Tab { objectName: "fps30"; text: "30"; implicitWidth: 100 }
                Tab { objectName: "fps45"; text: "45"; implicitWidth: 100 }
                Tab { objectName: "fps60"; text: "60"; implicitWidth: 100 }
            }
        }
        OptionSwitchRow { key: "OPTION.COMBAT_EFFECTS"; option: "combat_effect_on" }
        OptionSwitchRow { key: "OPTION.SAFE_MODE"; option: "safe_mode_enable" }

        Section { key: "OPTION.NOTIFICATIONS" }
        OptionSwitchRow { key: "OPTION.PUSH_TICKET"; option: "push_ticket_enable" }
        OptionSwitchRow { key: "OPTION.PUSH_IDLE_REWARD"; option: "push_idle_reward_enable" }
        OptionSwitchRow { key: "OPTION.PUSH_NOT_CONNECTED"; option: "push_not_connected_enable" }
        OptionSwitchRow { key: "OPTION.PUSH_GUILD_TORCH"; option: "guildTorchToggle" }
        OptionSwitchRow { key: "OPTION.PUSH_NIGHT"; option: "push_night_enable" }

        Section { key: "OPTION.LANGUAGE" }
        GridBox {
            objectName: "languageList"
            slot: SmallButton { wide: true }
        }

        Section { key: "OPTION.HELP" }
        GridBox {
            SmallButton { objectName: "communityBtn"; key: "OPTION.COMMUNITY"; wide: true; implicitWidth: 200 }
            SmallButton { objectName: "contactBtn"; key: "OPTION.CONTACT"; wide: true; implicitWidth: 200 }
            SmallButton { objectName: "titleBtn"; key: "OPTION.TO_TITLE"; wide: true; implicitWidth: 200 }
            SmallButton { objectName: "resetBtn"; key: "OPTION.RESET"; wide: true; color: Theme.red; implicitWidth: 200 }
        }
        Caption { objectName: "versionText" }
    }
    Shelf { Button { objectName: "accountBtn"; key: "ACCOUNT.TITLE"; primary: true } }
}
