import QtQuick 2.15
import QtQuick.Window 2.15
import Velk 1.0

// A window with the application item that ends the event loop with 0 once
// the item shows a file, or with 7 when none came within a minute.
Window {
    width: 320
    height: 240

    Zelvora {
        objectName: "zelvora"
        anchors.fill: parent
        onOpenedFileChanged: {
            if (openedFile.length > 0) {
                Qt.exit(0);
            }
        }
    }
    Timer {
        running: true
        interval: 60000
        onTriggered: Qt.exit(7)
    }
}
