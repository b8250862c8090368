// The controller's import of a document's PMI: dimensions (measured on the
// meshes when a referenced shape has no exact geometry), datums and
// tolerances, notes and the tessellated PMI shapes; on real AP242 files every
// GD&T label is shown or named in a message.
#include <PmiController.h>
#include <ZelDocument.h>

#include "../ImportExport/ImportExportTestTools.h"
#include "MeasureTestTools.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_Tool.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Info.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_LinearSegments.h>
#include <XCAFDimTolObjects_DatumObject.hxx>
#include <XCAFDimTolObjects_GeomToleranceObject.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
  //! A document with shapes and dimension labels written as a read leaves them.
  struct PmiDoc
  {
    quorvane::handle<ZelDocument> Doc = new ZelDocument(ZelDocument::CreateXCAFApp());
    quorvane::handle<PmiController> Pmi = new PmiController();

    quorvane::handle<XCAFDoc_DimTolTool> Tool() const { return XCAFDoc_DocumentTool::DimTolTool(Doc->Document()->Main()); }

    TDF_Label Shape(const TopoDS_Shape& theShape) const
    {
      return XCAFDoc_DocumentTool::ShapeTool(Doc->Document()->Main())->AddShape(theShape, false);
    }

    TDF_Label Dimension(const TDF_LabelSequence& theFirst, const TDF_LabelSequence& theSecond,
                        XCAFDimTolObjects_DimensionType theType, double theValue = 1.0) const
    {
      const TDF_Label aLabel = Tool()->AddDimension();
      if (!theFirst.IsEmpty() || !theSecond.IsEmpty())
        Tool()->SetDimension(theFirst, theSecond, aLabel);
      quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = new XCAFDimTolObjects_DimensionObject();
      anObject->SetType(theType);
      anObject->SetValue(theValue);
      quorvane::handle<XCAFDoc_Dimension> anAttribute;
      aLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttribute);
      anAttribute->SetObject(anObject);
      return aLabel;
    }

    //! A datum named theName on theShapes; a rectangle target numbered theTarget when that is above 0.
    TDF_Label Datum(const TDF_LabelSequence& theShapes, const char* theName, int theTarget = 0) const
    {
      const TDF_Label aLabel = Tool()->AddDatum();
      Tool()->SetDatum(theShapes, aLabel);
      quorvane::handle<XCAFDimTolObjects_DatumObject> anObject = new XCAFDimTolObjects_DatumObject();
      anObject->SetName(new TCollection_HAsciiString(theName));
      if (theTarget > 0)
      {
        anObject->IsDatumTarget(true);
        anObject->SetDatumTargetType(XCAFDimTolObjects_DatumTargetType_Rectangle);
        anObject->SetDatumTargetNumber(theTarget);
      }
      quorvane::handle<XCAFDoc_Datum> anAttribute;
      aLabel.FindAttribute(XCAFDoc_Datum::GetID(), anAttribute);
      anAttribute->SetObject(anObject);
      return aLabel;
    }

    //! A position tolerance on theShapes whose frame names theDatums in their order.
    TDF_Label Tolerance(const TDF_LabelSequence& theShapes, const TDF_LabelSequence& theDatums) const
    {
      const TDF_Label aLabel = Tool()->AddGeomTolerance();
      Tool()->SetGeomTolerance(theShapes, aLabel);
      quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> anObject = new XCAFDimTolObjects_GeomToleranceObject();
      anObject->SetType(XCAFDimTolObjects_GeomToleranceType_Position);
      anObject->SetValue(0.2);
      quorvane::handle<XCAFDoc_GeomTolerance> anAttribute;
      aLabel.FindAttribute(XCAFDoc_GeomTolerance::GetID(), anAttribute);
      anAttribute->SetObject(anObject);
      for (TDF_LabelSequence::Iterator anIter(theDatums); anIter.More(); anIter.Next())
        Tool()->SetDatumToGeomTol(anIter.Value(), aLabel);
      return aLabel;
    }
  };

  TDF_LabelSequence labels(std::initializer_list<TDF_Label> theLabels)
  {
    TDF_LabelSequence aSeq;
    for (const TDF_Label& aLabel : theLabels)
      aSeq.Append(aLabel);
    return aSeq;
  }

  //! A unit box theX along.
  TopoDS_Shape box(double theX) { return BRepPrimAPI_MakeBox(gp_Pnt(theX, 0, 0), 1, 1, 1).Shape(); }

  //! A square of two triangles, mesh only, at height theZ.
  TopoDS_Shape meshSquare(double theZ)
  {
    return MeasureTest::MeshFace({gp_Pnt(0, 0, theZ), gp_Pnt(10, 0, theZ), gp_Pnt(10, 10, theZ), gp_Pnt(0, 10, theZ)},
                                 {NCollection_Vec4<int>(0, 1, 2, -1), NCollection_Vec4<int>(0, 2, 3, -1)});
  }

  //! Whether a message names theEntry as its object or ends on it.
  bool isNamed(const IETest::MessageRecorder& theRecorder, const TCollection_AsciiString& theEntry)
  {
    const std::string anObject = std::string("-> object '") + theEntry.ToCString() + "'";
    const std::string anEnd = std::string(" entry ") + theEntry.ToCString();
    for (const std::string& aText : theRecorder.Texts())
    {
      if (aText.find(anObject) != std::string::npos
          || (aText.size() >= anEnd.size() && aText.compare(aText.size() - anEnd.size(), anEnd.size(), anEnd) == 0))
        return true;
    }
    return false;
  }
}

