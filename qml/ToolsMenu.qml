import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import Velk 1.0

// The tools: choosing one makes it the active tool, whose panel the panel
// host shows; the active one is marked, and choosing it again ends it.
FittedMenu {
    id: tools_menu
    // the active tool (Zelvora.ActiveAction_*)
    property int activeAction: Zelvora.ActiveAction_INACTIVE

    signal actionChosen(int theAction)


    readonly property var tools: [
        { "action": Zelvora.ActiveAction_MeasureDistance, "name": qsTr("Measure distance") },
        { "action": Zelvora.ActiveAction_MeasureAngle, "name": qsTr("Measure angle") },
        { "action": Zelvora.ActiveAction_MeasureRadius, "name": qsTr("Measure radius") },
        { "action": Zelvora.ActiveAction_Note, "name": qsTr("Note") },
        { "action": Zelvora.ActiveAction_ObjectTags, "name": qsTr("Tags") },
        { "action": Zelvora.ActiveAction_ObjectDynamics, "name": qsTr("Object dynamics") },
        { "action": Zelvora.ActiveAction_ShapeProperties, "name": qsTr("Shape properties") },
        { "action": Zelvora.ActiveAction_MaterialEditor, "name": qsTr("Material editor") },
        { "action": Zelvora.ActiveAction_MeshDecimation, "name": qsTr("Mesh decimation") },
        { "action": Zelvora.ActiveAction_AdvancedSection, "name": qsTr("Advanced section") }
    ]

    Instantiator {
        model: tools_menu.tools
        delegate: MenuItem {
            objectName: "tool_action" + modelData.action
            text: modelData.name
            checkable: true
            checked: tools_menu.activeAction === modelData.action
            onTriggered: {
                tools_menu.actionChosen(tools_menu.activeAction === modelData.action ? Zelvora.ActiveAction_INACTIVE
                                                                                    : modelData.action);
                checked = Qt.binding(function () { return tools_menu.activeAction === modelData.action; });
            }
        }
        onObjectAdded: tools_menu.insertItem(index, object)
        onObjectRemoved: tools_menu.removeItem(object)
    }
}
