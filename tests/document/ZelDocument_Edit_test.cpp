#include "ZelDocTestTools.h"

#include <ZelDocumentExplorer.h>

#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_Name.hxx>
#include <TDF_Tool.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZelDocTest;

namespace
{
  struct Leaf
  {
    TDF_Label Label;
    TDF_Label RefLabel;
    gp_XYZ Offset;
  };

  std::vector<Leaf> leaves(const quorvane::handle<TDocStd_Document>& theDoc)
  {
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(theDoc->Main())->GetFreeShapes(aRoots);
    std::vector<Leaf> aLeaves;
    for (ZelDocumentExplorer anExp(theDoc, aRoots, ZelDocumentExplorer::OnlyLeafNodes); anExp.More(); anExp.Next())
      aLeaves.push_back({anExp.Current().Label, anExp.Current().RefLabel, Offset(anExp.Current().Location)});
    return aLeaves;
  }

  //! The location of the child of an assembly's compound that is theLabel's shape.
  bool childOffset(const TDF_Label& theAssembly, const TDF_Label& thePart, gp_XYZ& theOffset, int& theNbChildren)
  {
    theNbChildren = 0;
    bool isFound = false;
    const TopoDS_Shape aPart = XCAFDoc_ShapeTool::GetShape(thePart);
    for (TopoDS_Iterator anIt(XCAFDoc_ShapeTool::GetShape(theAssembly)); anIt.More(); anIt.Next(), ++theNbChildren)
    {
      if (anIt.Value().TShape() == aPart.TShape())
      {
        theOffset = Offset(anIt.Value().Location());
        isFound = true;
      }
    }
    return isFound;
  }

  int nbLabels(const quorvane::handle<TDocStd_Document>& theDoc)
  {
    return TDF_Tool::NbLabels(theDoc->Main());
  }
}

TEST(ZelDocumentEditTest, DeleteShape)
{
  struct Case
  {
    const char* Name;
    TDF_Label TwoLevelAssembly::*Deleted;
    // expected leaves as (label member, X offset) in walk order
    std::vector<std::pair<TDF_Label TwoLevelAssembly::*, double>> Leaves;
    bool SubStays;
  };
  const Case aCases[] = {
    {"one of two components: the sub-assembly stays",
     &TwoLevelAssembly::SubB,
     {{&TwoLevelAssembly::SubA, 11.0}, {&TwoLevelAssembly::SubA, 1.0}, {&TwoLevelAssembly::TopPart, 0.0}},
     true},
    {"an instance of a part used twice removes the part and both instances",
     &TwoLevelAssembly::TopPart,
     {{&TwoLevelAssembly::SubB, 10.0}, {&TwoLevelAssembly::SubB, 0.0}},
     true},
    {"the free part of every instance, through the instance",
     &TwoLevelAssembly::SubA,
     {{&TwoLevelAssembly::SubB, 10.0}, {&TwoLevelAssembly::SubB, 0.0}},
     true},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TwoLevelAssembly a;
    a.Doc->DeleteShape(a.*aCase.Deleted, true);
    const std::vector<Leaf> aLeaves = leaves(a.Doc->Document());
    ASSERT_EQ(aLeaves.size(), aCase.Leaves.size());
    for (size_t anIndex = 0; anIndex < aLeaves.size(); ++anIndex)
    {
      EXPECT_EQ(aLeaves[anIndex].Label, a.*aCase.Leaves[anIndex].first) << anIndex;
      EXPECT_NEAR(aLeaves[anIndex].Offset.X(), aCase.Leaves[anIndex].second, 1e-12) << anIndex;
    }
    EXPECT_EQ(XCAFDoc_ShapeTool::IsAssembly(a.Sub), aCase.SubStays);
    // The rebuilt compound of the sub-assembly holds what is left.
    int aNbChildren = 0;
    gp_XYZ anOffset;
    childOffset(a.Sub, a.PartA, anOffset, aNbChildren);
    EXPECT_EQ(aNbChildren, 1);
  }
}

