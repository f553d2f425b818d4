import kit

// The layout of a DynamicHorizontalScrollSnap: each slot fills a page.
ScrollBase {
    id: carousel

    property int count: 0
    property int page: 0
    property bool autoPaging: false
    property bool dots: true
    readonly property Item content: contentItem

    function place(item, index) {
        item.x = Qt.binding(() => index * width)
        item.width = Qt.binding(() => width)
        item.height = Qt.binding(() => height)
    }

    function jumpTo(index) {
        glide.stop()
        page = Math.max(0, Math.min(count - 1, index))
        scrollTo(page * width)
    }

    function glideTo(index) {
        const previous = page
        page = Math.max(0, Math.min(count - 1, index))
        glide.to = page * width
        glide.restart()
        if (page !== previous)
            Host.notify(carousel, "page")
    }

    horizontal: true
    turnsWheel: false
    extent: count * width
    implicitHeight: 240
    maximumFlickVelocity: 0
    onWidthChanged: jumpTo(page)
    onDragStarted: glide.stop()
    onDragEnded: {
        const pulled = contentX / width - page
        glideTo(page + (Math.abs(pulled) > 0.15 ? Math.sign(pulled) : 0))
    }

    NumberAnimation { id: glide; target: carousel; property: "contentX"; duration: Theme.slow; easing.type: Easing.OutCubic }
    Timer {
        running: carousel.autoPaging && carousel.visible && !carousel.dragging && carousel.count > 1
        interval: 4000
        repeat: true
        onTriggered: carousel.glideTo((carousel.page + 1) % carousel.count)
    }
    Row {
        parent: carousel
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: Theme.gap }
        spacing: Theme.tight

        Repeater {
            model: carousel.dots && carousel.count > 1 ? carousel.count : 0

            Plate {
                width: 16
                height: 16
                radius: 8
                color: index === carousel.page ? Theme.gold : Theme.slate
                outline: Theme.outline
                outlineWidth: 2
            }
        }
    }
}
