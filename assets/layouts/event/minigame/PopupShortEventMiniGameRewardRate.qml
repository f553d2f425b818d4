import kit

// The chances of a dig on one floor: the floor's finds first, then the common ones.
Dialog {
    titleKey: "EVENT.SHORT_RATE_TITLE"
    frameHeight: 900

    Scroll {
        Layout.fillHeight: true

        VBox {
            spacing: Theme.gap

            VBox {
                objectName: "specialRates"
                spacing: Theme.tight

                Section { key: "EVENT.SHORT_RATE_SPECIAL" }
                VBox { objectName: "specialRows"; spacing: Theme.tight; slot: SlotShortEventMiniGameRewardRate {} }
            }
            Section { key: "EVENT.SHORT_RATE_NORMAL" }
            VBox { objectName: "normalRows"; spacing: Theme.tight; slot: SlotShortEventMiniGameRewardRate {} }
        }
    }
}
