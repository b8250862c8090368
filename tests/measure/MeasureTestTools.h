#ifndef MeasureTestTools_HeaderFile
#define MeasureTestTools_HeaderFile

#include "../ImportExport/MeshFormatTestTools.h"
#include "../presentation/PresentationTestTools.h"

#include <BVHTriangleSet.h>
#include <MeshData_Data.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <vector>

//! Shapes and meshes the measurement tests are built from.
namespace MeasureTest
{
  using MeshFormatTest::MessageRecorder;

  //! A face carrying only a mesh of the document (no surface).
  inline TopoDS_Face MeshFace(const std::vector<gp_Pnt>& theNodes, const std::vector<NCollection_Vec4<int>>& theElems)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    for (const gp_Pnt& aNode : theNodes)
      aMesh->myPositions.Append(NCollection_Vec3<float>(float(aNode.X()), float(aNode.Y()), float(aNode.Z())));
    for (const NCollection_Vec4<int>& anElem : theElems)
      aMesh->myElements.Append(anElem);
    return MeshData_Data::MakeFace(aMesh);
  }

  //! One triangle as a mesh-only face.
  inline TopoDS_Face TriangleFace(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC)
  {
    return MeshFace({theA, theB, theC}, {NCollection_Vec4<int>(0, 1, 2, -1)});
  }

  using PresentationTestTools::makeCompound;

  //! The same faces carrying only document meshes copied from their
  //! triangulations (placed), as a mesh file would give them.
  inline TopoDS_Shape MeshOnly(const TopoDS_Shape& theShape)
  {
    std::vector<TopoDS_Shape> aFaces;
    for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
      if (aTris.IsNull())
        continue;
      std::vector<gp_Pnt> aNodes;
      for (int aNode = 1; aNode <= aTris->NbNodes(); ++aNode)
        aNodes.push_back(aTris->Node(aNode).Transformed(aLoc.Transformation()));
      std::vector<NCollection_Vec4<int>> anElems;
      for (int aTri = 1; aTri <= aTris->NbTriangles(); ++aTri)
      {
        int aN1 = 0, aN2 = 0, aN3 = 0;
        aTris->Triangle(aTri).Get(aN1, aN2, aN3);
        anElems.emplace_back(aN1 - 1, aN2 - 1, aN3 - 1, -1);
      }
      aFaces.push_back(MeshFace(aNodes, anElems));
    }
    return makeCompound(aFaces);
  }

  //! theShape meshed by the kernel at an absolute deflection.
  inline TopoDS_Shape Meshed(const TopoDS_Shape& theShape, const double theDeflection)
  {
    BRepMesh_IncrementalMesh aMesher(theShape, theDeflection, false, 0.1);
    return theShape;
  }

  //! A planar quadrangle face through four points.
  inline TopoDS_Face PlanarFace(const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC, const gp_Pnt& theD)
  {
    const gp_Dir aNormal(gp_Vec(theA, theB).Crossed(gp_Vec(theA, theD)));
    return BRepBuilderAPI_MakeFace(gp_Pln(theA, aNormal), BRepBuilderAPI_MakePolygon(theA, theB, theC, theD, true).Wire(),
                                   true)
      .Face();
  }

  inline TopoDS_Shape Moved(const TopoDS_Shape& theShape, const gp_Trsf& theTrsf)
  {
    return BRepBuilderAPI_Transform(theShape, theTrsf, true).Shape();
  }

  //! Reads a mesh file of the samples into one compound of its faces.
  template <class ReaderT>
  TopoDS_Shape ReadMesh(const std::string& theFile)
  {
    quorvane::handle<MeshFormatTest::ReaderProbe<ReaderT>> aReader = new MeshFormatTest::ReaderProbe<ReaderT>();
    EXPECT_TRUE(aReader->Read(std::string(ZELVORA_SAMPLES) + "/" + theFile)) << theFile;
    std::vector<TopoDS_Shape> aShapes;
    for (const TopoDS_Shape& aRoot : aReader->Roots())
      aShapes.push_back(aRoot);
    return makeCompound(aShapes);
  }

  //! The faces of a shape, in explorer order.
  inline std::vector<TopoDS_Face> Faces(const TopoDS_Shape& theShape)
  {
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
      aFaces.push_back(TopoDS::Face(aFaceIter.Current()));
    return aFaces;
  }
}

#endif
