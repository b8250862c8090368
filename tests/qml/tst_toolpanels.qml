import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Velk 1.0

// The tags, object dynamics, material manager and advanced section panels
// without an application item: what each shows at rest, controls writing
// their tool, refused values snapping back, and the close buttons asking to
// end the tool.
TestCase {
    id: test_case
    name: "ToolPanels"
    when: windowShown

    // the panels' parent: the test case itself is not shown
    Item {
        id: holder
        parent: test_case.parent
        width: 300
        height: 900
    }

    SignalSpy {
        id: close_spy
        signalName: "closeRequested"
    }
    SignalSpy {
        id: option_spy
        signalName: "optionRequested"
    }

    function findChild(theItem, theName) {
        if (theItem.objectName === theName)
            return theItem;
        for (var anIndex = 0; anIndex < theItem.children.length; ++anIndex) {
            var aFound = findChild(theItem.children[anIndex], theName);
            if (aFound !== null)
                return aFound;
        }
        return null;
    }

    function makePanel(theFile) {
        var aComponent = Qt.createComponent("qrc:///" + theFile);
        compare(aComponent.status, Component.Ready, aComponent.errorString());
        var aPanel = createTemporaryObject(aComponent, holder, {"width": 300, "height": 900});
        verify(aPanel !== null);
        return aPanel;
    }

    function expectClose(thePanel, theButton) {
        close_spy.target = thePanel;
        close_spy.clear();
        mouseClick(findChild(thePanel, theButton));
        compare(close_spy.count, 1);
    }

    function test_tagsAddFieldAndClose() {
        var aPanel = makePanel("ActionObjectTags.qml");
        compare(aPanel.items.length, 0);
        compare(findChild(aPanel, "tagsError").visible, false);
        var aField = findChild(aPanel, "tagNew");
        aField.text = "front";
        mouseClick(findChild(aPanel, "tagAdd"));
        // no selection without an item: nothing added, the field emptied
        compare(aField.text, "");
        compare(aPanel.items.length, 0);
        expectClose(aPanel, "tagsClose");
    }

    function test_dynamicsControls() {
        var aPanel = makePanel("ActionObjectDynamics.qml");
        compare(findChild(aPanel, "dynamicsShape").count, 3);
        compare(findChild(aPanel, "dynamicsYaw").count, 5);
        compare(findChild(aPanel, "dynamicsDirection").count, 4);
        compare(findChild(aPanel, "dynamicsActivate").text, "Activate");
        // the switches that drive a moving part wait for one
        compare(findChild(aPanel, "dynamicsFollow").enabled, false);
        compare(findChild(aPanel, "dynamicsReset").enabled, false);
        // a refused mass snaps the slider back to the tool's
        var aSlider = findChild(aPanel, "dynamicsMass");
        aSlider.value = 120;
        aPanel.objectMass = 0;
        compare(aSlider.value, aPanel.objectMass);
        option_spy.target = aPanel;
        option_spy.clear();
        var aYaw = findChild(aPanel, "dynamicsYaw");
        aYaw.activated(3);
        compare(option_spy.count, 1);
        compare(option_spy.signalArguments[0][0], "dynObjectYawConstraint");
        compare(option_spy.signalArguments[0][1], 30);
        expectClose(aPanel, "dynamicsClose");
    }

    function test_materialManagerAtRest() {
        var aPanel = makePanel("ActionMaterialEditor.qml");
        compare(findChild(aPanel, "materialPreset").count, 26);
        compare(findChild(aPanel, "materialSelected").visible, false);
        compare(findChild(aPanel, "materialGeneral").visible, false);
        compare(findChild(aPanel, "materialPbrSwitch").enabled, false);
        compare(findChild(aPanel, "materialDelete").enabled, false);
        expectClose(aPanel, "materialClose");
    }

    function test_sectionSwitches() {
        var aPanel = makePanel("ActionAdvancedSection.qml");
        compare(aPanel.toShowHull, 0);
        mouseClick(findChild(aPanel, "sectionHull"));
        compare(aPanel.toShowHull, 1);
        mouseClick(findChild(aPanel, "sectionPlane"));
        compare(aPanel.isVisiblePlane, 0);
        compare(findChild(aPanel, "sectionError").visible, false);
        expectClose(aPanel, "sectionClose");
    }
}