TEST(ZelDocumentEditTest, DeletingTheOnlyComponentRemovesTheAssembly)
{
  TwoLevelAssembly a;
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = a.Tool();
  const TDF_Label aLonePart = aTool->AddShape(MeshFace(9.0f), false);
  const TDF_Label aSolo = aTool->NewShape();
  const TDF_Label aSoloComp = aTool->AddComponent(aSolo, aLonePart, Translation(0, 0, 1));
  aTool->UpdateAssemblies();
  ASSERT_TRUE(XCAFDoc_ShapeTool::IsFree(aSolo));

  a.Doc->DeleteShape(aSoloComp, true);
  EXPECT_FALSE(XCAFDoc_ShapeTool::IsShape(aSolo));
  EXPECT_FALSE(XCAFDoc_ShapeTool::IsShape(aLonePart));
  TDF_LabelSequence aFree;
  aTool->GetFreeShapes(aFree);
  ASSERT_EQ(aFree.Length(), 1);
  EXPECT_EQ(aFree.First(), a.Top);
  EXPECT_EQ(leaves(a.Doc->Document()).size(), 5u);
}

TEST(ZelDocumentEditTest, DeletedTopLevelLabelCarriesIntegerZero)
{
  TwoLevelAssembly a;
  a.Doc->DeleteShape(a.Top, true);
  quorvane::handle<TDataStd_Integer> aMark;
  ASSERT_TRUE(a.Top.FindAttribute(TDataStd_Integer::GetID(), aMark));
  EXPECT_EQ(aMark->Get(), 0);
  EXPECT_FALSE(a.Doc->HasShapes());
  EXPECT_TRUE(leaves(a.Doc->Document()).empty());
  a.Doc->DeleteShape(TDF_Label(), true); // ignored
}

TEST(ZelDocumentEditTest, MovingAComponentRebuildsEveryAssemblyAbove)
{
  TwoLevelAssembly a;
  a.Doc->SetLocation(a.SubA, Translation(5, 0, 0), true);

  gp_XYZ anOffset;
  int aNbChildren = 0;
  ASSERT_TRUE(childOffset(a.Sub, a.PartA, anOffset, aNbChildren));
  EXPECT_EQ(aNbChildren, 2);
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(5, 0, 0), anOffset, 1e-12));

  const TopoDS_Shape aPlaced = a.Doc->FindShapeFromPathId(TwoLevelAssembly::PathId({a.Top, a.TopSub1, a.SubA}));
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(15, 0, 0), Offset(aPlaced.Location()), 1e-12));
  const std::vector<Leaf> aLeaves = leaves(a.Doc->Document());
  ASSERT_EQ(aLeaves.size(), 5u);
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(15, 0, 0), aLeaves[0].Offset, 1e-12));
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(5, 20, 0), aLeaves[2].Offset, 1e-12));
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0, 0, 30), aLeaves[4].Offset, 1e-12));

  // The top compound holds the sub-assembly whose compound was rebuilt in place.
  const TopoDS_Shape aTop = XCAFDoc_ShapeTool::GetShape(a.Top);
  bool isSeen = false;
  for (TopoDS_Iterator aTopIt(aTop); aTopIt.More(); aTopIt.Next())
  {
    if (aTopIt.Value().TShape() != XCAFDoc_ShapeTool::GetShape(a.Sub).TShape())
      continue;
    for (TopoDS_Iterator aSubIt(aTopIt.Value(), true, true); aSubIt.More(); aSubIt.Next())
    {
      if (aSubIt.Value().TShape() == XCAFDoc_ShapeTool::GetShape(a.PartA).TShape()
          && Offset(aSubIt.Value().Location()).X() == 15.0)
        isSeen = true;
    }
  }
  EXPECT_TRUE(isSeen);
}