// The edge cases of a dimension import, each a document of its own: what
// shows, and a message naming every dimension that does not.
TEST(PmiControllerImport, DimensionsShownOrNamed)
{
  const struct
  {
    const char* Name;
    std::function<TDF_Label(PmiDoc&)> Make;
    bool IsShown;
  } aCases[] = {
    {"no reference shapes",
     [](PmiDoc& d) { return d.Dimension(TDF_LabelSequence(), TDF_LabelSequence(), XCAFDimTolObjects_DimensionType_Size_Diameter); },
     false},
    {"distance between two meshes, measured",
     [](PmiDoc& d) {
       return d.Dimension(labels({d.Shape(meshSquare(0.0))}), labels({d.Shape(meshSquare(4.0))}),
                          XCAFDimTolObjects_DimensionType_Location_LinearDistance, 4.0);
     },
     true},
    {"diameter between meshes, not measured",
     [](PmiDoc& d) {
       return d.Dimension(labels({d.Shape(meshSquare(0.0))}), labels({d.Shape(meshSquare(4.0))}),
                          XCAFDimTolObjects_DimensionType_Size_Diameter);
     },
     false},
    {"distance from a lone mesh",
     [](PmiDoc& d) {
       return d.Dimension(labels({d.Shape(meshSquare(0.0))}), TDF_LabelSequence(),
                          XCAFDimTolObjects_DimensionType_Location_LinearDistance);
     },
     false},
    {"distance between two boxes",
     [](PmiDoc& d) {
       const TopoDS_Shape aBox1 = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 1, 1, 1).Shape();
       const TopoDS_Shape aBox2 = BRepPrimAPI_MakeBox(gp_Pnt(5, 0, 0), 1, 1, 1).Shape();
       return d.Dimension(labels({d.Shape(aBox1)}), labels({d.Shape(aBox2)}),
                          XCAFDimTolObjects_DimensionType_Location_LinearDistance, 4.0);
     },
     true},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    PmiDoc aDoc;
    const TCollection_AsciiString anEntry = TDF_Tool::Entry(aCase.Make(aDoc));
    IETest::MessageRecorder aRecorder;
    EXPECT_EQ(aDoc.Pmi->ImportDimensions(aDoc.Doc, quorvane::handle<V3d_View>()), aCase.IsShown);
    EXPECT_EQ(aDoc.Pmi->myDimensions.Contains(anEntry), aCase.IsShown);
    EXPECT_EQ(isNamed(aRecorder, anEntry), !aCase.IsShown);
    if (aCase.IsShown)
      EXPECT_EQ(aDoc.Pmi->myDimensions.FindFromKey(anEntry)->Name(), anEntry);
  }
}

