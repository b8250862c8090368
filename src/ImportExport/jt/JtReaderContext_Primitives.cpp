// Primitive sets as meshes: cylinders, cones and spheres tessellated into
// quadrangles; equal primitives share one mesh placed by a location.
#include <jt/JtReaderContext.h>

#include <Prs3d_ToolCylinder.hxx>
#include <Prs3d_ToolDisk.hxx>
#include <Prs3d_ToolSphere.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! The kernel tools' points and normals at one parameter pair.
  class PrsToolCylinder : public Prs3d_ToolCylinder
  {
  public:
    using Prs3d_ToolCylinder::Prs3d_ToolCylinder;
    using Prs3d_ToolCylinder::Normal;
    using Prs3d_ToolCylinder::Vertex;
  };

  class PrsToolSphere : public Prs3d_ToolSphere
  {
  public:
    using Prs3d_ToolSphere::Prs3d_ToolSphere;
    using Prs3d_ToolSphere::Normal;
    using Prs3d_ToolSphere::Vertex;
  };

  //! A cap: turns counter-clockwise seen from +Z like the cylinder's side,
  //! its normal is the base's (0, 0, -1).
  class PrsToolDisk : public Prs3d_ToolDisk
  {
  public:
    using Prs3d_ToolDisk::Prs3d_ToolDisk;
    gp_Pnt Vertex(double theU, double theV) const override { return Prs3d_ToolDisk::Vertex(1.0 - theU, theV); }
    gp_Dir Normal(double, double) const override { return gp_Dir(0.0, 0.0, -1.0); }
  };

  NCollection_Vec3<float> toVec(const gp_XYZ& theXYZ)
  {
    return NCollection_Vec3<float>(float(theXYZ.X()), float(theXYZ.Y()), float(theXYZ.Z()));
  }

  //! Room for theNbNodes more nodes and theNbElements more elements: blocks
  //! of 256 for a mesh taking several primitives, else the exact counts.
  void reserve(MeshData_Data& theMesh, int theNbNodes, int theNbElements, bool theIsShared)
  {
    theMesh.myPositions.SetIncrement(theIsShared ? 256 : theNbNodes);
    theMesh.myNormals.SetIncrement(theIsShared ? 256 : theNbNodes);
    theMesh.myElements.SetIncrement(theIsShared ? 256 : theNbElements);
  }

  void appendNode(MeshData_Data& theMesh, const gp_Pnt& thePoint, const gp_Dir& theNormal, const gp_Trsf& theTrsf)
  {
    theMesh.myPositions.Append(toVec(thePoint.Transformed(theTrsf).XYZ()));
    theMesh.myNormals.Append(toVec(theNormal.Transformed(theTrsf).XYZ()));
  }

  //! The nodes of a ring of theNbSlices + 1 parameters, at v = 0 then 1 each.
  template <class ToolT>
  void appendBand(MeshData_Data& theMesh, const ToolT& theTool, int theNbSlices, const gp_Trsf& theTrsf,
                  bool theToReverse)
  {
    for (int i = 0; i <= theNbSlices; ++i)
    {
      const double u = double(i) / theNbSlices;
      for (double v : {0.0, 1.0})
      {
        const gp_Dir aNormal = theTool.Normal(u, v);
        appendNode(theMesh, theTool.Vertex(u, v), theToReverse ? aNormal.Reversed() : aNormal, theTrsf);
      }
    }
  }
}

int JtReaderContext::NbSlices(double theRadius) const
{
  const double d = myPrimLinDeflection;
  const double aTheta = (d > 1e-7 && d < theRadius) ? 2.0 * std::acos((theRadius - d) / theRadius) : M_PI;
  double anAngle = std::min(aTheta, myAngDeflection);
  if (!(anAngle >= 1e-10))
    anAngle = 1e-10;
  anAngle = std::min(anAngle, M_PI / 4.0);
  // A tiny angle would ask for more nodes than any display needs (a
  // sphere takes the square of the count): the count stops at THE_MAX_SLICES.
  const int aNbSlices = int(std::min(2.0 * M_PI / anAngle, double(THE_MAX_SLICES)));
  return aNbSlices % 2 == 1 ? aNbSlices - 1 : aNbSlices;
}