TEST(ZelDocumentEditTest, PlacingAFreeAssemblyKeepsEachComponentsPlacement)
{
  TwoLevelAssembly a;
  const std::vector<Leaf> aBefore = leaves(a.Doc->Document());
  for (const gp_XYZ& aMove : {gp_XYZ(100, 0, 0), gp_XYZ(0, -7, 3)})
  {
    SCOPED_TRACE(aMove.X());
    a.Doc->SetLocation(a.Top, Translation(aMove.X(), aMove.Y(), aMove.Z()), true);
    EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(10, 0, 0), Offset(XCAFDoc_ShapeTool::GetLocation(a.TopSub1)), 1e-12));
    EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0, 20, 0), Offset(XCAFDoc_ShapeTool::GetLocation(a.TopSub2)), 1e-12));
    EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0, 0, 30), Offset(XCAFDoc_ShapeTool::GetLocation(a.TopPart)), 1e-12));
    // Setting, not moving: each placement replaces the previous one.
    const std::vector<Leaf> anAfter = leaves(a.Doc->Document());
    ASSERT_EQ(anAfter.size(), aBefore.size());
    for (size_t anIndex = 0; anIndex < anAfter.size(); ++anIndex)
      EXPECT_TRUE(DocumentTest::SameXYZ(aBefore[anIndex].Offset + aMove, anAfter[anIndex].Offset, 1e-12)) << anIndex;
    TopLoc_Location aParentLoc, aLoc;
    a.Doc->FindLabelFromPathId(TwoLevelAssembly::PathId({a.Top, a.TopPart}), aParentLoc, aLoc);
    EXPECT_TRUE(DocumentTest::SameXYZ(aMove, Offset(aParentLoc), 1e-12));
  }
}

TEST(ZelDocumentEditTest, PlacingAFreePartReplacesItsShapeLocation)
{
  const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
  const TDF_Label aPart = XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->AddShape(MeshFace(), false);
  aDoc->SetLocation(aPart, Translation(1, 2, 3), true);
  aDoc->SetLocation(aPart, Translation(0, 0, 4), true);
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(0, 0, 4), Offset(XCAFDoc_ShapeTool::GetShape(aPart).Location()), 1e-12));
}

