import kit

Page {
    titleKey: "KNIGHT.TITLE"
    header: SmallButton { objectName: "soulConvertBtn"; key: "KNIGHT.SOUL_CONVERT"; icon: "icon/soul" }

    HeroStage {
        buttons: IconButton {
            property int look: 0

            objectName: "favoriteBtn"
            icon: "heart"
            key: "KNIGHT.FAVORITE"
            size: 72
            grey: look === 0
        }

        Group { objectName: "levelUpEff"; slot: ObjHeroLevelUpEffect {} }
        Burst { objectName: "levelUp20Eff"; reach: 300; sparkCount: 20; duration: 1000; autoPlay: false }
    }
    // Each tab's panel is loaded and made when the tab is first opened.
    Parchment {
        Group { objectName: "levelUpPlace"; anchors.fill: parent }
        Group { objectName: "equipmentPlace"; anchors.fill: parent }
        Group { objectName: "promotePlace"; anchors.fill: parent }
        Group { objectName: "awakenPlace"; anchors.fill: parent }
        Group { objectName: "revealPlace"; anchors.fill: parent }
    }
    Group {
        implicitHeight: tabs.implicitHeight

        ToggleGroup {
            id: tabs

            objectName: "toggleParent"
            anchors.fill: parent

            HeroInfoTab { objectName: "LevelUp"; key: "KNIGHT.TAB_LEVELUP" }
            HeroInfoTab { objectName: "Equip"; key: "KNIGHT.TAB_EQUIP" }
            HeroInfoTab { objectName: "Promote"; key: "KNIGHT.TAB_PROMOTE" }
            HeroInfoTab { objectName: "Awaken"; key: "KNIGHT.TAB_AWAKEN" }
            HeroInfoTab { id: reveal; objectName: "Reveal"; key: "KNIGHT.TAB_REVEAL" }
        }
        Tappable {
            objectName: "revealLockBtn"
            x: reveal.x
            width: reveal.width
            height: reveal.height

            Icon { name: "lock"; size: 36; anchors { right: parent.right; top: parent.top; margins: -8 } }
        }
    }
}
