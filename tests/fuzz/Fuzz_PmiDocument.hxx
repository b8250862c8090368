#ifndef Fuzz_PmiDocument_HeaderFile
#define Fuzz_PmiDocument_HeaderFile

// The body of the PMI document fuzz target, shared with the test that
// replays its corpus: bytes build an XCAF document (shapes; dimensions,
// datums, datum targets and tolerances with any numbers, types and
// references; notes; saved views), then the GD&T importer brings in every
// kind twice, and the PMI shape builder stores every item it can build as a
// shape in the document, which is saved and read back. A kernel exception
// out of an import or a build is a finding, and so are a map entry that is
// not named after its key, a stored shape that is not valid and a stored
// shape the reader of the saved document does not find again.

#include "Fuzz_Tools.hxx"

#include <BinXCAFDrivers.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <Tavrix_Annotation.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_Exchange.h>
#include <Tavrix_Info.h>
#include <Tavrix_ShapeBuilder.h>
#include <Tavrix_Tessellated.h>
#include <TDF_Tool.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <vector>

namespace Fuzz_PmiDocument
{
  //! Reads the input front to back; past its end every read gives 0.
  class Bytes
  {
  public:
    Bytes(const std::uint8_t* theData, std::size_t theSize) : myData(theData), mySize(theSize) {}
    bool More() const { return myPos < mySize; }
    int Byte() { return More() ? myData[myPos++] : 0; }
    //! A raw double (any bit pattern: NaN, infinities, 1e308) when the flag byte is odd, else a small number.
    double Real()
    {
      if ((Byte() & 1) == 0)
        return double(Byte()) - 64.0;
      double aValue = 0.0;
      unsigned char aRaw[sizeof(double)] = {};
      for (unsigned char& aByte : aRaw)
        aByte = std::uint8_t(Byte());
      std::memcpy(&aValue, aRaw, sizeof(double));
      return aValue;
    }
    gp_Pnt Point() { return gp_Pnt(Real(), Real(), Real()); }

  private:
    const std::uint8_t* myData;
    std::size_t mySize;
    std::size_t myPos = 0;
  };

  class Application : public XCAFApp_Application
  {
  };