TEST(ZelDocumentEditTest, SetColor)
{
  const Quantity_ColorRGBA aBlue(Quantity_Color(Quantity_NOC_BLUE1), 1.0f);
  const Quantity_ColorRGBA aBlueHalf(Quantity_Color(Quantity_NOC_BLUE1), 0.5f);
  const Quantity_ColorRGBA aBlueNear(Quantity_Color(0.0, 0.0, 1.0 - 1e-6, Quantity_TOC_RGB), 1.0f);
  const Quantity_ColorRGBA aRed(Quantity_Color(Quantity_NOC_RED), 1.0f);
  enum Setup
  {
    Nothing,
    GenericBlueOnPart,
    MaterialOnPart,
    ColorOnInstance,
    ColorOnSubShape
  };
  struct Case
  {
    const char* Name;
    Setup Before;
    bool ToSet;
    bool WithMaterial;
    Quantity_ColorRGBA Color;
    bool Expected;
    bool OnProduct = false; //!< the product's own label is given as both labels, as the colour command does
  };
  const Case aCases[] = {
    {"clear where nothing is set", Nothing, false, false, aBlue, false},
    {"clear a generic colour", GenericBlueOnPart, false, false, aBlue, true},
    {"same colour again", GenericBlueOnPart, true, false, aBlue, false},
    {"same colour within epsilon", GenericBlueOnPart, true, false, aBlueNear, false},
    {"different alpha", GenericBlueOnPart, true, false, aBlueHalf, true},
    {"another colour", GenericBlueOnPart, true, false, aRed, true},
    {"first colour", Nothing, true, false, aBlue, true},
    {"the material already bound", MaterialOnPart, true, true, aBlue, false},
    {"a material where a colour was", GenericBlueOnPart, true, true, aBlue, true},
    {"a colour where a material was", MaterialOnPart, true, false, aBlue, true},
    {"the instance colour hid the node's", ColorOnInstance, true, false, aBlue, true},
    {"a sub-shape colour hid the node's", ColorOnSubShape, true, false, aBlue, true},
    {"same colour again on the product itself", GenericBlueOnPart, true, false, aBlue, false, true},
    {"same material again on the product itself", MaterialOnPart, true, true, aBlue, false, true},
    {"another colour on the product itself", GenericBlueOnPart, true, false, aRed, true, true},
    {"clear the product itself", MaterialOnPart, false, false, aBlue, true, true},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TwoLevelAssembly a;
    const TDF_Label aMain = a.Doc->Document()->Main();
    const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aMain);
    const quorvane::handle<XCAFDoc_VisMaterialTool> aMats = XCAFDoc_DocumentTool::VisMaterialTool(aMain);
    const TDF_Label aMatLabel = aMats->AddMaterial(new XCAFDoc_VisMaterial(), "paint");
    const quorvane::handle<XCAFDoc_VisMaterial> aMat = XCAFDoc_VisMaterialTool::GetMaterial(aMatLabel);
    TDF_Label aSubLabel;
    switch (aCase.Before)
    {
      case GenericBlueOnPart: aColors->SetColor(a.PartA, aBlue, XCAFDoc_ColorGen); break;
      case MaterialOnPart: aMats->SetShapeMaterial(a.PartA, aMatLabel); break;
      case ColorOnInstance: aColors->SetColor(a.TopPart, aRed, XCAFDoc_ColorSurf); break;
      case ColorOnSubShape:
        aColors->SetColor(a.PartA, aBlue, XCAFDoc_ColorGen);
        aSubLabel = a.Tool()->AddSubShape(a.PartA, XCAFDoc_ShapeTool::GetShape(a.PartA));
        if (aSubLabel.IsNull())
        {
          // A face part has no sub-face of its own; colour a component-less sub-label instead.
          aSubLabel = a.PartA.FindChild(1);
          XCAFDoc_ShapeTool::GetShape(a.PartA);
        }
        aColors->SetColor(aSubLabel, aRed, XCAFDoc_ColorSurf);
        break;
      case Nothing: break;
    }

    const bool aResult = a.Doc->SetColor(aCase.OnProduct ? a.PartA : a.TopPart, a.PartA, aCase.WithMaterial ? aMat : quorvane::handle<XCAFDoc_VisMaterial>(),
                                         aCase.Color, aCase.ToSet);
    EXPECT_EQ(aResult, aCase.Expected);

    // The instance never keeps anything that would hide the node's colour.
    Quantity_ColorRGBA aGot;
    EXPECT_FALSE(aColors->GetColor(a.TopPart, XCAFDoc_ColorSurf, aGot));
    EXPECT_FALSE(aColors->GetColor(a.TopPart, XCAFDoc_ColorGen, aGot));
    if (!aCase.ToSet)
    {
      EXPECT_FALSE(aColors->GetColor(a.PartA, XCAFDoc_ColorGen, aGot));
      EXPECT_TRUE(XCAFDoc_VisMaterialTool::GetShapeMaterial(a.PartA).IsNull());
    }
    else if (aCase.WithMaterial)
    {
      EXPECT_EQ(XCAFDoc_VisMaterialTool::GetShapeMaterial(a.PartA), aMat);
      EXPECT_FALSE(aColors->GetColor(a.PartA, XCAFDoc_ColorGen, aGot));
    }
    else
    {
      ASSERT_TRUE(aColors->GetColor(a.PartA, XCAFDoc_ColorGen, aGot));
      EXPECT_EQ(aGot.GetRGB(), aCase.Color.GetRGB());
      EXPECT_EQ(aGot.Alpha(), aCase.Color.Alpha());
      EXPECT_TRUE(XCAFDoc_VisMaterialTool::GetShapeMaterial(a.PartA).IsNull());
    }
  }
  TwoLevelAssembly a;
  EXPECT_FALSE(a.Doc->SetColor(TDF_Label(), a.PartA, nullptr, aBlue, true));
  EXPECT_FALSE(a.Doc->SetColor(a.PartA, TDF_Label(), nullptr, aBlue, true));
}

