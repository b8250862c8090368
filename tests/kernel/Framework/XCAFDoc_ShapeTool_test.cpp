#include "XCAF_TestTools.hxx"

#include <TDataStd_Integer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_Editor.hxx>
#include <XCAFDoc_ShapeMapTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

using namespace XCAF_TestTools;

namespace
{
  struct ShapeToolTest : public ::testing::Test
  {
    quorvane::handle<TDocStd_Document> myDocument = NewDocument();
    quorvane::handle<XCAFDoc_ShapeTool> myTool = XCAFDoc_DocumentTool::ShapeTool(myDocument->Main());

    std::vector<TopoDS_Shape> childrenOf(const TopoDS_Shape& theShape) const
    {
      std::vector<TopoDS_Shape> aChildren;
      for (TopoDS_Iterator anIt(theShape); anIt.More(); anIt.Next())
        aChildren.push_back(anIt.Value());
      return aChildren;
    }
  };
}

TEST_F(ShapeToolTest, LayoutOfTheDocument)
{
  EXPECT_EQ(Entry(myTool->BaseLabel()), "0:1:1");
  EXPECT_EQ(Entry(XCAFDoc_DocumentTool::ColorsLabel(myDocument->Main())), "0:1:2");
  EXPECT_EQ(Entry(XCAFDoc_DocumentTool::LayersLabel(myDocument->Main())), "0:1:3");
  EXPECT_EQ(Entry(XCAFDoc_DocumentTool::DGTsLabel(myDocument->Main())), "0:1:4");
  EXPECT_EQ(Entry(XCAFDoc_DocumentTool::ViewsLabel(myDocument->Main())), "0:1:7");
  EXPECT_EQ(Entry(XCAFDoc_DocumentTool::NotesLabel(myDocument->Main())), "0:1:9");
  EXPECT_EQ(Entry(XCAFDoc_DocumentTool::VisMaterialLabel(myDocument->Main())), "0:1:10");
  EXPECT_TRUE(XCAFDoc_DocumentTool::IsXCAFDocument(myDocument));
  EXPECT_FALSE(XCAFDoc_DocumentTool::IsXCAFDocument(new TDocStd_Document("BinXCAF")));

  // Any label of the data leads to the same tools.
  const TDF_Label aDeep = myDocument->Main().FindChild(6).FindChild(1);
  EXPECT_EQ(XCAFDoc_DocumentTool::ShapeTool(aDeep), myTool);
}

TEST_F(ShapeToolTest, TwoInstancesOfOnePartShareItsLabel)
{
  const TopoDS_Solid aPart = MakeSolid();
  const TopLoc_Location aLoc1 = Translation(10, 0, 0), aLoc2 = Translation(0, 20, 0);
  const TopoDS_Compound anAssemblyShape = MakeCompound({aPart.Located(aLoc1), aPart.Located(aLoc2)});

  const TDF_Label anAssembly = myTool->AddShape(anAssemblyShape, true, true);
  ASSERT_TRUE(XCAFDoc_ShapeTool::IsAssembly(anAssembly));

  TDF_LabelSequence aComponents;
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetComponents(anAssembly, aComponents));
  ASSERT_EQ(aComponents.Length(), 2);
  TDF_Label aRef1, aRef2;
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aComponents(1), aRef1));
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aComponents(2), aRef2));
  EXPECT_EQ(aRef1, aRef2);
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsSimpleShape(aRef1));
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsComponent(aComponents(1)));
  EXPECT_TRUE(XCAFDoc_ShapeTool::GetShape(aRef1).IsSame(aPart));

  EXPECT_TRUE(XCAFDoc_ShapeTool::GetLocation(aComponents(1)).IsEqual(aLoc1));
  EXPECT_TRUE(XCAFDoc_ShapeTool::GetLocation(aComponents(2)).IsEqual(aLoc2));
  EXPECT_TRUE(XCAFDoc_ShapeTool::GetShape(aComponents(1)).IsEqual(aPart.Located(aLoc1)));
  EXPECT_TRUE(XCAFDoc_ShapeTool::GetShape(aComponents(2)).IsEqual(aPart.Located(aLoc2)));

  TDF_LabelSequence aUsers;
  EXPECT_EQ(XCAFDoc_ShapeTool::GetUsers(aRef1, aUsers), 2);
  EXPECT_FALSE(XCAFDoc_ShapeTool::IsFree(aRef1));

  TDF_LabelSequence aFree;
  myTool->GetFreeShapes(aFree);
  ASSERT_EQ(aFree.Length(), 1);
  EXPECT_EQ(aFree(1), anAssembly);

  // The assembly's shape is the compound of its located components.
  const std::vector<TopoDS_Shape> aChildren = childrenOf(XCAFDoc_ShapeTool::GetShape(anAssembly));
  ASSERT_EQ(aChildren.size(), 2u);
  EXPECT_TRUE(aChildren[0].IsEqual(aPart.Located(aLoc1)));
  EXPECT_TRUE(aChildren[1].IsEqual(aPart.Located(aLoc2)));
}

