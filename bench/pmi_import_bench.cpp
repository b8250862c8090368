// The PMI controller's import of a document's GD&T.
// - Generated documents of N planar faces (N = 1,000 and 10,000), each face
//   carrying one linear dimension (two points, to the next face) and one
//   flatness tolerance: the controller's ImportTolerances and
//   ImportDimensions, against a bare walk that reads every GD&T label's
//   object and reference shapes. Targets: 10 x the items in at most 12 x
//   the time; at most 10 x the bare walk.
#include <PmiController.h>
#include <ZelDocument.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Pln.hxx>

#include <benchmark/benchmark.h>

#include <map>

namespace
{
  //! The i-th face: a 10 x 10 square of a grid, 20 apart.
  TopoDS_Shape face(int i)
  {
    const gp_Pnt anOrigin(double(i % 100) * 20.0, double(i / 100) * 20.0, 0.0);
    BRepBuilderAPI_MakePolygon aSquare(anOrigin, anOrigin.Translated(gp_Vec(10, 0, 0)),
                                       anOrigin.Translated(gp_Vec(10, 10, 0)), anOrigin.Translated(gp_Vec(0, 10, 0)), true);
    return BRepBuilderAPI_MakeFace(aSquare.Wire()).Face();
  }

  //! A document of theCount faces, each with a dimension to the next face and a flatness tolerance.
  quorvane::handle<ZelDocument> makeDocument(int theCount)
  {
    quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    const TDF_Label aMain = aDoc->Document()->Main();
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aMain);
    const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(aMain);
    TDF_LabelSequence aFaces;
    for (int i = 0; i < theCount; ++i)
      aFaces.Append(aShapes->AddShape(face(i), false));
    for (int i = 1; i <= theCount; ++i)
    {
      TDF_LabelSequence aFirst, aSecond;
      aFirst.Append(aFaces.Value(i));
      aSecond.Append(aFaces.Value(i % theCount + 1));
      const TDF_Label aDimension = aTool->AddDimension();
      aTool->SetDimension(aFirst, aSecond, aDimension);
      quorvane::handle<XCAFDimTolObjects_DimensionObject> aDimObject = new XCAFDimTolObjects_DimensionObject();
      aDimObject->SetType(XCAFDimTolObjects_DimensionType_Location_LinearDistance);
      const gp_Pnt aPoint1(double((i - 1) % 100) * 20.0 + 10.0, double((i - 1) / 100) * 20.0 + 5.0, 0.0);
      aDimObject->SetPoint(aPoint1);
      aDimObject->SetPoint2(aPoint1.Translated(gp_Vec(10.0, 0.0, 0.0)));
      aDimObject->SetValue(10.0);
      quorvane::handle<XCAFDoc_Dimension> aDimAttr;
      aDimension.FindAttribute(XCAFDoc_Dimension::GetID(), aDimAttr);
      aDimAttr->SetObject(aDimObject);

      const TDF_Label aTolerance = aTool->AddGeomTolerance();
      aTool->SetGeomTolerance(aFirst, aTolerance);
      quorvane::handle<XCAFDimTolObjects_GeomToleranceObject> aTolObject = new XCAFDimTolObjects_GeomToleranceObject();
      aTolObject->SetType(XCAFDimTolObjects_GeomToleranceType_Flatness);
      aTolObject->SetValue(0.05);
      quorvane::handle<XCAFDoc_GeomTolerance> aTolAttr;
      aTolerance.FindAttribute(XCAFDoc_GeomTolerance::GetID(), aTolAttr);
      aTolAttr->SetObject(aTolObject);
    }
    return aDoc;
  }

  const quorvane::handle<ZelDocument>& document(int theCount)
  {
    static std::map<int, quorvane::handle<ZelDocument>> THE_DOCUMENTS;
    quorvane::handle<ZelDocument>& aDoc = THE_DOCUMENTS[theCount];
    if (aDoc.IsNull())
      aDoc = makeDocument(theCount);
    return aDoc;
  }

  void controllerImport(benchmark::State& theState)
  {
    const quorvane::handle<ZelDocument>& aDoc = document(int(theState.range(0)));
    // the messages of a generated document are not what is measured
    Message::DefaultMessenger()->RemovePrinters(QRV_TYPE(Message_Printer));
    const quorvane::handle<PmiController> aPmi = new PmiController();
    for (auto _ : theState)
    {
      aPmi->ImportTolerances(aDoc);
      aPmi->ImportDimensions(aDoc, quorvane::handle<V3d_View>());
      benchmark::DoNotOptimize(aPmi->myDimensions.Extent());
    }
    theState.counters["dimensions"] = double(aPmi->myDimensions.Extent());
    theState.counters["annotations"] = double(aPmi->myAnnotations.Extent());
  }

  //! What any import does at least: every GD&T label's object and reference shapes read.
  void bareWalk(benchmark::State& theState)
  {
    const quorvane::handle<ZelDocument>& aDoc = document(int(theState.range(0)));
    const quorvane::handle<XCAFDoc_DimTolTool> aTool = XCAFDoc_DocumentTool::DimTolTool(aDoc->Document()->Main());
    for (auto _ : theState)
    {
      int aNbShapes = 0;
      TDF_LabelSequence aDimensions, aTolerances;
      aTool->GetDimensionLabels(aDimensions);
      aTool->GetGeomToleranceLabels(aTolerances);
      for (TDF_LabelSequence::Iterator anIter(aDimensions); anIter.More(); anIter.Next())
      {
        quorvane::handle<XCAFDoc_Dimension> anAttr;
        anIter.Value().FindAttribute(XCAFDoc_Dimension::GetID(), anAttr);
        benchmark::DoNotOptimize(anAttr->GetObject()->GetValue());
        TDF_LabelSequence aFirst, aSecond;
        XCAFDoc_DimTolTool::GetRefShapeLabel(anIter.Value(), aFirst, aSecond);
        for (const TDF_LabelSequence* aList : {&aFirst, &aSecond})
          for (TDF_LabelSequence::Iterator aShape(*aList); aShape.More(); aShape.Next())
            aNbShapes += XCAFDoc_ShapeTool::GetShape(aShape.Value()).IsNull() ? 0 : 1;
      }
      for (TDF_LabelSequence::Iterator anIter(aTolerances); anIter.More(); anIter.Next())
      {
        quorvane::handle<XCAFDoc_GeomTolerance> anAttr;
        anIter.Value().FindAttribute(XCAFDoc_GeomTolerance::GetID(), anAttr);
        benchmark::DoNotOptimize(anAttr->GetObject()->GetValue());
        TDF_LabelSequence aFirst, aSecond;
        XCAFDoc_DimTolTool::GetRefShapeLabel(anIter.Value(), aFirst, aSecond);
        for (TDF_LabelSequence::Iterator aShape(aFirst); aShape.More(); aShape.Next())
          aNbShapes += XCAFDoc_ShapeTool::GetShape(aShape.Value()).IsNull() ? 0 : 1;
      }
      benchmark::DoNotOptimize(aNbShapes);
    }
  }
}

BENCHMARK(controllerImport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(bareWalk)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