void JtReaderContext::buildCylinder(MeshData_Data& theMesh, const CylinderCfg& theCfg, const gp_Ax3& theAxes,
                                    bool theIsShared) const
{
  double aHeight = theCfg.Height, aR1 = theCfg.R1, aR2 = theCfg.R2;
  gp_Ax3 anAxes = theAxes;
  // A negative radius cuts the cone at its apex, as the exact solid does.
  if (aR2 < 0.0)
  {
    aHeight *= aR1 / (aR1 - aR2);
    aR2 = 0.0;
  }
  else if (aR1 < 0.0)
  {
    const double aCut = aHeight * -aR1 / (aR2 - aR1);
    anAxes.Translate(gp_Vec(anAxes.Direction()) * aCut);
    aHeight -= aCut;
    aR1 = 0.0;
  }
  const int n = NbSlices(std::max(aR1, aR2));
  gp_Trsf aBase, aTop;
  aBase.SetTransformation(anAxes, gp_Ax3());
  aTop.SetTransformation(anAxes.Translated(gp_Vec(anAxes.Direction()) * aHeight), gp_Ax3());
  reserve(theMesh, 6 * n + 6, 3 * n, theIsShared);

  const int aSide = theMesh.myPositions.Length();
  appendBand(theMesh, PrsToolCylinder(aR1, aR2, aHeight, n, 1), n, aBase, false);
  for (int i = 0; i < n; ++i)
    theMesh.myElements.Append(NCollection_Vec4<int>(aSide + 2 * i, aSide + 2 * i + 2, aSide + 2 * i + 3, aSide + 2 * i + 1));

  const int aBottom = theMesh.myPositions.Length();
  appendBand(theMesh, PrsToolDisk(0.0, aR1, n, 1), n, aBase, false);
  for (int i = 0; i < n; ++i)
    theMesh.myElements.Append(
      NCollection_Vec4<int>(aBottom + 2 * i, aBottom + 2 * i + 2, aBottom + 2 * i + 3, aBottom + 2 * i + 1));

  const int aCap = theMesh.myPositions.Length();
  appendBand(theMesh, PrsToolDisk(0.0, aR2, n, 1), n, aTop, true);
  for (int i = 0; i < n; ++i)
    theMesh.myElements.Append(NCollection_Vec4<int>(aCap + 2 * i, aCap + 2 * i + 1, aCap + 2 * i + 3, aCap + 2 * i + 2));
}

void JtReaderContext::buildSphere(MeshData_Data& theMesh, float theRadius, const gp_Pnt& theCentre,
                                  bool theIsShared) const
{
  const int n = NbSlices(theRadius);
  gp_Trsf aMove;
  if (theCentre.X() != 0.0 || theCentre.Y() != 0.0 || theCentre.Z() != 0.0)
    aMove.SetTranslation(gp_Vec(theCentre.XYZ()));
  reserve(theMesh, (n + 1) * (n + 1), n * n, theIsShared);

  const int b = theMesh.myPositions.Length();
  const PrsToolSphere aTool(theRadius, n, n);
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j)
      appendNode(theMesh, aTool.Vertex(double(i) / n, double(j) / n), aTool.Normal(double(i) / n, double(j) / n), aMove);
  for (int t = 0; t < n; ++t)
    for (int j = 1; j <= n; ++j)
      theMesh.myElements.Append(NCollection_Vec4<int>(b + t * (n + 1) + j - 1, b + (t + 1) * (n + 1) + j - 1,
                                                      b + (t + 1) * (n + 1) + j, b + t * (n + 1) + j));
}

quorvane::handle<MeshData_Data> JtReaderContext::newPrimitiveMesh() const
{
  quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
  aMesh->myName = myNodeName;
  return aMesh;
}

void JtReaderContext::beginPrimitives(const TCollection_AsciiString& theShortName, int theNbPrimitives)
{
  myNodeName = theShortName;
  myNbNodePrimitives = theNbPrimitives;
  myNodeMesh = myToPrim2BRep ? quorvane::handle<MeshData_Data>() : newPrimitiveMesh();
}

TopoDS_Shape JtReaderContext::endPrimitives()
{
  const quorvane::handle<MeshData_Data> aMesh = myNodeMesh;
  myNodeMesh.Nullify();
  if (aMesh.IsNull() || aMesh->myElements.IsEmpty())
    return TopoDS_Shape();
  return MeshData_Data::MakeFace(aMesh);
}

template <class BuilderT>
void JtReaderContext::makePrimitiveMesh(TopoDS_Shape& theShape, bool theToCollect, BuilderT&& theBuild)
{
  if (theToCollect && !myNodeMesh.IsNull())
  {
    theBuild(*myNodeMesh, myNbNodePrimitives > 1);
    return;
  }
  const quorvane::handle<MeshData_Data> aMesh = newPrimitiveMesh();
  theBuild(*aMesh, false);
  theShape = MeshData_Data::MakeFace(aMesh);
}

bool JtReaderContext::makeCylinder(TopoDS_Shape& theShape, const CylinderCfg& theCfg, const gp_Ax3& theAxes,
                                   bool theToCollect)
{
  if (myToPrim2BRep)
    return JTCAFControl_Reader::makeCylinder(theShape, theCfg, theAxes, theToCollect);
  makePrimitiveMesh(theShape, theToCollect,
                    [&](MeshData_Data& theMesh, bool theIsShared) { buildCylinder(theMesh, theCfg, theAxes, theIsShared); });
  return true;
}

bool JtReaderContext::makeSphere(TopoDS_Shape& theShape, float theRadius, const gp_Pnt& theCentre, bool theToCollect)
{
  if (myToPrim2BRep)
    return JTCAFControl_Reader::makeSphere(theShape, theRadius, theCentre, theToCollect);
  makePrimitiveMesh(theShape, theToCollect, [&](MeshData_Data& theMesh, bool theIsShared) {
    buildSphere(theMesh, theRadius, theCentre, theIsShared);
  });
  return true;
}
