#include "XCAF_TestTools.hxx"

#include <TopExp_Explorer.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

using namespace XCAF_TestTools;

namespace
{
  struct ColorToolTest : public ::testing::Test
  {
    quorvane::handle<TDocStd_Document> myDocument = NewDocument();
    quorvane::handle<XCAFDoc_ShapeTool> myShapes = XCAFDoc_DocumentTool::ShapeTool(myDocument->Main());
    quorvane::handle<XCAFDoc_ColorTool> myColors = XCAFDoc_DocumentTool::ColorTool(myDocument->Main());
    quorvane::handle<XCAFDoc_LayerTool> myLayers = XCAFDoc_DocumentTool::LayerTool(myDocument->Main());
  };
}

TEST_F(ColorToolTest, ColourTableKeepsOneLabelPerColour)
{
  const Quantity_ColorRGBA aRed(Quantity_Color(Quantity_NOC_RED), 1.0f);
  const Quantity_ColorRGBA aSeeThroughRed(Quantity_Color(Quantity_NOC_RED), 0.5f);
  const TDF_Label aRedLabel = myColors->AddColor(aRed);
  EXPECT_EQ(myColors->AddColor(aRed), aRedLabel);
  EXPECT_EQ(myColors->AddColor(Quantity_Color(Quantity_NOC_RED)), aRedLabel) << "an opaque colour is alpha 1";
  const TDF_Label aSeeThroughLabel = myColors->AddColor(aSeeThroughRed);
  EXPECT_NE(aSeeThroughLabel, aRedLabel) << "alpha is part of the colour";
  EXPECT_EQ(NameOf(aRedLabel), "RED");

  TDF_LabelSequence aColors;
  myColors->GetColors(aColors);
  EXPECT_EQ(aColors.Length(), 2);
  Quantity_ColorRGBA aRead;
  ASSERT_TRUE(myColors->GetColor(aSeeThroughLabel, aRead));
  EXPECT_FLOAT_EQ(aRead.Alpha(), 0.5f);
  EXPECT_TRUE(myColors->IsColor(aRedLabel));
  EXPECT_FALSE(myColors->IsColor(myShapes->AddShape(MakeSolid())));
  EXPECT_TRUE(myColors->FindColor(Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_BLUE1), 1.0f)).IsNull());
}

TEST_F(ColorToolTest, EachColourTypeIsSetAndReadAlone)
{
  const TDF_Label aShape = myShapes->AddShape(MakeSolid());
  struct Case
  {
    const char* Name;
    XCAFDoc_ColorType Type;
    Quantity_NameOfColor Color;
  };
  const Case THE_CASES[] = {
    {"generic", XCAFDoc_ColorGen, Quantity_NOC_RED},
    {"surface", XCAFDoc_ColorSurf, Quantity_NOC_GREEN},
    {"curve", XCAFDoc_ColorCurv, Quantity_NOC_BLUE1},
  };
  for (const Case& aCase : THE_CASES)
    myColors->SetColor(aShape, Quantity_Color(aCase.Color), aCase.Type);
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    Quantity_Color aColor;
    ASSERT_TRUE(myColors->GetColor(aShape, aCase.Type, aColor));
    EXPECT_EQ(aColor, Quantity_Color(aCase.Color));
    TDF_Label aColorLabel;
    ASSERT_TRUE(XCAFDoc_ColorTool::GetColor(aShape, aCase.Type, aColorLabel));
    EXPECT_EQ(aColorLabel, myColors->FindColor(Quantity_Color(aCase.Color)));
  }

  // Replacing and removing one type leaves the others.
  myColors->SetColor(aShape, Quantity_Color(Quantity_NOC_WHITE), XCAFDoc_ColorGen);
  EXPECT_TRUE(myColors->UnSetColor(aShape, XCAFDoc_ColorSurf));
  EXPECT_FALSE(myColors->UnSetColor(aShape, XCAFDoc_ColorSurf));
  Quantity_Color aColor;
  EXPECT_TRUE(myColors->GetColor(aShape, XCAFDoc_ColorGen, aColor));
  EXPECT_EQ(aColor, Quantity_Color(Quantity_NOC_WHITE));
  EXPECT_FALSE(myColors->IsSet(aShape, XCAFDoc_ColorSurf));
  EXPECT_TRUE(myColors->IsSet(aShape, XCAFDoc_ColorCurv));
}

