#include "XCAF_TestTools.hxx"

#include <Standard_OutOfRange.hxx>
#include <Standard_ProgramError.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>
#include <XCAFPrs.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>
#include <XCAFPrs_DocumentIdIterator.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace XCAF_TestTools;

namespace
{
  //! A free assembly holding two instances of one part, placed apart.
  struct AssemblyFixture : public ::testing::Test
  {
    quorvane::handle<TDocStd_Document> myDocument = NewDocument();
    quorvane::handle<XCAFDoc_ShapeTool> myShapes = XCAFDoc_DocumentTool::ShapeTool(myDocument->Main());
    quorvane::handle<XCAFDoc_ColorTool> myColors = XCAFDoc_DocumentTool::ColorTool(myDocument->Main());
    TopoDS_Solid myPart = MakeSolid(2);
    TopLoc_Location myLoc1 = Translation(10, 0, 0);
    TopLoc_Location myLoc2 = Translation(0, 20, 0);
    TDF_Label myAssembly, myPartLabel, myInstance1, myInstance2;

    void SetUp() override
    {
      myAssembly = myShapes->AddShape(MakeCompound({myPart.Located(myLoc1), myPart.Located(myLoc2)}));
      TDF_LabelSequence aComponents;
      XCAFDoc_ShapeTool::GetComponents(myAssembly, aComponents);
      myInstance1 = aComponents(1);
      myInstance2 = aComponents(2);
      XCAFDoc_ShapeTool::GetReferredShape(myInstance1, myPartLabel);
    }

    XCAFPrs_IndexedDataMapOfShapeStyle collect(const TDF_Label& theLabel) const
    {
      XCAFPrs_IndexedDataMapOfShapeStyle aSettings;
      XCAFPrs::CollectStyleSettings(theLabel, TopLoc_Location(), aSettings);
      return aSettings;
    }

    const XCAFPrs_Style* styleOf(const XCAFPrs_IndexedDataMapOfShapeStyle& theSettings, const TopoDS_Shape& theShape) const
    {
      return theSettings.Seek(theShape);
    }
  };
}

TEST_F(AssemblyFixture, InstanceColourOverridesThePartColour)
{
  myColors->SetColor(myPartLabel, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorGen);
  myColors->SetColor(myInstance2, Quantity_Color(Quantity_NOC_GREEN), XCAFDoc_ColorSurf);

  const XCAFPrs_IndexedDataMapOfShapeStyle aSettings = collect(myAssembly);
  const XCAFPrs_Style* aFirst = styleOf(aSettings, myPart.Located(myLoc1));
  const XCAFPrs_Style* aSecond = styleOf(aSettings, myPart.Located(myLoc2));
  ASSERT_NE(aFirst, nullptr);
  ASSERT_NE(aSecond, nullptr);
  EXPECT_EQ(aFirst->GetColorSurf(), Quantity_Color(Quantity_NOC_RED));
  EXPECT_EQ(aFirst->GetColorCurv(), Quantity_Color(Quantity_NOC_RED));
  EXPECT_EQ(aSecond->GetColorSurf(), Quantity_Color(Quantity_NOC_GREEN)) << "the instance's surface colour wins";
  EXPECT_EQ(aSecond->GetColorCurv(), Quantity_Color(Quantity_NOC_RED)) << "the part's curve colour stays";
  EXPECT_EQ(aSettings.Extent(), 2);
}

