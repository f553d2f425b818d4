import kit

// The kit at a glance. The kit's test draws it, and so finds a broken piece.
Page {
    id: page

    property int look: 0

    title: "The Kit"
    header: Currency { icon: "star"; text: "12.4K" }

    ToggleGroup {
        Tab { text: "Daily"; isOn: true }
        Tab { text: "Weekly"; redDot: true }
        Tab { text: "Feats"; icon: "trophy" }
    }
    Card {
        row: true

        ItemSlot { icon: "gift"; grade: 4; text: "1,200" }
        VBox {
            Heading { text: "Clear <color=#ffd45c>30</color> stages"; align: Qt.AlignLeft }
            Bar { value: 0.6; text: "18 / 30" }
        }
        SmallButton { text: "Claim"; color: Theme.green; redDot: true }
    }
    Section { text: "Rewards" }
    Shelf {
        ItemSlot { icon: "heart"; text: "3" }
        ItemSlot { icon: "gear"; grade: 1; claimed: true }
        ItemSlot { icon: "clock"; grade: 2; selected: true }
        ItemSlot { icon: "trophy"; grade: 3; locked: true }
        ItemSlot { icon: "home"; grade: 5; redDot: true }
    }
    GridBox {
        StatRow { title: "Attack"; text: "1.25M" }
        StatRow { title: "Health"; text: "840"; next: "910"; compares: true }
    }
    HBox {
        CheckBox { text: "Auto"; isOn: true }
        Switch { isOn: true }
        Stars { count: 3; total: 5 }
        Badge { text: "NEW" }
        IconButton { icon: "help"; bare: true }
        IconButton { icon: "gear"; text: "Options" }
    }
    CountSlider {}
    Input { placeholder: "Name your captain" }
    List { emptyKey: "COMMON.NOTICE"; implicitHeight: 60 }
    Caption { text: "Small print wraps over as many lines as it needs, and may hold <size=130%>markup</size> too." }
    HBox {
        Button { text: "Later"; available: false }
        Button { text: "Watch"; icon: "ad" }
        CostButton { text: "Level up"; cost: "2,500"; lacking: true }
    }

    overlay: Dialog {
        visible: page.look === 1
        title: "Level Up!"

        ToggleGroup {
            Tab { text: "Stats"; isOn: true }
            Tab { text: "Skills" }
        }
        Showcase {
            Burst { anchors.centerIn: parent }
            ItemSlot { anchors.centerIn: parent; icon: "trophy"; grade: 4; size: 140 }
        }
        Body { text: "Attack rises by <color=#8be36e>12%</color> and health by <color=#ffd45c>8%</color> for the whole party on board." }
        Section { text: "Effects" }
        Scroll {
            StatRow { title: "Attack"; icon: "star"; text: "1.25M"; next: "1.40M"; compares: true }
            CardButton {
                row: true

                ItemSlot { icon: "gift"; grade: 2; size: 88; tappable: false }
                VBox {
                    spacing: 0

                    Heading { text: "Sky Chest"; align: Qt.AlignLeft }
                    Caption { text: "Holds a little of everything."; align: Qt.AlignLeft }
                }
                CheckBox {}
            }
        }
        Looks {
            Bar { value: 0.3; color: Theme.sky; text: "30%" }
            Carousel {}
        }
        Shelf {
            Button { text: "Cancel" }
            Button { text: "Confirm"; primary: true }
        }
    }
}
