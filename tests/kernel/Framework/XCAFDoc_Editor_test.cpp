#include "XCAF_TestTools.hxx"

#include <TDF_CopyLabel.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_Editor.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

using namespace XCAF_TestTools;

namespace
{
  //! A source document: a free assembly with two instances of a red part on layer "L".
  struct CopyFixture : public ::testing::Test
  {
    quorvane::handle<TDocStd_Document> mySource = NewDocument();
    quorvane::handle<TDocStd_Document> myTarget = NewDocument();
    quorvane::handle<XCAFDoc_ShapeTool> mySourceShapes = XCAFDoc_DocumentTool::ShapeTool(mySource->Main());
    TopoDS_Solid myPart = MakeSolid();
    TopLoc_Location myLoc1 = Translation(1, 0, 0), myLoc2 = Translation(0, 2, 0);
    TDF_Label myAssembly, myPartLabel;

    void SetUp() override
    {
      myAssembly = mySourceShapes->AddShape(MakeCompound({myPart.Located(myLoc1), myPart.Located(myLoc2)}));
      myPartLabel = mySourceShapes->FindShape(myPart);
      XCAFDoc_DocumentTool::ColorTool(mySource->Main())->SetColor(myPartLabel, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorGen);
      XCAFDoc_DocumentTool::LayerTool(mySource->Main())->SetLayer(myPartLabel, "L");
      const quorvane::handle<XCAFDoc_VisMaterialTool> aMaterials = XCAFDoc_DocumentTool::VisMaterialTool(mySource->Main());
      aMaterials->SetShapeMaterial(myPartLabel, aMaterials->AddMaterial("steel"));
    }

    //! Checks the copied assembly in theDocument: one part, two instances, placed as in the source.
    TDF_Label checkCopiedStructure(const quorvane::handle<TDocStd_Document>& theDocument)
    {
      const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
      TDF_LabelSequence aFree;
      aShapes->GetFreeShapes(aFree);
      EXPECT_EQ(aFree.Length(), 1);
      if (aFree.IsEmpty())
        return TDF_Label();
      TDF_LabelSequence aComponents;
      XCAFDoc_ShapeTool::GetComponents(aFree(1), aComponents);
      EXPECT_EQ(aComponents.Length(), 2);
      if (aComponents.Length() != 2)
        return TDF_Label();
      TDF_Label aPart1, aPart2;
      XCAFDoc_ShapeTool::GetReferredShape(aComponents(1), aPart1);
      XCAFDoc_ShapeTool::GetReferredShape(aComponents(2), aPart2);
      EXPECT_EQ(aPart1, aPart2);
      EXPECT_EQ(aPart1.Data(), theDocument->GetData()) << "references point into the copy";
      EXPECT_TRUE(XCAFDoc_ShapeTool::GetShape(aComponents(1)).IsEqual(myPart.Located(myLoc1)));
      EXPECT_TRUE(XCAFDoc_ShapeTool::GetShape(aComponents(2)).IsEqual(myPart.Located(myLoc2)));
      EXPECT_EQ(aShapes->FindShape(myPart), aPart1) << "the copied table finds its shapes";
      return aPart1;
    }
  };
}

TEST_F(CopyFixture, CopyingTheWholeDocumentRelocatesEveryLink)
{
  TDF_CopyLabel aCopy(mySource->Main(), myTarget->Main());
  aCopy.Perform();
  ASSERT_TRUE(aCopy.IsDone());

  const TDF_Label aPart = checkCopiedStructure(myTarget);
  ASSERT_FALSE(aPart.IsNull());
  Quantity_Color aColor;
  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(myTarget->Main());
  ASSERT_TRUE(aColors->GetColor(aPart, XCAFDoc_ColorGen, aColor));
  EXPECT_EQ(aColor, Quantity_Color(Quantity_NOC_RED));
  TDF_Label aColorLabel;
  ASSERT_TRUE(XCAFDoc_ColorTool::GetColor(aPart, XCAFDoc_ColorGen, aColorLabel));
  EXPECT_EQ(aColorLabel.Data(), myTarget->GetData());
  EXPECT_EQ(XCAFDoc_DocumentTool::LayerTool(myTarget->Main())->GetLayers(aPart)->Length(), 1);
  TDF_Label aMaterial;
  ASSERT_TRUE(XCAFDoc_VisMaterialTool::GetShapeMaterial(aPart, aMaterial));
  EXPECT_EQ(aMaterial.Data(), myTarget->GetData());

  // The source is unchanged: its part still has two users of its own.
  TDF_LabelSequence aUsers;
  EXPECT_EQ(XCAFDoc_ShapeTool::GetUsers(myPartLabel, aUsers), 2);
  EXPECT_EQ(aUsers(1).Data(), mySource->GetData());
}

TEST_F(CopyFixture, CopyingTheShapeTableCutsForeignLinksAndCloneMetaDataBringsThem)
{
  TDF_CopyLabel aCopy(mySourceShapes->BaseLabel(), XCAFDoc_DocumentTool::ShapesLabel(myTarget->Main()));
  aCopy.Perform();
  ASSERT_TRUE(aCopy.IsDone());
  const TDF_Label aPart = checkCopiedStructure(myTarget);
  ASSERT_FALSE(aPart.IsNull());

  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(myTarget->Main());
  EXPECT_FALSE(aColors->IsSet(aPart, XCAFDoc_ColorGen)) << "the colour table was not copied";
  EXPECT_EQ(XCAFDoc_DocumentTool::LayerTool(myTarget->Main())->GetLayers(aPart)->Length(), 0);

  // Carrying the metadata across, label by label.
  NCollection_DataMap<quorvane::handle<XCAFDoc_VisMaterial>, quorvane::handle<XCAFDoc_VisMaterial>> aMaterials;
  XCAFDoc_Editor::CloneMetaData(myPartLabel, aPart, &aMaterials);
  Quantity_Color aColor;
  ASSERT_TRUE(aColors->GetColor(aPart, XCAFDoc_ColorGen, aColor));
  EXPECT_EQ(aColor, Quantity_Color(Quantity_NOC_RED));
  const quorvane::handle<TColStd_HSequenceOfExtendedString> aLayers = XCAFDoc_DocumentTool::LayerTool(myTarget->Main())->GetLayers(aPart);
  ASSERT_EQ(aLayers->Length(), 1);
  EXPECT_EQ(TCollection_AsciiString(aLayers->First()), TCollection_AsciiString("L"));
  const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = XCAFDoc_VisMaterialTool::GetShapeMaterial(aPart);
  ASSERT_FALSE(aMaterial.IsNull());
  EXPECT_EQ(aMaterial->Label().Data(), myTarget->GetData()) << "the material was copied into the target's table";
  EXPECT_EQ(NameOf(aMaterial->Label()), "steel");
  EXPECT_EQ(aMaterials.Extent(), 1);

  // A second label using the same material shares the copy.
  const TDF_Label anOther = XCAFDoc_DocumentTool::ShapeTool(myTarget->Main())->AddShape(MakeSolid());
  XCAFDoc_Editor::CloneMetaData(myPartLabel, anOther, &aMaterials);
  EXPECT_EQ(XCAFDoc_VisMaterialTool::GetShapeMaterial(anOther), aMaterial);
  TDF_LabelSequence aTargetMaterials;
  XCAFDoc_DocumentTool::VisMaterialTool(myTarget->Main())->GetMaterials(aTargetMaterials);
  EXPECT_EQ(aTargetMaterials.Length(), 1);
}
