import kit

Fade { anchors.topMargin: parent ? parent.height - Theme.menuHeight - Theme.sheetHeight : 0 }
