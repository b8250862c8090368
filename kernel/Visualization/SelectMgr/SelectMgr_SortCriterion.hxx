#ifndef SelectMgr_SortCriterion_HeaderFile
#define SelectMgr_SortCriterion_HeaderFile

#include <NCollection_Vec3.hxx>
#include <Select3D_SensitiveEntity.hxx>

//! One detected owner of a pick: the entity that hit, where and how deep,
//! and what decides its rank among the others: the Z-layer position, the
//! depth (hits closer than their tolerance count as equally deep), then the
//! owner's priority, then the distance of the entity's centre to the ray.
class SelectMgr_SortCriterion
{
public:
  quorvane::handle<Select3D_SensitiveEntity> Entity; //!< the detected entity
  gp_Pnt Point;                                     //!< picked point, in world coordinates
  NCollection_Vec3<float> Normal;                   //!< surface normal at the picked point (when known)
  Standard_Real Depth;                              //!< distance from the near plane along the ray
  Standard_Real MinDist;                            //!< distance of the entity's centre to the ray
  Standard_Real Tolerance;                          //!< depth tolerance: the pixel tolerance in world units
  Standard_Integer Priority;                        //!< the owner's selection priority
  Standard_Integer ZLayerPosition;                  //!< rank of the Z-layer: higher is drawn over
  Standard_Integer NbOwnerMatches;                  //!< entities of the same owner that matched

  SelectMgr_SortCriterion()
  : Depth(0.0), MinDist(0.0), Tolerance(0.0), Priority(0), ZLayerPosition(0), NbOwnerMatches(0)
  {
  }

  //! True when the depths differ by more than the larger tolerance and this
  //! one is nearer.
  Standard_Boolean IsCloserDepth(const SelectMgr_SortCriterion& theOther) const
  {
    return Depth < theOther.Depth - Max(Tolerance, theOther.Tolerance);
  }

  //! True when this criterion ranks before theOther: a higher layer, else a
  //! clearly nearer depth, else a higher priority, else a nearer depth, else
  //! a smaller distance to the centre.
  Standard_Boolean IsHigherPriority(const SelectMgr_SortCriterion& theOther) const
  {
    if (ZLayerPosition != theOther.ZLayerPosition)
      return ZLayerPosition > theOther.ZLayerPosition;
    if (IsCloserDepth(theOther))
      return Standard_True;
    if (theOther.IsCloserDepth(*this))
      return Standard_False;
    if (Priority != theOther.Priority)
      return Priority > theOther.Priority;
    if (Depth != theOther.Depth)
      return Depth < theOther.Depth;
    return MinDist < theOther.MinDist;
  }
};

#endif