TEST_F(AssemblyFixture, SubShapeStylesArePlacedPerInstance)
{
  const TopoDS_Shape aFace = TopExp_Explorer(myPart, TopAbs_FACE).Current();
  myColors->SetColor(aFace, Quantity_Color(Quantity_NOC_BLUE1), XCAFDoc_ColorSurf);
  const quorvane::handle<XCAFDoc_VisMaterialTool> aMaterials = XCAFDoc_DocumentTool::VisMaterialTool(myDocument->Main());
  const TDF_Label aMaterial = aMaterials->AddMaterial("m");
  aMaterials->SetShapeMaterial(myAssembly, aMaterial);

  const XCAFPrs_IndexedDataMapOfShapeStyle aSettings = collect(myAssembly);
  for (const TopLoc_Location& aLoc : {myLoc1, myLoc2})
  {
    const XCAFPrs_Style* aFaceStyle = styleOf(aSettings, aFace.Moved(aLoc));
    ASSERT_NE(aFaceStyle, nullptr);
    EXPECT_EQ(aFaceStyle->GetColorSurf(), Quantity_Color(Quantity_NOC_BLUE1));
    EXPECT_FALSE(aFaceStyle->IsSetColorCurv());
  }
  // The assembly's own style is keyed by its compound.
  const XCAFPrs_Style* anAssemblyStyle = styleOf(aSettings, XCAFDoc_ShapeTool::GetShape(myAssembly));
  ASSERT_NE(anAssemblyStyle, nullptr);
  EXPECT_EQ(anAssemblyStyle->Material(), XCAFDoc_VisMaterialTool::GetMaterial(aMaterial));

  // A location given to the collection moves every key.
  const TopLoc_Location aWorld = Translation(0, 0, 100);
  XCAFPrs_IndexedDataMapOfShapeStyle aMoved;
  XCAFPrs::CollectStyleSettings(myAssembly, aWorld, aMoved);
  EXPECT_NE(aMoved.Seek(aFace.Moved(myLoc1).Moved(aWorld)), nullptr);
  EXPECT_EQ(aMoved.Seek(aFace.Moved(myLoc1)), nullptr);
}

TEST_F(AssemblyFixture, LayersGiveVisibilityAndColour)
{
  const quorvane::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool(myDocument->Main());
  aLayers->SetLayer(myInstance1, "hidden");
  aLayers->SetVisibility(aLayers->FindLayer("hidden"), false);
  aLayers->SetLayer(myInstance2, "coloured");
  myColors->SetColor(aLayers->FindLayer("coloured"), Quantity_Color(Quantity_NOC_ORANGE), XCAFDoc_ColorGen);
  myColors->SetColorByLayer(myInstance2, true);
  myColors->SetColor(myInstance2, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorGen);

  const XCAFPrs_IndexedDataMapOfShapeStyle aSettings = collect(myAssembly);
  const XCAFPrs_Style* aFirst = styleOf(aSettings, myPart.Located(myLoc1));
  ASSERT_NE(aFirst, nullptr);
  EXPECT_FALSE(aFirst->IsVisible()) << "all its layers are hidden";
  const XCAFPrs_Style* aSecond = styleOf(aSettings, myPart.Located(myLoc2));
  ASSERT_NE(aSecond, nullptr);
  EXPECT_EQ(aSecond->GetColorSurf(), Quantity_Color(Quantity_NOC_ORANGE)) << "the layer's colour, not its own";

  // A layer without colour gives the layer colour passed in.
  myColors->UnSetColor(aLayers->FindLayer("coloured"), XCAFDoc_ColorGen);
  XCAFPrs_IndexedDataMapOfShapeStyle aDefault;
  XCAFPrs::CollectStyleSettings(myAssembly, TopLoc_Location(), aDefault,
                                Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_CYAN1), 1.0f));
  ASSERT_NE(aDefault.Seek(myPart.Located(myLoc2)), nullptr);
  EXPECT_EQ(aDefault.Seek(myPart.Located(myLoc2))->GetColorSurf(), Quantity_Color(Quantity_NOC_CYAN1));
}