TEST_F(ColorToolTest, ColoursOfShapesGoToTheirLabels)
{
  const TopoDS_Solid aSolid = MakeSolid(2);
  const TDF_Label aLabel = myShapes->AddShape(aSolid);
  const TopoDS_Shape aFace = TopExp_Explorer(aSolid, TopAbs_FACE).Current();

  EXPECT_TRUE(myColors->SetColor(aFace, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorSurf));
  TDF_LabelSequence aSubShapes;
  XCAFDoc_ShapeTool::GetSubShapes(aLabel, aSubShapes);
  ASSERT_EQ(aSubShapes.Length(), 1) << "a sub-shape label was made for the face";
  Quantity_Color aColor;
  EXPECT_TRUE(myColors->GetColor(aSubShapes(1), XCAFDoc_ColorSurf, aColor));
  EXPECT_TRUE(myColors->GetColor(aFace, XCAFDoc_ColorSurf, aColor));
  EXPECT_FALSE(myColors->SetColor(MakeSolid(), Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorGen))
    << "a shape the document does not hold";
}

TEST_F(ColorToolTest, VisibilityAndColourByLayer)
{
  const TDF_Label aShape = myShapes->AddShape(MakeSolid());
  EXPECT_TRUE(myColors->IsVisible(aShape));
  myColors->SetVisibility(aShape, false);
  EXPECT_FALSE(myColors->IsVisible(aShape));
  myColors->SetVisibility(aShape, true);
  EXPECT_TRUE(myColors->IsVisible(aShape));

  EXPECT_FALSE(myColors->IsColorByLayer(aShape));
  myColors->SetColorByLayer(aShape, true);
  EXPECT_TRUE(myColors->IsColorByLayer(aShape));
  myColors->SetColorByLayer(aShape, false);
  EXPECT_FALSE(myColors->IsColorByLayer(aShape));
}

TEST_F(ColorToolTest, LayersHoldShapes)
{
  const TDF_Label aFirst = myShapes->AddShape(MakeSolid()), aSecond = myShapes->AddShape(MakeSolid());
  myLayers->SetLayer(aFirst, "walls");
  myLayers->SetLayer(aFirst, "doors");
  myLayers->SetLayer(aSecond, "walls");
  myLayers->SetLayer(aFirst, "walls") /* again: no second link */;

  TDF_LabelSequence aLayers;
  myLayers->GetLayerLabels(aLayers);
  ASSERT_EQ(aLayers.Length(), 2);
  const quorvane::handle<TColStd_HSequenceOfExtendedString> aNames = myLayers->GetLayers(aFirst);
  ASSERT_EQ(aNames->Length(), 2);
  EXPECT_EQ(TCollection_AsciiString(aNames->Value(1)), TCollection_AsciiString("walls"));
  EXPECT_EQ(TCollection_AsciiString(aNames->Value(2)), TCollection_AsciiString("doors"));

  TDF_LabelSequence aShapes;
  myLayers->GetShapesOfLayer(myLayers->FindLayer("walls"), aShapes);
  ASSERT_EQ(aShapes.Length(), 2);
  EXPECT_EQ(aShapes(1), aFirst);
  EXPECT_EQ(aShapes(2), aSecond);

  EXPECT_TRUE(myLayers->UnSetOneLayer(aFirst, "walls"));
  EXPECT_FALSE(myLayers->IsSet(aFirst, "walls"));
  EXPECT_TRUE(myLayers->IsSet(aFirst, "doors"));
  aShapes.Clear();
  myLayers->GetShapesOfLayer(myLayers->FindLayer("walls"), aShapes);
  EXPECT_EQ(aShapes.Length(), 1) << "the link is gone on both sides";

  // One layer only: the shape leaves its other layers.
  myLayers->SetLayer(aFirst, "roof", true);
  EXPECT_EQ(myLayers->GetLayers(aFirst)->Length(), 1);

  // Removing a layer takes its shapes off it.
  myLayers->RemoveLayer(myLayers->FindLayer("walls"));
  EXPECT_FALSE(myLayers->IsSet(aSecond, "walls"));
  EXPECT_EQ(myLayers->GetLayers(aSecond)->Length(), 0);
}