  inline TopoDS_Shape shapeOf(int theKind, double theX)
  {
    switch (theKind % 3)
    {
      case 0: return BRepPrimAPI_MakeBox(gp_Pnt(theX, 0, 0), 2.0, 3.0, 4.0).Shape();
      case 1: return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(theX, 0, 0), gp::DZ()), 2.0, 5.0).Shape();
      default: return BRepBuilderAPI_MakeVertex(gp_Pnt(theX, 1.0, 0.0)).Vertex();
    }
  }

  //! Some of the given labels, picked by the input.
  inline TDF_LabelSequence pick(Bytes& theIn, const TDF_LabelSequence& theFrom)
  {
    TDF_LabelSequence aPicked;
    const int aNb = theIn.Byte() % 4;
    for (int anIndex = 0; anIndex < aNb && !theFrom.IsEmpty(); ++anIndex)
      aPicked.Append(theFrom.Value(1 + theIn.Byte() % theFrom.Length()));
    return aPicked;
  }

  template <class TheObject>
  void placement(Bytes& theIn, const quorvane::handle<TheObject>& theObject)
  {
    const int aFlags = theIn.Byte();
    if (aFlags & 1)
      theObject->SetPoint(theIn.Point());
    if (aFlags & 2)
      theObject->SetPointTextAttach(theIn.Point());
    if (aFlags & 4)
      theObject->SetPlane(gp_Ax2(theIn.Point(), (aFlags & 8) ? gp::DX() : gp::DZ()));
  }

  //! Builds the document the bytes describe.
  inline void Build(Bytes& theIn, const quorvane::handle<TDocStd_Document>& theDocument)
  {
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
    const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(theDocument->Main());
    const quorvane::handle<XCAFDoc_NotesTool> aNotes = XCAFDoc_DocumentTool::NotesTool(theDocument->Main());
    const quorvane::handle<XCAFDoc_ViewTool> aViews = XCAFDoc_DocumentTool::ViewTool(theDocument->Main());
    TDF_LabelSequence aShapeLabels, aGdt;
    const int aNbShapes = 1 + theIn.Byte() % 4;
    for (int anIndex = 0; anIndex < aNbShapes; ++anIndex)
    {
      const TDF_Label aLabel = aShapes->AddShape(shapeOf(theIn.Byte(), 10.0 * anIndex), false);
      aShapeLabels.Append(aLabel);
      TDF_LabelSequence aSubs;
      // faces and edges of the part as sub-shapes, so that items refer to them
      for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aLabel), TopAbs_FACE); anExp.More(); anExp.Next())
        aShapeLabels.Append(aShapes->AddSubShape(aLabel, anExp.Current()));
    }
    // at most 64 items, each of a kind the next byte says
    for (int anItem = 0; anItem < 64 && theIn.More(); ++anItem)
    {
      switch (theIn.Byte() % 6)
      {
        case 0:
        {
          const TDF_Label aLabel = aTool->AddDimension();
          aTool->SetDimension(pick(theIn, aShapeLabels), pick(theIn, aShapeLabels), aLabel);
          quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = new XCAFDimTolObjects_DimensionObject();
          anObject->SetType(XCAFDimTolObjects_DimensionType(theIn.Byte() % 33));
          anObject->SetValue(theIn.Real());
          if (theIn.Byte() & 1)
          {
            anObject->SetLowerTolValue(theIn.Real());
            anObject->SetUpperTolValue(theIn.Real());
          }
          if (theIn.Byte() & 1)
            anObject->SetPoint2(theIn.Point());
          placement(theIn, anObject);
          quorvane::handle<XCAFDoc_Dimension> anAttribute;
          if (aLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttribute))
            anAttribute->SetObject(anObject);
          aGdt.Append(aLabel);
          break;
        }
        case 1:
        case 2:
        {
          const TDF_Label aLabel = aTool->AddDatum();
          aTool->SetDatum(pick(theIn, aShapeLabels), aLabel);
          quorvane::handle<XCAFDimTolObjects_DatumObject> anObject = new XCAFDimTolObjects_DatumObject();
          const char aName[2] = {char('A' + theIn.Byte() % 4), 0};
          anObject->SetName(new TCollection_HAsciiString(aName));
          if (theIn.Byte() & 1)
          {
            anObject->IsDatumTarget(true);
            anObject->SetDatumTargetType(XCAFDimTolObjects_DatumTargetType(theIn.Byte() % 7));
            anObject->SetDatumTargetNumber(theIn.Byte() - 8);
            anObject->SetDatumTargetLength(theIn.Real());
            anObject->SetDatumTargetWidth(theIn.Real());
          }
          placement(theIn, anObject);
          quorvane::handle<XCAFDoc_Datum> anAttribute;
          if (aLabel.FindAttribute(XCAFDoc_Datum::GetID(), anAttribute))
            anAttribute->SetObject(anObject);
          aGdt.Append(aLabel);
          break;
        }
        case 3:
        {
          const TDF_Label aLabel = aTool->AddGeomTolerance();
          aTool->SetGeomTolerance(pick(theIn, aShapeLabels), aLabel);
          quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> anObject =
            new XCAFDimTolObjects_GeomToleranceObject();
          anObject->SetType(XCAFDimTolObjects_GeomToleranceType(theIn.Byte() % 17));
          anObject->SetTypeOfValue(XCAFDimTolObjects_GeomToleranceTypeValue(theIn.Byte() % 3));
          anObject->SetValue(theIn.Real());
          anObject->SetZoneModifier(XCAFDimTolObjects_GeomToleranceZoneModif(theIn.Byte() % 4));
          for (int aNb = theIn.Byte() % 5; aNb > 0; --aNb)
            anObject->AddModifier(XCAFDimTolObjects_GeomToleranceModif(theIn.Byte() % 17));
          placement(theIn, anObject);
          quorvane::handle<XCAFDoc_GeomTolerance> anAttribute;
          if (aLabel.FindAttribute(XCAFDoc_GeomTolerance::GetID(), anAttribute))
            anAttribute->SetObject(anObject);
          TDF_LabelSequence aDatums;
          aTool->GetDatumLabels(aDatums);
          const TDF_LabelSequence aUsed = pick(theIn, aDatums);
          for (TDF_LabelSequence::Iterator anIter(aUsed); anIter.More(); anIter.Next())
            aTool->SetDatumToGeomTol(anIter.Value(), aLabel);
          aGdt.Append(aLabel);
          break;
        }
        case 4:
        {
          const quorvane::handle<XCAFDoc_Note> aNote =
            (theIn.Byte() & 1) ? aNotes->CreateBalloon("fuzz", "", "n") : aNotes->CreateComment("fuzz", "", "n");
          TDF_LabelSequence anAll = aShapeLabels;
          anAll.Append(aGdt);
          const TDF_LabelSequence aItems = pick(theIn, anAll);
          for (TDF_LabelSequence::Iterator anIter(aItems); anIter.More(); anIter.Next())
            aNotes->AddNote(aNote->Label(), anIter.Value());
          break;
        }
        default:
        {
          const TDF_Label aLabel = aViews->AddView();
          quorvane::handle<XCAFView_Object> aView = new XCAFView_Object();
          aView->SetType(XCAFView_ProjectionType(theIn.Byte() % 4));
          aView->SetZoomFactor(theIn.Real());
          aView->SetProjectionPoint(theIn.Point());
          quorvane::handle<XCAFDoc_View> anAttribute;
          if (aLabel.FindAttribute(XCAFDoc_View::GetID(), anAttribute))
            anAttribute->SetObject(aView);
          aViews->SetView(pick(theIn, aShapeLabels), pick(theIn, aGdt), aLabel);
          break;
        }
      }
    }
  }

  template <class TheMap>
  int checkNames(const TheMap& theMap)
  {
    for (typename TheMap::Iterator anIter(theMap); anIter.More(); anIter.Next())
    {
      // A tolerance merged into another frame is found under its own entry
      // too, naming the frame's first entry, which maps to the same object.
      if (anIter.Value().IsNull() || !theMap.Contains(anIter.Value()->Name())
          || theMap.FindFromKey(anIter.Value()->Name()) != anIter.Value())
        Fuzz_Tools::Fail("every imported object is named after its entry");
    }
    return theMap.Extent();
  }

  //! Builds the document's PMI as shapes and stores them; the saved
  //! document read back holds each of them as tessellated PMI.
  inline void BuildAndSave(const quorvane::handle<XCAFApp_Application>& theApp,
                           const quorvane::handle<TDocStd_Document>& theDocument)
  {
    quorvane::handle<Tavrix_ShapeBuilder> aBuilder = new Tavrix_ShapeBuilder(theDocument);
    aBuilder->BuildAndSetAllPMI();
    NCollection_IndexedDataMap<TDF_Label, TopoDS_Shape, TDF_LabelMapHasher> aStored;
    XCAFDoc_DocumentTool::DimTolTool(theDocument->Main())->GetGDTPresentations(aStored);
    for (int anIndex = 1; anIndex <= aStored.Extent(); ++anIndex)
    {
      if (!BRepCheck_Analyzer(aStored.FindFromIndex(anIndex)).IsValid())
        Fuzz_Tools::Fail("every stored PMI shape is valid");
    }
    std::ostringstream anOut;
    TCollection_ExtendedString aMessage;
    if (theApp->SaveAs(theDocument, anOut, aMessage) != PCDM_SS_OK)
      Fuzz_Tools::Fail("a document with PMI shapes is saved");
    // The bytes also write kinds no file holds (a view's projection type 3,
    // datum target types beyond area), which the binary reader refuses as a
    // whole; such a document has nothing to read back.
    std::istringstream anIn(anOut.str());
    quorvane::handle<TDocStd_Document> aRead;
    if (theApp->Open(anIn, aRead) != PCDM_RS_OK)
      return;
    quorvane::handle<Tavrix_Exchange> aReader = new Tavrix_Exchange(aRead);
    aReader->ImportTessellated();
    for (int anIndex = 1; anIndex <= aStored.Extent(); ++anIndex)
    {
      if (!aReader->TessellatedPMI().IsBound(TDF_Tool::Entry(aStored.FindKey(anIndex))))
        Fuzz_Tools::Fail("every stored PMI shape is read back as tessellated PMI");
    }
    theApp->Close(aRead);
  }

  //! Runs the imports on the document the bytes make; the number of items shown.
  inline int Run(const std::uint8_t* theData, std::size_t theSize)
  {
    Bytes anIn(theData, theSize);
    quorvane::handle<XCAFApp_Application> anApp = new Application();
    quorvane::handle<TDocStd_Document> aDocument;
    BinXCAFDrivers::DefineFormat(anApp);
    anApp->NewDocument("BinXCAF", aDocument);
    Build(anIn, aDocument);
    quorvane::handle<Tavrix_Exchange> anExchange = new Tavrix_Exchange(aDocument);
    int aShown = 0;
    for (int aRun = 0; aRun < 2; ++aRun)
    {
      anExchange->ImportAnnotations();
      anExchange->ImportDimensions();
      anExchange->ImportNotes();
      anExchange->ImportViews();
      anExchange->ImportTessellated();
      aShown = checkNames(anExchange->Dimensions()) + checkNames(anExchange->Annotations())
               + checkNames(anExchange->Notes());
      for (Tavrix_Exchange::DimensionMap::Iterator anIter(anExchange->Dimensions()); anIter.More(); anIter.Next())
        anIter.Value()->IsValid();
      anExchange->Init(aDocument);
    }
    BuildAndSave(anApp, aDocument);
    anApp->Close(aDocument);
    return aShown;
  }
}

#endif
