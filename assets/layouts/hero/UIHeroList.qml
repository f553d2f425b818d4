import kit
import "../widgets"

Sheet {
    HBox {
        spacing: 30
        Layout.rightMargin: Theme.gap
        Layout.bottomMargin: Theme.gap

        UIObjEnum { objectName: "magiciteEnum"; implicitWidth: 200 }
        Spacer {}
        IconButton { objectName: "shopBtn"; icon: "icon/shirt"; key: "KNIGHT.SKINS" }
        IconButton { objectName: "soulConvertBtn"; icon: "icon/soul"; key: "KNIGHT.SOULS" }
        IconButton { objectName: "soulLinkBtn"; icon: "icon/link"; key: "KNIGHT.LINK" }
        IconButton { objectName: "expansionBtn"; icon: "icon/people"; key: "KNIGHT.ALL" }
    }
    Group {
        Layout.fillHeight: true

        // Lies under the first hero's card, as a target for the tutorial and the guide.
        Tappable { objectName: "tutorialSlotBtn"; x: 212; width: 200; height: 320; anchors.verticalCenter: parent.verticalCenter }
        List { objectName: "scroll"; anchors.fill: parent; horizontal: true; slot: SlotHeroCard { implicitWidth: 200; implicitHeight: 320 } }
    }
}
