import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The title of a group of a panel with its chevron: a click on either asks
// to show or hide the group's contents.
RowLayout {
    id: group_title
    property alias text: title_label.text
    property bool isOpen: true
    signal toggleRequested()
    spacing: 2
    ToolButton {
        objectName: group_title.objectName + "Chevron"
        text: group_title.isOpen ? "\u25BE" : "\u25B8"
        implicitWidth: 24
        onClicked: group_title.toggleRequested()
    }
    Label {
        id: title_label
        font.bold: true
        Layout.fillWidth: true
        MouseArea {
            anchors.fill: parent
            onClicked: group_title.toggleRequested()
        }
    }
}