// Between meshes the points are the meshes' nearest points; the value is the document's.
TEST(PmiControllerImport, DistanceBetweenMeshesIsMeasuredOnThem)
{
  PmiDoc aDoc;
  const TDF_Label aLow = aDoc.Shape(meshSquare(0.0));
  const TDF_Label aHigh = aDoc.Shape(meshSquare(4.0));
  const TDF_Label aLabel =
    aDoc.Dimension(labels({aLow}), labels({aHigh}), XCAFDimTolObjects_DimensionType_Location_LinearDistance, 4.0);
  ASSERT_TRUE(aDoc.Pmi->ImportDimensions(aDoc.Doc, quorvane::handle<V3d_View>()));
  const quorvane::handle<Tavrix_LinearDimension> aDimension =
    quorvane::handle<Tavrix_LinearDimension>::DownCast(aDoc.Pmi->myDimensions.FindFromKey(TDF_Tool::Entry(aLabel)));
  ASSERT_FALSE(aDimension.IsNull());
  const gp_Pnt& aSecond = quorvane::handle<Tavrix_LinearSegments>::DownCast(aDimension->Segments())->SecondPoint();
  EXPECT_NEAR(aDimension->FirstPoint().Z(), 0.0, 1e-6);
  EXPECT_NEAR(aSecond.Z(), 4.0, 1e-6);
  EXPECT_NEAR(aDimension->FirstPoint().Distance(aSecond), 4.0, 1e-6);
  const auto aValue = quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDimension->Label());
  EXPECT_DOUBLE_EQ(aValue->myValue, 4.0);
}

// A dimension over shapes in three separate places is prefixed 3X; a
// document without dimensions empties what the previous one left.
TEST(PmiControllerImport, PlacesAndANewDocument)
{
  PmiDoc aDoc;
  TDF_LabelSequence aFirst;
  for (int anIndex = 0; anIndex < 3; ++anIndex)
    aFirst.Append(aDoc.Shape(BRepPrimAPI_MakeBox(gp_Pnt(20.0 * anIndex, 0, 0), 2.0, 2.0, 2.0).Shape()));
  const TDF_Label aLabel =
    aDoc.Dimension(aFirst, TDF_LabelSequence(), XCAFDimTolObjects_DimensionType_Location_LinearDistance, 18.0);
  ASSERT_TRUE(aDoc.Pmi->ImportDimensions(aDoc.Doc, quorvane::handle<V3d_View>()));
  const auto aValue = quorvane::handle<Tavrix_DimensionLabel>::DownCast(
    aDoc.Pmi->myDimensions.FindFromKey(TDF_Tool::Entry(aLabel))->Label());
  ASSERT_FALSE(aValue.IsNull());
  EXPECT_EQ(TCollection_AsciiString(aValue->myPlaces), "3X");

  PmiDoc anEmpty;
  anEmpty.Pmi = aDoc.Pmi;
  EXPECT_FALSE(anEmpty.Pmi->ImportDimensions(anEmpty.Doc, quorvane::handle<V3d_View>()));
  EXPECT_TRUE(anEmpty.Pmi->myDimensions.IsEmpty());
}