TEST_F(ColorToolTest, LayerVisibilityAndLookup)
{
  const TDF_Label aVisible = myLayers->AddLayer("L", true);
  const TDF_Label aHidden = myLayers->AddLayer("L", false);
  EXPECT_NE(aVisible, aHidden) << "same name, other visibility";
  EXPECT_EQ(myLayers->FindLayer("L", true, false), aHidden);
  EXPECT_EQ(myLayers->FindLayer("L", true, true), aVisible);
  EXPECT_EQ(myLayers->FindLayer("L"), aVisible) << "the first of that name";
  EXPECT_FALSE(myLayers->IsVisible(aHidden));
  EXPECT_TRUE(myLayers->FindLayer("none").IsNull());
}

TEST_F(ColorToolTest, PhysicalMaterialOfAShape)
{
  const quorvane::handle<XCAFDoc_MaterialTool> aTool = XCAFDoc_DocumentTool::MaterialTool(myDocument->Main());
  const TDF_Label aShape = myShapes->AddShape(MakeSolid());
  EXPECT_DOUBLE_EQ(XCAFDoc_MaterialTool::GetDensityForShape(aShape), 0.0);
  aTool->SetMaterial(aShape, new TCollection_HAsciiString("steel"), new TCollection_HAsciiString("S235"), 7.85,
                     new TCollection_HAsciiString("density"), new TCollection_HAsciiString("POSITIVE_RATIO_MEASURE"));
  EXPECT_DOUBLE_EQ(XCAFDoc_MaterialTool::GetDensityForShape(aShape), 7.85);

  TDF_LabelSequence aMaterials;
  ASSERT_TRUE(aTool->GetMaterialLabels(aMaterials));
  ASSERT_EQ(aMaterials.Length(), 1);
  quorvane::handle<TCollection_HAsciiString> aName, aDescription, aDensityName, aDensityType;
  Standard_Real aDensity = 0.0;
  ASSERT_TRUE(XCAFDoc_MaterialTool::GetMaterial(aMaterials(1), aName, aDescription, aDensity, aDensityName, aDensityType));
  EXPECT_STREQ(aName->ToCString(), "steel");
  EXPECT_STREQ(aDensityType->ToCString(), "POSITIVE_RATIO_MEASURE");
  EXPECT_FALSE(XCAFDoc_MaterialTool::GetMaterial(aShape, aName, aDescription, aDensity, aDensityName, aDensityType));
}

TEST_F(ColorToolTest, ColourChangesAreUndone)
{
  myDocument->SetUndoLimit(5);
  const TDF_Label aShape = myShapes->AddShape(MakeSolid());
  myColors->SetColor(aShape, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorGen);

  myDocument->OpenCommand();
  myColors->SetColor(aShape, Quantity_Color(Quantity_NOC_GREEN), XCAFDoc_ColorGen);
  myColors->SetVisibility(aShape, false);
  myDocument->AbortCommand();

  Quantity_Color aColor;
  ASSERT_TRUE(myColors->GetColor(aShape, XCAFDoc_ColorGen, aColor));
  EXPECT_EQ(aColor, Quantity_Color(Quantity_NOC_RED));
  EXPECT_TRUE(myColors->IsVisible(aShape));
  TDF_LabelSequence aColors;
  myColors->GetColors(aColors);
  EXPECT_EQ(aColors.Length(), 1) << "the green entry added by the command is gone";
}
