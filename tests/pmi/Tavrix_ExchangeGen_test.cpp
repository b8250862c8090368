// The GD&T import in generation mode: the twins built as shapes, one per
// object the view would show, kept by label, with the importer's glyph builder.
#include "../ImportExport/ImportExportTestTools.h"
#include "Tavrix_TestPmiDocument.h"
#include "Tavrix_TestShapes.h"

#include <Standard_Type.hxx>
#include <TDF_Tool.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_AnnotationGen.h>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionGen.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Exchange.h>
#include <Tavrix_FontTool.h>
#include <Tavrix_ToleranceLabel.h>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Tavrix_TestPmi;

namespace
{
  //! A document with a GD&T item of every kind the twins stand for.
  struct EveryKind
  {
    PmiDocument Doc;
    TDF_Label Location, Diameter, Angle, Thickness, Places, Datum, PointTarget, CircleTarget, Tolerance;

    EveryKind()
    {
      const TDF_Label aCircle1 = Doc.Shape(circle(gp_Pnt(0, 0, 0), 5.0));
      const TDF_Label aCircle2 = Doc.Shape(circle(gp_Pnt(20, 0, 0), 5.0));
      const TDF_Label aFace = Doc.Shape(Tavrix_TestShapes::PlaneFace(gp_Pln(gp::XOY()), 0, 10, 0, 10));
      const TDF_Label aFace2 =
        Doc.Shape(Tavrix_TestShapes::PlaneFace(gp_Pln(gp_Pnt(0, 0, 3), gp::DZ()), 0, 10, 0, 10));
      const TDF_Label aVertex1 = Doc.Shape(vertex(gp_Pnt(0, 0, 0)));
      const TDF_Label aVertex2 = Doc.Shape(vertex(gp_Pnt(10, 0, 0)));
      const TDF_Label aVertex3 = Doc.Shape(vertex(gp_Pnt(0, 10, 0)));
      const TDF_Label aA = Doc.Shape(box(40)), aB = Doc.Shape(box(45)), aC = Doc.Shape(box(50));
      Location = Doc.Dimension(labels({aCircle1}), labels({aCircle2}),
                               dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance_FromInnerToCenter, 15.0));
      Diameter = Doc.Dimension(labels({aCircle1}), TDF_LabelSequence(),
                               dimension(XCAFDimTolObjects_DimensionType_Size_Diameter, 10.0));
      Angle = Doc.Dimension(labels({aVertex1, aVertex2, aVertex3}), TDF_LabelSequence(),
                            dimension(XCAFDimTolObjects_DimensionType_Location_Angular, 90.0));
      Thickness = Doc.Dimension(labels({aFace}), labels({aFace2}),
                                dimension(XCAFDimTolObjects_DimensionType_Size_Thickness, 3.0));
      Places = Doc.Dimension(labels({aA, aB, aC}), TDF_LabelSequence(),
                             dimension(XCAFDimTolObjects_DimensionType_Size_CurveLength, 3.0));
      Datum = Doc.Datum(labels({aFace}), "AB");
      PointTarget = Doc.Datum(labels({aFace2}), "B", 0, 1);
      CircleTarget = Doc.Datum(labels({aCircle2}), "C", 3, 2);
      Tolerance = Doc.Tolerance(labels({aFace}));
    }
  };

  std::string typeName(const quorvane::handle<Standard_Transient>& theObject)
  {
    return theObject->DynamicType()->Name();
  }

  //! Every object of the view's map has its twin under its label, of the
  //! class named as the object's with Gen after it, named by the entry.
  template <class TheViewMap, class TheGenMap>
  void expectTwins(const TheViewMap& theView, const TheGenMap& theGen, const TDF_Label& theRoot)
  {
    EXPECT_EQ(theView.Extent(), theGen.Extent());
    for (int anIndex = 1; anIndex <= theView.Extent(); ++anIndex)
    {
      const TCollection_AsciiString& anEntry = theView.FindKey(anIndex);
      SCOPED_TRACE(anEntry.ToCString());
      TDF_Label aLabel;
      TDF_Tool::Label(theRoot.Data(), anEntry, aLabel, Standard_False);
      ASSERT_TRUE(theGen.Contains(aLabel));
      const auto& aTwin = theGen.FindFromKey(aLabel);
      EXPECT_EQ(typeName(theView.FindFromIndex(anIndex)) + "Gen", typeName(aTwin));
      EXPECT_EQ(anEntry, aTwin->Name());
      EXPECT_TRUE(aTwin->IsValid());
    }
  }

  quorvane::handle<Tavrix_TextManagerBase> builderOf(const Tavrix_PrsBase& theObject)
  {
    return theObject.Settings()->myTextBuilder;
  }
}

