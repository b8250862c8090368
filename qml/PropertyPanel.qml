import QtQuick 2.15
import QtQuick.Controls 2.15
import Velk 1.0

// The properties of the open file, name and value per row, then the
// sections of the selection's properties: each runs when it is opened and
// again after every change of the selection.
Pane {
    id: property_panel
    padding: 4
    // the application item
    property var viewer: null
    // bumped when the item tells that sections have new rows
    property int revision: 0

    readonly property var sections: [
        { "id": Zelvora.ShapeProperties_Location, "title": qsTr("Location") },
        { "id": Zelvora.ShapeProperties_Metadata, "title": qsTr("Metadata") },
        { "id": Zelvora.ShapeProperties_BasicValidation, "title": qsTr("Validation properties") },
        { "id": Zelvora.ShapeProperties_BasicComputed, "title": qsTr("Computed properties") },
        { "id": Zelvora.ShapeProperties_Statistics, "title": qsTr("Statistics") },
        { "id": Zelvora.ShapeProperties_Materials, "title": qsTr("Materials") },
        { "id": Zelvora.ShapeProperties_Quantities, "title": qsTr("Quantities") }
    ]

    Connections {
        target: property_panel.viewer
        ignoreUnknownSignals: true
        function onShapePropertiesChanged() { property_panel.revision += 1; }
    }

    Flickable {
        id: property_flick
        anchors.fill: parent
        clip: true
        contentHeight: property_column.height
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: property_column
            width: property_flick.width
            spacing: 2

            Label {
                visible: property_list.count === 0
                text: qsTr("No file properties")
                opacity: 0.6
            }

            ListView {
                id: property_list
                objectName: "propertyList"
                width: parent.width
                height: contentHeight
                interactive: false
                model: filePropertiesModel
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

            Repeater {
                model: property_panel.sections
                delegate: Column {
                    id: section_item
                    objectName: "propertySection" + modelData.id
                    width: property_column.width
                    property bool isOpen: false
                    // read again on every revision: rows of the section, or null while it is computed;
                    // nothing chosen in the tree gives no rows
                    readonly property var rows: {
                        property_panel.revision;
                        if (!isOpen || property_panel.viewer === null || !TreeModel.hasSelectedTreeItems)
                            return [];
                        if (!property_panel.viewer.hasShapeProperties(modelData.id))
                            return null;
                        return property_panel.viewer.getShapeProperties(modelData.id);
                    }
                    onIsOpenChanged: {
                        if (property_panel.viewer !== null)
                            property_panel.viewer.setUpdateShapeProperties(modelData.id, isOpen);
                    }

                    ToolButton {
                        objectName: "sectionButton"
                        width: parent.width
                        text: (section_item.isOpen ? "\u25BE " : "\u25B8 ") + modelData.title
                        font.bold: true
                        contentItem: Label {
                            text: parent.text
                            font: parent.font
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                        }
                        onClicked: section_item.isOpen = !section_item.isOpen
                    }
                    Label {
                        objectName: "sectionWaiting"
                        visible: section_item.isOpen && (section_item.rows === null || section_item.rows.length === 0)
                        leftPadding: 12
                        text: section_item.rows === null ? qsTr("Computing...") : qsTr("None")
                        opacity: 0.6
                    }
                    Repeater {
                        model: section_item.rows !== null ? section_item.rows.length / 2 : 0
                        delegate: Label {
                            objectName: "propertyRow"
                            width: section_item.width
                            leftPadding: 12
                            // names holding markup (titles) are drawn as rich text; rows of megabytes are cut
                            readonly property string rowName: section_item.rows[2 * index]
                            readonly property string rowValue: section_item.rows[2 * index + 1]
                            textFormat: rowName.indexOf("<") >= 0 ? Text.RichText : Text.PlainText
                            text: {
                                var aValue = rowValue.length > 1000 ? rowValue.substring(0, 1000) + "\u2026" : rowValue;
                                if (aValue.length === 0)
                                    return rowName;
                                return textFormat === Text.RichText ? rowName + ": " + aValue.replace(/&/g, "&amp;").replace(/</g, "&lt;")
                                                                    : rowName + ": " + aValue;
                            }
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                        }
                    }
                }
            }
        }
    }
}