// A tolerance frame holds, under the kind of each datum it names, the owners of that datum's
// presentations, so that picking the frame highlights them; every datum kind is highlighted with
// it and every annotation highlights its shapes shaded. Each row a document of its own: the
// expected owners per kind, as indices into the datum labels the row made.
TEST(PmiControllerImport, AFrameHoldsTheDatumsItNames)
{
  typedef std::vector<std::vector<int>> Kinds; // per kind from 1, the datums whose owners it holds
  const struct
  {
    const char* Name;
    //! Makes the datums into theDatums and returns the frame's tolerance label (the first, for a merged frame).
    std::function<TDF_Label(PmiDoc&, std::vector<TDF_Label>&)> Make;
    Kinds Expected;
  } aCases[] = {
    {"no datum", [](PmiDoc& d, std::vector<TDF_Label>&) { return d.Tolerance(labels({d.Shape(box(0))}), {}); }, {}},
    {"two datums, each its kind",
     [](PmiDoc& d, std::vector<TDF_Label>& theDatums) {
       theDatums = {d.Datum(labels({d.Shape(box(0))}), "A"), d.Datum(labels({d.Shape(box(2))}), "B")};
       return d.Tolerance(labels({d.Shape(box(4))}), labels({theDatums[0], theDatums[1]}));
     },
     {{0}, {1}}},
    {"a name met again keeps its kind and its owner once",
     [](PmiDoc& d, std::vector<TDF_Label>& theDatums) {
       theDatums = {d.Datum(labels({d.Shape(box(0))}), "A"), d.Datum(labels({d.Shape(box(2))}), "B")};
       return d.Tolerance(labels({d.Shape(box(4))}), labels({theDatums[0], theDatums[1], theDatums[0]}));
     },
     {{0}, {1}}},
    {"the targets of a datum share its kind",
     [](PmiDoc& d, std::vector<TDF_Label>& theDatums) {
       theDatums = {d.Datum(labels({d.Shape(box(0))}), "A", 1), d.Datum(labels({d.Shape(box(2))}), "A", 2)};
       return d.Tolerance(labels({d.Shape(box(4))}), labels({theDatums[0]}));
     },
     {{0, 1}}},
    {"a datum label not shown is found by its name",
     [](PmiDoc& d, std::vector<TDF_Label>& theDatums) {
       theDatums = {d.Datum(labels({d.Shape(box(0))}), "A"), d.Datum(labels({d.Shape(box(2))}), "A")};
       return d.Tolerance(labels({d.Shape(box(4))}), labels({theDatums[1]}));
     },
     {{0}}},
    {"a merged frame holds the datums of every row",
     [](PmiDoc& d, std::vector<TDF_Label>& theDatums) {
       theDatums = {d.Datum(labels({d.Shape(box(0))}), "A"), d.Datum(labels({d.Shape(box(2))}), "B")};
       const TDF_Label aFace = d.Shape(box(4));
       const TDF_Label aFirst = d.Tolerance(labels({aFace}), labels({theDatums[0]}));
       d.Tolerance(labels({aFace}), labels({theDatums[1], theDatums[0]}));
       return aFirst;
     },
     {{0}, {1}}},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    PmiDoc aDoc;
    std::vector<TDF_Label> aDatums;
    const TDF_Label aTolerance = aCase.Make(aDoc, aDatums);
    aDoc.Pmi->ImportTolerances(aDoc.Doc);
    const PmiController::AnnotationMap& aMap = aDoc.Pmi->myAnnotations;
    ASSERT_TRUE(aMap.Contains(TDF_Tool::Entry(aTolerance)));
    const quorvane::handle<Tavrix_Annotation> aFrame = aMap.FindFromKey(TDF_Tool::Entry(aTolerance));
    // the second A of its row was not shown
    const quorvane::handle<Tavrix_Annotation> aShownA =
      aDatums.empty() ? quorvane::handle<Tavrix_Annotation>() : aMap.FindFromKey(TDF_Tool::Entry(aDatums[0]));
    auto aDatumPrs = [&](int theIndex) {
      const TCollection_AsciiString anEntry = TDF_Tool::Entry(aDatums[theIndex]);
      return aMap.Contains(anEntry) ? aMap.FindFromKey(anEntry) : aShownA;
    };
    EXPECT_EQ(aFrame->Styles()->Extent(), int(aCase.Expected.size()) + 1);
    for (int aKind = 1; aKind <= int(aCase.Expected.size()); ++aKind)
    {
      SCOPED_TRACE(aKind);
      ASSERT_TRUE(aFrame->Styles()->IsBound(Tavrix_TypeOfShapes(aKind)));
      EXPECT_TRUE(aFrame->Styles()->Find(Tavrix_TypeOfShapes(aKind))->myIsEnabled);
      const auto& anOwners = aFrame->AttachmentShapeOwners(Tavrix_TypeOfShapes(aKind));
      const std::vector<int>& anExpected = aCase.Expected[aKind - 1];
      ASSERT_EQ(anOwners.Length(), int(anExpected.size()));
      for (int anIndex = 0; anIndex < int(anExpected.size()); ++anIndex)
      {
        EXPECT_EQ(anOwners.Value(anIndex + 1), aDatumPrs(anExpected[anIndex])->GlobalSelOwner());
        EXPECT_EQ(anOwners.Value(anIndex + 1)->Selectable(), aDatumPrs(anExpected[anIndex]));
      }
      // the datum's shapes as the importer gave them, drawn like the frame's own
      EXPECT_FALSE(aFrame->AttachmentShapes(Tavrix_TypeOfShapes(aKind)).IsEmpty());
      quorvane::handle<Prs3d_Drawer> aStyle;
      ASSERT_TRUE(aFrame->ShapeStyle(Tavrix_TypeOfShapes(aKind), aStyle));
      EXPECT_TRUE(aStyle->FaceBoundaryDraw());
      EXPECT_NEAR(aStyle->ShadingAspect()->Transparency(), 0.5, 1e-6);
    }
    for (PmiController::AnnotationMap::Iterator anIter(aMap); anIter.More(); anIter.Next())
    {
      SCOPED_TRACE(anIter.Key().ToCString());
      EXPECT_EQ(anIter.Value()->ShapeHilightMode(), 1);
      EXPECT_EQ(anIter.Value()->HilightAttributes(), aDoc.Pmi->myHighlightDrawer);
      if (anIter.Value() != aFrame)
      {
        EXPECT_EQ(anIter.Value()->Styles()->Extent(), 1) << "a datum holds no datums";
      }
    }
  }
}