TEST(ZelDocumentEditTest, CloneAnAssemblyWithTwoInstancesOfOnePart)
{
  TwoLevelAssembly aSrc;
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = aSrc.Tool();
  const TDF_Label aPair = aTool->NewShape();
  aTool->AddComponent(aPair, aSrc.PartB, Translation(1, 0, 0));
  aTool->AddComponent(aPair, aSrc.PartB, Translation(2, 0, 0));
  aTool->UpdateAssemblies();
  const TDF_Label aMain = aSrc.Doc->Document()->Main();
  XCAFDoc_DocumentTool::ColorTool(aMain)->SetColor(aSrc.PartB, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorSurf);
  XCAFDoc_DocumentTool::ColorTool(aMain)->SetVisibility(aSrc.PartB, false);
  XCAFDoc_DocumentTool::LayerTool(aMain)->SetLayer(aSrc.PartB, "Layer 7", false);
  TDataStd_Name::Set(aSrc.PartB, "bolt");
  const int aSrcLabels = nbLabels(aSrc.Doc->Document());

  const quorvane::handle<ZelDocument> aDst = new ZelDocument(aSrc.Doc->Application());
  ZelDocument::cloneLabel(aDst->Document(), aPair, TopLoc_Location());

  EXPECT_EQ(nbLabels(aSrc.Doc->Document()), aSrcLabels);
  const TDF_Label aDstMain = aDst->Document()->Main();
  TDF_LabelSequence aFree;
  XCAFDoc_DocumentTool::ShapeTool(aDstMain)->GetFreeShapes(aFree);
  ASSERT_EQ(aFree.Length(), 1);
  ASSERT_TRUE(XCAFDoc_ShapeTool::IsAssembly(aFree.First()));
  TDF_LabelSequence aComps;
  XCAFDoc_ShapeTool::GetComponents(aFree.First(), aComps);
  ASSERT_EQ(aComps.Length(), 2);
  TDF_Label aPart1, aPart2;
  XCAFDoc_ShapeTool::GetReferredShape(aComps.Value(1), aPart1);
  XCAFDoc_ShapeTool::GetReferredShape(aComps.Value(2), aPart2);
  EXPECT_EQ(aPart1, aPart2);
  EXPECT_EQ(XCAFDoc_ShapeTool::GetShape(aPart1).TShape(), XCAFDoc_ShapeTool::GetShape(aSrc.PartB).TShape());

  Quantity_Color aColor;
  EXPECT_TRUE(XCAFDoc_DocumentTool::ColorTool(aDstMain)->GetColor(aPart1, XCAFDoc_ColorSurf, aColor));
  EXPECT_EQ(aColor, Quantity_Color(Quantity_NOC_RED));
  EXPECT_FALSE(XCAFDoc_DocumentTool::ColorTool(aDstMain)->IsVisible(aPart1));
  const quorvane::handle<TColStd_HSequenceOfExtendedString> aLayers =
    XCAFDoc_DocumentTool::LayerTool(aDstMain)->GetLayers(aPart1);
  ASSERT_FALSE(aLayers.IsNull());
  ASSERT_EQ(aLayers->Length(), 1);
  EXPECT_EQ(TCollection_AsciiString(aLayers->Value(1)), "Layer 7");
  EXPECT_EQ(ZelDocument::ReadNameAttribute(aPart1), "bolt");

  const std::vector<Leaf> aLeaves = leaves(aDst->Document());
  ASSERT_EQ(aLeaves.size(), 2u);
  EXPECT_NEAR(aLeaves[0].Offset.X(), 1.0, 1e-12);
  EXPECT_NEAR(aLeaves[1].Offset.X(), 2.0, 1e-12);
}

