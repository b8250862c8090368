import QtQuick 2.15
import QtQuick.Controls 2.15

// The properties of the open file, name and value per row.
Pane {
    id: property_panel
    padding: 4

    Label {
        anchors.centerIn: parent
        visible: property_list.count === 0
        text: qsTr("No file properties")
        opacity: 0.6
    }

    ListView {
        id: property_list
        objectName: "propertyList"
        anchors.fill: parent
        clip: true
        model: filePropertiesModel
        ScrollBar.vertical: ScrollBar {}
        delegate: Row {
            width: property_list.width
            spacing: 6
            Label {
                width: property_list.width * 0.4
                text: propTitle
                elide: Text.ElideRight
                font.bold: true
            }
            Label {
                width: property_list.width * 0.6 - 6
                text: propValue
                elide: Text.ElideMiddle
            }
        }
    }
}
