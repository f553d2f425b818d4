import kit

Flickable {
    id: view

    property bool horizontal: false
    // A mouse has only an upright wheel, which Flickable ignores when it scrolls sideways.
    property bool turnsWheel: horizontal
    // Whether a shade, and an arrow across a row, say where more lies beyond an edge; off where buttons of the page's own
    // already do.
    property bool showsBeyond: true
    property Component slot
    // The length of the content, along the scrolling.
    property real extent: 0
    // Written by handlers, not bound: the flickable pulls its content back within bounds as soon as the extent
    // shrinks, and a list that fills the rows coming into sight shrinks it while the offset is changing.
    property real offset: 0
    // Written by handlers too: pulling the offset back within it makes a list fill the rows coming into sight, whose
    // lengths move the end again.
    property real maxOffset: 0

    function measureEnd() { maxOffset = Math.max(0, extent - (horizontal ? width : height)) }

    function scrollTo(pixels) {
        cancelFlick()
        if (horizontal)
            contentX = pixels
        else
            contentY = pixels
    }

    clip: true
    pixelAligned: true
    contentWidth: horizontal ? extent : width
    contentHeight: horizontal ? height : extent
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    Layout.fillWidth: true
    Layout.fillHeight: !horizontal
    onContentXChanged: if (horizontal) offset = contentX
    onContentYChanged: if (!horizontal) offset = contentY
    onHorizontalChanged: {
        offset = horizontal ? contentX : contentY
        measureEnd()
    }
    onExtentChanged: measureEnd()
    onWidthChanged: measureEnd()
    onHeightChanged: measureEnd()
    onOffsetChanged: Host.notify(view, "scroll")
    onMaxOffsetChanged: if (offset > maxOffset && !dragging) scrollTo(maxOffset)

    // Over the content, so that the renderer takes all of the view as changed as the content moves, before it sums the
    // moved rows piece by piece.
    Redrawn {
        parent: view
        anchors.fill: parent
        offset: view.offset
    }
    Beyond {
        parent: view
        across: view.horizontal
        visible: view.showsBeyond && view.offset > 2
    }
    Beyond {
        parent: view
        across: view.horizontal
        atEnd: true
        visible: view.showsBeyond && view.offset < view.maxOffset - 2
    }

    MouseArea {
        parent: view
        anchors.fill: parent
        enabled: view.turnsWheel
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const target = Math.max(0, Math.min(view.maxOffset, view.offset - wheel.angleDelta.y))
            wheel.accepted = target !== view.offset
            if (wheel.accepted)
                view.scrollTo(target)
        }
    }
    Rectangle {
        parent: view
        visible: !view.horizontal && view.maxOffset > 0
        x: view.width - width
        y: (view.height - height) * view.offset / Math.max(1, view.maxOffset)
        width: 5
        height: Math.max(40, view.height * view.height / Math.max(1, view.extent))
        radius: 2
        color: Theme.brass
        opacity: view.moving ? 0.9 : 0.45
    }
}
