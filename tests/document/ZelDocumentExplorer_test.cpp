#include "ZelDocTestTools.h"

#include <ZelCollisionAttribute.h>
#include <ZelDocumentExplorer.h>

#include <Standard_OutOfRange.hxx>
#include <Standard_ProgramError.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZelDocTest;

namespace
{
  struct Seen
  {
    std::string Id;
    TDF_Label Label;
    TDF_Label RefLabel;
    int Depth;
    bool IsAssembly;
    gp_XYZ Offset;
    CafShapeStyle Style;
  };

  std::vector<Seen> walk(const quorvane::handle<TDocStd_Document>& theDoc, const NCollection_Sequence<TDF_Label>& theRoots,
                         const int theFlags, const CafShapeStyle& theStyle = CafShapeStyle())
  {
    std::vector<Seen> aNodes;
    for (ZelDocumentExplorer anExp(theDoc, theRoots, theFlags, theStyle); anExp.More(); anExp.Next())
    {
      const ZelDocumentNode& aNode = anExp.Current();
      aNodes.push_back({aNode.Id.ToCString(), aNode.Label, aNode.RefLabel, anExp.CurrentDepth(), aNode.IsAssembly,
                        Offset(aNode.Location), aNode.Style});
    }
    return aNodes;
  }

  NCollection_Sequence<TDF_Label> roots(std::initializer_list<TDF_Label> theLabels)
  {
    NCollection_Sequence<TDF_Label> aRoots;
    for (const TDF_Label& aLabel : theLabels)
      aRoots.Append(aLabel);
    return aRoots;
  }

  std::string id(std::initializer_list<TDF_Label> theLabels)
  {
    return TwoLevelAssembly::PathId(theLabels).ToCString();
  }
}

TEST(ZelDocumentExplorerTest, SingleFreePart)
{
  const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
  const TDF_Label aPart =
    XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->AddShape(MeshFace().Located(Translation(2, 0, 0)), false);
  const std::vector<Seen> aNodes = walk(aDoc->Document(), roots({TDF_Label(), aPart, TDF_Label()}), 0);
  ASSERT_EQ(aNodes.size(), 1u);
  EXPECT_EQ(aNodes[0].Id, Entry(aNodes[0].Label) + ".");
  EXPECT_EQ(aNodes[0].Label, aPart);
  EXPECT_EQ(aNodes[0].Depth, 0);
  EXPECT_FALSE(aNodes[0].IsAssembly);
  EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(2, 0, 0), aNodes[0].Offset, 1e-12));
}

