#include "CafShapeOwner.h"

#include <MeshData_VolumeData.h>
#include <ZelDocument.h>

#include <VelkDynamicsCollisionBRepShape.h>
#include <VelkDynamicsCollisionBoxShape.h>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>

CafShapeOwner::CafShapeOwner(const quorvane::handle<CafLabel>& theLabel, const TopoDS_Shape& theShape,
                             const Standard_Integer thePriority)
: SelectMgr_EntityOwner(thePriority),
  myLabel(theLabel),
  myIsDynamic(!theLabel.IsNull() && theLabel->Style.IsDynamic)
{
  if (!theShape.IsNull())
  {
    myShape = theShape;
    UpdateShape();
  }
}

CafShapeOwner::~CafShapeOwner() = default;

void CafShapeOwner::UpdateShape()
{
  myBndBox.SetVoid();
  myNbTriangles = 0;
  if (myShape.IsNull())
    return;
  if (!myLabel.IsNull())
    myShape.Location(myLabel->Location);

  CafShapeStats aStats;
  Statistics(aStats);
  myNbTriangles = uint32_t(std::min<Standard_Size>(aStats.NbTriangles, UINT32_MAX));

  MeshData_Data::AddBoundingBox(myBndBox, myShape);
  if (myBndBox.IsOpen())
    myBndBox = myBndBox.FinitePart();
}

void CafShapeOwner::UpdateShape(const ZelDocument& theDocument)
{
  myShape = !myLabel.IsNull() && !myLabel->Id.IsNull()
          ? theDocument.FindShapeFromPathId(myLabel->Id->String())
          : TopoDS_Shape();
  if (!myShape.IsNull())
    myLabel->Location = myShape.Location();
  UpdateShape();
}

void CafShapeOwner::Statistics(CafShapeStats& theStats) const
{
  Statistics(myShape, theStats);
}

void CafShapeOwner::Statistics(const TopoDS_Shape& theShape, CafShapeStats& theStats)
{
  theStats = CafShapeStats();
  if (theShape.IsNull())
    return;
  for (TopExp_Explorer aFaceIter(theShape, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
    if (aTris.IsNull())
      continue;
    ++theStats.NbFaces;
    theStats.MaxDeflection = std::max(theStats.MaxDeflection, aTris->Deflection());
    if (const MeshData_VolumeData* aVolume = dynamic_cast<const MeshData_VolumeData*>(aTris.get()))
    {
      // what the shaded volume arrays draw: a pyramid is 4 triangles and a quad, a prism 2 and 3 quads
      theStats.NbTriangles += 4 * Standard_Size(aVolume->myTetrahedra.Size()) + 6 * Standard_Size(aVolume->myPyramids.Size())
                            + 8 * Standard_Size(aVolume->myPrisms.Size()) + 12 * Standard_Size(aVolume->myHexahedra.Size());
    }
    if (const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aTris.get()))
    {
      Standard_Integer aNbTris = 0, aNbQuads = 0;
      aMesh->NbElements(aNbTris, aNbQuads);
      theStats.NbTriangles += Standard_Size(aNbTris) + 2 * Standard_Size(aNbQuads);
    }
    else
    {
      theStats.NbTriangles += Standard_Size(aTris->NbTriangles());
    }
  }
}

VelkPrsAttribs CafShapeOwner::GroupPrsAttribs() const
{
  VelkPrsAttribs aKey;
  if (myLabel.IsNull())
    return aKey;
  const CafShapeStyle& aStyle = myLabel->Style;
  aKey.Material = aStyle.Material();
  aKey.ColorSurf = aStyle.GetColorSurfRGBA();
  aKey.ColorCurv = aStyle.GetColorCurv();
  aKey.DataSource = myLabel->DataSource;
  aKey.StyleExtra = aStyle.MeshId;
  aKey.IsMutable = myIsDynamic;
  aKey.IsDynamicStyle = aStyle.IsDynamic;
  return aKey;
}

void CafShapeOwner::UpdateCollisionShape(int theKind, bool theToForce)
{
  if (!theToForce && !myCollisionShape.IsNull())
    return;
  myCollisionShape.Nullify();
  switch (theKind)
  {
    case 0:
    {
      if (!myBndBox.IsVoid())
        myCollisionShape = new VelkDynamicsCollisionBoxShape(myBndBox);
      break;
    }
    case 1:
    {
      const Bnd_OBB aBox = MeshData_Data::OrientedBoundingBox(myShape, true, false, true);
      if (aBox.XHSize() >= 0.0 && aBox.YHSize() >= 0.0 && aBox.ZHSize() >= 0.0)
        myCollisionShape = new VelkDynamicsCollisionBoxShape(aBox);
      break;
    }
    case 2:
    {
      // centred at the origin, so the body rotates about the middle of the shape
      quorvane::handle<VelkDynamicsCollisionBRepShapeConvex> aConvex = new VelkDynamicsCollisionBRepShapeConvex();
      TopoDS_Shape aShape = myShape;
      if (!myBndBox.IsVoid())
      {
        const gp_XYZ aCentre = (myBndBox.CornerMin().XYZ() + myBndBox.CornerMax().XYZ()) * 0.5;
        gp_Trsf aToOrigin, aToCentre;
        aToOrigin.SetTranslation(gp_Vec(-aCentre));
        aToCentre.SetTranslation(gp_Vec(aCentre));
        aShape.Location(TopLoc_Location(aToOrigin) * aShape.Location());
        aConvex->SetLocation(aToCentre);
      }
      aConvex->Init(aShape, VelkDynamicsCollisionBRepShape::InitFlags_Convex | VelkDynamicsCollisionBRepShape::InitFlags_Merged
                           | VelkDynamicsCollisionBRepShape::InitFlags_QuantizedAabb | VelkDynamicsCollisionBRepShape::InitFlags_BuildBvh);
      myCollisionShape = aConvex;
      break;
    }
    case 3:
    {
      quorvane::handle<VelkDynamicsCollisionBRepShape> aMesh = new VelkDynamicsCollisionBRepShape();
      aMesh->Init(myShape, VelkDynamicsCollisionBRepShape::InitFlags_QuantizedAabb | VelkDynamicsCollisionBRepShape::InitFlags_BuildBvh);
      myCollisionShape = aMesh;
      break;
    }
    default:
      break;
  }
}