TEST(XCAFPrs_Style, EqualityAndHashing)
{
  XCAFPrs_Style aRed, anotherRed, aBlue, anInvisible, anotherInvisible;
  aRed.SetColorSurf(Quantity_Color(Quantity_NOC_RED));
  anotherRed.SetColorSurf(Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_RED), 1.0f));
  aBlue.SetColorSurf(Quantity_Color(Quantity_NOC_BLUE1));
  anInvisible.SetVisibility(false);
  anInvisible.SetColorSurf(Quantity_Color(Quantity_NOC_RED));
  anotherInvisible.SetVisibility(false);

  EXPECT_TRUE(XCAFPrs_Style::IsEqual(aRed, anotherRed));
  EXPECT_EQ(XCAFPrs_Style::HashCode(aRed, 1000), XCAFPrs_Style::HashCode(anotherRed, 1000));
  EXPECT_FALSE(aRed.IsEqual(aBlue));
  EXPECT_TRUE(anInvisible.IsEqual(anotherInvisible)) << "hidden styles look alike";
  EXPECT_EQ(XCAFPrs_Style::HashCode(anInvisible, 1000), XCAFPrs_Style::HashCode(anotherInvisible, 1000));

  XCAFPrs_Style aWithMaterial = aRed;
  aWithMaterial.SetMaterial(new XCAFDoc_VisMaterial());
  XCAFPrs_Style aWithOtherMaterial = aRed;
  aWithOtherMaterial.SetMaterial(new XCAFDoc_VisMaterial());
  EXPECT_FALSE(aWithMaterial.IsEqual(aWithOtherMaterial)) << "materials compare by identity";
  EXPECT_FALSE(aWithMaterial.IsEqual(aRed));

  for (const XCAFPrs_Style* aStyle : {&aRed, &aBlue, &anInvisible, &aWithMaterial})
  {
    const int aHash = XCAFPrs_Style::HashCode(*aStyle, 7);
    EXPECT_GE(aHash, 1);
    EXPECT_LE(aHash, 7);
  }
  EXPECT_TRUE(XCAFPrs_Style().IsEmpty());
  EXPECT_FALSE(aRed.IsEmpty());
}

TEST(XCAFPrs_DocumentIdIterator, SplitsPathIds)
{
  struct Case
  {
    const char* Name;
    const char* Path;
    std::vector<std::string> Items;
  };
  const Case THE_CASES[] = {
    {"one item", "0:1:1:2.", {"0:1:1:2"}},
    {"two items", "0:1:1:2./0:1:1:3.", {"0:1:1:2", "0:1:1:3"}},
    {"three items", "0:1:1:2./0:1:1:2:1./0:1:1:4:2.", {"0:1:1:2", "0:1:1:2:1", "0:1:1:4:2"}},
    {"trailing separator ends the walk", "0:1:1:2./", {"0:1:1:2"}},
    {"empty inner item ends the walk", "0:1:1:2.//0:1:1:3.", {"0:1:1:2"}},
    {"empty path", "", {}},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    std::vector<std::string> anItems;
    for (XCAFPrs_DocumentIdIterator anIt(aCase.Path); anIt.More(); anIt.Next())
      anItems.push_back(anIt.Value().ToCString());
    EXPECT_EQ(anItems, aCase.Items);
  }
  // A last item cut to one character cannot hold an entry.
  EXPECT_THROW(XCAFPrs_DocumentIdIterator("0"), Standard_OutOfRange);
  XCAFPrs_DocumentIdIterator aCutShort("0:1:1:2./0");
  EXPECT_STREQ(aCutShort.Value().ToCString(), "0:1:1:2");
  EXPECT_THROW(aCutShort.Next(), Standard_OutOfRange);
}

TEST_F(AssemblyFixture, DefineChildIdBuildsPathIds)
{
  const TCollection_AsciiString aRootId = XCAFPrs_DocumentExplorer::DefineChildId(myAssembly, TCollection_AsciiString());
  EXPECT_STREQ(aRootId.ToCString(), (Entry(myAssembly) + ".").c_str());
  const TCollection_AsciiString aChildId = XCAFPrs_DocumentExplorer::DefineChildId(myInstance2, aRootId);
  EXPECT_STREQ(aChildId.ToCString(), (Entry(myAssembly) + "./" + Entry(myInstance2) + ".").c_str());

  TopLoc_Location aParentLoc, aLoc;
  EXPECT_EQ(XCAFPrs_DocumentExplorer::FindLabelFromPathId(myDocument, aChildId, aParentLoc, aLoc), myInstance2);
  EXPECT_TRUE(aLoc.IsEqual(myLoc2));
  EXPECT_TRUE(aParentLoc.IsIdentity());
  EXPECT_TRUE(XCAFPrs_DocumentExplorer::FindShapeFromPathId(myDocument, aChildId).IsEqual(myPart.Located(myLoc2)));
  EXPECT_TRUE(XCAFPrs_DocumentExplorer::FindLabelFromPathId(myDocument, "0:1:1:99.", aParentLoc, aLoc).IsNull());
  EXPECT_TRUE(XCAFPrs_DocumentExplorer::FindLabelFromPathId(myDocument, "", aParentLoc, aLoc).IsNull());
}