TEST_F(ShapeToolTest, LocationsComposeDownNestedAssemblies)
{
  const TopoDS_Solid aPart = MakeSolid();
  const TopoDS_Compound aSub = MakeCompound({aPart.Located(Translation(1, 0, 0))});
  const TopoDS_Compound aTop = MakeCompound({aSub.Located(Translation(0, 2, 0)), aSub.Located(Translation(0, 0, 3))});
  const TDF_Label aTopLabel = myTool->AddShape(aTop);

  TDF_LabelSequence aAll;
  XCAFDoc_ShapeTool::GetComponents(aTopLabel, aAll, true);
  // Each component of the top assembly is followed by the component of the sub-assembly.
  ASSERT_EQ(aAll.Length(), 4);
  TDF_Label aSubLabel;
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aAll(1), aSubLabel));
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsAssembly(aSubLabel));
  EXPECT_EQ(XCAFDoc_ShapeTool::NbComponents(aSubLabel), 1);

  // The located shape of the whole tree puts the part at both sums of offsets.
  std::vector<gp_XYZ> anOffsets;
  for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aTopLabel), TopAbs_SOLID); anExp.More(); anExp.Next())
    anOffsets.push_back(Offset(anExp.Current().Location()));
  ASSERT_EQ(anOffsets.size(), 2u);
  EXPECT_TRUE(anOffsets[0].IsEqual(gp_XYZ(1, 2, 0), 1e-12));
  EXPECT_TRUE(anOffsets[1].IsEqual(gp_XYZ(1, 0, 3), 1e-12));
}

TEST_F(ShapeToolTest, AddingAKnownShapeGivesItsLabel)
{
  // Locations are compared by identity, as placements shared by the shapes.
  const TopoDS_Solid aPart = MakeSolid();
  const TopLoc_Location aPlacement = Translation(1, 1, 1);
  const TopoDS_Compound anAssemblyShape = MakeCompound({aPart.Located(Translation(5, 0, 0))});
  const TDF_Label aPartLabel = myTool->AddShape(aPart, false);
  const TDF_Label anInstance = myTool->AddShape(aPart.Located(aPlacement), false);
  const TDF_Label anAssembly = myTool->AddShape(anAssemblyShape, true);

  struct Case
  {
    const char* Name;
    TopoDS_Shape Shape;
    TDF_Label Expected;
  };
  const Case THE_CASES[] = {
    {"the part again", aPart, aPartLabel},
    {"the part reversed (orientation is not identity)", aPart.Reversed(), aPartLabel},
    {"the placed part again", aPart.Located(aPlacement), anInstance},
    {"the assembly compound again", anAssemblyShape, anAssembly},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(myTool->AddShape(aCase.Shape), aCase.Expected);
  }

  TDF_LabelSequence aShapes;
  myTool->GetShapes(aShapes);
  EXPECT_EQ(aShapes.Length(), 3) << "no label was added by the repeated shapes";

  // A located shape is a top-level reference to the unlocated one.
  TDF_Label aReferred;
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(anInstance, aReferred));
  EXPECT_EQ(aReferred, aPartLabel);
  EXPECT_TRUE(myTool->IsTopLevel(anInstance));
  EXPECT_FALSE(XCAFDoc_ShapeTool::IsComponent(anInstance));

  // A new shape gets a new label.
  EXPECT_NE(myTool->AddShape(MakeSolid()), aPartLabel);
  // An equal but distinct placement is another instance.
  EXPECT_NE(myTool->AddShape(aPart.Located(Translation(1, 1, 1))), anInstance);
}