TEST(ZelDocumentExplorerTest, TwoLevelAssemblyWalks)
{
  TwoLevelAssembly a;
  struct Case
  {
    const char* Name;
    int Flags;
    std::vector<Seen> Expected;
  };
  const Seen aTop{id({a.Top}), a.Top, a.Top, 0, true, gp_XYZ(), {}};
  const Seen aSub1{id({a.Top, a.TopSub1}), a.TopSub1, a.Sub, 1, true, gp_XYZ(10, 0, 0), {}};
  const Seen aSub1A{id({a.Top, a.TopSub1, a.SubA}), a.SubA, a.PartA, 2, false, gp_XYZ(11, 0, 0), {}};
  const Seen aSub1B{id({a.Top, a.TopSub1, a.SubB}), a.SubB, a.PartB, 2, false, gp_XYZ(10, 0, 0), {}};
  const Seen aSub2{id({a.Top, a.TopSub2}), a.TopSub2, a.Sub, 1, true, gp_XYZ(0, 20, 0), {}};
  const Seen aSub2A{id({a.Top, a.TopSub2, a.SubA}), a.SubA, a.PartA, 2, false, gp_XYZ(1, 20, 0), {}};
  const Seen aSub2B{id({a.Top, a.TopSub2, a.SubB}), a.SubB, a.PartB, 2, false, gp_XYZ(0, 20, 0), {}};
  const Seen aPart{id({a.Top, a.TopPart}), a.TopPart, a.PartA, 1, false, gp_XYZ(0, 0, 30), {}};
  const Case aCases[] = {
    {"all nodes, parents first", 0, {aTop, aSub1, aSub1A, aSub1B, aSub2, aSub2A, aSub2B, aPart}},
    {"only leaves", ZelDocumentExplorer::OnlyLeafNodes, {aSub1A, aSub1B, aSub2A, aSub2B, aPart}},
    {"no style changes nothing of the walk", ZelDocumentExplorer::NoStyle, {aTop, aSub1, aSub1A, aSub1B, aSub2, aSub2A, aSub2B, aPart}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const std::vector<Seen> aNodes = walk(a.Doc->Document(), roots({a.Top}), aCase.Flags);
    ASSERT_EQ(aNodes.size(), aCase.Expected.size());
    for (size_t anIndex = 0; anIndex < aNodes.size(); ++anIndex)
    {
      SCOPED_TRACE(aCase.Expected[anIndex].Id);
      EXPECT_EQ(aNodes[anIndex].Id, aCase.Expected[anIndex].Id);
      EXPECT_EQ(aNodes[anIndex].Label, aCase.Expected[anIndex].Label);
      EXPECT_EQ(aNodes[anIndex].RefLabel, aCase.Expected[anIndex].RefLabel);
      EXPECT_EQ(aNodes[anIndex].Depth, aCase.Expected[anIndex].Depth);
      EXPECT_EQ(aNodes[anIndex].IsAssembly, aCase.Expected[anIndex].IsAssembly);
      EXPECT_TRUE(DocumentTest::SameXYZ(aCase.Expected[anIndex].Offset, aNodes[anIndex].Offset, 1e-12));
    }
  }
}

TEST(ZelDocumentExplorerTest, AncestorsAndTheirDepths)
{
  TwoLevelAssembly a;
  ZelDocumentExplorer anExp(a.Doc->Document(), roots({a.Top}), ZelDocumentExplorer::OnlyLeafNodes);
  ASSERT_TRUE(anExp.More());
  ASSERT_EQ(anExp.CurrentDepth(), 2);
  EXPECT_EQ(anExp.Current(2).Label, a.SubA);
  EXPECT_EQ(anExp.Current(1).Label, a.TopSub1);
  EXPECT_TRUE(anExp.Current(1).IsAssembly);
  EXPECT_EQ(anExp.Current(0).Label, a.Top);
  for (const int aBad : {-1, 3, 100})
  {
    try
    {
      anExp.Current(aBad);
      ADD_FAILURE() << "no exception for depth " << aBad;
    }
    catch (const Standard_OutOfRange& theErr)
    {
      EXPECT_STREQ(theErr.GetMessageString(), "ZelDocumentExplorer::Current() out of range");
    }
  }
}

TEST(ZelDocumentExplorerTest, NextAfterTheEndRaises)
{
  TwoLevelAssembly a;
  ZelDocumentExplorer anExp(a.Doc->Document(), roots({a.PartB}), 0);
  ASSERT_TRUE(anExp.More());
  anExp.Next();
  EXPECT_FALSE(anExp.More());
  try
  {
    anExp.Next();
    ADD_FAILURE() << "no exception";
  }
  catch (const Standard_ProgramError& theErr)
  {
    EXPECT_STREQ(theErr.GetMessageString(), "ZelDocumentExplorer::Next() - out of range");
  }
  ZelDocumentExplorer anEmpty;
  EXPECT_FALSE(anEmpty.More());
  EXPECT_FALSE(ZelDocumentExplorer(a.Doc->Document(), roots({TDF_Label(), TDF_Label()}), 0).More());
}

TEST(ZelDocumentExplorerTest, EmptyAssemblies)
{
  TwoLevelAssembly a;
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = a.Tool();
  // An assembly whose only component was removed.
  auto anEmptyAssembly = [&aTool, &a]() {
    const TDF_Label anAssembly = aTool->NewShape();
    aTool->RemoveComponent(aTool->AddComponent(anAssembly, a.PartB, TopLoc_Location()));
    return anAssembly;
  };
  const TDF_Label anEmptyRoot = anEmptyAssembly();
  const TDF_Label anEmptyInner = anEmptyAssembly();
  const TDF_Label aHolder = aTool->NewShape();
  const TDF_Label aHolderComp = aTool->AddComponent(aHolder, anEmptyInner, TopLoc_Location());
  aTool->UpdateAssemblies();
  ASSERT_TRUE(XCAFDoc_ShapeTool::IsAssembly(anEmptyRoot));

  const std::vector<Seen> anAll = walk(a.Doc->Document(), roots({anEmptyRoot, aHolder}), 0);
  ASSERT_EQ(anAll.size(), 3u);
  EXPECT_EQ(anAll[0].Label, anEmptyRoot);
  EXPECT_TRUE(anAll[0].IsAssembly);
  EXPECT_EQ(anAll[1].Label, aHolder);
  EXPECT_EQ(anAll[2].Label, aHolderComp);
  EXPECT_TRUE(anAll[2].IsAssembly);
  EXPECT_EQ(anAll[2].Depth, 1);

  // Many empty roots in a row, then a part: the walk reaches the part.
  NCollection_Sequence<TDF_Label> aManyRoots;
  for (int anIndex = 0; anIndex < 20000; ++anIndex)
    aManyRoots.Append(anEmptyRoot);
  aManyRoots.Append(a.PartA);
  const std::vector<Seen> aLeaves = walk(a.Doc->Document(), aManyRoots, ZelDocumentExplorer::OnlyLeafNodes);
  ASSERT_EQ(aLeaves.size(), 1u);
  EXPECT_EQ(aLeaves[0].Label, a.PartA);
}

TEST(ZelDocumentExplorerTest, InheritedStyles)
{
  TwoLevelAssembly a;
  const TDF_Label aMain = a.Doc->Document()->Main();
  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aMain);
  const quorvane::handle<XCAFDoc_VisMaterialTool> aMats = XCAFDoc_DocumentTool::VisMaterialTool(aMain);

  const Quantity_Color aRed(Quantity_NOC_RED), aGreen(Quantity_NOC_GREEN), aBlue(Quantity_NOC_BLUE1);
  // Part colour, overridden on the instance SubA ... of both Sub instances.
  aColors->SetColor(a.PartA, aRed, XCAFDoc_ColorGen);
  aColors->SetColor(a.SubA, aGreen, XCAFDoc_ColorGen);
  // Generic then surface colour on one label: surface wins for faces only.
  aColors->SetColor(a.PartB, aRed, XCAFDoc_ColorGen);
  aColors->SetColor(a.PartB, Quantity_ColorRGBA(aBlue, 0.5f), XCAFDoc_ColorSurf);
  // Material on the top assembly reaches everything without its own.
  quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
  const TDF_Label aMatLabel = aMats->AddMaterial(aMat, "steel");
  aMats->SetShapeMaterial(a.Top, aMatLabel);
  ZelCollisionAttribute::Set(a.PartB, false);

  CafShapeStyle aDefault;
  aDefault.MeshId = 7;
  aDefault.IsDynamic = true;
  const std::vector<Seen> aNodes = walk(a.Doc->Document(), roots({a.Top}), ZelDocumentExplorer::OnlyLeafNodes, aDefault);
  ASSERT_EQ(aNodes.size(), 5u);
  for (const Seen& aNode : aNodes)
  {
    SCOPED_TRACE(aNode.Id);
    EXPECT_EQ(aNode.Style.Material(), XCAFDoc_VisMaterialTool::GetMaterial(aMatLabel));
    EXPECT_EQ(aNode.Style.MeshId, 7);
    EXPECT_TRUE(aNode.Style.IsDynamic);
    EXPECT_EQ(aNode.Style.HasCollision, aNode.RefLabel != a.PartB);
    ASSERT_TRUE(aNode.Style.IsSetColorSurf());
    if (aNode.Label == a.SubA)
      EXPECT_EQ(aNode.Style.GetColorSurf(), aGreen);
    else if (aNode.Label == a.TopPart)
      EXPECT_EQ(aNode.Style.GetColorSurf(), aRed);
    else
    {
      EXPECT_EQ(aNode.Style.GetColorSurf(), aBlue);
      EXPECT_EQ(aNode.Style.GetColorSurfRGBA().Alpha(), 0.5f);
      EXPECT_EQ(aNode.Style.GetColorCurv(), aRed);
    }
  }

  // Without styles every node has exactly the given default.
  for (const Seen& aNode : walk(a.Doc->Document(), roots({a.Top}), ZelDocumentExplorer::NoStyle, aDefault))
  {
    EXPECT_TRUE(CafShapeStyle::IsEqual(aNode.Style, aDefault));
    EXPECT_FALSE(aNode.Style.IsSetColorSurf());
    EXPECT_TRUE(aNode.Style.HasCollision);
  }
}

TEST(ZelDocumentExplorerTest, DeletedComponentsAreSkipped)
{
  TwoLevelAssembly a;
  a.SubB.ForgetAllAttributes(true);
  const std::vector<Seen> aNodes = walk(a.Doc->Document(), roots({a.Top}), ZelDocumentExplorer::OnlyLeafNodes);
  ASSERT_EQ(aNodes.size(), 3u);
  EXPECT_EQ(aNodes[0].Label, a.SubA);
  EXPECT_EQ(aNodes[1].Label, a.SubA);
  EXPECT_EQ(aNodes[2].Label, a.TopPart);
}
