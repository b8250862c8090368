#include <StdPrs_ToolTriangulatedShape.hxx>

#include <BRepMesh_IncrementalMesh.hxx>
#include <Standard_NotImplemented.hxx>

#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <Prs3d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>

Standard_Boolean StdPrs_ToolTriangulatedShape::IsTriangulated(const TopoDS_Shape& theShape)
{
  Standard_Boolean hasFace = Standard_False;
  TopLoc_Location aLoc;
  for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    hasFace = Standard_True;
    if (BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc).IsNull())
      return Standard_False;
  }
  return hasFace;
}

Standard_Boolean StdPrs_ToolTriangulatedShape::IsClosed(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return Standard_False;
  switch (theShape.ShapeType())
  {
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID:
    {
      Standard_Boolean hasPart = Standard_False;
      for (TopoDS_Iterator aPartIter(theShape); aPartIter.More(); aPartIter.Next())
      {
        if (!IsClosed(aPartIter.Value()))
          return Standard_False;
        hasPart = Standard_True;
      }
      return hasPart;
    }
    case TopAbs_SOLID:
    {
      Standard_Boolean hasShell = Standard_False;
      for (TopoDS_Iterator aShellIter(theShape); aShellIter.More(); aShellIter.Next())
      {
        const TopoDS_Shape& aPart = aShellIter.Value();
        if (aPart.ShapeType() != TopAbs_SHELL || !BRep_Tool::IsClosed(aPart))
          return Standard_False;
        hasShell = Standard_True;
      }
      return hasShell;
    }
    case TopAbs_SHELL:
      return BRep_Tool::IsClosed(theShape);
    default:
      break;
  }
  return Standard_False;
}

namespace
{
  //! Mean of the triangle normals around each node, weighted by triangle area.
  void meshNormals(const quorvane::handle<Poly_Triangulation>& theTris, NCollection_Array1<Standard_ShortReal>& theNormals)
  {
    const Standard_Integer aNbNodes = theTris->NbNodes();
    std::vector<gp_XYZ> aSums(aNbNodes + 1, gp_XYZ(0.0, 0.0, 0.0));
    for (Standard_Integer aTriIter = 1; aTriIter <= theTris->NbTriangles(); ++aTriIter)
    {
      Standard_Integer aN[3];
      theTris->Triangle(aTriIter).Get(aN[0], aN[1], aN[2]);
      if (aN[0] < 1 || aN[1] < 1 || aN[2] < 1 || aN[0] > aNbNodes || aN[1] > aNbNodes || aN[2] > aNbNodes)
        continue; // a broken triangle contributes nothing
      const gp_XYZ aP0 = theTris->Node(aN[0]).XYZ();
      const gp_XYZ aNorm = (theTris->Node(aN[1]).XYZ() - aP0).Crossed(theTris->Node(aN[2]).XYZ() - aP0);
      for (Standard_Integer aCorner = 0; aCorner < 3; ++aCorner)
        aSums[aN[aCorner]] += aNorm;
    }
    for (Standard_Integer aNodeIter = 1; aNodeIter <= aNbNodes; ++aNodeIter)
    {
      gp_XYZ aNorm = aSums[aNodeIter];
      const Standard_Real aMod = aNorm.Modulus();
      // A node of no triangle (or only of flat ones) points along +Z.
      aNorm = aMod > gp::Resolution() ? aNorm / aMod : gp_XYZ(0.0, 0.0, 1.0);
      const Standard_Integer anIndex = 3 * (aNodeIter - 1) + theNormals.Lower();
      theNormals.ChangeValue(anIndex) = Standard_ShortReal(aNorm.X());
      theNormals.ChangeValue(anIndex + 1) = Standard_ShortReal(aNorm.Y());
      theNormals.ChangeValue(anIndex + 2) = Standard_ShortReal(aNorm.Z());
    }
  }

  //! Normal of the surface at (u, v) by central differences; false where it vanishes.
  Standard_Boolean surfaceNormal(const Geom_Surface& theSurface, Standard_Real theU, Standard_Real theV,
                                 Standard_Real theStepU, Standard_Real theStepV, gp_XYZ& theNormal)
  {
    gp_Pnt aUm, aUp, aVm, aVp;
    theSurface.D0(theU - theStepU, theV, aUm);
    theSurface.D0(theU + theStepU, theV, aUp);
    theSurface.D0(theU, theV - theStepV, aVm);
    theSurface.D0(theU, theV + theStepV, aVp);
    theNormal = (aUp.XYZ() - aUm.XYZ()).Crossed(aVp.XYZ() - aVm.XYZ());
    const Standard_Real aMod = theNormal.Modulus();
    if (!(aMod > gp::Resolution()) || !std::isfinite(aMod))
      return Standard_False;
    theNormal /= aMod;
    return Standard_True;
  }
}