TEST_F(ShapeToolTest, AutomaticNames)
{
  const TopoDS_Solid aPart = MakeSolid();
  const TDF_Label anAssembly = myTool->AddShape(MakeCompound({aPart.Located(Translation(1, 0, 0))}));
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(anAssembly, aComponents);
  TDF_Label aPartLabel;
  XCAFDoc_ShapeTool::GetReferredShape(aComponents(1), aPartLabel);

  EXPECT_EQ(NameOf(anAssembly), "ASSEMBLY");
  EXPECT_EQ(NameOf(aPartLabel), "SOLID");
  EXPECT_EQ(NameOf(aComponents(1)), "=>[" + Entry(aPartLabel) + "]");

  const Standard_Boolean wasOn = XCAFDoc_ShapeTool::AutoNaming();
  XCAFDoc_ShapeTool::SetAutoNaming(false);
  EXPECT_EQ(NameOf(myTool->AddShape(MakeSolid())), "");
  XCAFDoc_ShapeTool::SetAutoNaming(wasOn);
}

TEST_F(ShapeToolTest, RemovedComponentLeavesTheRebuiltCompound)
{
  const TopoDS_Solid aPart = MakeSolid(), anOther = MakeSolid();
  const TDF_Label anAssembly = myTool->AddShape(MakeCompound({aPart, anOther.Located(Translation(0, 0, 4))}));
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(anAssembly, aComponents);
  ASSERT_EQ(aComponents.Length(), 2);
  TDF_Label anOtherLabel;
  XCAFDoc_ShapeTool::GetReferredShape(aComponents(2), anOtherLabel);

  myTool->RemoveComponent(aComponents(2));
  EXPECT_EQ(childrenOf(XCAFDoc_ShapeTool::GetShape(anAssembly)).size(), 2u) << "rebuilt only on request";
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsFree(anOtherLabel));

  myTool->UpdateAssemblies();
  const std::vector<TopoDS_Shape> aChildren = childrenOf(XCAFDoc_ShapeTool::GetShape(anAssembly));
  ASSERT_EQ(aChildren.size(), 1u);
  EXPECT_TRUE(aChildren[0].IsSame(aPart));

  // The removed part is a free shape again; removing it completely works.
  TDF_LabelSequence aFree;
  myTool->GetFreeShapes(aFree);
  EXPECT_EQ(aFree.Length(), 2);
  EXPECT_TRUE(myTool->RemoveShape(anOtherLabel));
  EXPECT_FALSE(myTool->RemoveShape(anOtherLabel.Father())) << "the table itself is no shape";
}

TEST_F(ShapeToolTest, RemoveShapeRefusesUsedShapesAndTakesUnusedParts)
{
  const TopoDS_Solid aShared = MakeSolid(), anOwn = MakeSolid();
  const TDF_Label aFirst = myTool->AddShape(MakeCompound({aShared, anOwn}));
  const TDF_Label aSecond = myTool->AddShape(MakeCompound({aShared.Located(Translation(1, 0, 0))}));
  const TDF_Label aSharedLabel = myTool->FindShape(aShared);
  const TDF_Label anOwnLabel = myTool->FindShape(anOwn);

  EXPECT_FALSE(myTool->RemoveShape(aSharedLabel)) << "used by components";
  EXPECT_TRUE(myTool->RemoveShape(aFirst, true));
  EXPECT_FALSE(XCAFDoc_ShapeTool::IsShape(anOwnLabel)) << "unused part removed with it";
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsShape(aSharedLabel)) << "still used by the second assembly";
  EXPECT_TRUE(myTool->FindShape(anOwn).IsNull());

  EXPECT_TRUE(myTool->RemoveShape(aSecond, false));
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsFree(aSharedLabel)) << "kept without removeCompletely";

  // A cleared label that only holds a mark of the application is no shape: it stays as it is.
  TDataStd_Integer::Set(aSecond, 0);
  EXPECT_FALSE(myTool->RemoveShape(aSecond, true));
  EXPECT_TRUE(aSecond.IsAttribute(TDataStd_Integer::GetID()));
}