TEST_F(AssemblyFixture, ExplorerWalksAssembliesBeforeTheirInstances)
{
  myColors->SetColor(myPartLabel, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorGen);
  myColors->SetColor(myInstance2, Quantity_Color(Quantity_NOC_GREEN), XCAFDoc_ColorGen);

  struct Visit
  {
    std::string Id;
    int Depth;
    bool IsAssembly;
  };
  const auto walk = [this](const XCAFPrs_DocumentExplorerFlags theFlags) {
    std::vector<Visit> aVisits;
    for (XCAFPrs_DocumentExplorer anExp(myDocument, theFlags); anExp.More(); anExp.Next())
      aVisits.push_back({anExp.Current().Id.ToCString(), anExp.CurrentDepth(), anExp.Current().IsAssembly == Standard_True});
    return aVisits;
  };

  const std::string aRoot = Entry(myAssembly) + ".";
  const std::vector<Visit> anAll = walk(XCAFPrs_DocumentExplorerFlags_None);
  ASSERT_EQ(anAll.size(), 3u);
  EXPECT_EQ(anAll[0].Id, aRoot);
  EXPECT_TRUE(anAll[0].IsAssembly);
  EXPECT_EQ(anAll[0].Depth, 0);
  EXPECT_EQ(anAll[1].Id, aRoot + "/" + Entry(myInstance1) + ".");
  EXPECT_EQ(anAll[1].Depth, 1);
  EXPECT_EQ(anAll[2].Id, aRoot + "/" + Entry(myInstance2) + ".");

  const std::vector<Visit> aLeaves = walk(XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes);
  ASSERT_EQ(aLeaves.size(), 2u);
  EXPECT_FALSE(aLeaves[0].IsAssembly);

  // Styles and locations of the instances.
  XCAFPrs_DocumentExplorer anExp(myDocument, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes);
  EXPECT_EQ(anExp.Current().RefLabel, myPartLabel);
  EXPECT_TRUE(anExp.Current().Location.IsEqual(myLoc1));
  EXPECT_EQ(anExp.Current().Style.GetColorSurf(), Quantity_Color(Quantity_NOC_RED));
  EXPECT_EQ(anExp.Current(0).Label, myAssembly) << "the ancestor at depth 0";
  EXPECT_THROW(anExp.Current(2), Standard_OutOfRange);
  anExp.Next();
  EXPECT_TRUE(anExp.Current().Location.IsEqual(myLoc2));
  EXPECT_EQ(anExp.Current().Style.GetColorSurf(), Quantity_Color(Quantity_NOC_GREEN)) << "instance over part";
  anExp.Next();
  EXPECT_FALSE(anExp.More());
  EXPECT_THROW(anExp.Next(), Standard_ProgramError);

  // Without styles every node keeps the default one.
  XCAFPrs_Style aDefault;
  aDefault.SetColorCurv(Quantity_Color(Quantity_NOC_WHITE));
  for (XCAFPrs_DocumentExplorer aNoStyle(myDocument, XCAFPrs_DocumentExplorerFlags_NoStyle, aDefault); aNoStyle.More();
       aNoStyle.Next())
    EXPECT_TRUE(aNoStyle.Current().Style.IsEqual(aDefault));
}