void StdPrs_ToolTriangulatedShape::ComputeNormals(const TopoDS_Face& theFace, const quorvane::handle<Poly_Triangulation>& theTris)
{
  // The normals need no connectivity: none is built (for a large mesh,
  // building it costs several times the normals themselves).
  if (theTris.IsNull() || theTris->HasNormals() || theTris->NbNodes() == 0)
    return;

  NCollection_Array1<Standard_ShortReal> aNormals(1, 3 * theTris->NbNodes());
  meshNormals(theTris, aNormals);

  // Surface normals where the surface and the UV nodes allow; the mesh normal elsewhere.
  quorvane::handle<Geom_Surface> aSurface;
  if (!theFace.IsNull())
  {
    TopLoc_Location aSurfLoc;
    aSurface = BRep_Tool::Surface(theFace, aSurfLoc);
  }
  if (!aSurface.IsNull() && theTris->HasUVNodes())
  {
    Standard_Real aUMin = RealLast(), aUMax = -RealLast(), aVMin = RealLast(), aVMax = -RealLast();
    for (Standard_Integer aNodeIter = 1; aNodeIter <= theTris->NbNodes(); ++aNodeIter)
    {
      const gp_Pnt2d& aUV = theTris->UVNode(aNodeIter);
      aUMin = std::min(aUMin, aUV.X());
      aUMax = std::max(aUMax, aUV.X());
      aVMin = std::min(aVMin, aUV.Y());
      aVMax = std::max(aVMax, aUV.Y());
    }
    const Standard_Real aStepU = std::max((aUMax - aUMin) * 1.0e-4, Precision::PConfusion());
    const Standard_Real aStepV = std::max((aVMax - aVMin) * 1.0e-4, Precision::PConfusion());
    for (Standard_Integer aNodeIter = 1; aNodeIter <= theTris->NbNodes(); ++aNodeIter)
    {
      const gp_Pnt2d& aUV = theTris->UVNode(aNodeIter);
      gp_XYZ aNorm;
      if (!surfaceNormal(*aSurface, aUV.X(), aUV.Y(), aStepU, aStepV, aNorm))
        continue;
      // The surface's own orientation may be opposite to the mesh's winding:
      // the mesh decides, so that triangles and normals agree.
      const Standard_Integer anIndex = 3 * (aNodeIter - 1) + 1;
      const gp_XYZ aMeshNorm(aNormals.Value(anIndex), aNormals.Value(anIndex + 1), aNormals.Value(anIndex + 2));
      if (aNorm.Dot(aMeshNorm) < 0.0)
        aNorm.Reverse();
      aNormals.ChangeValue(anIndex) = Standard_ShortReal(aNorm.X());
      aNormals.ChangeValue(anIndex + 1) = Standard_ShortReal(aNorm.Y());
      aNormals.ChangeValue(anIndex + 2) = Standard_ShortReal(aNorm.Z());
    }
  }
  theTris->SetNormals(aNormals);
}

void StdPrs_ToolTriangulatedShape::ComputeNormals(const TopoDS_Face& theFace, const quorvane::handle<Poly_Triangulation>& theTris,
                                                  Poly_Connect& thePolyConnect)
{
  if (theTris.IsNull() || theTris->HasNormals() || theTris->NbNodes() == 0)
    return;
  ComputeNormals(theFace, theTris);
  if (thePolyConnect.Triangulation() != theTris)
    thePolyConnect.Load(theTris);
}

Standard_Real StdPrs_ToolTriangulatedShape::GetDeflection(const TopoDS_Shape& theShape, const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  if (theDrawer->TypeOfDeflection() != Aspect_TOD_RELATIVE)
    return theDrawer->MaximalChordialDeviation();
  Bnd_Box aBox;
  BRepBndLib::Add(theShape, aBox, Standard_True);
  return Prs3d::GetDeflection(aBox, theDrawer->DeviationCoefficient(), theDrawer->MaximalChordialDeviation());
}

Standard_Boolean StdPrs_ToolTriangulatedShape::IsTessellated(const TopoDS_Shape& theShape, const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  const Standard_Real aDeflection = GetDeflection(theShape, theDrawer);
  Standard_Boolean hasFace = Standard_False;
  TopLoc_Location aLoc;
  for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    hasFace = Standard_True;
    const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
    if (aTris.IsNull())
      return Standard_False;
    // A triangulation of unknown deflection (0) is taken as it is.
    if (aTris->Deflection() > aDeflection * 1.01)
      return Standard_False;
  }
  return hasFace;
}

Standard_Boolean StdPrs_ToolTriangulatedShape::Tessellate(const TopoDS_Shape& theShape, const quorvane::handle<Prs3d_Drawer>& theDrawer)
{
  if (IsTessellated(theShape, theDrawer))
    return Standard_True;
  return Tessellate(theShape, GetDeflection(theShape, theDrawer), theDrawer->DeviationAngle());
}

Standard_Boolean StdPrs_ToolTriangulatedShape::Tessellate(const TopoDS_Shape& theShape, const Standard_Real theDeflection,
                                                          const Standard_Real theAngle)
{
  IMeshTools_Parameters aParams;
  aParams.Deflection = theDeflection;
  aParams.Angle = theAngle;
  aParams.InParallel = Standard_True;
  // Faces already as fine stay as they are, and their neighbours reuse
  // their edges' polygons.
  aParams.CleanModel = Standard_False;
  try
  {
    BRepMesh_IncrementalMesh aMesher(theShape, aParams);
  }
  catch (const Standard_NotImplemented&)
  {
    // A build without the face mesher draws what the faces carry.
  }
  return IsTriangulated(theShape);
}