TEST_F(ShapeToolTest, NewShapeAndComponentsBuildAnAssembly)
{
  const TDF_Label anAssembly = myTool->NewShape();
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsSimpleShape(anAssembly));
  const TDF_Label aPart = myTool->AddShape(MakeSolid(), false);
  const TDF_Label aComponent = myTool->AddComponent(anAssembly, aPart, Translation(0, 0, 7));
  ASSERT_FALSE(aComponent.IsNull());
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsAssembly(anAssembly));
  EXPECT_TRUE(myTool->AddComponent(aPart.Father(), aPart, TopLoc_Location()).IsNull()) << "the table is no shape";

  const TopoDS_Solid aShapeComponent = MakeSolid();
  const TopoDS_Shape aPlaced = aShapeComponent.Located(Translation(2, 0, 0));
  const TDF_Label aSecond = myTool->AddComponent(anAssembly, aPlaced);
  ASSERT_FALSE(aSecond.IsNull());
  TDF_Label aReferred;
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aSecond, aReferred));
  EXPECT_EQ(aReferred, myTool->FindShape(aShapeComponent));

  myTool->UpdateAssemblies();
  const std::vector<TopoDS_Shape> aChildren = childrenOf(XCAFDoc_ShapeTool::GetShape(anAssembly));
  ASSERT_EQ(aChildren.size(), 2u);
  EXPECT_TRUE(Offset(aChildren[0].Location()).IsEqual(gp_XYZ(0, 0, 7), 1e-12));
  EXPECT_TRUE(aChildren[1].IsEqual(aPlaced));
}

TEST_F(ShapeToolTest, SettingACompoundOnAnAssemblyMatchesItsComponents)
{
  const TopoDS_Solid aKept = MakeSolid(), aDropped = MakeSolid(), aNewRoot = MakeSolid();
  const TopLoc_Location aKeptLoc = Translation(1, 0, 0);
  const TDF_Label anAssembly = myTool->AddShape(MakeCompound({aKept.Located(aKeptLoc), aDropped}));
  const TDF_Label aNewRootLabel = myTool->AddShape(aNewRoot, false);
  TDF_LabelSequence aBefore;
  XCAFDoc_ShapeTool::GetComponents(anAssembly, aBefore);
  ASSERT_EQ(aBefore.Length(), 2);
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsFree(aNewRootLabel));

  // As a folder import regroups: the new compound keeps one child and adds a root.
  myTool->SetShape(anAssembly, MakeCompound({aKept.Located(aKeptLoc), aNewRoot}));
  myTool->UpdateAssemblies();

  TDF_LabelSequence anAfter;
  XCAFDoc_ShapeTool::GetComponents(anAssembly, anAfter);
  ASSERT_EQ(anAfter.Length(), 2);
  EXPECT_EQ(anAfter(1), aBefore(1)) << "the matching component is kept";
  TDF_Label aReferred;
  XCAFDoc_ShapeTool::GetReferredShape(anAfter(2), aReferred);
  EXPECT_EQ(aReferred, aNewRootLabel);
  EXPECT_FALSE(XCAFDoc_ShapeTool::IsFree(aNewRootLabel)) << "the grouped root stops being free";
  EXPECT_FALSE(XCAFDoc_ShapeTool::IsShape(aBefore(2)));
}