TEST(ZelDocumentEditTest, CloneWithALocation)
{
  struct Case
  {
    const char* Name;
    TDF_Label TwoLevelAssembly::*Source;
    std::vector<double> ExpectedX; // leaves' X offsets after the clone at X + 1000
  };
  const Case aCases[] = {
    {"a part", &TwoLevelAssembly::PartA, {1000.0}},
    {"the two-level assembly", &TwoLevelAssembly::Top, {1011.0, 1010.0, 1001.0, 1000.0, 1000.0}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TwoLevelAssembly aSrc;
    const quorvane::handle<ZelDocument> aDst = new ZelDocument(aSrc.Doc->Application());
    ZelDocument::cloneLabel(aDst->Document(), aSrc.*aCase.Source, Translation(1000, 0, 0));
    const std::vector<Leaf> aLeaves = leaves(aDst->Document());
    ASSERT_EQ(aLeaves.size(), aCase.ExpectedX.size());
    for (size_t anIndex = 0; anIndex < aLeaves.size(); ++anIndex)
      EXPECT_NEAR(aLeaves[anIndex].Offset.X(), aCase.ExpectedX[anIndex], 1e-9) << anIndex;
  }
}

TEST(ZelDocumentEditTest, ExpandTurnsACompoundIntoAnAssembly)
{
  const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
  TopoDS_Compound aCompound;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, MeshFace(0));
  aBuilder.Add(aCompound, MeshFace(5).Located(Translation(0, 3, 0)));
  const TDF_Label aLabel = XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->AddShape(aCompound, false);
  ASSERT_FALSE(XCAFDoc_ShapeTool::IsAssembly(aLabel));
  EXPECT_TRUE(aDoc->Expand(aLabel));
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsAssembly(aLabel));
  const std::vector<Leaf> aLeaves = leaves(aDoc->Document());
  ASSERT_EQ(aLeaves.size(), 2u);
  EXPECT_NEAR(aLeaves[1].Offset.Y(), 3.0, 1e-12);
}

// The product labels below a node: references followed, assemblies walked,
// each part once in the order first met.
TEST(ZelDocumentEditTest, AddChildrenLabels)
{
  TwoLevelAssembly a;
  const TDF_Label anEmptied = a.Tool()->NewShape();
  a.Tool()->AddComponent(anEmptied, a.PartB, TopLoc_Location());
  const TDF_Label aCleared = a.Tool()->AddComponent(anEmptied, a.PartA, TopLoc_Location());
  aCleared.ForgetAllAttributes(true);
  const struct
  {
    const char* Name;
    TDF_Label Start;
    std::vector<TDF_Label> Expected;
  } aCases[] = {
    {"free assembly", a.Top, {a.PartA, a.PartB}},
    {"instance of a sub-assembly", a.TopSub2, {a.PartA, a.PartB}},
    {"sub-assembly", a.Sub, {a.PartA, a.PartB}},
    {"instance of a part", a.SubB, {a.PartB}},
    {"a part itself", a.PartA, {a.PartA}},
    {"a cleared component is passed over", anEmptied, {a.PartB}},
    {"null label", TDF_Label(), {}},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TDF_LabelIndexedMap aMap;
    ZelDocument::addChildrenLabels(aMap, aCase.Start);
    ASSERT_EQ(aMap.Extent(), int(aCase.Expected.size()));
    for (int anIndex = 0; anIndex < aMap.Extent(); ++anIndex)
      EXPECT_EQ(Entry(aMap.FindKey(anIndex + 1)), Entry(aCase.Expected[size_t(anIndex)]));
  }
}