TEST_F(AssemblyFixture, ExplorerInheritsMaterialsDownTheTree)
{
  const quorvane::handle<XCAFDoc_VisMaterialTool> aMaterials = XCAFDoc_DocumentTool::VisMaterialTool(myDocument->Main());
  const TDF_Label anAssemblyMaterial = aMaterials->AddMaterial("assembly");
  const TDF_Label anInstanceMaterial = aMaterials->AddMaterial("instance");
  aMaterials->SetShapeMaterial(myAssembly, anAssemblyMaterial);
  aMaterials->SetShapeMaterial(myInstance2, anInstanceMaterial);
  myColors->SetVisibility(myInstance1, false);

  XCAFPrs_DocumentExplorer anExp(myDocument, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes);
  ASSERT_TRUE(anExp.More());
  EXPECT_EQ(anExp.Current().Style.Material(), XCAFDoc_VisMaterialTool::GetMaterial(anAssemblyMaterial))
    << "inherited from the assembly";
  EXPECT_FALSE(anExp.Current().Style.IsVisible());
  anExp.Next();
  ASSERT_TRUE(anExp.More());
  EXPECT_EQ(anExp.Current().Style.Material(), XCAFDoc_VisMaterialTool::GetMaterial(anInstanceMaterial));
  EXPECT_TRUE(anExp.Current().Style.IsVisible());

  // A material of the part is overridden by the instance's, not by the assembly's.
  const TDF_Label aPartMaterial = aMaterials->AddMaterial("part");
  aMaterials->SetShapeMaterial(myPartLabel, aPartMaterial);
  XCAFPrs_DocumentExplorer aSecond(myDocument, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes);
  EXPECT_EQ(aSecond.Current().Style.Material(), XCAFDoc_VisMaterialTool::GetMaterial(aPartMaterial));
  aSecond.Next();
  EXPECT_EQ(aSecond.Current().Style.Material(), XCAFDoc_VisMaterialTool::GetMaterial(anInstanceMaterial));
}

TEST_F(AssemblyFixture, ExplorerSkipsClearedComponentsAndPresentsEmptyAssemblies)
{
  myInstance1.ForgetAllAttributes(true);
  const TDF_Label anEmpty = myShapes->AddShape(MakeCompound({}));
  ASSERT_TRUE(XCAFDoc_ShapeTool::IsAssembly(anEmpty));

  int aNbNodes = 0, aNbLeaves = 0;
  for (XCAFPrs_DocumentExplorer anExp(myDocument, XCAFPrs_DocumentExplorerFlags_None); anExp.More(); anExp.Next())
  {
    ++aNbNodes;
    aNbLeaves += anExp.Current().IsAssembly ? 0 : 1;
  }
  EXPECT_EQ(aNbNodes, 3) << "two assemblies and the remaining instance";
  EXPECT_EQ(aNbLeaves, 1);

  int aNbOnlyLeaves = 0;
  for (XCAFPrs_DocumentExplorer anExp(myDocument, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes); anExp.More(); anExp.Next())
    ++aNbOnlyLeaves;
  EXPECT_EQ(aNbOnlyLeaves, 1);
}

TEST_F(AssemblyFixture, LoopingReferencesEndTheWalk)
{
  // A broken document: the part becomes an assembly holding the assembly.
  myShapes->AddComponent(myPartLabel, myAssembly, TopLoc_Location());
  TDF_LabelSequence aRoots;
  aRoots.Append(myAssembly);
  int aNbNodes = 0;
  for (XCAFPrs_DocumentExplorer anExp(myDocument, aRoots, XCAFPrs_DocumentExplorerFlags_None);
       anExp.More() && aNbNodes < 1000; anExp.Next())
    ++aNbNodes;
  EXPECT_LT(aNbNodes, 1000);
  XCAFPrs_IndexedDataMapOfShapeStyle aSettings;
  XCAFPrs::CollectStyleSettings(myAssembly, TopLoc_Location(), aSettings);
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(myAssembly, aComponents, true);
  EXPECT_LT(aComponents.Length(), 1000);
}