TEST_F(ShapeToolTest, SubShapesAndSearch)
{
  const TopoDS_Solid aSolid = MakeSolid(3);
  const TDF_Label aLabel = myTool->AddShape(aSolid, false);
  TopExp_Explorer anExp(aSolid, TopAbs_FACE);
  const TopoDS_Shape aFace = anExp.Current();

  EXPECT_TRUE(myTool->IsSubShape(aLabel, aFace));
  EXPECT_FALSE(myTool->IsSubShape(aLabel, MakeSolid()));
  EXPECT_EQ(myTool->FindMainShape(aFace), aLabel);

  TDF_Label aSub;
  EXPECT_FALSE(myTool->FindSubShape(aLabel, aFace, aSub));
  TDF_Label anAdded;
  EXPECT_TRUE(myTool->AddSubShape(aLabel, aFace, anAdded));
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsSubShape(anAdded));
  EXPECT_FALSE(myTool->AddSubShape(aLabel, aFace, aSub)) << "the existing label, nothing new";
  EXPECT_EQ(aSub, anAdded);
  EXPECT_TRUE(myTool->AddSubShape(aLabel, MakeSolid()).IsNull());

  TDF_LabelSequence aSubShapes;
  XCAFDoc_ShapeTool::GetSubShapes(aLabel, aSubShapes);
  ASSERT_EQ(aSubShapes.Length(), 1);

  struct Case
  {
    const char* Name;
    TopoDS_Shape Shape;
    TDF_Label Expected;
  };
  anExp.Next();
  const TopoDS_Shape aSecondFace = anExp.Current();
  const Case THE_CASES[] = {
    {"the shape", aSolid, aLabel},
    {"a face with a label", aFace, anAdded},
    {"an unknown shape", MakeSolid(), TDF_Label()},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    TDF_Label aFound;
    EXPECT_EQ(myTool->Search(aCase.Shape, aFound), !aCase.Expected.IsNull());
    EXPECT_EQ(aFound, aCase.Expected);
  }
  // A face without a label gets one from Search, not from a search without sub-shapes.
  TDF_Label aFound;
  EXPECT_FALSE(myTool->Search(aSecondFace, aFound, true, true, false));
  EXPECT_TRUE(myTool->Search(aSecondFace, aFound));
  EXPECT_EQ(aFound.Father(), aLabel);
}

TEST_F(ShapeToolTest, SubShapeLabelsStayFoundAcrossUndoAndWithoutTheirMap)
{
  myDocument->SetUndoLimit(5);
  const TopoDS_Solid aSolid = MakeSolid(6);
  const TDF_Label aLabel = myTool->AddShape(aSolid, false);
  std::vector<TopoDS_Shape> aFaces;
  for (TopExp_Explorer anExp(aSolid, TopAbs_FACE); anExp.More(); anExp.Next())
    aFaces.push_back(anExp.Current());
  ASSERT_EQ(aFaces.size(), 6u);

  std::vector<TDF_Label> aLabels;
  for (const TopoDS_Shape& aFace : aFaces)
    aLabels.push_back(myTool->AddSubShape(aLabel, aFace));
  for (size_t i = 0; i < aFaces.size(); ++i)
  {
    TDF_Label aFound;
    ASSERT_TRUE(myTool->FindSubShape(aLabel, aFaces[i], aFound));
    EXPECT_EQ(aFound, aLabels[i]);
  }

  // A label cleared in a command that is undone is found again, not made twice.
  myDocument->OpenCommand();
  aLabels[2].ForgetAllAttributes(true);
  myDocument->CommitCommand();
  TDF_Label aFound;
  EXPECT_FALSE(myTool->FindSubShape(aLabel, aFaces[2], aFound));
  myDocument->Undo();
  ASSERT_TRUE(myTool->FindSubShape(aLabel, aFaces[2], aFound));
  EXPECT_EQ(aFound, aLabels[2]);

  // A shape read from a file without its sub-shape map gets one on first use.
  aLabel.ForgetAttribute(XCAFDoc_ShapeMapTool::GetID());
  EXPECT_TRUE(myTool->IsSubShape(aLabel, aFaces[5]));
  ASSERT_TRUE(myTool->FindSubShape(aLabel, aFaces[4], aFound));
  EXPECT_EQ(aFound, aLabels[4]);
  EXPECT_EQ(myTool->AddSubShape(aLabel, aFaces[3]), aLabels[3]);
}

TEST_F(ShapeToolTest, SearchUsingMapFindsInstancesAndPrototypes)
{
  const TopoDS_Solid aPart = MakeSolid();
  const TopLoc_Location aLoc = Translation(3, 0, 0);
  const TDF_Label anAssembly = myTool->AddShape(MakeCompound({aPart.Located(aLoc)}));
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(anAssembly, aComponents);
  const TDF_Label aPartLabel = myTool->FindShape(aPart);

  TDF_Label aLabel;
  ASSERT_TRUE(myTool->SearchUsingMap(aPart.Located(aLoc), aLabel, false, false));
  EXPECT_EQ(aLabel, aComponents(1)) << "the instance placed that way";
  EXPECT_FALSE(myTool->SearchUsingMap(aPart.Located(Translation(9, 9, 9)), aLabel, false, false));
  ASSERT_TRUE(myTool->SearchUsingMap(aPart.Located(Translation(9, 9, 9)), aLabel, true, false));
  EXPECT_EQ(aLabel, aPartLabel) << "the prototype, without location";
  ASSERT_TRUE(myTool->FindShape(aPart.Located(aLoc), aLabel, false));
  EXPECT_EQ(aLabel, aPartLabel);
  EXPECT_FALSE(myTool->FindShape(aPart.Located(aLoc), aLabel, true)) << "no top-level instance";
}