// Notes other than balloons, by entry and named by it; a second import adds nothing twice.
TEST(PmiControllerImport, NotesButNotBalloons)
{
  PmiDoc aDoc;
  const TDF_Label aBox = aDoc.Shape(BRepPrimAPI_MakeBox(10, 10, 10).Shape());
  const quorvane::handle<XCAFDoc_NotesTool> aNotes = XCAFDoc_DocumentTool::NotesTool(aDoc.Doc->Document()->Main());
  const quorvane::handle<XCAFDoc_Note> aComment = aNotes->CreateComment("", "", "a comment");
  const quorvane::handle<XCAFDoc_Note> aBalloon = aNotes->CreateBalloon("", "", "7");
  aNotes->AddNote(aComment->Label(), aBox);
  aNotes->AddNote(aBalloon->Label(), aBox);
  aDoc.Pmi->ImportNotes(aDoc.Doc);
  aDoc.Pmi->ImportNotes(aDoc.Doc);
  ASSERT_EQ(aDoc.Pmi->myNotes.Extent(), 1);
  const TCollection_AsciiString anEntry = TDF_Tool::Entry(aComment->Label());
  ASSERT_TRUE(aDoc.Pmi->myNotes.Contains(anEntry));
  EXPECT_EQ(aDoc.Pmi->myNotes.FindFromKey(anEntry)->Name(), anEntry);
  EXPECT_EQ(TCollection_AsciiString(aDoc.Pmi->myNotes.FindFromKey(anEntry)->Text()), "a comment");
}

namespace
{
  struct Opened
  {
    quorvane::handle<ZelDocument> Doc = new ZelDocument(ZelDocument::CreateXCAFApp());

    explicit Opened(const char* theName)
    {
      const std::string aPath = std::string(ZELVORA_SAMPLES) + "/step/" + theName;
      STEPCAFControl_Reader aReader;
      EXPECT_EQ(IFSelect_RetDone, aReader.ReadFile(aPath.c_str())) << aPath;
      EXPECT_TRUE(aReader.Transfer(Doc->Document())) << aPath;
    }
  };

  //! Labels of one kind neither in theMap nor named; theShown counts those in it.
  template <class TheMap>
  std::string missing(const TDF_LabelSequence& theLabels, const TheMap& theMap,
                      const IETest::MessageRecorder& theRecorder, int& theShown)
  {
    std::string aMissing;
    theShown = 0;
    for (TDF_LabelSequence::Iterator anIter(theLabels); anIter.More(); anIter.Next())
    {
      const TCollection_AsciiString anEntry = TDF_Tool::Entry(anIter.Value());
      if (theMap.Contains(anEntry))
        ++theShown;
      else if (!isNamed(theRecorder, anEntry))
        aMissing += std::string(anEntry.ToCString()) + " ";
    }
    return aMissing;
  }
}

class PmiControllerImportFiles : public ::testing::TestWithParam<const char*>
{
};

