import kit

Dialog {
    component Name: Label { align: Qt.AlignLeft }
    component SwitchRow: HBox {
        property alias key: name.key
        property alias option: toggle.objectName

        Name { id: name }
        Switch { id: toggle }
    }
    // The slider "<channel>Slider" and the switch "<channel>Toggle".
    component SoundRow: HBox {
        id: row

        property alias key: name.key
        property string channel

        Name { id: name; Layout.preferredWidth: 150; Layout.fillWidth: false }
        Slider { objectName: row.channel + "Slider" }
        Switch { objectName: row.channel + "Toggle" }
    }

    titleKey: "OPTION.TITLE"

    Scroll {
        objectName: "scroll"

        Section { key: "OPTION.SOUND" }
        SoundRow { key: "OPTION.MUSIC"; channel: "BGM" }
        SoundRow { key: "OPTION.EFFECTS"; channel: "Effect" }
        SoundRow { key: "OPTION.STORY"; channel: "Cutscene" }
        SoundRow { key: "OPTION.VOICES"; channel: "voice" }

        Section { key: "OPTION.DISPLAY" }
        HBox {
            Name { key: "OPTION.FRAME_RATE" }
            ToggleGroup {
                objectName: "frameRateTabs"

                Tab { objectName: "fps30"; text: "30"; implicitWidth: 100 }
                Tab { objectName: "fps45"; text: "45"; implicitWidth: 100 }
                Tab { objectName: "fps60"; text: "60"; implicitWidth: 100 }
            }
        }
        SwitchRow { key: "OPTION.COMBAT_EFFECTS"; option: "combat_effect_on" }
        SwitchRow { key: "OPTION.SAFE_MODE"; option: "safe_mode_enable" }

        Section { key: "OPTION.NOTIFICATIONS" }
        SwitchRow { key: "OPTION.PUSH_TICKET"; option: "push_ticket_enable" }
        SwitchRow { key: "OPTION.PUSH_IDLE_REWARD"; option: "push_idle_reward_enable" }
        SwitchRow { key: "OPTION.PUSH_NOT_CONNECTED"; option: "push_not_connected_enable" }
        SwitchRow { key: "OPTION.PUSH_GUILD_TORCH"; option: "guildTorchToggle" }
        SwitchRow { key: "OPTION.PUSH_NIGHT"; option: "push_night_enable" }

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
