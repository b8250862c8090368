#pragma once
// An XCAF document with shapes and GD&T written the way a STEP read leaves
// them, for the tests of the GD&T import and of the PMI shape builder.
#include "Tavrix_TestXbf.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TCollection_HAsciiString.hxx>
#include <XCAFDimTolObjects_DatumObject.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDimTolObjects_GeomToleranceObject.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_NotesTool.hxx>
#include <XCAFDoc_Note.hxx>
#include <gp_Circ.hxx>

#include <initializer_list>
#include <string>

namespace Tavrix_TestPmi
{
  //! An XCAF document with shapes and dimensions written the way a STEP read leaves them.
  class PmiDocument
  {
  public:
    PmiDocument() : myApp(new Tavrix_TestXbf::Application())
    {
      myApp->NewDocument("BinXCAF", myDocument);
      myShapes = XCAFDoc_DocumentTool::ShapeTool(myDocument->Main());
      myTool = XCAFDoc_DocumentTool::DimTolTool(myDocument->Main());
    }
    ~PmiDocument() { myApp->Close(myDocument); }

    TDF_Label Shape(const TopoDS_Shape& theShape) { return myShapes->AddShape(theShape, false); }

    //! A dimension on the shape labels, with theObject stored on it.
    TDF_Label Dimension(const TDF_LabelSequence& theFirst, const TDF_LabelSequence& theSecond,
                        const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject)
    {
      const TDF_Label aLabel = myTool->AddDimension();
      if (!theFirst.IsEmpty() || !theSecond.IsEmpty())
        myTool->SetDimension(theFirst, theSecond, aLabel);
      quorvane::handle<XCAFDoc_Dimension> anAttribute;
      aLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttribute);
      anAttribute->SetObject(theObject);
      return aLabel;
    }

    //! A datum named theName on the shapes; a target of theTargetType when not negative.
    TDF_Label Datum(const TDF_LabelSequence& theShapes, const char* theName, int theTargetType = -1,
                    int theNumber = 0)
    {
      const TDF_Label aLabel = myTool->AddDatum();
      myTool->SetDatum(theShapes, aLabel);
      quorvane::handle<XCAFDimTolObjects_DatumObject> anObject = new XCAFDimTolObjects_DatumObject();
      anObject->SetName(new TCollection_HAsciiString(theName));
      if (theTargetType >= 0)
      {
        anObject->IsDatumTarget(true);
        anObject->SetDatumTargetType(XCAFDimTolObjects_DatumTargetType(theTargetType));
        anObject->SetDatumTargetNumber(theNumber);
      }
      quorvane::handle<XCAFDoc_Datum> anAttribute;
      aLabel.FindAttribute(XCAFDoc_Datum::GetID(), anAttribute);
      anAttribute->SetObject(anObject);
      return aLabel;
    }

    //! A flatness tolerance on the shapes with theModifiers.
    TDF_Label Tolerance(const TDF_LabelSequence& theShapes,
                        std::initializer_list<XCAFDimTolObjects_GeomToleranceModif> theModifiers = {},
                        double theValue = 0.1)
    {
      const TDF_Label aLabel = myTool->AddGeomTolerance();
      if (!theShapes.IsEmpty())
        myTool->SetGeomTolerance(theShapes, aLabel);
      quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> anObject = new XCAFDimTolObjects_GeomToleranceObject();
      anObject->SetType(XCAFDimTolObjects_GeomToleranceType_Flatness);
      anObject->SetValue(theValue);
      for (XCAFDimTolObjects_GeomToleranceModif aModifier : theModifiers)
        anObject->AddModifier(aModifier);
      quorvane::handle<XCAFDoc_GeomTolerance> anAttribute;
      aLabel.FindAttribute(XCAFDoc_GeomTolerance::GetID(), anAttribute);
      anAttribute->SetObject(anObject);
      return aLabel;
    }

    //! A comment note (or a balloon) on the items.
    TDF_Label Note(const char* theText, std::initializer_list<TDF_Label> theItems, bool theIsBalloon = false)
    {
      const quorvane::handle<XCAFDoc_NotesTool> aNotes = XCAFDoc_DocumentTool::NotesTool(myDocument->Main());
      const quorvane::handle<XCAFDoc_Note> aNote =
        theIsBalloon ? aNotes->CreateBalloon("tester", "2026-12-17T00:00:00", theText)
                     : aNotes->CreateComment("tester", "2026-12-17T00:00:00", theText);
      for (const TDF_Label& anItem : theItems)
        aNotes->AddNote(aNote->Label(), anItem);
      return aNote->Label();
    }

    const quorvane::handle<TDocStd_Document>& Document() const { return myDocument; }
    const quorvane::handle<XCAFDoc_DimTolTool>& Tool() const { return myTool; }

  private:
    quorvane::handle<XCAFApp_Application> myApp;
    quorvane::handle<TDocStd_Document> myDocument;
    quorvane::handle<XCAFDoc_ShapeTool> myShapes;
    quorvane::handle<XCAFDoc_DimTolTool> myTool;
  };

  inline TDF_LabelSequence labels(std::initializer_list<TDF_Label> theLabels)
  {
    TDF_LabelSequence aSequence;
    for (const TDF_Label& aLabel : theLabels)
      aSequence.Append(aLabel);
    return aSequence;
  }

  inline quorvane::handle<XCAFDimTolObjects_DimensionObject> dimension(XCAFDimTolObjects_DimensionType theType, double theValue)
  {
    quorvane::handle<XCAFDimTolObjects_DimensionObject> anObject = new XCAFDimTolObjects_DimensionObject();
    anObject->SetType(theType);
    anObject->SetValue(theValue);
    return anObject;
  }

  inline TopoDS_Shape box(double theX, double theSize = 1.0)
  {
    return BRepPrimAPI_MakeBox(gp_Pnt(theX, 0, 0), theSize, theSize, theSize).Shape();
  }

  inline TopoDS_Shape circle(const gp_Pnt& theCenter, double theRadius)
  {
    return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(theCenter, gp::DZ()), theRadius)).Edge();
  }

  inline TopoDS_Shape vertex(const gp_Pnt& thePoint) { return BRepBuilderAPI_MakeVertex(thePoint).Vertex(); }

  //! A STEP sample read into a new XCAF document.
  struct Opened
  {
    quorvane::handle<XCAFApp_Application> App = new Tavrix_TestXbf::Application();
    quorvane::handle<TDocStd_Document> Document;

    explicit Opened(const char* theName)
    {
      App->NewDocument("BinXCAF", Document);
      const std::string aPath = std::string(ZELVORA_SAMPLES) + "/step/" + theName;
      STEPCAFControl_Reader aReader;
      EXPECT_EQ(IFSelect_RetDone, aReader.ReadFile(aPath.c_str())) << aPath;
      EXPECT_TRUE(aReader.Transfer(Document)) << aPath;
    }
    ~Opened() { App->Close(Document); }
  };
}
