#ifndef XtShapeChecks_HeaderFile
#define XtShapeChecks_HeaderFile

#include <XtTopoDS_Edge.h>
#include <XtTopoDS_Fin.h>
#include <XtTopoDS_Vertex.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <Interface_InterfaceModel.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

//! Measures and counts of translated XT shapes, and the node counts the
//! independent tool reads in a file.
namespace XtShapeChecks
{
  inline quorvane::handle<TDocStd_Document> NewDocument()
  {
    quorvane::handle<TDocStd_Document> aDocument = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aDocument->Main());
    return aDocument;
  }

  //! Sub-shapes of theType, each counted once however often it is placed.
  inline int Count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
  {
    TopTools_IndexedMapOfShape aMap;
    for (TopExp_Explorer anExp(theShape, theType); anExp.More(); anExp.Next())
      aMap.Add(anExp.Current().Located(TopLoc_Location()));
    return aMap.Extent();
  }

  //! Volume and area of theShape from its faces, each as it is oriented
  //! and placed.
  inline void Measure(const TopoDS_Shape& theShape, double& theVolume, double& theArea)
  {
    theVolume = 0.0;
    theArea = 0.0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      BRepGProp_Face aProps(aFace);
      BRepGProp_Domain aDomain;
      aDomain.Init(aFace);
      theArea += BRepGProp_Sinert(aProps, aDomain, gp_Pnt()).Mass();
      BRepGProp_Domain aDomain2;
      aDomain2.Init(aFace);
      theVolume += BRepGProp_Vinert(aProps, aDomain2, gp_Pnt()).Mass();
    }
  }

  //! Whether theShape is valid for the checker; the faults it finds are
  //! reported as failures (kind of shape, status). The shell of a sheet
  //! body (in no solid) has free edges by nature: its not being closed is
  //! no fault.
  inline bool IsValid(const TopoDS_Shape& theShape)
  {
    TopTools_IndexedMapOfShape aShellsOfSolids;
    for (TopExp_Explorer aSolid(theShape, TopAbs_SOLID); aSolid.More(); aSolid.Next())
      TopExp::MapShapes(aSolid.Current(), TopAbs_SHELL, aShellsOfSolids);
    const BRepCheck_Analyzer anAnalyzer(theShape);
    bool isValid = true;
    for (const auto& aFault : anAnalyzer.Faults())
    {
      if (aFault.Status == BRepCheck_NotClosed && aFault.Shape.ShapeType() == TopAbs_SHELL
          && !aShellsOfSolids.Contains(aFault.Shape))
        continue;
      ADD_FAILURE() << "fault on a shape of kind " << int(aFault.Shape.ShapeType()) << ": status " << int(aFault.Status);
      isValid = false;
    }
    return isValid;
  }

  //! Node counts by type that the independent tool reads in thePath.
  inline std::map<int, int> NodeCounts(const std::string& thePath)
  {
    std::filesystem::create_directories(ZELVORA_XT_TEST_OUT);
    const std::string anOut =
      std::string(ZELVORA_XT_TEST_OUT) + "/counts_" + std::filesystem::path(thePath).filename().string() + ".txt";
    const std::string aCommand =
      std::string(ZELVORA_PYTHON3) + " " + ZELVORA_TEST_TOOLS + "/xt_nodes.py " + thePath + " > " + anOut;
    EXPECT_EQ(0, std::system(aCommand.c_str()));
    std::map<int, int> aCounts;
    std::ifstream aText(anOut);
    for (std::string aLine; std::getline(aText, aLine);)
    {
      std::istringstream aWords(aLine);
      int aType = 0, aCount = 0;
      if (aWords >> aType >> aCount)
        aCounts[aType] = aCount;
    }
    return aCounts;
  }

  //! Edges of theModel whose fins name no vertex: closed edges that get one.
  inline int NbVertexlessEdges(const quorvane::handle<Interface_InterfaceModel>& theModel)
  {
    int aNb = 0;
    for (int i = 1; i <= theModel->NbEntities(); ++i)
    {
      const quorvane::handle<XtTopoDS_Edge> anEdge = quorvane::handle<XtTopoDS_Edge>::DownCast(theModel->Value(i));
      const quorvane::handle<XtTopoDS_Fin> aFin = anEdge.IsNull() ? nullptr : anEdge->Fin();
      if (!anEdge.IsNull()
          && (aFin.IsNull() || (aFin->Vertex().IsNull() && (aFin->Other().IsNull() || aFin->Other()->Vertex().IsNull()))))
        ++aNb;
    }
    return aNb;
  }
}

#endif
