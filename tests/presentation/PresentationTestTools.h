#ifndef PresentationTestTools_HeaderFile
#define PresentationTestTools_HeaderFile

#include <MeshData_VolumeData.h>

#include <BRep_Builder.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Trsf.hxx>

#include <initializer_list>
#include <vector>

namespace PresentationTestTools
{
  typedef NCollection_Vec3<float> Vec3f;
  typedef NCollection_Vec4<int> Vec4i;

  inline void fillMesh(MeshData_Data& theMesh, std::initializer_list<Vec3f> theNodes, std::initializer_list<Vec4i> theElems)
  {
    for (const Vec3f& aNode : theNodes)
      theMesh.myPositions.Append(aNode);
    for (const Vec4i& anElem : theElems)
      theMesh.myElements.Append(anElem);
  }

  inline quorvane::handle<MeshData_Data> makeMesh(std::initializer_list<Vec3f> theNodes, std::initializer_list<Vec4i> theElems)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, true);
    fillMesh(*aMesh, theNodes, theElems);
    aMesh->UpdateBoundingBoxProxy();
    return aMesh;
  }

  //! A face carrying theMesh, optionally moved by theTrsf and reversed.
  inline TopoDS_Face makeFace(const quorvane::handle<MeshData_Data>& theMesh,
                              const gp_Trsf& theTrsf = gp_Trsf(), const bool theIsReversed = false)
  {
    TopoDS_Face aFace = MeshData_Data::MakeFace(theMesh);
    if (theTrsf.Form() != gp_Identity)
      aFace.Location(TopLoc_Location(theTrsf));
    if (theIsReversed)
      aFace.Orientation(TopAbs_REVERSED);
    return aFace;
  }

  //! A plain kernel triangulation numbered from 1.
  inline quorvane::handle<Poly_Triangulation> makePoly(std::initializer_list<gp_Pnt> theNodes,
                                                       std::initializer_list<Poly_Triangle> theTriangles)
  {
    NCollection_Array1<gp_Pnt> aNodes(1, int(theNodes.size()));
    int anIndex = 1;
    for (const gp_Pnt& aNode : theNodes)
      aNodes.SetValue(anIndex++, aNode);
    Poly_Array1OfTriangle aTris(1, int(theTriangles.size()));
    anIndex = 1;
    for (const Poly_Triangle& aTri : theTriangles)
      aTris.SetValue(anIndex++, aTri);
    return new Poly_Triangulation(aNodes, aTris);
  }

  //! A face carrying a plain kernel triangulation.
  inline TopoDS_Face makePolyFace(std::initializer_list<gp_Pnt> theNodes, std::initializer_list<Poly_Triangle> theTriangles)
  {
    BRep_Builder aBuilder;
    TopoDS_Face aFace;
    aBuilder.MakeFace(aFace, makePoly(theNodes, theTriangles));
    return aFace;
  }

  inline TopoDS_Compound makeCompound(const std::vector<TopoDS_Shape>& theShapes)
  {
    BRep_Builder aBuilder;
    TopoDS_Compound aComp;
    aBuilder.MakeCompound(aComp);
    for (const TopoDS_Shape& aShape : theShapes)
      aBuilder.Add(aComp, aShape);
    return aComp;
  }

  inline TopoDS_Compound makeCompound(std::initializer_list<TopoDS_Shape> theShapes)
  {
    return makeCompound(std::vector<TopoDS_Shape>(theShapes));
  }

  //! Unit cube of 8 nodes (x fastest) as 12 triangles wound outward.
  inline quorvane::handle<MeshData_Data> makeClosedCube()
  {
    quorvane::handle<MeshData_Data> aMesh = makeMesh(
      {Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 1, 0), Vec3f(1, 1, 0),
       Vec3f(0, 0, 1), Vec3f(1, 0, 1), Vec3f(0, 1, 1), Vec3f(1, 1, 1)},
      {Vec4i(0, 2, 3, -1), Vec4i(0, 3, 1, -1), Vec4i(4, 5, 7, -1), Vec4i(4, 7, 6, -1),
       Vec4i(0, 1, 5, -1), Vec4i(0, 5, 4, -1), Vec4i(2, 6, 7, -1), Vec4i(2, 7, 3, -1),
       Vec4i(0, 4, 6, -1), Vec4i(0, 6, 2, -1), Vec4i(1, 3, 7, -1), Vec4i(1, 7, 5, -1)});
    return aMesh;
  }
}

#endif