TEST_F(ShapeToolTest, ShapeMapSurvivesUndo)
{
  myDocument->SetUndoLimit(5);
  const TopoDS_Solid aPart = MakeSolid();
  myDocument->OpenCommand();
  const TDF_Label anAborted = myTool->AddShape(aPart);
  myDocument->AbortCommand();
  EXPECT_FALSE(XCAFDoc_ShapeTool::IsShape(anAborted));

  // The cached binding to the cleared label must not be returned.
  EXPECT_TRUE(myTool->FindShape(aPart).IsNull());
  const TDF_Label aLabel = myTool->AddShape(aPart);
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsShape(aLabel));
  EXPECT_EQ(myTool->FindShape(aPart), aLabel);

  myDocument->OpenCommand();
  myTool->RemoveShape(aLabel);
  myDocument->CommitCommand();
  EXPECT_TRUE(myTool->FindShape(aPart).IsNull());
  myDocument->Undo();
  EXPECT_EQ(myTool->FindShape(aPart), aLabel) << "found again after the removal is undone";
}

TEST_F(ShapeToolTest, SetLocationPlacesReferencesAndFreeShapes)
{
  const TopoDS_Solid aPart = MakeSolid();
  const TDF_Label aPartLabel = myTool->AddShape(aPart);
  TDF_Label aRef;
  ASSERT_TRUE(myTool->SetLocation(aPartLabel, Translation(1, 0, 0), aRef));
  EXPECT_NE(aRef, aPartLabel);
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsReference(aRef));
  TDF_Label aSame;
  ASSERT_TRUE(myTool->SetLocation(aRef, Translation(0, 2, 0), aSame));
  EXPECT_EQ(aSame, aRef);
  EXPECT_TRUE(Offset(XCAFDoc_ShapeTool::GetLocation(aRef)).IsEqual(gp_XYZ(1, 2, 0), 1e-12));
  EXPECT_FALSE(myTool->SetLocation(aPartLabel, Translation(1, 0, 0), aSame)) << "no longer free";
}

TEST_F(ShapeToolTest, ExpandKeepsColoursOfChildrenOnTheirInstances)
{
  const TopoDS_Solid aFirst = MakeSolid();
  const TopoDS_Shape aSecond = MakeSolid().Located(Translation(0, 0, 5));
  const TopoDS_Compound aCompound = MakeCompound({aFirst, aSecond});
  const TDF_Label aLabel = myTool->AddShape(aCompound, false);
  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(myDocument->Main());
  const TDF_Label aSub = myTool->AddSubShape(aLabel, aSecond);
  ASSERT_FALSE(aSub.IsNull());
  aColors->SetColor(aSub, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorSurf);
  TDataStd_Name::Set(aSub, "second");
  // A face of the placed child, coloured through the compound.
  TopExp_Explorer aFaces(aSecond, TopAbs_FACE);
  const TopoDS_Shape aPlacedFace = aFaces.Current();
  const TDF_Label aFaceLabel = myTool->AddSubShape(aLabel, aPlacedFace);
  ASSERT_FALSE(aFaceLabel.IsNull());
  aColors->SetColor(aFaceLabel, Quantity_Color(Quantity_NOC_BLUE1), XCAFDoc_ColorSurf);

  ASSERT_TRUE(XCAFDoc_Editor::Expand(myDocument->Main(), false));
  ASSERT_TRUE(XCAFDoc_ShapeTool::IsAssembly(aLabel));
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(aLabel, aComponents);
  ASSERT_EQ(aComponents.Length(), 2);
  // The child's sub-shape label became its component (components come in label order).
  ASSERT_TRUE(aComponents(1) == aSub || aComponents(2) == aSub);
  Quantity_Color aColor;
  EXPECT_TRUE(aColors->GetColor(aSub, XCAFDoc_ColorSurf, aColor));
  EXPECT_EQ(aColor, Quantity_Color(Quantity_NOC_RED));
  TDF_Label aPart;
  XCAFDoc_ShapeTool::GetReferredShape(aSub, aPart);
  EXPECT_EQ(NameOf(aPart), "second");
  EXPECT_TRUE(XCAFDoc_ShapeTool::GetShape(aSub).IsEqual(aSecond));
  TDF_LabelSequence aSubShapes;
  EXPECT_FALSE(XCAFDoc_ShapeTool::GetSubShapes(aLabel, aSubShapes)) << "no sub-shape label is left on the assembly";
  // The face's label moved to the part, placed relative to it, with its colour.
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetSubShapes(aPart, aSubShapes));
  ASSERT_EQ(aSubShapes.Length(), 1);
  EXPECT_TRUE(XCAFDoc_ShapeTool::GetShape(aSubShapes(1)).IsSame(aPlacedFace.Located(TopLoc_Location())));
  EXPECT_TRUE(aColors->GetColor(aSubShapes(1), XCAFDoc_ColorSurf, aColor));
  EXPECT_EQ(aColor, Quantity_Color(Quantity_NOC_BLUE1));
  // The assembly's compound holds both children, placed as before.
  const std::vector<TopoDS_Shape> aChildren = childrenOf(XCAFDoc_ShapeTool::GetShape(aLabel));
  ASSERT_EQ(aChildren.size(), 2u);
  EXPECT_TRUE((aChildren[0].IsEqual(aFirst) && aChildren[1].IsEqual(aSecond))
              || (aChildren[1].IsEqual(aFirst) && aChildren[0].IsEqual(aSecond)));
  EXPECT_FALSE(XCAFDoc_Editor::Expand(myDocument->Main(), false)) << "nothing left to expand";
}

