import kit

// While `resting`, a note says why marked knights cannot fight: across their portraits, so that it takes no room of its
// own. It is made only then.
Card {
    id: card

    property bool resting: false

    PartySummary {
        id: summary
        SmallButton { objectName: "partyEditBtn"; key: "FORMATION.EDIT"; icon: "edit" }
    }
    overlay: Loader {
        active: card.resting
        x: (card.width - width) / 2
        y: card.padding + (summary.size - height) / 2
        sourceComponent: Plate {
            width: Math.min(card.width - 2 * card.padding, restText.implicitWidth + 2 * Theme.gap)
            height: restText.implicitHeight + Theme.tight
            color: Qt.alpha(Theme.abyss, 0.85)
            radius: Theme.radius

            Outlined { id: restText; key: "GUILDBOSS.PARTY_RESTING"; anchors.centerIn: parent; width: parent.width - Theme.gap; size: Theme.smallSize }
        }
    }
}
