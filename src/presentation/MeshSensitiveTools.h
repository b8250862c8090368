#ifndef MeshSensitiveTools_HeaderFile
#define MeshSensitiveTools_HeaderFile

#include <Select3D_BndBox3d.hxx>
#include <SelectBasics_PickResult.hxx>
#include <SelectBasics_SelectingVolumeManager.hxx>
#include <gp_Trsf.hxx>

//! Element tests shared by the mesh pickable sets: an element is three node
//! indices, or four for a quadrangle split along its 0-2 diagonal.
namespace MeshSensitiveTools
{
  //! Box of the eight corners of theBox moved by theTrsf; theBox itself when invalid.
  inline Select3D_BndBox3d TransformedBox(const Select3D_BndBox3d& theBox, const gp_Trsf& theTrsf)
  {
    if (!theBox.IsValid())
      return theBox;
    Select3D_BndBox3d aBox;
    for (int aCorner = 0; aCorner < 8; ++aCorner)
    {
      gp_Pnt aPnt((aCorner & 1) ? theBox.CornerMax().x() : theBox.CornerMin().x(),
                  (aCorner & 2) ? theBox.CornerMax().y() : theBox.CornerMin().y(),
                  (aCorner & 4) ? theBox.CornerMax().z() : theBox.CornerMin().z());
      aPnt.Transform(theTrsf);
      aBox.Add(BVH_Vec3d(aPnt.X(), aPnt.Y(), aPnt.Z()));
    }
    return aBox;
  }

  //! Triangle (0, 1, 2) against the volume and, when it misses, (0, 2, 3) of a quadrangle.
  template <class NodeFunc>
  bool OverlapsElement(SelectBasics_SelectingVolumeManager& theMgr, SelectBasics_PickResult& thePickResult,
                       const NCollection_Vec4<int>& theElem, const NodeFunc& theNode)
  {
    const gp_Pnt aP0 = theNode(theElem[0]), aP2 = theNode(theElem[2]);
    if (theMgr.Overlaps(aP0, theNode(theElem[1]), aP2, Select3D_TOS_INTERIOR, thePickResult))
      return true;
    return theElem[3] >= 0 && theMgr.Overlaps(aP0, aP2, theNode(theElem[3]), Select3D_TOS_INTERIOR, thePickResult);
  }

  //! Every node of the element inside the volume; false at the first one outside.
  template <class NodeFunc>
  bool ElementIsInside(SelectBasics_SelectingVolumeManager& theMgr, const NCollection_Vec4<int>& theElem,
                       const NodeFunc& theNode)
  {
    const int aNbNodes = theElem[3] >= 0 ? 4 : 3;
    for (int aNodeIter = 0; aNodeIter < aNbNodes; ++aNodeIter)
    {
      if (!theMgr.Overlaps(theNode(theElem[aNodeIter])))
        return false;
    }
    return true;
  }

  //! Single-precision box of the element's nodes, widened to double.
  template <class PositionFunc>
  Select3D_BndBox3d ElementBox(const NCollection_Vec4<int>& theElem, const PositionFunc& thePosition)
  {
    NCollection_Vec3<float> aMin = thePosition(theElem[0]);
    NCollection_Vec3<float> aMax = aMin;
    const int aNbNodes = theElem[3] >= 0 ? 4 : 3;
    for (int aNodeIter = 1; aNodeIter < aNbNodes; ++aNodeIter)
    {
      const NCollection_Vec3<float> aPos = thePosition(theElem[aNodeIter]);
      aMin = aMin.cwiseMin(aPos);
      aMax = aMax.cwiseMax(aPos);
    }
    return Select3D_BndBox3d(BVH_Vec3d(aMin.x(), aMin.y(), aMin.z()), BVH_Vec3d(aMax.x(), aMax.y(), aMax.z()));
  }

  //! Middle of theBox on axis 0 (x), 1 (y) or any other value (z).
  inline double BoxCenter(const Select3D_BndBox3d& theBox, const int theAxis)
  {
    const int anAxis = theAxis == 0 || theAxis == 1 ? theAxis : 2;
    return (theBox.CornerMin()[anAxis] + theBox.CornerMax()[anAxis]) * 0.5;
  }
} // namespace MeshSensitiveTools

#endif