TEST(Tavrix_ExchangeGen, EachTwinStandsForTheObjectOfTheViewOnItsLabel)
{
  EveryKind aKinds;
  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aKinds.Doc.Document());
  ASSERT_TRUE(anExchange->ImportDimensions());
  ASSERT_TRUE(anExchange->ImportAnnotations());
  const Tavrix_Exchange::AnnotationMap aViewAnnotations = anExchange->Annotations();
  ASSERT_TRUE(anExchange->ImportDimensionsGen());
  ASSERT_TRUE(anExchange->ImportAnnotationsGen());

  EXPECT_EQ(5, anExchange->Dimensions().Extent());
  EXPECT_EQ(4, anExchange->Annotations().Extent());
  expectTwins(anExchange->Dimensions(), anExchange->DimensionsGen(), aKinds.Doc.Document()->Main());
  expectTwins(anExchange->Annotations(), anExchange->AnnotationsGen(), aKinds.Doc.Document()->Main());

  // The walk in generation mode leaves the objects of the view as they were.
  ASSERT_EQ(aViewAnnotations.Extent(), anExchange->Annotations().Extent());
  for (int anIndex = 1; anIndex <= aViewAnnotations.Extent(); ++anIndex)
    EXPECT_EQ(aViewAnnotations.FindFromIndex(anIndex), anExchange->Annotations().FindFromIndex(anIndex));

  // Values and places are those of the view's object.
  const auto aPlaces =
    quorvane::handle<Tavrix_DimensionLabel>::DownCast(anExchange->DimensionsGen().FindFromKey(aKinds.Places)->Label());
  ASSERT_FALSE(aPlaces.IsNull());
  EXPECT_EQ(TCollection_ExtendedString("3X"), aPlaces->myPlaces);
  EXPECT_DOUBLE_EQ(3.0, aPlaces->myValue);
  const auto aDiameter = anExchange->DimensionsGen().FindFromKey(aKinds.Diameter);
  EXPECT_EQ(Tavrix_TOD_Diameter, aDiameter->TypeOfDimension());
  EXPECT_DOUBLE_EQ(10.0, quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDiameter->Label())->myValue);

  // Importing again gives new twins for the same labels; the label-list
  // form keeps the twin a label has.
  const quorvane::handle<Tavrix_DimensionGen> aFirst = anExchange->DimensionsGen().FindFromKey(aKinds.Location);
  ASSERT_TRUE(anExchange->ImportDimensionsGen());
  EXPECT_EQ(5, anExchange->DimensionsGen().Extent());
  const quorvane::handle<Tavrix_DimensionGen> aSecond = anExchange->DimensionsGen().FindFromKey(aKinds.Location);
  EXPECT_NE(aFirst, aSecond);
  anExchange->internalImportDimensions(true, labels({aKinds.Location}));
  EXPECT_EQ(aSecond, anExchange->DimensionsGen().FindFromKey(aKinds.Location));
}