// Per kind, the presentations in the controller's maps and the labels named
// in a message make up every label of the document: nothing is missing silently.
TEST_P(PmiControllerImportFiles, EveryLabelIsShownOrNamed)
{
  Opened aFile(GetParam());
  const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(aFile.Doc->Document()->Main());
  TDF_LabelSequence aDimensions, aDatums, aTolerances;
  aTool->GetDimensionLabels(aDimensions);
  aTool->GetDatumLabels(aDatums);
  aTool->GetGeomToleranceLabels(aTolerances);
  ASSERT_GT(aDimensions.Length(), 0);

  const quorvane::handle<PmiController> aPmi = new PmiController();
  IETest::MessageRecorder aRecorder;
  aPmi->ImportTolerances(aFile.Doc);
  EXPECT_TRUE(aPmi->ImportDimensions(aFile.Doc, quorvane::handle<V3d_View>()));
  aPmi->ImportNotes(aFile.Doc);

  int aShown = 0;
  EXPECT_EQ("", missing(aDimensions, aPmi->myDimensions, aRecorder, aShown));
  EXPECT_GT(aShown, aDimensions.Length() / 2);
  RecordProperty("dimensions", std::to_string(aShown) + " of " + std::to_string(aDimensions.Length()));
  EXPECT_EQ("", missing(aDatums, aPmi->myAnnotations, aRecorder, aShown));
  EXPECT_GT(aShown, 0);
  RecordProperty("datums", std::to_string(aShown) + " of " + std::to_string(aDatums.Length()));
  EXPECT_EQ("", missing(aTolerances, aPmi->myAnnotations, aRecorder, aShown));
  EXPECT_GT(aShown, aTolerances.Length() / 2);
  RecordProperty("tolerances", std::to_string(aShown) + " of " + std::to_string(aTolerances.Length()));

  // each presentation carries its label's entry; dimension values are numbers
  for (PmiController::DimensionMap::Iterator anIter(aPmi->myDimensions); anIter.More(); anIter.Next())
  {
    EXPECT_EQ(anIter.Value()->Name(), anIter.Key());
    const auto aLabel = quorvane::handle<Tavrix_DimensionLabel>::DownCast(anIter.Value()->Label());
    ASSERT_FALSE(aLabel.IsNull()) << anIter.Key();
    EXPECT_TRUE(std::isfinite(aLabel->myValue)) << anIter.Key();
  }
  for (PmiController::AnnotationMap::Iterator anIter(aPmi->myAnnotations); anIter.More(); anIter.Next())
    EXPECT_TRUE(aPmi->myAnnotations.Contains(anIter.Value()->Name())) << anIter.Key();
}

INSTANTIATE_TEST_SUITE_P(Ap242, PmiControllerImportFiles,
                         ::testing::Values("nist_ctc_01_asme1_ap242-e1.stp", "nist_ctc_03_asme1_ap242-e2.stp",
                                           "nist_ftc_10_asme1_ap242-e2.stp"));

// The AP203 file holds graphical PMI only: no dimension or tolerance
// presentation; what the reader stores of it becomes tessellated shapes in
// the PMI layer with the PMI drawer.
TEST(PmiControllerImport, Ap203HasOnlyTessellatedPmi)
{
  Opened aFile("nist_ctc_01_asme1_ap203.stp");
  const quorvane::handle<PmiController> aPmi = new PmiController();
  aPmi->ImportTolerances(aFile.Doc);
  EXPECT_FALSE(aPmi->ImportDimensions(aFile.Doc, quorvane::handle<V3d_View>()));
  EXPECT_TRUE(aPmi->myAnnotations.IsEmpty());
  aPmi->ImportTessellatedShapes(aFile.Doc, 7);
  const int aNbShapes = aPmi->myDimensionShapes.Extent() + aPmi->myToleranceShapes.Extent();
  RecordProperty("tessellated", aNbShapes);
  for (const PmiController::ShapeSet* aSet : {&aPmi->myDimensionShapes, &aPmi->myToleranceShapes})
  {
    for (PmiController::ShapeSet::Iterator anIter(*aSet); anIter.More(); anIter.Next())
    {
      EXPECT_EQ(anIter.Value()->ZLayer(), 7);
      EXPECT_EQ(anIter.Value()->Attributes(), aPmi->myPmiDrawer);
    }
  }
}