// A dimension on a face of a compound's child still refers to that face once
// the compound became an assembly: the face's label moved to the part with
// its references, none is left dangling or lost.
TEST_F(ShapeToolTest, ExpandKeepsDimensionsOnTheFacesTheyReferTo)
{
  const TopoDS_Solid aFirst = MakeSolid();
  const TopoDS_Shape aSecond = MakeSolid().Located(Translation(0, 0, 5));
  const TDF_Label aLabel = myTool->AddShape(MakeCompound({aFirst, aSecond}), false);
  TopExp_Explorer aFaces(aSecond, TopAbs_FACE);
  const TopoDS_Shape aPlacedFace = aFaces.Current();
  const TDF_Label aFaceLabel = myTool->AddSubShape(aLabel, aPlacedFace);
  ASSERT_FALSE(aFaceLabel.IsNull());
  const quorvane::handle<XCAFDoc_DimTolTool> aDimTol = XCAFDoc_DocumentTool::DimTolTool(myDocument->Main());
  const TDF_Label aDimension = aDimTol->AddDimension();
  aDimTol->SetDimension(aFaceLabel, aDimension);

  ASSERT_TRUE(XCAFDoc_Editor::Expand(myDocument->Main(), false));
  TDF_LabelSequence aFirstRefs, aSecondRefs;
  ASSERT_TRUE(XCAFDoc_DimTolTool::GetRefShapeLabel(aDimension, aFirstRefs, aSecondRefs));
  ASSERT_EQ(aFirstRefs.Length(), 1);
  EXPECT_TRUE(aSecondRefs.IsEmpty());
  EXPECT_FALSE(aFirstRefs(1) == aFaceLabel) << "the old label is gone";
  EXPECT_TRUE(XCAFDoc_ShapeTool::GetShape(aFirstRefs(1)).IsSame(aPlacedFace.Located(TopLoc_Location())));
  TDF_Label aPart;
  ASSERT_TRUE(XCAFDoc_ShapeTool::IsSubShape(aFirstRefs(1)));
  aPart = aFirstRefs(1).Father();
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsSimpleShape(aPart) && !XCAFDoc_ShapeTool::IsAssembly(aPart));
  // the dimension is the moved label's only reference: nothing doubled
  TDF_LabelSequence aDimensions;
  ASSERT_TRUE(aDimTol->GetRefDimensionLabels(aFirstRefs(1), aDimensions));
  EXPECT_EQ(aDimensions.Length(), 1);
}
