import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Velk 1.0

// The tags panel: the tags every selected part carries, each renamed in
// place or removed, and a new tag added to the selected parts. The panel
// host drives the tool; the close button asks to end it.
ActionObjectTagsPrivate {
    id: tags_tool
    objectName: "objectTagsTool"

    signal closeRequested()

    implicitWidth: 300
    implicitHeight: tags_column.implicitHeight

    // the rows of the selection once the host has given the tool its item
    onStatusChanged: {
        if (theStatus === ActionInfo.Activated)
            Qt.callLater(tags_tool.onSelectionChanged);
    }

    ColumnLayout {
        id: tags_column
        anchors.fill: parent
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            BarTitle {
                text: qsTr("Manage tags")
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "tagsClose"
                text: "\u2715"
                onClicked: tags_tool.closeRequested()
            }
        }
        Repeater {
            objectName: "tagRows"
            model: tags_tool.items
            delegate: RowLayout {
                id: tag_row
                objectName: "tagRow" + index
                Layout.fillWidth: true
                property bool isEditing: false
                TextField {
                    id: tag_name
                    objectName: "tagName" + index
                    Layout.fillWidth: true
                    Layout.minimumWidth: 120
                    text: modelData.name
                    enabled: tag_row.isEditing
                }
                ToolButton {
                    objectName: "tagEdit" + index
                    text: tag_row.isEditing ? qsTr("Apply") : qsTr("Edit")
                    onClicked: {
                        if (!tag_row.isEditing) {
                            tag_row.isEditing = true;
                            tag_name.forceActiveFocus();
                            return;
                        }
                        tag_row.isEditing = false;
                        if (!tags_tool.editTag(modelData.id, tag_name.text))
                            tag_name.text = modelData.name;
                    }
                }
                ToolButton {
                    objectName: "tagRemove" + index
                    text: qsTr("Remove")
                    onClicked: tags_tool.removeTag(modelData.id)
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: new_tag
                objectName: "tagNew"
                Layout.fillWidth: true
                placeholderText: qsTr("New tag")
                onAccepted: add_button.clicked()
            }
            Button {
                id: add_button
                objectName: "tagAdd"
                text: qsTr("Add")
                onClicked: {
                    if (new_tag.text.length === 0)
                        return;
                    tags_tool.addTag(new_tag.text);
                    new_tag.text = "";
                }
            }
        }
        Label {
            objectName: "tagsError"
            Layout.fillWidth: true
            visible: tags_tool.lastError.length !== 0
            text: tags_tool.lastError
            color: "red"
            wrapMode: Text.Wrap
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
