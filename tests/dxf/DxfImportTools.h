#ifndef DxfImportTools_HeaderFile
#define DxfImportTools_HeaderFile

#include "DxfTestTools.h"

#include <DXFCAFControl_Reader.h>
#include <DxfData_TransferContext.h>

#include <Interface_Static.hxx>
#include <Transfer_Binder.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Vertex.hxx>
#include <Bnd_Box.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TColStd_HSequenceOfExtendedString.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

//! Helpers of the DXF import tests: drawings through the document reader,
//! and what their shapes hold.
namespace DxfImportTest
{
  //! A context of a transfer reading theModel (none: records alone).
  inline quorvane::handle<DxfData_TransferContext> ReadingContext(const quorvane::handle<DxfSection_Model>& theModel = nullptr)
  {
    const quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess(100);
    if (!theModel.IsNull())
      aProcess->SetModel(theModel);
    return new DxfData_TransferContext(aProcess);
  }

  //! The fail texts the context's process holds on theRecord.
  inline std::vector<std::string> FailsOn(const quorvane::handle<DxfData_TransferContext>& theContext,
                                          const quorvane::handle<Standard_Transient>& theRecord)
  {
    std::vector<std::string> aTexts;
    const quorvane::handle<Transfer_Binder> aBinder = theContext->TransientProcess->Find(theRecord);
    if (aBinder.IsNull())
      return aTexts;
    for (int anIndex = 1; anIndex <= aBinder->Check()->NbFails(); ++anIndex)
      aTexts.push_back(aBinder->Check()->CFail(anIndex));
    return aTexts;
  }

  //! Text entities on for the holder's lifetime.
  struct TextEntitiesOn
  {
    TextEntitiesOn()
    {
      DxfFile::Init(); // declares the parameter
      Interface_Static::SetIVal("read.dxf.textentities", 1);
    }
    ~TextEntitiesOn() { Interface_Static::SetIVal("read.dxf.textentities", 0); }
  };

  inline quorvane::handle<TDocStd_Document> NewDocument()
  {
    quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    return aDocument;
  }

  //! A drawing file of theBytes under the test's temporary folder.
  inline std::string DrawingFile(const std::string& theBytes, const std::string& theName = "drawing.dxf")
  {
    const std::string aPath = ::testing::TempDir() + "/zel_dxf_import_" + theName;
    std::ofstream(aPath, std::ios::binary) << theBytes;
    return aPath;
  }

  //! A drawing of theEntities (group text) in an R2000 file.
  inline std::string Drawing(const std::string& theEntities, const std::string& theHeader = "",
                             const std::string& theBlocks = "")
  {
    std::string aText = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n" + theHeader + "0\nENDSEC\n";
    if (!theBlocks.empty())
      aText += "0\nSECTION\n2\nBLOCKS\n" + theBlocks + "0\nENDSEC\n";
    return aText + "0\nSECTION\n2\nENTITIES\n" + theEntities + "0\nENDSEC\n0\nEOF\n";
  }

  //! Reads thePath into a new document; Transfer's result in theIsDone.
  struct Imported
  {
    quorvane::handle<TDocStd_Document> Document = NewDocument();
    DXFCAFControl_Reader Reader;
    bool IsRead = false;
    bool IsDone = false;

    explicit Imported(const std::string& thePath)
    {
      IsRead = Reader.ReadFile(thePath.c_str()) == IFSelect_RetDone;
      IsDone = IsRead && Reader.Transfer(Document);
    }
    ~Imported()
    {
      Reader.WS()->ClearData(7);
      Document->Close();
    }

    //! Every free shape of the document in one compound.
    TopoDS_Shape Shape() const
    {
      TDF_LabelSequence aFree;
      const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(Document->Main());
      aTool->GetFreeShapes(aFree);
      TopoDS_Compound aCompound;
      TopoDS_Builder().MakeCompound(aCompound);
      for (const TDF_Label& aLabel : aFree)
        TopoDS_Builder().Add(aCompound, XCAFDoc_ShapeTool::GetShape(aLabel));
      return aCompound;
    }
  };

  //! Edges by curve kind, each placed edge once ("Line", "Circle" ...).
  inline std::map<std::string, int> EdgeKinds(const TopoDS_Shape& theShape)
  {
    static const char* THE_NAMES[] = { "Line", "Circle", "Ellipse", "Hyperbola", "Parabola", "Bezier", "BSpline", "Offset", "Other" };
    std::map<std::string, int> aKinds;
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
    for (int anIndex = 1; anIndex <= anEdges.Extent(); ++anIndex)
      ++aKinds[THE_NAMES[int(BRepAdaptor_Curve(TopoDS::Edge(anEdges(anIndex))).GetType())]];
    return aKinds;
  }

  inline int Count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
  {
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(theShape, theType, aMap);
    return aMap.Extent();
  }

  //! The box of points sampled densely on every edge and at every vertex:
  //! what the curves reach, without the padding of bounding boxes.
  inline Bnd_Box BoxOf(const TopoDS_Shape& theShape)
  {
    Bnd_Box aBox;
    // each edge once, not once per face that it bounds
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
    for (int anIndex = 1; anIndex <= anEdges.Extent(); ++anIndex)
    {
      const BRepAdaptor_Curve aCurve(TopoDS::Edge(anEdges(anIndex)));
      const double aFirst = aCurve.FirstParameter(), aLast = aCurve.LastParameter();
      for (int aStep = 0; aStep <= 4000; ++aStep)
        aBox.Add(aCurve.Value(aFirst + (aLast - aFirst) * aStep / 4000.0));
    }
    for (TopExp_Explorer aVertex(theShape, TopAbs_VERTEX); aVertex.More(); aVertex.Next())
      aBox.Add(BRep_Tool::Pnt(TopoDS::Vertex(aVertex.Current())));
    return aBox;
  }

  //! The layers and generic colour of the document label of theShape.
  struct Attributes
  {
    std::vector<std::string> Layers;
    bool HasColor = false;
    Quantity_Color Color;
    bool IsByLayer = false;
  };

  inline Attributes attributesOf(const quorvane::handle<TDocStd_Document>& theDocument, const TopoDS_Shape& theShape)
  {
    Attributes anAttributes;
    const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
    TDF_Label aLabel;
    if (!aShapes->SearchUsingMap(theShape, aLabel, Standard_True, Standard_True))
      return anAttributes;
    quorvane::handle<TColStd_HSequenceOfExtendedString> aLayers;
    if (XCAFDoc_DocumentTool::LayerTool(theDocument->Main())->GetLayers(aLabel, aLayers))
      for (int anIndex = 1; anIndex <= aLayers->Length(); ++anIndex)
        anAttributes.Layers.push_back(aLayers->Value(anIndex).ToUtf8());
    const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(theDocument->Main());
    anAttributes.HasColor = aColors->GetColor(aLabel, XCAFDoc_ColorGen, anAttributes.Color);
    anAttributes.IsByLayer = aColors->IsColorByLayer(aLabel);
    return anAttributes;
  }
}

#endif
