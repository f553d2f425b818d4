import kit

// A play button that costs mini-game tickets: the caption over the ticket's icon "ticketImage" and the count.
CostButton {
    id: button

    property alias count: button.cost

    implicitWidth: 250

    Icon {
        objectName: "ticketImage"
        size: 34
        anchors { left: parent.left; leftMargin: 22; bottom: parent.bottom; bottomMargin: 21 }
    }
}