TEST(Tavrix_ExchangeGen, TheGivenGlyphBuilderGoesToEveryTwinThatTakesOne)
{
  Tavrix_FontTool::AttachFont(Font_FontAspect_Regular);
  EveryKind aKinds;
  const quorvane::handle<Tavrix_BRepTextManagerGen> aBuilder =
    new Tavrix_BRepTextManagerGen("Y14.5M-2009", Font_FontAspect_Regular, 10.0, 96);
  const TDF_Label aDimensions[] = {aKinds.Location, aKinds.Diameter, aKinds.Angle, aKinds.Thickness, aKinds.Places};
  const struct
  {
    TDF_Label Label;
    bool TakesIt;
  } anAnnotations[] = {
    {aKinds.Datum, true}, {aKinds.Tolerance, true}, {aKinds.CircleTarget, true},
    // a point target writes no value: it keeps a builder of its own
    {aKinds.PointTarget, false}};

  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aKinds.Doc.Document());
  // Without a builder given, each twin makes its own.
  ASSERT_TRUE(anExchange->ImportDimensionsGen());
  ASSERT_TRUE(anExchange->ImportAnnotationsGen());
  EXPECT_NE(builderOf(*anExchange->DimensionsGen().FindFromKey(aKinds.Diameter)),
            builderOf(*anExchange->DimensionsGen().FindFromKey(aKinds.Location)));
  for (const TDF_Label& aLabel : aDimensions)
    EXPECT_NE(aBuilder, builderOf(*anExchange->DimensionsGen().FindFromKey(aLabel)));

  anExchange->SetTextManagerGen(aBuilder);
  ASSERT_TRUE(anExchange->ImportDimensionsGen());
  ASSERT_TRUE(anExchange->ImportAnnotationsGen());
  for (const TDF_Label& aLabel : aDimensions)
  {
    SCOPED_TRACE(TDF_Tool::Entry(aLabel).ToCString());
    ASSERT_TRUE(anExchange->DimensionsGen().Contains(aLabel));
    EXPECT_EQ(aBuilder, builderOf(*anExchange->DimensionsGen().FindFromKey(aLabel)));
  }
  for (const auto& aCase : anAnnotations)
  {
    SCOPED_TRACE(TDF_Tool::Entry(aCase.Label).ToCString());
    ASSERT_TRUE(anExchange->AnnotationsGen().Contains(aCase.Label));
    EXPECT_EQ(aCase.TakesIt, aBuilder == builderOf(*anExchange->AnnotationsGen().FindFromKey(aCase.Label)));
  }
}

TEST(Tavrix_ExchangeGen, BadItemsAreNamedAndSkippedAsInTheView)
{
  PmiDocument aDoc;
  const TDF_Label aBox1 = aDoc.Shape(box(0)), aBox2 = aDoc.Shape(box(5));
  const TDF_Label aVertex1 = aDoc.Shape(vertex(gp_Pnt(0, 0, 0))), aVertex2 = aDoc.Shape(vertex(gp_Pnt(1, 0, 0)));
  auto aNaN = dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance, 2.0);
  aNaN->SetPoint(gp_Pnt(std::numeric_limits<double>::quiet_NaN(), 0, 0));
  aNaN->SetPoint2(gp_Pnt(1, 0, 0));
  const struct
  {
    TDF_Label Label;
    const char* Text;
  } aCases[] = {
    {aDoc.Dimension(labels({aBox1}), labels({aBox2}), aNaN), "non-finite or out-of-range"},
    {aDoc.Dimension(labels({aVertex1, aBox1, aVertex2}), TDF_LabelSequence(),
                    dimension(XCAFDimTolObjects_DimensionType_Location_Angular, 90.0)),
     "TopoDS::Vertex"},
    {aDoc.Dimension(labels({aBox1}), TDF_LabelSequence(),
                    dimension(XCAFDimTolObjects_DimensionType_Size_ToroidalMinorRadius, 1.0)),
     "unsupported type of document object."},
    {aDoc.Tolerance(labels({aBox2}), {}, std::numeric_limits<double>::infinity()), "non-finite or out-of-range"},
  };
  const TDF_Label aGood = aDoc.Dimension(labels({aBox1}), labels({aBox2}),
                                         dimension(XCAFDimTolObjects_DimensionType_Location_LinearDistance, 4.0));
  IETest::MessageRecorder aRecorder;
  quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDoc.Document());
  ASSERT_TRUE(anExchange->ImportDimensionsGen());
  EXPECT_FALSE(anExchange->ImportAnnotationsGen());
  EXPECT_EQ(1, anExchange->DimensionsGen().Extent());
  EXPECT_TRUE(anExchange->DimensionsGen().Contains(aGood));
  EXPECT_TRUE(anExchange->Dimensions().IsEmpty()) << "the view's map is not touched";
  for (const auto& aCase : aCases)
  {
    const std::string anEntry = std::string("'") + TDF_Tool::Entry(aCase.Label).ToCString() + "'";
    int aCount = 0;
    for (const std::string& aText : aRecorder.Texts())
      aCount += aText.find(anEntry) != std::string::npos && aText.find(aCase.Text) != std::string::npos ? 1 : 0;
    EXPECT_EQ(1, aCount) << anEntry << " " << aCase.Text;
  }
}
