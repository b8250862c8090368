import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Velk 1.0

// The tags, object dynamics, material manager, advanced section, angle and
// radius panels without an application item: what each shows at rest,
// controls writing their tool, refused values snapping back, and the close
// buttons asking to end the tool.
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

    // theText typed key by key into the focused item
    function typeText(theText) {
        for (var anIndex = 0; anIndex < theText.length; ++anIndex) {
            var aChar = theText.charAt(anIndex);
            if (aChar === " ")
                keyClick(Qt.Key_Space);
            else
                keyClick(aChar);
        }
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

    // an option page: rows by id, a change told as the window's pages do
    Component {
        id: page_component
        QtObject {
            property var rows: ({})
            signal optionChanged(string theOptionId, var theValue)
            function getOptionValue(theOptionId) {
                return rows[theOptionId];
            }
            function setOptionValue(theOptionId, theValue) {
                rows[theOptionId] = theValue;
                optionChanged(theOptionId, theValue);
            }
        }
    }

    function test_dynamicsOptionsAndManipulator() {
        var aPanel = makePanel("ActionObjectDynamics.qml");
        var aCollision = findChild(aPanel, "dynamicsCollisionPoints");
        compare(aCollision.enabled, false, "no general page yet");
        var aGeneral = createTemporaryObject(page_component, test_case, {"rows": {"toEnableDebugDrawerDynamics": false}});
        var aVis = createTemporaryObject(page_component, test_case,
                                         {"rows": {"firstPersonHeight": 180, "firstPersonWidth": 50,
                                                   "firstPersonStepHeight": 20}});
        aPanel.generalOptions = aGeneral;
        aPanel.visOptions = aVis;
        mouseClick(aCollision);
        compare(aGeneral.getOptionValue("toEnableDebugDrawerDynamics"), true);
        compare(aCollision.checked, true);
        aGeneral.setOptionValue("toEnableDebugDrawerDynamics", false);
        compare(aCollision.checked, false, "the switch follows its row");

        // without an item the manipulator stays hidden; the button still ends gravity
        var aManipulator = findChild(aPanel, "dynamicsManipulator");
        compare(aManipulator.text, "Show");
        aPanel.isEnabledObjectGravity = true;
        mouseClick(aManipulator);
        compare(aPanel.isEnabledObjectGravity, false);
        compare(aManipulator.text, "Show");

        // the scene page: the body options in centimetres, edited and reset
        mouseClick(findChild(aPanel, "dynamicsScenePage"));
        var aHeight = findChild(aPanel, "firstPersonHeight");
        var aStep = findChild(aPanel, "firstPersonStepHeight");
        tryCompare(aHeight, "visible", true);
        compare(aHeight.value, 180);
        compare(aStep.to, 100);
        aHeight.increase();
        aHeight.valueModified();
        compare(aVis.getOptionValue("firstPersonHeight"), 181);
        mouseClick(findChild(aPanel, "dynamicsSceneDefaults"));
        compare(aVis.getOptionValue("firstPersonHeight"), 175);
        compare(aVis.getOptionValue("firstPersonWidth"), 46);
        compare(aVis.getOptionValue("firstPersonStepHeight"), 35);
        compare(aHeight.value, 175);
        compare(findChild(aPanel, "dynamicsShape").visible, false, "the object page is hidden");
    }

    SignalSpy {
        id: picked_spy
        signalName: "colorPicked"
    }
    function test_colorDialog() {
        var aComponent = Qt.createComponent("qrc:///ColorDialog.qml");
        compare(aComponent.status, Component.Ready, aComponent.errorString());
        var aDialog = createTemporaryObject(aComponent, holder, {"color": "#336699"});
        picked_spy.target = aDialog;
        aDialog.open();
        tryCompare(aDialog, "opened", true);
        compare(findChild(aDialog.contentItem, "colorHex").text, "#336699");
        compare(findChild(aDialog.contentItem, "colorChannel1").value, 0x66);
        // a palette cell picks at once
        mouseClick(findChild(aDialog.contentItem, "colorCell7"));
        compare(picked_spy.count, 1);
        verify(Qt.colorEqual(picked_spy.signalArguments[0][0], "#FF8000"), String(picked_spy.signalArguments[0][0]));
        tryCompare(aDialog, "visible", false);
        // a hex text picks on Enter
        aDialog.open();
        tryCompare(aDialog, "opened", true);
        var aHex = findChild(aDialog.contentItem, "colorHex");
        aHex.forceActiveFocus();
        aHex.selectAll();
        keyClick(Qt.Key_Delete);
        typeText("#10a0f0");
        keyClick(Qt.Key_Return);
        compare(picked_spy.count, 2);
        verify(Qt.colorEqual(picked_spy.signalArguments[1][0], "#10A0F0"), String(picked_spy.signalArguments[1][0]));
        // a slider moves one channel; Escape closes without a choice
        aDialog.open();
        tryCompare(aDialog, "opened", true);
        var aRed = findChild(aDialog.contentItem, "colorChannel0");
        aRed.value = 0;
        aRed.moved();
        compare(aHex.text, "#00A0F0");
        keyClick(Qt.Key_Escape);
        tryCompare(aDialog, "visible", false);
        compare(picked_spy.count, 2);
    }

    SignalSpy {
        id: renamed_spy
        signalName: "renamed"
    }
    function test_renameDialog() {
        var aComponent = Qt.createComponent("qrc:///RenameDialog.qml");
        compare(aComponent.status, Component.Ready, aComponent.errorString());
        var aDialog = createTemporaryObject(aComponent, holder);
        renamed_spy.target = aDialog;
        var aCases = [
            // keys typed over the selected name, whether a rename is told
            { "keys": "Brass", "told": true },
            { "keys": "Steel", "told": false },
            { "keys": "   ", "told": false }
        ];
        for (var anIndex = 0; anIndex < aCases.length; ++anIndex) {
            renamed_spy.clear();
            aDialog.openFor("Steel", "", "0:1:10:3");
            tryCompare(aDialog, "opened", true);
            var aField = findChild(aDialog.contentItem, "renameFirst");
            compare(aField.text, "Steel");
            compare(findChild(aDialog.contentItem, "renameSecond").visible, false);
            typeText(aCases[anIndex].keys);
            mouseClick(findChild(aDialog.contentItem, "renameAccept"));
            tryCompare(aDialog, "visible", false);
            compare(renamed_spy.count, aCases[anIndex].told ? 1 : 0, aCases[anIndex].keys);
        }
        renamed_spy.clear();
        aDialog.openFor("Steel", "", "0:1:10:3");
        tryCompare(aDialog, "opened", true);
        typeText("Brass");
        keyClick(Qt.Key_Escape);
        tryCompare(aDialog, "visible", false);
        compare(renamed_spy.count, 0, "Escape renames nothing");
        aDialog.openFor("Steel", "", "0:1:10:3");
        tryCompare(aDialog, "opened", true);
        typeText("Brass");
        keyClick(Qt.Key_Return);
        compare(renamed_spy.count, 1);
        compare(renamed_spy.signalArguments[0][0], "Brass");
        compare(renamed_spy.signalArguments[0][1], "");
        compare(renamed_spy.signalArguments[0][2], "0:1:10:3");
    }

    function test_materialManagerAtRest() {
        var aPanel = makePanel("ActionMaterialEditor.qml");
        compare(findChild(aPanel, "materialPreset").count, 26);
        compare(findChild(aPanel, "materialSelected").visible, false);
        compare(findChild(aPanel, "materialGeneral").visible, false);
        compare(findChild(aPanel, "materialPbrSwitch").enabled, false);
        compare(findChild(aPanel, "materialDelete").enabled, false);
        compare(findChild(aPanel, "materialRename").enabled, false);
        compare(findChild(aPanel, "materialAssign").enabled, false);
        compare(findChild(aPanel, "materialCommonSwitch").enabled, false);
        compare(findChild(aPanel, "materialAdd").ToolTip.text, "Create new material");
        compare(findChild(aPanel, "materialSelectedTitle").visible, true, "the group's title stays");
        // a group title folds its contents; the PBR group follows hasPbr until the first click
        compare(aPanel.isPbrOpen, false);
        mouseClick(findChild(aPanel, "materialPbrTitleChevron"));
        compare(aPanel.isPbrOpen, true);
        compare(findChild(aPanel, "materialPbrTitleChevron").text, "\u25BE");
        compare(aPanel.isSelectedOpen, true);
        mouseClick(findChild(aPanel, "materialSelectedTitleChevron"));
        compare(aPanel.isSelectedOpen, false);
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

    // the non-visual object named theName that theItem holds
    function findResource(theItem, theName) {
        for (var anIndex = 0; anIndex < theItem.resources.length; ++anIndex) {
            if (theItem.resources[anIndex].objectName === theName)
                return theItem.resources[anIndex];
        }
        return null;
    }

    // the angle panel activated without an item: its one mode, both rows waiting, nothing to create or undo
    function test_anglePanelAtRest() {
        var aPanel = makePanel("ActionDimensionAngle.qml");
        compare(findChild(aPanel, "anglePicking").item, null, "the picking part before the tool is active");
        aPanel.status = ActionInfo.Activated;
        var aModes = findChild(aPanel, "angleModes");
        verify(aModes !== null);
        compare(aModes.count, 1);
        compare(aModes.enabled, false);
        compare(aModes.currentText, "Between two planar faces");
        compare(findChild(aPanel, "angleFirstMark").text, "1:");
        compare(findChild(aPanel, "angleSecondMark").text, "2:");
        tryCompare(findResource(findChild(aPanel, "anglePicking").item, "angleMachine"), "running", true);
        compare(findChild(aPanel, "angleOutput").visible, false);
        compare(findChild(aPanel, "angleError").visible, false);
        compare(findChild(aPanel, "angleCreate").visible, false);
        compare(findChild(aPanel, "angleUndo").visible, false);
        expectClose(aPanel, "angleClose");
    }

    // the radius panel: the switch writes the tool's number, and back
    function test_radiusPanelDiameterSwitch() {
        var aPanel = makePanel("ActionDimensionRadius.qml");
        aPanel.status = ActionInfo.Activated;
        compare(findChild(aPanel, "radiusModes").currentText, "On circular edge");
        compare(findChild(aPanel, "radiusMark").text, "1:");
        tryCompare(findResource(findChild(aPanel, "radiusPicking").item, "radiusMachine"), "running", true);
        var aSwitch = findChild(aPanel, "radiusDiameter");
        compare(aPanel.toCreateDiameter, 0);
        mouseClick(aSwitch);
        compare(aPanel.toCreateDiameter, 1);
        compare(aSwitch.checked, true);
        mouseClick(aSwitch);
        compare(aPanel.toCreateDiameter, 0);
        compare(aSwitch.checked, false);
        compare(findChild(aPanel, "radiusAccept").visible, false);
        compare(findChild(aPanel, "radiusUndo").visible, false);
        expectClose(aPanel, "radiusClose");
    }
}
