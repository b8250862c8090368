import QtQuick 2.15
import QtQuick.Window 2.15
import Velk 1.0

// A window with the application item that ends the event loop by itself,
// with the code its property names.
Window {
    id: scene_window
    width: 320
    height: 240
    property int exitCode: 3

    Zelvora {
        objectName: "zelvora"
        anchors.fill: parent
    }
    Timer {
        running: true
        interval: 200
        onTriggered: Qt.exit(scene_window.exitCode)
    }
}
