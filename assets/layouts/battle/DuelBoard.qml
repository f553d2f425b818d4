import kit

// The top of a duel: a title, its children, and both sides' health.
Item {
    default property alias items: box.data
    property alias icon: mark.name

    anchors.fill: parent

    Trim {
        y: -40
        height: column.implicitHeight + 80

        VBox {
            id: column
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28; bottomMargin: 24 }
            spacing: Theme.tight

            Title { objectName: "titleText"; size: Theme.headingSize; elide: true }
            VBox { id: box }
            HBox {
                HpBar { objectName: "playerHpSlider"; color: Theme.green; Layout.fillWidth: true }
                Icon { id: mark; name: "icon/soul"; size: 52 }
                HpBar { objectName: "enemyHpSlider"; Layout.fillWidth: true }
            }
        }
    }
}
