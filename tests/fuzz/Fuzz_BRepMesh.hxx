#ifndef Fuzz_BRepMesh_HeaderFile
#define Fuzz_BRepMesh_HeaderFile

// Bytes read as a B-Rep text file, then meshed: every face gets a sound
// triangulation or a failure flag, never a crash, a hang, a NaN or a node
// index outside its mesh.

#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <Bnd_Box.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Fuzz_BRepMesh
{
  inline bool isFinite(const gp_XYZ& theP)
  {
    return std::isfinite(theP.X()) && std::isfinite(theP.Y()) && std::isfinite(theP.Z());
  }

  inline void check(const bool theCondition, const char* theWhat)
  {
    if (!theCondition)
      throw std::logic_error(theWhat);
  }

  //! Throws std::logic_error when a face of theShape has an unsound mesh.
  inline void checkMeshes(const TopoDS_Shape& aShape)
  {
    for (TopExp_Explorer aFaceExp(aShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(aFaceExp.Current());
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation> aTris = BRep_Tool::Triangulation(aFace, aLoc);
      if (aTris.IsNull())
        continue;
      const Standard_Integer aNbNodes = aTris->NbNodes();
      check(std::isfinite(aTris->Deflection()) && aTris->Deflection() >= 0.0, "deflection not finite");
      for (Standard_Integer i = 1; i <= aNbNodes; ++i)
      {
        check(isFinite(aTris->Node(i).XYZ()), "node not finite");
        if (aTris->HasUVNodes())
          check(std::isfinite(aTris->UVNode(i).X()) && std::isfinite(aTris->UVNode(i).Y()), "(u, v) node not finite");
        if (aTris->HasNormals())
          check(isFinite(aTris->Normal(i).XYZ()), "normal not finite");
      }
      for (Standard_Integer t = 1; t <= aTris->NbTriangles(); ++t)
      {
        Standard_Integer n[3];
        aTris->Triangle(t).Get(n[0], n[1], n[2]);
        for (const Standard_Integer aNode : n)
          check(aNode >= 1 && aNode <= aNbNodes, "triangle node out of range");
      }
      for (TopExp_Explorer anEdgeExp(aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next())
      {
        const quorvane::handle<Poly_PolygonOnTriangulation> aPoly =
          BRep_Tool::PolygonOnTriangulation(TopoDS::Edge(anEdgeExp.Current()), aTris, aLoc);
        if (aPoly.IsNull())
          continue;
        for (Standard_Integer i = 1; i <= aPoly->NbNodes(); ++i)
          check(aPoly->Node(i) >= 1 && aPoly->Node(i) <= aNbNodes, "polygon node out of range");
      }
    }
  }

  //! 0 when the bytes are no B-Rep file, 1 when the shape was meshed (some
  //! faces may have failed). Throws std::logic_error on an unsound result.
  inline int Run(const std::uint8_t* theData, const std::size_t theSize)
  {
    TopoDS_Shape aShape;
    if (!BRepTools::Read(aShape, reinterpret_cast<const char*>(theData), theSize) || aShape.IsNull())
      return 0;
    // Relative: the triangle count follows the shape's curvature, not its size.
    IMeshTools_Parameters aParams;
    aParams.Deflection = 0.05;
    aParams.Angle = 0.5;
    aParams.Relative = Standard_True;
    aParams.InParallel = Standard_False;
    BRepMesh_IncrementalMesh(aShape, aParams);
    checkMeshes(aShape);
    // Then again as batch conversion meshes by default: 0.001 of the
    // shape's extent (times 4) and 20 degrees, the earlier mesh cleaned.
    Bnd_Box aBox;
    BRepBndLib::Add(aShape, aBox, false);
    if (!aBox.IsVoid() && !aBox.IsOpen())
    {
      Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
      aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
      aParams.Deflection = 4.0 * 0.001 * std::max({aXmax - aXmin, aYmax - aYmin, aZmax - aZmin});
      aParams.Angle = 20.0 * M_PI / 180.0;
      aParams.Relative = Standard_False;
      BRepMesh_IncrementalMesh(aShape, aParams);
      checkMeshes(aShape);
    }
    return 1;
  }
}

#endif
